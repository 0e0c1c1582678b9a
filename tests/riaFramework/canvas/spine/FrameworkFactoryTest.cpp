/*
 * Checks how a framework factory is put together, announces changes to its settings and makes
 * slides, first in its plain form and then as an editing variant. A recording subclass notes the
 * order in which creation hooks run and what is already stored at that point. Other tests change a
 * setting and watch the events raised or the size of slides made afterwards. The editing tests
 * swap in a fresh logger and vary editor mode and drawing manager, since these two decide whether
 * a slide gets an editor controller. Creating a factory also empties the shared shapes inventory,
 * so factories are not independent of each other.
 */
#include "riaFramework/factories/FrameworkFactory.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/views/ArtCanvas.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/controllers/Controller.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/IContentManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "gui/pictureManager/IAssetManager.h"
#include "kernel/contentModels/ContentModelFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using riaFramework::factories::FrameworkFactory;
using platform::core::PropertyChangeEvent;

// Notes each creation hook as it runs, with what the earlier hooks had stored by then.
class RecordingFactory : public FrameworkFactory {
public:
    std::vector<std::string> hooks;
    // Starts false and is set by the slide manager hook, so a hook that never ran fails the test
    // too.
    bool commandManagerBeforeSlideManager = false;
    // Starts true and drops to false at the first hook that is handed another factory. It never
    // goes back, so one mismatch is enough.
    bool sameFactoryEverywhere = true;

protected:
    void note(const std::string& hook, FrameworkFactory* factory)
    {
        hooks.push_back(hook);
        // Hooks without a factory parameter pass null, which leaves the flag alone and records
        // just their name.
        if (factory && factory != this)
            sameFactoryEverywhere = false;
    }
    std::shared_ptr<riaFramework::serialization::Serializer> createSerializer(FrameworkFactory& factory) override
    {
        note("serializer", &factory);
        // Returns what the base makes, as the other hooks here do, so recording does not change
        // the factory that gets built.
        return FrameworkFactory::createSerializer(factory);
    }
    std::shared_ptr<riaFramework::serialization::Deserializer> createDeserializer(FrameworkFactory& factory) override
    {
        note("deserializer", &factory);
        return FrameworkFactory::createDeserializer(factory);
    }
    std::shared_ptr<CommandManager> createCommandManager(FrameworkFactory& factory) override
    {
        note("commandManager", &factory);
        return FrameworkFactory::createCommandManager(factory);
    }
    std::shared_ptr<riaFramework::managers::SlideManager> createSlideManager(FrameworkFactory& factory,
        const std::shared_ptr<CommandManager>& commandManager) override
    {
        note("slideManager", &factory);
        // The parameter hides the accessor of the same name, hence this->. Comparing the two shows
        // that the command manager was already stored in the factory when the hook ran, and not
        // merely passed along.
        commandManagerBeforeSlideManager = commandManager != nullptr && commandManager == this->commandManager();
        return FrameworkFactory::createSlideManager(factory, commandManager);
    }
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        note("drawingManager", &factory);
        return FrameworkFactory::createDrawingManager(factory);
    }
    std::shared_ptr<riaFramework::managers::FontManager> createFontManager() override
    {
        note("fontManager", nullptr);
        return FrameworkFactory::createFontManager();
    }
    std::shared_ptr<riaFramework::managers::IActionManager> createActionManager(
        const std::shared_ptr<riaFramework::managers::SlideManager>& slides) override
    {
        note("actionManager", nullptr);
        return FrameworkFactory::createActionManager(slides);
    }
    std::shared_ptr<IAssetManager> createPictureManager() override
    {
        note("pictureManager", nullptr);
        return FrameworkFactory::createPictureManager();
    }
    std::shared_ptr<ContentModelFactory> createContentModelFactory() override
    {
        note("contentModelFactory", nullptr);
        return FrameworkFactory::createContentModelFactory();
    }
    std::shared_ptr<riaFramework::managers::IContentManager> createContentManager(FrameworkFactory& factory) override
    {
        note("contentManager", &factory);
        return FrameworkFactory::createContentManager(factory);
    }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> createSlideLoader(FrameworkFactory& factory) override
    {
        note("slideLoader", &factory);
        // The last hook is the latest point at which the shortcuts can be seen still off. After
        // create the same question must answer true.
        EXPECT_FALSE(isShortcutEnabled("ctrl+z")) << "the shortcuts come after the last hook";
        return FrameworkFactory::createSlideLoader(factory);
    }
};

TEST(FrameworkFactoryConstruction, RunsTheVariantsHooksInOrderOnceTheObjectIsComplete)
{
    // A virtual call made in a base constructor does not reach the overrides of a derived class.
    // The hooks noted here can therefore only come from a step that create runs after
    // construction.
    auto factory = FrameworkFactory::create<RecordingFactory>();
    // The order carries meaning, since later hooks may use what earlier ones stored: the slide
    // manager hook, for one, takes the command manager as an argument.
    EXPECT_EQ(factory->hooks,
        (std::vector<std::string>{"serializer", "deserializer", "commandManager", "slideManager", "drawingManager",
            "fontManager", "actionManager", "pictureManager", "contentModelFactory", "contentManager",
            "slideLoader"}));
    EXPECT_TRUE(factory->commandManagerBeforeSlideManager);
    EXPECT_TRUE(factory->sameFactoryEverywhere);
    EXPECT_TRUE(factory->isShortcutEnabled("ctrl+z"));
    EXPECT_EQ(factory->commandManager()->factory(), factory.get());

    // Calling it again must not replace managers that others already hold. The count staying at
    // eleven shows that no hook ran twice.
    factory->initialize();
    EXPECT_EQ(factory->hooks.size(), 11u) << "a second initialize builds nothing";
}

TEST(FrameworkFactoryConstruction, BaseFactoryLeavesTheEditingPartsAbsent)
{
    // The plain factory answers null for the editing parts, so callers have to expect null from
    // these accessors. The parts checked as non-null below are there even without an editor.
    auto factory = FrameworkFactory::create();
    EXPECT_EQ(factory->serializer(), nullptr);
    EXPECT_EQ(factory->drawingManager(), nullptr);
    EXPECT_EQ(factory->actionManager(), nullptr);
    EXPECT_EQ(factory->contentManager(), nullptr);
    // The two creators answer null here as well, even when called with nothing to work on.
    EXPECT_EQ(factory->createSelectionManager(nullptr), nullptr);
    EXPECT_EQ(factory->createIndexingController(nullptr, factory), nullptr);
    EXPECT_NE(factory->commandManager(), nullptr);
    EXPECT_NE(factory->fontManager(), nullptr);
    EXPECT_NE(factory->pictureManager(), nullptr);
    EXPECT_NE(factory->contentModelFactory(), nullptr);
    ASSERT_NE(factory->slideManager(), nullptr);
    EXPECT_EQ(factory->slideManager()->factory(), factory.get());
    // The factory does not keep a view factory of its own: it is the same object that the shared
    // visitor builds views with.
    EXPECT_EQ(factory->viewFactory(), riaFramework::factories::Visitor::instance()->factory());
}

TEST(FrameworkFactoryProperties, ANewValueRaisesOneChangeAndAnEqualOneNone)
{
    auto factory = FrameworkFactory::create();
    std::vector<std::shared_ptr<PropertyChangeEvent>> changes;
    factory->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& event) {
        // The listener only borrows the event by reference, so a clone is kept for the checks that
        // come after the dispatch.
        changes.push_back(std::static_pointer_cast<PropertyChangeEvent>(event.clone()));
        EXPECT_EQ(event.target(), factory.get());
    });

    EXPECT_EQ(factory->transformOptions(), 255);
    factory->setTransformOptions(247);
    // The second call passes the value already set and must stay silent. The list then holds one
    // change, from 255 to 247, and not a second one from 247 to 247.
    factory->setTransformOptions(247);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->property(), "transformOptions");
    EXPECT_EQ(changes[0]->oldValue().toInt(), 255);
    EXPECT_EQ(changes[0]->newValue().toInt(), 247);

    // These three values are the ones the factory starts with, so setting them counts as no change
    // and the list stays at one entry.
    factory->setAspectRatio("normal");
    factory->setSupportsAccessibility(false);
    factory->setCanvasWidth(800);
    EXPECT_EQ(changes.size(), 1u);
    factory->setAspectRatio("wide");
    factory->setSupportsAccessibility(true);
    factory->setCanvasWidth(1024);
    factory->setCanvasHeight(768);
    // One earlier change plus four new values make five. Entries follow the order of the setters,
    // so index 1 is the aspect ratio and index 4 the canvas height.
    ASSERT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes[1]->newValue().toString(), "wide");
    EXPECT_EQ(changes[4]->property(), "canvasHeight");
    EXPECT_DOUBLE_EQ(factory->canvasWidth(), 1024);
}

TEST(FrameworkFactorySlides, MakesASlideOfTheFactorysSizeWithAPlainControllerOnItsCanvas)
{
    auto factory = FrameworkFactory::create();
    auto first = factory->createSlideData();
    // Stops here if the slide has no canvas, since the lines after it read through that pointer.
    ASSERT_NE(first->view(), nullptr);
    EXPECT_DOUBLE_EQ(first->view()->width(), 800);
    EXPECT_DOUBLE_EQ(first->view()->height(), 600);
    EXPECT_EQ(first->view()->aspectRatio(), "normal");
    // The canvas and, further down, the controller must both lead back to this same factory, not
    // to a copy or a default one.
    EXPECT_EQ(first->view()->factory(), factory);
    EXPECT_EQ(first->title(), "");
    EXPECT_EQ(first->description(), "");
    EXPECT_EQ(first->type(), "");
    // The slide hands out its controller as a more general type, so the cast is needed to reach
    // the canvas and the factory.
    auto controller = std::dynamic_pointer_cast<riaFramework::controllers::Controller>(first->controller());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->canvas(), first->view());
    EXPECT_EQ(controller->factory(), factory);
    EXPECT_EQ(controller->selectionManager(), nullptr);
    EXPECT_EQ(factory->slideManager()->slides().length(), 0) << "a made slide is not added";

    // Size and ratio are read when a slide is made. The second slide gets 1024 and "wide", while
    // the first keeps its 800 because a setter does not reach back to finished canvases.
    factory->setCanvasWidth(1024);
    factory->setAspectRatio("wide");
    auto second = factory->createSlideData("Intro", "first words", "plain");
    EXPECT_DOUBLE_EQ(second->view()->width(), 1024);
    EXPECT_EQ(second->view()->aspectRatio(), "wide");
    EXPECT_EQ(second->title(), "Intro");
    EXPECT_EQ(second->description(), "first words");
    EXPECT_EQ(second->type(), "plain");
    EXPECT_DOUBLE_EQ(first->view()->width(), 800) << "earlier canvases keep their size";
}

TEST(FrameworkFactoryConstruction, AVariantsSlideManagerIsTheOneKeptAndANewFactoryEmptiesTheInventory)
{
    class OwnSlides : public FrameworkFactory {
    public:
        // Keeps the very object the hook returned, so the test can tell whether the factory stored
        // that one or made another.
        std::shared_ptr<riaFramework::managers::SlideManager> made;

    protected:
        std::shared_ptr<riaFramework::managers::SlideManager> createSlideManager(FrameworkFactory& factory,
            const std::shared_ptr<CommandManager>& commandManager) override
        {
            // Runs inside create, so made is already filled when create returns.
            made = FrameworkFactory::createSlideManager(factory, commandManager);
            return made;
        }
    };
    auto& inventory = riaFramework::data::ShapesInventory::instance();
    auto first = FrameworkFactory::create<OwnSlides>();
    ASSERT_NE(first->made, nullptr);
    EXPECT_EQ(first->slideManager(), first->made);
    EXPECT_EQ(first->made->factory(), first.get());

    auto slide = first->createSlideData();
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
    // The link is entered by hand and checked at once. Without that check the null after the
    // second factory could also mean that the shape had never been in the inventory.
    inventory.addElement(shape, slide);
    ASSERT_EQ(inventory.slideOf(shape), slide);
    // Building a factory clears the inventory for the whole process, even though the first factory
    // and its slide are still alive here. Code that keeps shapes in it must not make a second
    // factory midway.
    auto second = FrameworkFactory::create();
    EXPECT_EQ(inventory.slideOf(shape), nullptr);
}

TEST(FrameworkFactorySlides, WithoutAnActionManagerSlidesWithActionsAreFilledAndCopied)
{
    using riaFramework::interaction::Action;
    using Registry = riaFramework::interaction::ActionRegistry;
    // The plain factory has no action manager, so both filling the slide and cloning it run with
    // that part null.
    auto factory = FrameworkFactory::create();
    auto slide = factory->createSlideData("Actions");
    slide->setActions({std::make_shared<Action>(Registry::TRIGGER_ENTER, Registry::ACTION_NEXT_SLIDE)});
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(10, 10, 50, 50);
    shape->setActions({std::make_shared<Action>(Registry::TRIGGER_MOUSE_CLICK, Registry::ACTION_OPEN_URL)});
    // Builds the shape's view in the shared visitor. It has to be fetched by the next line before
    // anything else is visited.
    shape->accept(*riaFramework::factories::Visitor::instance());
    slide->view()->addShape(riaFramework::factories::Visitor::instance()->view());

    // The copy must bring along the slide's action, as many shapes as the original and the actions
    // of those shapes, as well as a controller of its own.
    auto copy = slide->clone();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->actions().size(), 1u);
    ASSERT_EQ(copy->view()->shapeDataList().size(), slide->view()->shapeDataList().size());
    // The shape added by this test is the last in the list, so back() is the one that should carry
    // an action.
    EXPECT_EQ(copy->view()->shapeDataList().back()->actions().size(), 1u);
    EXPECT_NE(copy->controller(), nullptr);
}

// Records the lines of a fresh logger.
class LogLines : public platform::logging::ILogTarget {
public:
    // Stores the message as a string of its own, so the lines can still be read once the event is
    // gone.
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.message); }
    std::vector<std::string> lines;
};

// The smallest stand-alone drawing manager: it always reports the mode "selection". What matters
// to the factory tests is that one exists.
class DrawingManager : public riaFramework::managers::IDrawingManager {
public:
    std::string currentDrawingMode() const override { return "selection"; }
};

// An editing factory whose host supplies a drawing manager (or not) and an editor controller.
class HostFactory : public riaFramework::factories::EditorFrameworkFactory {
public:
    // The flag is set in the constructor because createDrawingManager reads it later, during
    // create, and has no other way to learn what the test wants.
    explicit HostFactory(bool withDrawingManager) : m_withDrawingManager(withDrawingManager) {}
    // Counts how often the factory got as far as asking for an editor controller. This separates
    // "was never asked" from "asked and got nothing".
    int editorControllers = 0;

protected:
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory&) override
    {
        // Null is a valid answer here and stands for a host that offers no drawing manager.
        return m_withDrawingManager ? std::make_shared<DrawingManager>() : nullptr;
    }
    std::shared_ptr<riaFramework::controllers::Controller> createEditorController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory) override
    {
        ++editorControllers;
        return riaFramework::controllers::Controller::create(canvas, factory);
    }

private:
    bool m_withDrawingManager;
};

struct EditorFrameworkFactoryTest : testing::Test {
    using CustomLogger = foundation::utils::logging::CustomLogger;
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();

    void SetUp() override
    {
        // The logger is shared by the process. Dropping the instance first leaves behind targets
        // added elsewhere, and adding ours before a factory exists means lines logged during its
        // creation are caught too.
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().addTarget(log);
    }
    // Takes the logger with this test's target out of use, so later tests do not write into it.
    void TearDown() override { CustomLogger::setInstance(nullptr); }
};

TEST_F(EditorFrameworkFactoryTest, GivesEditorControllersOnlyInNormalModeAndWithADrawingManager)
{
    auto factory = FrameworkFactory::create<HostFactory>(true);
    EXPECT_NE(factory->serializer(), nullptr);
    EXPECT_EQ(factory->editorMode(), "normal");
    EXPECT_EQ(factory->slidesOrientation(), "horizontal");
    EXPECT_FALSE(factory->isDashboardEditor());
    EXPECT_EQ(factory->slidesController(), nullptr);
    EXPECT_EQ(factory->themesController(), nullptr);

    EXPECT_NE(factory->createSlideData()->controller(), nullptr);
    // Both modes must give a slide without a controller. The slide itself is still made, or
    // reading its controller would fail.
    for (const char* mode : {"indexing", "player"}) {
        factory->setEditorMode(mode);
        EXPECT_EQ(factory->createSlideData()->controller(), nullptr) << mode;
    }
    factory->setEditorMode("normal");
    EXPECT_NE(factory->createSlideData()->controller(), nullptr);
    // Four slides are made in the modes normal, indexing, player and normal. Only the two normal
    // ones reach the hook, so the count is two, and the mode is looked at anew for each slide.
    EXPECT_EQ(factory->editorControllers, 2);
    // A controller left out because of the mode is expected behaviour and is not logged, unlike
    // the missing drawing manager.
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(EditorFrameworkFactoryTest, WithoutADrawingManagerASlideGetsNoEditorControllerAndTheLackIsLogged)
{
    auto factory = FrameworkFactory::create<HostFactory>(false);
    // Lacking a drawing manager does not stop the slide: it comes with its canvas and without a
    // controller, and the editor controller hook is not even called.
    auto slide = factory->createSlideData();
    EXPECT_EQ(slide->controller(), nullptr);
    EXPECT_NE(slide->view(), nullptr);
    EXPECT_EQ(factory->editorControllers, 0);
    // Has to be a fatal check because the next line reads the first entry. Exactly one line is
    // expected for one slide, so creating the factory must log nothing itself.
    ASSERT_EQ(log->lines.size(), 1u);
    // Looks for the words that name the missing part rather than the full text, so the message may
    // be reworded around them.
    EXPECT_NE(log->lines[0].find("drawing manager"), std::string::npos) << log->lines[0];
}

}  // namespace
