/*
 * Checks how a controller listens to the canvas it is given and how it finds shape views and
 * restarts videos on it. The subscription tests raise the same fixed run of notifications on a
 * canvas and compare what a recording subclass noted with one expected list, so a missing, doubled
 * or misplaced handler call fails alike. Between runs they switch the subscription, the canvas or
 * the controller's lifetime. The later tests build views through the shared visitor, then ask the
 * controller for the outermost group of a nested view, or for the play order of a group's videos.
 */
#include "riaFramework/controllers/Controller.h"

#include "platform/display/PointerEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "riaFramework/controllers/ShapeViewVideoController.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/ShapeViewVideoControllerFactory.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::display::PointerEvent;
using platform::runtime::KeyboardEvent;
using riaFramework::controllers::Controller;
using riaFramework::events::CanvasEvent;
using riaFramework::factories::FrameworkFactory;
using riaFramework::factories::Visitor;
using riaFramework::views::ArtCanvas;

// A controller whose handlers note what reached them.
class NotingController : public Controller {
public:
    using Controller::Controller;
    // Handler names in order of arrival. Nothing empties the list by itself, so a test clears it
    // before raising a second round that it compares with the full list.
    std::vector<std::string> seen;
    int cleanings = 0;

protected:
    void onCanvasMouseDown(PointerEvent&) override { seen.push_back("mouseDown"); }
    void onCanvasMouseUp(PointerEvent&) override { seen.push_back("mouseUp"); }
    void onShapeAdded(CanvasEvent&) override { seen.push_back("shapeAdd"); }
    void onShapeRollOver(CanvasEvent&) override { seen.push_back("rollOver"); }
    void onShapeRollOut(CanvasEvent&) override { seen.push_back("rollOut"); }
    void onShapeMouseDown(CanvasEvent&) override { seen.push_back("shapeDown"); }
    void onShapeMouseUp(CanvasEvent&) override { seen.push_back("shapeUp"); }
    // Noted like the others, so if the controller did listen to the zoom gesture, "zoom" would
    // turn up in the list and break the comparison with NINE.
    void onShapeGestureZoom(CanvasEvent&) override { seen.push_back("zoom"); }
    void onCanvasKeyDown(KeyboardEvent&) override { seen.push_back("keyDown"); }
    void onCanvasKeyUp(KeyboardEvent&) override { seen.push_back("keyUp"); }
    // Only counts the call and does not go on to the base, which lets a test tell at which canvas
    // change the controller asks for a cleaning.
    void cleanShapes() override { ++cleanings; }
};

// Raises on the canvas each notification a controller may listen to, gestures included.
void raiseAll(ArtCanvas& canvas)
{
    // The order of dispatch here is the order of NINE. Moving one of these lines without the other
    // list fails the subscription tests, since the vectors are compared element by element.
    canvas.dispatchEvent(std::make_shared<PointerEvent>(PointerEvent::POINTER_DOWN));
    canvas.dispatchEvent(std::make_shared<PointerEvent>(PointerEvent::POINTER_UP));
    // The loop holds pointers to the type constants, so no string is copied until the event is
    // built. The zoom gesture goes last of the six and is the one type raised here that NINE
    // leaves out.
    for (const auto* type : {&CanvasEvent::SHAPE_ADD, &CanvasEvent::SHAPE_ROLL_OVER, &CanvasEvent::SHAPE_ROLL_OUT,
             &CanvasEvent::SHAPE_MOUSE_DOWN, &CanvasEvent::SHAPE_MOUSE_UP, &CanvasEvent::SHAPE_GESTURE_ZOOM})
        canvas.dispatchEvent(std::make_shared<CanvasEvent>(*type));
    canvas.dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 65));
    canvas.dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_UP, 65));
}

// Ten notifications are raised and nine are expected: this is the dispatch order of raiseAll with
// "zoom" missing between "shapeUp" and "keyDown".
const std::vector<std::string> NINE = {
    "mouseDown", "mouseUp", "shapeAdd", "rollOver", "rollOut", "shapeDown", "shapeUp", "keyDown", "keyUp"};

struct ControllerTest : testing::Test {
    // GoogleTest builds a new fixture for each test, so the factory and both canvases start
    // without listeners left by an earlier test.
    std::shared_ptr<FrameworkFactory> factory = FrameworkFactory::create();
    std::shared_ptr<ArtCanvas> canvas = std::make_shared<ArtCanvas>(800, 600);
    std::shared_ptr<ArtCanvas> other = std::make_shared<ArtCanvas>(800, 600);
};

TEST_F(ControllerTest, HearsTheNineCanvasNotificationsOnceEachAndNoGestures)
{
    auto controller = Controller::create<NotingController>(canvas, factory);
    EXPECT_EQ(controller->canvas(), canvas);
    EXPECT_EQ(controller->factory(), factory);
    // Creation with a canvas has already subscribed the controller. A second registration would
    // give eighteen entries instead of nine, which the exact comparison below would catch.
    controller->subscribeEvents(true);  // already subscribed: nothing doubles
    raiseAll(*canvas);
    EXPECT_EQ(controller->seen, NINE);

    controller->seen.clear();
    controller->subscribeEvents(false);
    raiseAll(*canvas);
    EXPECT_TRUE(controller->seen.empty());
    EXPECT_EQ(controller->canvas(), canvas) << "silenced, not detached";
    // Subscribing again after the silence must bring back one full set of handlers, no fewer and
    // no more, with the canvas unchanged.
    controller->subscribeEvents(true);
    raiseAll(*canvas);
    EXPECT_EQ(controller->seen, NINE);
}

TEST_F(ControllerTest, MovesItsSubscriptionsWithItsCanvas)
{
    // A controller may start without a canvas. It then hears nothing until setCanvas gives it one,
    // and that call alone must subscribe it, with no subscribeEvents from the caller.
    auto controller = Controller::create<NotingController>(nullptr, factory);
    raiseAll(*canvas);
    EXPECT_TRUE(controller->seen.empty());

    controller->setCanvas(canvas);
    // Setting the canvas it already has must neither double the handlers nor clean the shapes.
    controller->setCanvas(canvas);
    EXPECT_EQ(controller->cleanings, 0);
    raiseAll(*canvas);
    EXPECT_EQ(controller->seen, NINE);

    controller->seen.clear();
    // A direct move has two halves: the old canvas must fall silent, checked first while the list
    // is empty, and the new one must be heard. Going from one canvas to another still counts no
    // cleaning.
    controller->setCanvas(other);
    raiseAll(*canvas);
    EXPECT_TRUE(controller->seen.empty());
    raiseAll(*other);
    EXPECT_EQ(controller->seen, NINE);
    EXPECT_EQ(controller->cleanings, 0);

    controller->seen.clear();
    // Losing the canvas is the change that cleans the shapes. The repeated null is no change, so
    // the count goes from 0 to 1 and stays there.
    controller->setCanvas(nullptr);
    controller->setCanvas(nullptr);
    EXPECT_EQ(controller->cleanings, 1);
    raiseAll(*other);
    EXPECT_TRUE(controller->seen.empty());
    controller->setCanvas(other);
    raiseAll(*other);
    EXPECT_EQ(controller->seen, NINE);
}

TEST_F(ControllerTest, AControllerGoneFirstLeavesNothingOnTheCanvas)
{
    auto controller = Controller::create<NotingController>(canvas, factory);
    // This drops the only reference the test holds, so the controller's end has to take its
    // handlers off a canvas that lives on.
    controller.reset();
    raiseAll(*canvas);  // would reach a freed controller
    EXPECT_FALSE(canvas->hasEventListener(CanvasEvent::SHAPE_ADD));
}

using riaFramework::data::ShapeGroup;
using riaFramework::data::ShapeRectangle;
using riaFramework::views::shapes::IShapeView;
using riaFramework::views::shapes::ShapeViewGroup;

std::shared_ptr<IShapeView> viewOf(const std::shared_ptr<riaFramework::data::IShape>& shape)
{
    // The visitor is one shared object that keeps the view it made last. Read view() straight
    // after accept, because the next shape visited replaces the result.
    shape->accept(*Visitor::instance());
    return Visitor::instance()->view();
}

TEST_F(ControllerTest, FindsTheOutermostGroupOrTheViewOrNone)
{
    auto inside = std::make_shared<ShapeRectangle>(0, 0, 20, 20);
    auto inner = std::make_shared<ShapeGroup>();
    // Two levels of grouping are needed here: with a single level, a search that stopped at the
    // nearest group would give the same answer as one that goes on to the outermost.
    inner->setGroupedShapes({inside, std::make_shared<ShapeRectangle>(30, 0, 20, 20)});
    auto outer = std::make_shared<ShapeGroup>();
    outer->setGroupedShapes({inner, std::make_shared<ShapeRectangle>(0, 40, 20, 20)});
    auto outerView = std::dynamic_pointer_cast<ShapeViewGroup>(viewOf(outer));
    ASSERT_NE(outerView, nullptr);
    // Index 0 follows the order given to setGroupedShapes: inner is the first member of outer, and
    // inside the first member of inner, which the assertion on shape() confirms.
    auto innerView = std::dynamic_pointer_cast<ShapeViewGroup>(outerView->groupedShapeViews().at(0));
    ASSERT_NE(innerView, nullptr);
    auto insideView = innerView->groupedShapeViews().at(0);
    ASSERT_EQ(insideView->shape(), inside);
    canvas->addChild(std::dynamic_pointer_cast<platform::display::DisplayObject>(outerView));
    auto single = viewOf(std::make_shared<ShapeRectangle>(100, 100, 20, 20));
    canvas->addChild(std::dynamic_pointer_cast<platform::display::DisplayObject>(single));

    auto controller = Controller::create(canvas, factory);
    // The lookup starts from a display object deep in the nesting and must climb past the inner
    // group. A view without a group answers with itself, while the canvas and null belong to no
    // view and give null.
    EXPECT_EQ(controller->getShapeView(insideView->displayObject()), outerView);
    EXPECT_EQ(controller->getShapeView(single->displayObject()), single);
    EXPECT_EQ(controller->getShapeView(canvas.get()), nullptr);
    EXPECT_EQ(controller->getShapeView(nullptr), nullptr);

    // The same climb starting from a view, without a controller. A group that is itself a member,
    // such as innerView, also resolves to the group around it.
    EXPECT_EQ(Controller::getBaseGroup(insideView), outerView);
    EXPECT_EQ(Controller::getBaseGroup(innerView), outerView);
    EXPECT_EQ(Controller::getBaseGroup(single), single);
}

// The stream controllers of video views, noting each play and stop in the order of their views.
class NotingVideoControllers : public riaFramework::factories::ShapeViewVideoControllerFactory {
public:
    // Shared with each controller made here, so calls from different videos land in one list and
    // their relative order can be checked.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<riaFramework::controllers::IShapeViewVideoController> createController(
        riaFramework::views::shapes::ShapeViewVideo& view) override
    {
        // The counter rises before it is used, so names start at "video1" and follow the order in
        // which the views ask for a controller.
        return std::make_shared<Noting>(view, calls, "video" + std::to_string(++m_made));
    }

private:
    class Noting : public riaFramework::controllers::ShapeViewVideoController {
    public:
        Noting(riaFramework::views::shapes::ShapeViewVideo& view, std::shared_ptr<std::vector<std::string>> calls,
            std::string name)
            : ShapeViewVideoController(view)
            , m_calls(std::move(calls))
            , m_name(std::move(name))
        {
        }
        void play() override
        {
            // Noted before the base runs, so the entry stands ahead of anything the base call may
            // go on to add to the same list.
            m_calls->push_back(m_name + " play");
            ShapeViewVideoController::play();
        }
        void stop(bool silent) override
        {
            m_calls->push_back(m_name + " stop");
            ShapeViewVideoController::stop(silent);
        }

    private:
        std::shared_ptr<std::vector<std::string>> m_calls;
        std::string m_name;
    };
    int m_made = 0;
};

TEST_F(ControllerTest, RestartsEveryVideoOfAGroupInMemberOrderAndLeavesPicturesAlone)
{
    auto videos = std::make_shared<NotingVideoControllers>();
    // Has to be in place before viewOf builds the group's view, since the controllers are made for
    // the views through this factory.
    riaFramework::factories::ShapeViewVideoControllerFactory::setInstance(videos);
    auto first = std::make_shared<riaFramework::data::ShapeVideo>();
    auto second = std::make_shared<riaFramework::data::ShapeVideo>();
    auto picture = std::make_shared<riaFramework::data::ShapeImage>(0, 0, 40, 30);
    auto group = std::make_shared<ShapeGroup>();
    group->setGroupedShapes({first, picture, second});
    auto view = viewOf(group);
    ASSERT_NE(view, nullptr);
    // Drops whatever was noted while the views were being built, so the list holds the calls of
    // playAllVideos alone.
    videos->calls->clear();

    Controller::playAllVideos(view);
    // Each video is stopped and started before the next is touched. The picture between the two
    // members adds no entry and does not end the walk.
    EXPECT_EQ(*videos->calls,
        (std::vector<std::string>{"video1 stop", "video1 play", "video2 stop", "video2 play"}));
    // The factory instance is shared by the whole process, so the noting one is taken out before
    // other tests build video views.
    riaFramework::factories::ShapeViewVideoControllerFactory::setInstance(nullptr);
}

}  // namespace
