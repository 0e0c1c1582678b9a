/*
 * Checks ArtCanvas from two sides: clip playback, alpha and video thumbnails per named layer, and
 * the events it raises from pointer input or from its keyboard cursor. A shape becomes a view
 * through the shared Visitor, the view goes onto the canvas, and the checks then read the display
 * object or the recorded events. The pointer tests share a fixture that puts the canvas on a stage
 * and lists what it announces, so they clear that list where a later count must start from
 * nothing. Time comes from a manual clock, so a test decides when deferred work runs.
 */
#include "riaFramework/views/ArtCanvas.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "kernel/content/AnimationFrames.h"
#include "kernel/content/NewContentImage.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/media/MovieClip.h"
#include "platform/ui/StyleManager.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/MouseCursor.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::display::PointerEvent;
using riaFramework::events::CanvasEvent;
using riaFramework::views::ArtCanvas;
using riaFramework::views::shapes::IShapeView;
using ViewPtr = ArtCanvas::ViewPtr;

std::shared_ptr<riaFramework::data::ShapeRectangle> redBox(double x, double y, double w, double h)
{
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
    shape->setFill(std::make_shared<platform::vector::SolidFill>(0xFF0000));
    shape->setStroke(nullptr);
    return shape;
}

ViewPtr viewOf(const std::shared_ptr<riaFramework::data::IShape>& shape)
{
    // accept leaves its result in the shared visitor, so the view is fetched at once, before
    // another shape is visited.
    shape->accept(*riaFramework::factories::Visitor::instance());
    return riaFramework::factories::Visitor::instance()->view();
}

void quickDraw(const std::shared_ptr<riaFramework::data::IShape>& shape)
{
    // The update is dispatched on the shape, not on the view, and asks for a quick draw, so the
    // pointer tests need not run the clock before they aim at the box.
    auto update = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
    update->shape = shape;
    update->quickDraw = true;
    shape->dispatchEvent(update);
}

TEST(ArtCanvasPlayback, AMovieIsSeekedToTheFramesOfTheSharedRuleLikeTheImageStream)
{
    test::ManualClock clock;
    ArtCanvas canvas(800, 600);
    canvas.createLayer("drawing");
    auto view = viewOf(redBox(0, 0, 10, 10));
    auto movie = std::make_shared<platform::media::MovieClip>(10);
    // Set playing first, because the loop below expects a seek to leave the clip stopped.
    movie->play();
    // The clip sits inside the view's display object, so the canvas has to find it among the
    // view's children.
    static_cast<platform::display::DisplayObjectContainer*>(view->displayObject())->addChild(movie);
    canvas.addShapeToLayer("drawing", view);

    // A second clip of the same length goes through the image stream, so both paths can be held
    // against frameAt at the same times.
    kernel::content::NewContentImage stream("movie");
    stream.setOutPoint(1000);
    auto streamed = std::make_shared<platform::media::MovieClip>(10);
    stream.addChild(streamed);

    struct Case {
        double ms;
        int frame;
    };
    // The cases fit one frame per 40 ms, taken modulo the 10 frames, with a remainder of 0 shown
    // as frame 1: 80 / 40 = 2, 360 / 40 = 9, and 400 / 40 = 10 wraps round to 1. At 39 ms the
    // quotient is still 0, which gives frame 1.
    for (const auto& c : std::vector<Case>{{0, 1}, {39, 1}, {80, 2}, {360, 9}, {400, 1}}) {
        canvas.updateClipPosition("drawing", c.ms);
        stream.setPosition(static_cast<uint32_t>(c.ms));
        EXPECT_EQ(movie->currentFrame(), c.frame) << c.ms << " ms";
        EXPECT_FALSE(movie->isPlaying());
        EXPECT_EQ(streamed->currentFrame(), movie->currentFrame()) << c.ms << " ms";
        EXPECT_EQ(kernel::content::AnimationFrames::frameAt(c.ms, 10), c.frame);
    }
    // The last frame is never reached by seeking; times that are no time read as 0.
    for (double ms = 0; ms < 2000; ms += 10)
        EXPECT_NE(kernel::content::AnimationFrames::frameAt(ms, 10), 10);
    EXPECT_EQ(kernel::content::AnimationFrames::frameAt(-5, 10), 1);
    EXPECT_EQ(kernel::content::AnimationFrames::frameAt(std::numeric_limits<double>::infinity(), 10), 1);
    // Frames count from 1, so 0 is the answer for a clip that has none.
    EXPECT_EQ(kernel::content::AnimationFrames::frameAt(100, 0), 0);

    canvas.startClipPlayback("drawing");
    EXPECT_TRUE(movie->isPlaying());
    // Moves the clip off its first frame, so that frame 1 after the stop shows that stopping also
    // rewinds.
    canvas.updateClipPosition("drawing", 200);
    canvas.stopClipPlayback("drawing");
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_FALSE(movie->isPlaying());
    // A missing layer is left alone.
    canvas.updateClipPosition("missing", 80);
    canvas.startClipPlayback("missing");
    // Had the 80 ms reached the clip on "drawing", it would stand on frame 2.
    EXPECT_EQ(movie->currentFrame(), 1);
}

TEST(ArtCanvasPlayback, LayerOpacityAndVideoThumbnails)
{
    test::ManualClock clock;
    ArtCanvas canvas(800, 600);
    canvas.createLayer("drawing");
    auto shape = redBox(0, 0, 10, 10);
    shape->setOpacity(0.8);
    auto view = viewOf(shape);
    canvas.addShapeToLayer("drawing", view);
    // Layer alpha multiplies the shape's own opacity, 0.8 * 0.5 = 0.4, and does not replace it.
    // The call without a value brings back 0.8, so the factor must not pile up from call to call.
    canvas.changeLayerAlpha("drawing", 0.5);
    EXPECT_NEAR(view->displayObject()->alpha(), 0.4, 1e-9);
    canvas.changeLayerAlpha("drawing");
    EXPECT_NEAR(view->displayObject()->alpha(), 0.8, 1e-9);

    auto video = std::make_shared<riaFramework::data::ShapeVideo>();
    video->setUseThumbnail(true);
    video->setCreateController(false);
    // This view is built by hand and put straight on the layer, so neither the visitor nor
    // addShapeToLayer takes part.
    auto videoView = std::make_shared<riaFramework::views::shapes::ShapeViewBasic>();
    videoView->setShape(video);
    canvas.layersMap()["drawing"]->addShape(videoView);
    // Thumbnails are now on for both the layer and the shape, and loadVideos has to switch both
    // off.
    canvas.layersMap()["drawing"]->setUseThumbnails(true);
    canvas.loadVideos("drawing");
    EXPECT_FALSE(canvas.layers().at("drawing")->useThumbnails());
    EXPECT_FALSE(video->useThumbnail());
}

// Puts a canvas on a stage and records the shape events it raises, in order, with the view each
// one names. Input goes in through the injector at stage coordinates, or is dispatched straight on
// a display object.
class ArtCanvasPointerTest : public testing::Test {
protected:
    ArtCanvasPointerTest()
    {
        // The style manager is one instance for the whole process, so it is emptied here and again
        // in the destructor to keep styles from passing between tests.
        platform::ui::StyleManager::instance().clear();
        stage->setColor(0xFFFFFF);
        stage->addChild(canvas);
        // Work put off while the canvas was built and added runs now, before the listeners exist,
        // so it cannot show up in seen.
        clock.runDeferred();
        for (const auto& type : {CanvasEvent::SHAPE_MOUSE_DOWN, CanvasEvent::SHAPE_MOUSE_UP,
                 CanvasEvent::SHAPE_MOUSE_DOUBLE_CLICK, CanvasEvent::SHAPE_ROLL_OVER, CanvasEvent::SHAPE_ROLL_OUT})
            handles.push_back(canvas->addEventListener(type, [this](platform::core::Event& e) {
                auto& event = static_cast<CanvasEvent&>(e);
                seen.push_back({event.type(), event.shapeView});
            }));
    }
    ~ArtCanvasPointerTest() override { platform::ui::StyleManager::instance().clear(); }

    ViewPtr added(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        auto view = viewOf(shape);
        canvas->addShape(view);
        quickDraw(shape);
        return view;
    }

    struct Seen {
        std::string type;
        ViewPtr view;
    };

    // Declared first, so the manual clock is in place before the stage and canvas are built and
    // outlives them both.
    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<ArtCanvas> canvas = std::make_shared<ArtCanvas>(800, 600);
    // Takes the stage, so it has to be declared after it.
    test::InputInjector input{stage};
    std::vector<platform::core::Listener> handles;
    std::vector<Seen> seen;
};

TEST_F(ArtCanvasPointerTest, APressOnAViewIsAnnouncedBeforeItsOwnListenersAndReachesItsShape)
{
    auto shape = redBox(100, 100, 200, 100);
    auto view = added(shape);
    std::vector<std::string> order;
    auto own = view->displayObject()->addEventListener(PointerEvent::POINTER_DOWN, [&](auto&) {
        // seen is filled by the canvas listener. If it is still empty when the view's own listener
        // runs, the view was told first.
        order.push_back(seen.empty() ? "view first" : "canvas first");
    });
    int shapeHeard = 0;
    auto onShape = shape->addEventListener(PointerEvent::POINTER_DOWN, [&](auto&) { ++shapeHeard; });
    int shapeClicks = 0;
    auto onClick = shape->addEventListener(PointerEvent::CLICK, [&](auto&) { ++shapeClicks; });

    // The move comes before the press so that the roll-over is counted apart. The point lies
    // inside the box, which spans 100 to 300 across and 100 to 200 down.
    input.move(150, 150);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "shapeRollOver");
    EXPECT_EQ(seen[0].view, view);
    seen.clear();
    input.press(150, 150);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "shapeMouseDown");
    EXPECT_EQ(seen[0].view, view);
    EXPECT_EQ(order, std::vector<std::string>{"canvas first"});
    EXPECT_EQ(shapeHeard, 1);
    input.release(150, 150);
    // The list was not cleared after the press, so the mouse-up is the second entry.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, "shapeMouseUp");
    EXPECT_EQ(seen[1].view, view);
    EXPECT_EQ(shapeClicks, 1);

    // Off the canvas the view raises nothing more.
    canvas->removeShape(view);
    seen.clear();
    // The view goes straight onto the stage so that it can still be pressed. Silence then means
    // that the canvas let go of its listeners, not that the view was out of reach.
    stage->addChild(std::dynamic_pointer_cast<platform::display::DisplayObject>(view));
    input.press(150, 150).release(150, 150);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ArtCanvasPointerTest, APressOnAGroupMemberIsAnnouncedTwiceNamingTheGroup)
{
    auto a = redBox(100, 100, 100, 100);
    auto b = redBox(300, 100, 100, 100);
    auto group = std::make_shared<riaFramework::data::ShapeGroup>();
    group->setGroupedShapes({a, b});
    auto groupView = std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewGroup>(viewOf(group));
    ASSERT_TRUE(groupView);
    canvas->addShape(groupView);
    ASSERT_EQ(groupView->groupedShapeViews().size(), 2u);

    auto press = [](const ViewPtr& on, const std::string& type) {
        // Dispatching on the member skips hit testing, so no roll-over mixes into the counts. The
        // event bubbles, which lets it rise from the member to the group.
        on->displayObject()->dispatchEvent(std::make_shared<PointerEvent>(type, true, false, 5, 5));
    };
    auto first = groupView->groupedShapeViews().front();
    press(first, PointerEvent::POINTER_DOWN);
    // One press gives two announcements, and both name the group, not the member. The release adds
    // two more, which makes 4.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].view, groupView);
    EXPECT_EQ(seen[1].view, groupView);
    press(first, PointerEvent::POINTER_UP);
    EXPECT_EQ(seen.size(), 4u);

    // After a plain removal of the group view its members raise nothing on the canvas.
    canvas->removeShape(groupView);
    seen.clear();
    press(first, PointerEvent::POINTER_DOWN);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ArtCanvasPointerTest, WhichViewAnEventNames)
{
    auto shape = redBox(10, 10, 50, 50);
    auto view = added(shape);
    auto inner = std::make_shared<platform::display::Sprite>();
    static_cast<platform::display::DisplayObjectContainer*>(view->displayObject())->addChild(inner);
    // The inner sprite is no view itself, so the answer has to come from its parent. The canvas
    // lies above all views and gives null.
    EXPECT_EQ(ArtCanvas::getShapeView(inner.get()), view);
    EXPECT_EQ(ArtCanvas::getShapeView(view->displayObject()), view);
    EXPECT_EQ(ArtCanvas::getShapeView(canvas.get()), nullptr);
    EXPECT_EQ(ArtCanvas::getShapeView(nullptr), nullptr);
}

TEST_F(ArtCanvasPointerTest, TheKeyboardCursorRaisesSyntheticPointerEventsWhereItIs)
{
    EXPECT_EQ(canvas->mouseCursor(), nullptr);
    // The cursor does not exist until it is first shown, so hiding must cope with its absence.
    canvas->hideMouseCursor();  // nothing to hide yet
    canvas->drawFocus(true);
    canvas->showMouseCursor();
    auto cursor = canvas->mouseCursor();
    ASSERT_TRUE(cursor);
    // A new cursor starts in the middle of the canvas: 800 / 2 and 600 / 2.
    EXPECT_EQ(cursor->x(), 400);
    EXPECT_EQ(cursor->y(), 300);
    EXPECT_TRUE(cursor->visible());
    EXPECT_TRUE(cursor->tabFocusEnabled());
    EXPECT_EQ(cursor->name(), "MouseCursor");
    EXPECT_EQ(canvas->accessibilityComponent(), cursor);
    // The cursor's picture is drawn in deferred work, so the drawing board is looked at after this
    // run.
    clock.runDeferred();
    ASSERT_TRUE(cursor->drawingBoard());
    EXPECT_FALSE(cursor->drawingBoard()->graphics().isEmpty());

    struct Got {
        std::string type;
        double x, y;
        int32_t delta;
    };
    std::vector<Got> got;
    for (const auto& type : {PointerEvent::POINTER_DOWN, PointerEvent::POINTER_MOVE, PointerEvent::POINTER_UP})
        handles.push_back(canvas->addEventListener(type, [&](platform::core::Event& e) {
            auto& pointer = static_cast<PointerEvent&>(e);
            got.push_back({pointer.type(), pointer.localX(), pointer.localY(), pointer.delta()});
        }));
    canvas->beginMove({10, 20});
    canvas->updateMove({30, 40});
    canvas->endMove({50, 60});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, PointerEvent::POINTER_DOWN);
    EXPECT_EQ(got[0].x, 10);
    EXPECT_EQ(got[0].y, 20);
    EXPECT_EQ(got[1].type, PointerEvent::POINTER_MOVE);
    EXPECT_EQ(got[2].type, PointerEvent::POINTER_UP);
    // The synthetic events all carry a delta of -1, whichever of the three calls raised them.
    for (const auto& g : got)
        EXPECT_EQ(g.delta, -1);
    // The cursor follows the moves and rests at the point given to endMove.
    EXPECT_EQ(cursor->x(), 50);
    EXPECT_EQ(cursor->y(), 60);

    // The cursor stays on top of every view added later.
    added(redBox(0, 0, 10, 10));
    EXPECT_EQ(canvas->getChildIndex(cursor.get()), canvas->numChildren() - 1);

    canvas->hideMouseCursor();
    EXPECT_FALSE(cursor->visible());
    EXPECT_FALSE(cursor->tabFocusEnabled());
    canvas->showMouseCursor();
    // Hiding keeps the object, so showing again returns the same cursor.
    EXPECT_EQ(canvas->mouseCursor(), cursor);
}

}  // namespace
