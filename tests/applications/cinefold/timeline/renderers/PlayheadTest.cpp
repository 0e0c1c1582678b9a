/*
 * Tests the playhead of the timeline: the conversion between pixels and time, scrubbing by drag,
 * and the drawing of its line and head. The marker() helper prepares a sized view and logs its
 * scrub events and the context's state changes into one list, so their relative order can be
 * checked. Setting the controller's x writes the time to the shared ModelLocator, and
 * updatePosition() goes the other way, from the model to the view. Drags go through the input
 * injector in stage coordinates, which lie 50 px to the right of the content's own. TearDown()
 * resets the shared position and styles for the next test.
 */
#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/timeline/ScrubEvent.h"
#include "applications/cinefold/views/timeline/TimelineMarker.h"
#include "applications/cinefold/views/timeline/TimelineMarkerController.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/Shape.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include "RendererFixture.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::data::ModelLocator;
using applications::cinefold::events::ScrubEvent;
using applications::cinefold::views::TimelineMarker;
using ::gui::utils::AdvancedCursorManager;

// The playhead in the ruler's content at x 50 of the stage: 800 px of tracks at zoom 100, so 1 px is 10 ms.
class PlayheadTest : public renderertest::RendererFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the stage used below belongs to it; TearDown()
        // mirrors this and leaves the base until last.
        RendererFixture::SetUp();
        stage->setColor(0x000000);
        content->setX(50);
        stage->addChild(content);
    }
    void TearDown() override
    {
        stage->removeChild(content);
        auto& styles = platform::ui::StyleManager::instance();
        // The style manager is shared, so the declarations installed by the drawing test are
        // cleared here; the test of the default look relies on finding none.
        styles.setStyleDeclaration(TimelineMarker::ICONS, nullptr);
        styles.setStyleDeclaration("TimelineMarker", nullptr);
        ModelLocator::getInstance().setMarkerPosition(0);
        RendererFixture::TearDown();
    }

    std::shared_ptr<TimelineMarker> marker(double maxMs = 5000)
    {
        auto view = std::make_shared<TimelineMarker>();
        content->addChild(view);
        view->drawMarker(0, 100);
        view->controller().setMaximumWidth(800);
        view->controller().setMaxMs(static_cast<uint32_t>(maxMs));
        // Must follow the maximum width and time, since without a width every x becomes 0. Here x
        // 100 sets the marker to 1000 ms, the starting point of the drag tests.
        view->markerController().setX(100);
        settle();
        // Listening starts only after the view is placed and settled, so `heard` holds nothing
        // from the set-up.
        view->addEventListener(ScrubEvent::ON_SCRUBBING, [this](ScrubEvent& e) { heard.push_back("scrubbing " + std::to_string(e.newPosition)); });
        view->addEventListener(ScrubEvent::ON_SCRUB_END, [this](ScrubEvent& e) { heard.push_back("end " + std::to_string(e.newPosition)); });
        context->addEventListener("propertyChange", [this](platform::core::Event&) { heard.push_back("state " + context->state()); });
        return view;
    }

    std::shared_ptr<platform::display::Sprite> content = std::make_shared<platform::display::Sprite>();
    std::vector<std::string> heard;
};

TEST_F(PlayheadTest, ConvertsBetweenPixelsAndMillisecondsAtTheZoom)
{
    auto view = marker();
    auto& controller = view->markerController();
    auto& model = ModelLocator::getInstance();
    // The time is the tighter limit: 5000 ms at 10 ms per pixel is 500 px, less than the 800 px of
    // width.
    EXPECT_DOUBLE_EQ(controller.maximumX(), 500);
    // A negative x is clamped to 0 and 900 to the limit of 500. In between, 250.5 keeps its
    // fraction in the time, 2505 ms, while the view is placed on whole pixel 250.
    struct Case {
        double x;
        int32_t marker;
        double placed;
    } cases[] = {{-20, 0, 0}, {250.5, 2505, 250}, {900, 5000, 500}};
    for (const auto& k : cases) {
        controller.setX(k.x);
        EXPECT_EQ(model.markerPosition(), k.marker) << k.x;
        EXPECT_DOUBLE_EQ(view->x(), k.placed) << k.x;
    }
    // Following the marker does not clamp.
    model.setMarkerPosition(12345);
    controller.updatePosition();
    // 12345 ms is 1234.5 px, cut to 1234 and left beyond the 500 px limit.
    EXPECT_DOUBLE_EQ(view->x(), 1234);
    setZoom(400);
    controller.updatePosition();
    // At zoom 400 a pixel is 2.5 ms, so 12345 / 2.5 = 4938.
    EXPECT_DOUBLE_EQ(view->x(), 4938);
}

TEST_F(PlayheadTest, WithoutAMaximumWidthEverythingIsAtZero)
{
    auto view = std::make_shared<TimelineMarker>();
    content->addChild(view);
    ModelLocator::getInstance().setMarkerPosition(3000);
    view->controller().updatePosition();
    EXPECT_DOUBLE_EQ(view->x(), 0);
    EXPECT_EQ(view->markerController().timeInMS(), 0);
    // Placing the playhead still writes to the model, so the 3000 set above is replaced by 0.
    view->markerController().setX(200);
    EXPECT_EQ(ModelLocator::getInstance().markerPosition(), 0);
    EXPECT_DOUBLE_EQ(view->measuredWidth(), 0);
    EXPECT_FALSE(view->includeInLayout());
}

TEST_F(PlayheadTest, ADragReportsTheTimeUnderThePointerUnderTheScrubState)
{
    auto view = marker();
    const double lineX = 50 + view->x();  // stage x of the line
    input.move(lineX, 50).press(lineX, 50);
    EXPECT_EQ(AdvancedCursorManager::instance().mode(), AdvancedCursorManager::DRAGGING);
    // The press alone switches the cursor, but dragging starts only with the first move.
    EXPECT_FALSE(view->controller().isDragging());
    for (int move = 1; move <= 10; ++move)
        input.move(lineX + 10 * move, 50);
    EXPECT_TRUE(view->controller().isDragging());
    // Ten moves push the scrub state once, not once for each move.
    EXPECT_EQ(context->stateStack(), (std::vector<std::string>{"idle", "scrub"}));
    // Stage x 20 is -30 in the content and reports 0; x 700 is 650 there, past 500, and reports
    // 5000.
    input.move(20, 50);   // left of the origin
    input.move(700, 50);  // past the largest reachable time
    input.release(700, 50);
    EXPECT_FALSE(view->controller().isDragging());
    EXPECT_EQ(AdvancedCursorManager::instance().mode(), 0);
    EXPECT_EQ(context->state(), "idle");
    std::vector<std::string> expected{"state scrub"};
    for (int move = 1; move <= 10; ++move)
        expected.push_back("scrubbing " + std::to_string(1000 + 100 * move));
    // The state returns to idle before the end event is raised, so its listeners already see the
    // idle state.
    expected.insert(expected.end(), {"scrubbing 0", "scrubbing 5000", "state idle", "end 5000"});
    EXPECT_EQ(heard, expected);
    EXPECT_DOUBLE_EQ(view->x(), 100);  // the playhead itself never moves while dragged
}

TEST_F(PlayheadTest, APressAndReleaseWithoutAMoveEndsTheScrubOnly)
{
    auto view = marker();
    input.move(150, 50).press(150, 50).release(150, 50);
    // Without a move no scrub state is entered, yet the release still announces a state change,
    // followed by the end at (150 - 50) * 10 = 1000 ms.
    EXPECT_EQ(heard, (std::vector<std::string>{"state idle", "end 1000"}));
    EXPECT_FALSE(view->controller().isDragging());
}

TEST_F(PlayheadTest, AnotherStatePushedDuringADragGivesWayAtTheNextMove)
{
    auto view = marker();
    input.move(150, 50).press(150, 50).move(160, 50);
    context->pushState(applications::cinefold::data::CinefoldStates::TRIM);
    input.move(170, 50);
    // The move brings scrub back above the trim state pushed during the drag; the release then
    // takes away scrub alone and uncovers trim.
    EXPECT_EQ(context->state(), "scrub");
    input.release(170, 50);
    EXPECT_EQ(context->state(), "trim");
    context->popState(applications::cinefold::data::CinefoldStates::TRIM);
}

TEST_F(PlayheadTest, DrawsADashedLineInItsStyleWithTheHeadAboveIt)
{
    auto line = std::make_shared<platform::ui::StyleDeclaration>("TimelineMarker");
    line->setStyle("markerLineColor", platform::ui::StyleValue::color(0xFF0000));
    line->setStyle("markerLineThickness", 3);
    auto icons = std::make_shared<platform::ui::StyleDeclaration>(TimelineMarker::ICONS);
    icons->setStyle(TimelineMarker::HEAD_STYLE, std::make_shared<platform::ui::ClassFactory>("head", [] {
        auto picture = std::make_shared<platform::display::Shape>();
        picture->graphics().beginFill(0x00FF00);
        picture->graphics().drawRect(0, 0, 12, 8);
        // The cast gives the lambda a display object pointer as its return type instead of a Shape
        // pointer.
        return std::static_pointer_cast<platform::display::DisplayObject>(picture);
    }));
    auto& styles = platform::ui::StyleManager::instance();
    styles.setStyleDeclaration("TimelineMarker", line);
    styles.setStyleDeclaration(TimelineMarker::ICONS, icons);

    EXPECT_DOUBLE_EQ(TimelineMarker().lineThickness(), 3);
    // Edits the declaration already registered, so the marker built next gets a 1 px line, thin
    // enough for the pixel checks below.
    line->setStyle("markerLineThickness", 1);
    auto view = std::make_shared<TimelineMarker>();
    content->addChild(view);
    EXPECT_EQ(view->lineColor(), 0xFF0000u);
    ASSERT_NE(view->head(), nullptr);
    // Half of the 12 px picture width, to the left, which centres the head on the line.
    EXPECT_DOUBLE_EQ(view->head()->x(), -6);
    EXPECT_DOUBLE_EQ(view->head()->y(), 10);
    view->drawMarker(40, 90);
    EXPECT_TRUE(view->line()->cacheAsBitmap());
    // The line is centred on stage x 50 + 100.5 = 150.5, so its 1 px runs from 150 to 151 and
    // fills one column instead of half of two.
    view->setX(100.5);  // the 1 px line covers column 150
    settle();
    auto frame = stage->render();
    // Dashes of 3 px with gaps of 2 px from y 40: the middle of each dash is red, the middle of each gap is
    // at most half covered by the line's round ends.
    for (int dash = 0; dash < 10; ++dash) {
        // A dash and its gap take 5 px together: the first dash covers y 40 to 42, so y + 1 is its
        // middle and y + 3 lies in the gap.
        const int y = 40 + 5 * dash;
        EXPECT_TRUE(test::pixelIs(*frame, 150, y + 1, 0xFFFF0000, 8)) << y;
        // Takes the red channel out of the pixel; 0x90 is 144, a little over half of 255.
        EXPECT_LE((frame->getPixel32(150, y + 3) >> 16) & 0xFF, 0x90u) << y;
    }
    // Below the line's end at y 90 the stage stays black.
    EXPECT_TRUE(test::pixelIs(*frame, 150, 95, 0xFF000000));
    // The head spans x 144.5 to 156.5, so only columns 145 to 155 are fully covered; the 11 px
    // region leaves out the two half-covered edges.
    EXPECT_TRUE(test::regionIs(*frame, 145, 10, 11, 8, 0xFF00FF00));  // the head, centred on the line
}

TEST_F(PlayheadTest, WithoutAHeadStyleThePlayheadHasNoHeadAndAWhiteLine)
{
    auto view = std::make_shared<TimelineMarker>();
    EXPECT_EQ(view->head(), nullptr);
    EXPECT_EQ(view->lineColor(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(view->lineThickness(), 1);
}

}  // namespace
