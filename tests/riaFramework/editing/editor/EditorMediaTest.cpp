/*
 * Drags media from a list onto the canvas and checks which command results, where the new shape
 * lies and what undo brings back. The fixture serves pictures and videos from a loopback server
 * and swaps the base controller for one that handles drops. A drop starts a load, and the command
 * comes only after the answer, so tests wait for a count of executed commands or for a log line.
 * Server, logger, resources and asset manager are shared between tests, so construction sets them
 * up afresh and destruction resets them.
 */
#include "EditorFixture.h"

#include "riaFramework/views/assets/AssetViewFixture.h"
#include "support/media/TestMedia.h"
#include "support/server/Files.h"

#include "TransformTool/TransformTool.h"
#include "riaFramework/common/gui/cursorManager/RIACursorManager.h"
#include "gui/interfaces/IContentBrowser.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"
#include "riaFramework/commands/CreateShapeCommand.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeImage.h"

namespace {

using namespace editor_test;
using platform::display::PointerEvent;
using platform::ui::DragEvent;
using platform::ui::DragManager;

// A host's controller that takes drops on its canvas, as the timeline editor's does.
class DropController : public EditorController {
public:
    // The listeners go on the canvas, which the base class holds in m_canvas; the parameter has
    // been moved from by then and must not be used.
    DropController(std::shared_ptr<ArtCanvas> canvas, std::shared_ptr<FrameworkFactory> factory)
        : EditorController(std::move(canvas), std::move(factory))
    {
        m_canvas->addEventListener(DragEvent::DRAG_ENTER, this, &DropController::accept);
        m_canvas->addEventListener(DragEvent::DRAG_DROP, this, &DropController::drop);
    }
    // The canvas can outlive the controller, so both listeners are removed with the same event,
    // object and method they were added with.
    ~DropController() override
    {
        m_canvas->removeEventListener(DragEvent::DRAG_ENTER, this, &DropController::accept);
        m_canvas->removeEventListener(DragEvent::DRAG_DROP, this, &DropController::drop);
    }

private:
    // Naming the canvas as the one that accepts the drag is what lets the later release arrive
    // there as a drop.
    void accept(DragEvent&) { DragManager::instance().acceptDragDrop(m_canvas.get()); }
    void drop(DragEvent& event) { onArtCanvasDragDrop(event); }
};

// The media list a drag starts from: a grey box on the stage.
class MediaBrowser : public platform::display::Sprite, public gui::interfaces::IContentBrowser {
public:
    // The drawn square gives the pointer something to hit. With the list placed at 850, 50 it
    // covers x 850 to 950 and y 50 to 150, so the presses at 900, 100 land in its middle.
    MediaBrowser()
    {
        graphics().beginFill(0x888888);
        graphics().drawRect(0, 0, 100, 100);
        graphics().endFill();
    }
    // The list reports no selection and no data, because what is dragged comes from the DragSource
    // filled on the press.
    std::shared_ptr<kernel::contentModels::AbstractMediaModel> selectedItem() const override { return nullptr; }
    std::shared_ptr<IContentBrowser::MediaList> dataProvider() const override { return nullptr; }
    void setDataProvider(std::shared_ptr<IContentBrowser::MediaList>) override {}
    int32_t selectedRendererIndex() const override { return -1; }
    void setSelectedRendererIndex(int32_t) override {}
};

class EditorMediaTest : public EditorControllerTest {
protected:
    // Created on the first call and then shared by the tests of this process. Routes from an
    // earlier test would still answer, which is why the constructor clears them.
    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }
    EditorMediaTest()
    {
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
        server().clearRoutes();
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        foundation::utils::logging::CustomLogger::getInstance().addTarget(log);
        platform::resources::ResourceManager::setInstance(nullptr);
        // Four steps up from tests/riaFramework/editing/editor lead to the folder that holds
        // tests, and resources/locale is looked for there.
        const auto bundles = std::filesystem::path(__FILE__).parent_path() / "../../../../resources/locale";
        platform::resources::ResourceManager::getInstance().loadBundles(bundles.lexically_normal().string());
        assets = std::make_shared<kernel::assets::AssetManager>();
        kernel::assets::AssetManager::setInstance(assets);

        // The fixture's controller gives up the canvas before the new one takes it. Otherwise two
        // controllers would answer the same input.
        controller->setCanvas(nullptr);
        controller = Controller::create<DropController>(canvas, factory);
        list->setX(850);
        list->setY(50);
        stage->addChild(list);
        // The items are read at the moment of the press, so a test has to set them before it
        // presses on the list.
        list->addEventListener(PointerEvent::POINTER_DOWN, [this](PointerEvent& event) {
            auto source = std::make_shared<platform::ui::DragSource>();
            source->addData(items, "items");
            DragManager::instance().doDrag(list, source, event);
        });
    }
    // A drag still in progress is ended first, while list, canvas and controller exist. The rest
    // undoes process-wide state, including the mobile mode that one test switches on and that
    // would change sizes in later tests.
    ~EditorMediaTest() override
    {
        DragManager::instance().cancelDrag();
        assets->clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        platform::resources::ResourceManager::setInstance(nullptr);
        TransformTool::TransformTool::MOBILE_MODE = false;
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        // The condition is never true, so this keeps pumping for the full 20 ms and lets
        // connections that are being refused finish.
        clock.runUntil([] { return false; }, 20);
    }

    // A picture model and its asset, served from the loopback server.
    void picture(const std::string& name, const std::string& body, int status = 200, int delayMs = 0)
    {
        kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name, "", "", "content_image")
            ->setContentParsed(true);
        auto response = test::Response::text(status, body, "image/png");
        response.delayMs = delayMs;
        server().answer("GET", "/media/" + name, response);
        assets->addAssetWithParams(name, server().url("/media/" + name), "content_image");
    }
    // Serves a valid PNG of the given size in one colour, for tests in which only the proportions
    // matter.
    void picture(const std::string& name, int width, int height, int delayMs = 0)
    {
        picture(name, assetviews::toText(assetviews::pngBytes(width, height, 0xFF3366CC)), 200, delayMs);
    }
    void video(const std::string& name, const std::string& body, int status, const std::string& type)
    {
        video(name, test::Response::text(status, body, type));
    }
    void video(const std::string& name, test::Response response)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
            "", name, "", "", "content_video");
        model->setContentParsed(true);
        // The model states the size of the test video, which is the size the dropped shape is
        // expected to have.
        model->floatObstacleModel().setOrgWidth(test::media::TestMedia::WIDTH);
        model->floatObstacleModel().setOrgHeight(test::media::TestMedia::HEIGHT);
        server().answer("GET", "/media/" + name, std::move(response));
        assets->addAssetWithParams(name, server().url("/media/" + name), "content_video");
    }
    // A drag of the named item from the list to the canvas point, resting there `restMs` before the drop.
    void dropAt(const std::string& name, double x, double y, int restMs = 0)
    {
        // The drag carries a list with one object, whose logicalName tells the controller which
        // model to look up.
        items = platform::core::Variant::array({platform::core::Variant::object({{"logicalName", name}})});
        // The press is followed by a short move that begins the drag, then one to a point 20 units
        // off, so the canvas is entered before the pointer reaches the target. The rest is
        // measured from the last move.
        input.press(900, 100).move(880, 120).move(x + 20, y + 20).move(x, y);
        clock.advance(restMs);
        input.release(x, y);
    }
    // Pumps the network, and frames pass, until that many commands have run or the time runs out.
    bool waitForCommand(std::size_t commands, int ms = 3000)
    {
        // Network pumping and frames alternate in slices of 50 ms, since a load may need both to
        // finish. With the default of 3000 ms that makes at most 60 rounds, and the loop ends as
        // soon as the count is reached.
        for (int waited = 0; waited < ms && executed.size() < commands; waited += 50) {
            clock.runUntil([&] { return executed.size() >= commands; }, 50);
            if (executed.size() < commands)
                clock.advanceFrames(1);
        }
        return executed.size() >= commands;
    }
    // Finds the shape made by the latest command. For a macro, such as a replacement, the last
    // command inside it is taken. The result is null if that command has no single shape view or
    // its shape is no ShapeBasic; at least one command must have been executed.
    riaFramework::data::ShapeBasic* lastShape() const
    {
        auto creation = std::dynamic_pointer_cast<riaFramework::commands::CommandBaseSingle>(executed.back());
        if (auto macro = std::dynamic_pointer_cast<foundation::riaFramework::commands::MacroCommand>(executed.back()))
            creation = std::dynamic_pointer_cast<riaFramework::commands::CommandBaseSingle>(macro->commands().back());
        return creation ? dynamic_cast<riaFramework::data::ShapeBasic*>(creation->shapeView()->shape().get()) : nullptr;
    }

    test::RegistryScope registry;
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::media::MovieDecoder>()};
    std::shared_ptr<assetviews::LogLines> log = std::make_shared<assetviews::LogLines>();
    std::shared_ptr<kernel::assets::AssetManager> assets;
    std::shared_ptr<MediaBrowser> list = std::make_shared<MediaBrowser>();
    // What the next press on the list will drag.
    platform::core::Variant items;
    std::vector<std::shared_ptr<foundation::riaFramework::commands::CommandBase>> executed;
    // Declared after the vector it fills, so it is destroyed before it. Only "execute" operations
    // are counted, which keeps undo and redo out of the totals that waitForCommand compares.
    platform::core::Listener executions = factory->commandManager()->addEventListener(
        foundation::riaFramework::events::CommandEvent::AFTER_COMMAND_INVOKE, [this](platform::core::Event& e) {
            auto& event = static_cast<foundation::riaFramework::events::CommandEvent&>(e);
            if (event.operation() == "execute" && event.command())
                executed.push_back(event.command());
        });
};

TEST_F(EditorMediaTest, ALargePictureDroppedOnTheCanvasIsFittedIntoTheLargestBoxAroundTheDropPoint)
{
    picture("big", 1600, 1200);
    const auto before = document();
    dropAt("big", 200, 300);
    ASSERT_TRUE(waitForCommand(1));
    auto* shape = lastShape();
    ASSERT_NE(shape, nullptr);
    // 1600 by 1200 is scaled by a quarter to 400 by 300. Centred on 200, 300, its left edge is 200
    // - 200 = 0 and its top edge 300 - 150 = 150.
    EXPECT_DOUBLE_EQ(shape->x(), 0);
    EXPECT_DOUBLE_EQ(shape->y(), 150);
    EXPECT_DOUBLE_EQ(shape->width(), 400);
    EXPECT_DOUBLE_EQ(shape->height(), 300);
    // The shape keeps the width of the source picture beside its scaled width.
    EXPECT_DOUBLE_EQ(shape->orgWidth(), 1600);
    ASSERT_TRUE(factory->commandManager()->undo());
    EXPECT_EQ(document(), before);

    // Added by the host in mobile mode, a narrow picture grows to the minimum width first.
    TransformTool::TransformTool::MOBILE_MODE = true;
    picture("narrow", 100, 300);
    // addImage has no pointer position to go by, so the drop point is set first.
    controller->setDropPoint(EditorController::Point{400, 300});
    controller->addImage("narrow");
    ASSERT_TRUE(waitForCommand(2));
    shape = lastShape();
    // The width of 100 grows to 150, a factor of 1.5, which takes the height from 300 to 450.
    // Around 400, 300 that puts the corner at 400 - 75 = 325 and 300 - 225 = 75.
    EXPECT_DOUBLE_EQ(shape->width(), 150);
    EXPECT_DOUBLE_EQ(shape->height(), 450);
    EXPECT_DOUBLE_EQ(shape->x(), 325);
    EXPECT_DOUBLE_EQ(shape->y(), 75);
}

TEST_F(EditorMediaTest, ADropAfterASecondOnAShapeReplacesItInOneUndoStepAndAShorterRestAddsANewShape)
{
    using Cursors = gui::utils::AdvancedCursorManager;
    using Replace = applications::common::gui::cursorManager::RIACursorManager;
    auto old = box(100, 100, 300, 100);
    old->setOpacity(0.5);
    auto oldView = added(old);
    added(box(500, 400, 100, 100));
    picture("square", 200, 200);
    const auto before = document();

    // Less than a second: a new shape beside the old one.
    dropAt("square", 200, 150, 900);
    ASSERT_TRUE(waitForCommand(1));
    // Counted while the newly added shape is still there. The undo removes it and a replacement
    // keeps the number level, hence the views - 1 further down.
    const auto views = canvas->shapeViewList().size();
    EXPECT_GE(canvas->indexOf(oldView), 0);
    ASSERT_TRUE(factory->commandManager()->undo());
    EXPECT_EQ(document(), before);

    // A second: the shape glows, the replace cursor shows, and the drop replaces it.
    items = platform::core::Variant::array({platform::core::Variant::object({{"logicalName", "square"}})});
    // The drag is written out instead of calling dropAt, so the glow and the cursor can be checked
    // between the rest and the release.
    input.move(600, 700).press(900, 100).move(880, 120).move(220, 170).move(200, 150);
    clock.advance(1000);
    EXPECT_EQ(controller->shapeUnderDropPoint(), oldView);
    ASSERT_FALSE(oldView->displayObject()->filters().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::filters::GlowFilter>(
        oldView->displayObject()->filters().back()));
    EXPECT_TRUE(Cursors::instance().mode() & Replace::REPLACE);
    input.release(200, 150);
    EXPECT_FALSE(Cursors::instance().mode() & Replace::REPLACE);
    ASSERT_TRUE(waitForCommand(2));
    EXPECT_LT(canvas->indexOf(oldView), 0);
    EXPECT_EQ(canvas->shapeViewList().size(), views - 1);
    // Its box, centred, with the square's own proportions; its opacity; its place in the z-order.
    auto* shape = lastShape();
    // The old box is 300 by 100 at 100, 100. The 200 by 200 picture is halved to fit its height,
    // giving 100 by 100, and centring it on 250, 150 puts the corner at 200, 100.
    EXPECT_DOUBLE_EQ(shape->width(), 100);
    EXPECT_DOUBLE_EQ(shape->height(), 100);
    EXPECT_DOUBLE_EQ(shape->x(), 200);
    EXPECT_DOUBLE_EQ(shape->y(), 100);
    EXPECT_DOUBLE_EQ(shape->opacity(), 0.5);
    EXPECT_EQ(shape->Z(), old->Z());
    const auto replaced = document();
    // A single undo has to bring the old shape back and take the new one away, which shows that
    // both belong to one step.
    ASSERT_TRUE(factory->commandManager()->undo());
    EXPECT_EQ(document(), before);
    EXPECT_GE(canvas->indexOf(oldView), 0);
    // The glow marked a drop target only, so it must not come back with the restored view.
    EXPECT_TRUE(oldView->displayObject()->filters().empty());
    ASSERT_TRUE(factory->commandManager()->redo());
    EXPECT_EQ(document(), replaced);
}

TEST_F(EditorMediaTest, ASlowLoadReplacesTheShapeMarkedAtTheDropOrNothingOnceThatShapeIsGone)
{
    auto first = box(100, 100, 200, 100);
    auto firstView = added(first);
    auto second = box(400, 300, 200, 100);
    auto secondView = added(second);
    // Both pictures are answered after a delay of 300 ms, which leaves room to change the canvas
    // between the drop and the load.
    picture("slow", assetviews::toText(assetviews::pngBytes(40, 20, 0xFF00AA00)), 200, 300);
    picture("slower", assetviews::toText(assetviews::pngBytes(40, 20, 0xFF00AA00)), 200, 300);

    // Dropped on the first after a second's rest; before the picture is in, a drag rests on the second.
    dropAt("slow", 150, 150, 1000);
    input.move(600, 700).press(900, 100).move(880, 120).move(470, 370).move(450, 350);
    clock.advance(1000);
    ASSERT_EQ(controller->shapeUnderDropPoint(), secondView);
    // Ending the drag without a drop leaves the first drop as the only one pending. Its target
    // must be the shape marked at its own release, not the one marked since.
    DragManager::instance().cancelDrag();
    ASSERT_TRUE(waitForCommand(1));
    EXPECT_LT(canvas->indexOf(firstView), 0);
    EXPECT_GE(canvas->indexOf(secondView), 0);
    EXPECT_DOUBLE_EQ(second->x(), 400);
    // The 40 by 20 picture has the proportions of the 200 by 100 box, so it is enlarged five times
    // and fills it.
    EXPECT_DOUBLE_EQ(lastShape()->width(), 200);

    // Dropped on the second, which is deleted before the picture comes: nothing is added.
    input.move(600, 700);
    dropAt("slower", 450, 350, 1000);
    // The click selects the second shape and the key deletes it. The deletion is a command of its
    // own, which makes two executed so far.
    input.click(450, 350);
    key(46);
    ASSERT_EQ(executed.size(), 2u);
    const auto deleted = document();
    // No command will come to signal the end of this load, so the wait is for the log line
    // instead.
    clock.runUntil([&] { return !log->containing("\"slower\" is not added").empty(); }, 3000);
    EXPECT_EQ(log->containing("\"slower\" is not added: the shape it was to replace is gone").size(), 1u);
    EXPECT_EQ(executed.size(), 2u);
    EXPECT_EQ(document(), deleted);
}

TEST_F(EditorMediaTest, ADroppedVideoBecomesAVideoShapeOfItsOwnSizeCentredOnTheDropPoint)
{
    video("clip", test::fileResponse(test::media::TestMedia::mp4(), "video/mp4"));
    dropAt("clip", 400, 300);
    // A video gets more time than the default of 3000 ms.
    ASSERT_TRUE(waitForCommand(1, 8000));
    auto* shape = lastShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->className(), "riaFramework.data::ShapeVideo");
    EXPECT_DOUBLE_EQ(shape->width(), test::media::TestMedia::WIDTH);
    // Dividing by 2.0 keeps the half when the width or height is odd.
    EXPECT_DOUBLE_EQ(shape->x(), 400 - test::media::TestMedia::WIDTH / 2.0);
    EXPECT_DOUBLE_EQ(shape->y(), 300 - test::media::TestMedia::HEIGHT / 2.0);
}

TEST_F(EditorMediaTest, BadDropsLeaveTheDocumentAndTheHistoryAsTheyWereWithOneLineSayingWhy)
{
    // A real 2 by 2 PNG whose header is rewritten below, so that the declared size is what differs
    // from a good file.
    std::string tooWide = assetviews::toText(assetviews::pngBytes(2, 2, 0xFF123456));
    {
        // The header declares 8192 x 1, with its checksum made good.
        auto put = [&](std::size_t at, uint32_t value) {
            // PNG stores numbers with the highest byte first: 8192 is written as the bytes 0, 32,
            // 0, 0.
            for (int i = 0; i < 4; ++i)
                tooWide[at + i] = char(value >> (24 - 8 * i));
        };
        // In a PNG the width stands at byte 16 and the height at byte 20, right after the name of
        // the header chunk.
        put(16, 8192);
        put(20, 1);
        uint32_t crc = 0xFFFFFFFFu;
        // The checksum covers the chunk's name and data, bytes 12 to 28, and is stored at byte 29.
        // With a wrong one the picture could be refused for its checksum before its size mattered.
        for (std::size_t i = 12; i < 29; ++i) {
            crc ^= uint8_t(tooWide[i]);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        put(29, ~crc);
    }
    added(box(100, 100, 100, 100));
    picture("wide", tooWide);
    picture("noise", test::media::TestMedia::readFile(test::media::TestMedia::randomBytes()));
    // The movie names two frames but brings only the first.
    picture("movie", assetviews::movieFile(R"({"frames": ["f/1.png", "f/2.png"]})",
                         {{"f/1.png", assetviews::pngBytes(4, 4, 0xFF0000FF)}}));
    video("gone", "not here", 404, "text/plain");
    video("page", test::media::TestMedia::readFile(test::media::TestMedia::htmlErrorPage()), 200, "text/html");
    struct Case {
        const char* name;
        platform::core::Variant items;
        std::string logged;
    };
    // Builds the same one-object list that dropAt drags, for names with and without a model behind
    // them.
    auto item = [](const std::string& name) {
        return platform::core::Variant::array({platform::core::Variant::object({{"logicalName", name}})});
    };
    const std::vector<Case> cases{{"above the bitmap limits", item("wide"), "\"wide\" is not added"},
        {"no picture", item("noise"), "\"noise\" is not added"},
        {"movie naming missing frames", item("movie"), "\"movie\" is not added"},
        {"video answered 404", item("gone"), "\"gone\" is not added"},
        {"video answered with a page", item("page"), "\"page\" is not added"},
        {"empty items", platform::core::Variant::array({}), "A drop without items adds nothing"},
        {"no such model", item("nobody"), "\"nobody\" adds nothing: no media model has that name"}};
    const auto before = document();
    const auto views = canvas->shapeViewList().size();
    // The log is not cleared between cases, so each expected text must be unique to its case;
    // finding it exactly once also shows that no failure is reported twice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items = c.items;
        input.press(900, 100).move(880, 120).move(320, 320).move(300, 300).release(300, 300);
        clock.runUntil([&] { return !log->containing(c.logged).empty(); }, 3000);
        // Some failures may need frames to pass before they are reported, so up to 20 further
        // rounds each advance one frame and then pump for at most 100 ms.
        for (int frame = 0; frame < 20 && log->containing(c.logged).empty(); ++frame) {
            clock.advanceFrames(1);
            clock.runUntil([&] { return !log->containing(c.logged).empty(); }, 100);
        }
        EXPECT_EQ(log->containing(c.logged).size(), 1u);
        EXPECT_TRUE(executed.empty());
        EXPECT_EQ(document(), before);
        EXPECT_EQ(canvas->shapeViewList().size(), views);
    }
}

}  // namespace

namespace {

TEST_F(EditorMediaTest, ABackgroundPictureChangesTheSlidesBackgroundAndNeverReplacesAShape)
{
    // Of the two names only the second marks a background, so "sky" becomes one because
    // addBackground is called and "sea_background" because of its name alone.
    picture("sky", 400, 300);
    picture("sea_background", 400, 300);
    const auto before = document();
    controller->addBackground("sky");
    ASSERT_TRUE(waitForCommand(1));
    EXPECT_EQ(executed.back()->className(), "riaFramework.commands::ChangeBackgroundPropertiesCommand");
    // The slide's serialized text names the picture, so the change has reached the document and
    // not just the view.
    EXPECT_NE(document().find("tovrand:logicalName=\"sky\""), std::string::npos);
    ASSERT_TRUE(factory->commandManager()->undo());
    EXPECT_EQ(document(), before);

    // A name that marks a background changes the background even when a drag rested on a shape.
    auto shape = box(100, 100, 200, 100);
    auto view = added(shape);
    // A rest of 1000 ms on a shape would make an ordinary picture replace it, so this drop sets
    // the two rules against each other.
    dropAt("sea_background", 150, 150, 1000);
    ASSERT_TRUE(waitForCommand(2));
    EXPECT_EQ(executed.back()->className(), "riaFramework.commands::ChangeBackgroundPropertiesCommand");
    EXPECT_GE(canvas->indexOf(view), 0);
    EXPECT_NE(document().find("tovrand:logicalName=\"sea_background\""), std::string::npos);
}

}  // namespace
