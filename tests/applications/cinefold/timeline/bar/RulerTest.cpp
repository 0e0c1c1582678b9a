/*
 * These tests drive the timeline's ruler and its viewer through the public calls a host view
 * makes, then read back steps, labels, batches, mouse events and rendered pixels. The fixture
 * supplies a viewport that sets how much of the scale is visible, and a viewer built afresh by
 * show(). Changes are followed by settle() before anything laid out is read. The scale is drawn in
 * reusable batches of ten big divisions, whose tick and width are static values shared by the
 * batches, so they are compared right after the scale in question was shown. Most expected numbers
 * follow from one ratio, the interval divided by the width.
 */
#include "applications/cinefold/events/timeline/ScrubEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/views/timeline/Ruler.h"
#include "applications/cinefold/views/timeline/RulerViewer.h"
#include "applications/cinefold/views/timeline/RulerViewerBase.h"
#include "applications/cinefold/views/timeline/TimelineMarker.h"
#include "applications/cinefold/views/timeline/TimelineMarkerController.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/StyleDeclaration.h"

#include "BarFixture.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::events::ScrubEvent;
using applications::cinefold::gui::Settings;
using applications::cinefold::views::Batch;
using applications::cinefold::views::BatchPtr;
using applications::cinefold::views::Ruler;
using applications::cinefold::views::RulerViewer;
using applications::cinefold::views::RulerViewerBase;
using applications::cinefold::views::TimelineMarker;

// The editor's ruler viewer at (LEFT, TOP) of the stage over a tracks viewport 800 px wide, sized as the
// tracks view sizes it.
class RulerTest : public bartest::BarFixture {
protected:
    // The viewer sits off the stage origin so that stage and ruler coordinates differ: a click at
    // LEFT + 250 is ruler pixel 250, and pixel checks have to add LEFT and TOP.
    static constexpr double LEFT = 100;
    static constexpr double TOP = 20;

    void SetUp() override
    {
        // The base runs first because the stage set up on the next line belongs to it. The black
        // stage is what the pixel checks expect wherever the ruler paints nothing.
        BarFixture::SetUp();
        stage->setColor(0x000000);
        viewport->setWidth(VIEW_WIDTH);
    }
    void TearDown() override
    {
        // The viewer is null in a test that builds its own one, and has no parent when a test
        // already removed it, so both are checked. The removal comes before the base tears down,
        // while root is still in use.
        if (viewer && viewer->parent())
            root->display->removeChild(viewer);
        BarFixture::TearDown();
    }

    // A scale `width` px wide spanning `interval` ms.
    std::shared_ptr<RulerViewer> show(double width, int32_t interval)
    {
        // Each call makes a new viewer and leaves an earlier one on the display, so a test that
        // calls show() repeatedly removes the old viewer itself.
        viewer = std::make_shared<RulerViewer>();
        viewer->move(LEFT, TOP);
        root->display->addChild(viewer);
        viewer->ruler()->setViewport(viewport);
        viewer->setMaximumWidth(VIEW_WIDTH);
        viewer->ruler()->setInterval(interval);
        viewer->setWidth(width);
        viewer->setHeight(200);
        // Labels, batches and sizes are read only after this, when the properties set above have
        // been worked through together.
        settle();
        return viewer;
    }

    // Sets both halves of a scroll by hand: the viewport's position, and the viewer's offset with
    // the opposite sign. Setting just one would leave the choice of batches and the place of the
    // content out of step.
    void scrollTo(double x)
    {
        viewport->setHorizontalScrollPosition(x);
        viewer->setMoveOffset(-x);
        settle();
    }

    // The labels of the shown batches in time order.
    std::vector<std::string> labels() const
    {
        // The map sorts by batch index, since shownBatches() promises no time order here. Label i
        // of batch b therefore lands at position b * 10 + i, provided the shown batches start at
        // 0.
        std::map<int32_t, BatchPtr> byIndex;
        for (const auto& batch : viewer->ruler()->shownBatches())
            byIndex[batch->index()] = batch;
        std::vector<std::string> out;
        for (const auto& [index, batch] : byIndex)
            for (int32_t i = 0; i < Batch::BATCH_SIZE; ++i)
                out.push_back(batch->label(i)->text());
        return out;
    }

    // The indices of the shown batches in ascending order, whatever order the ruler keeps them in.
    std::vector<int32_t> indices() const
    {
        std::vector<int32_t> out;
        for (const auto& batch : viewer->ruler()->shownBatches())
            out.push_back(batch->index());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The tests use this group only for its width and scroll position. It is new for each test, so
    // no scroll carries over.
    std::shared_ptr<platform::ui::Group> viewport = std::make_shared<platform::ui::Group>();
    std::shared_ptr<RulerViewer> viewer;
};

// Needs no fixture because formatTime is static. Surplus digits are cut and not rounded: 61999 ms
// with two digits is 1:01.99, not 1:02.00. Minutes are not padded and run on past 59.
TEST(RulerLabels, FormatsMinutesSecondsAndTheAskedDigits)
{
    struct Case {
        int32_t time, digits;
        std::string text;
    } cases[] = {{0, 0, "0:00"}, {5000, 0, "0:05"}, {60000, 0, "1:00"}, {1500, 1, "0:01.5"}, {10, 2, "0:00.01"},
        {120, 2, "0:00.12"}, {5, 3, "0:00.005"}, {600000, 0, "10:00"}, {4500000, 0, "75:00"}, {61999, 2, "1:01.99"},
        {0, 3, "0:00.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(Ruler::formatTime(c.time, c.digits), c.text) << c.time << " " << c.digits;
}

TEST_F(RulerTest, PicksTheFirstUnitWhoseLabelsFitAndItsDigits)
{
    // The expected step is in milliseconds, and smallPerBig counts the small divisions inside one
    // big one. In the first case 20000 / 500 gives 40 big divisions, 400 small ones and a tick of
    // 2000 / 40 = 50 px.
    struct Case {
        double width;
        int32_t interval;
        int32_t step;
        double smallPerBig;
        std::vector<std::string> firstLabels;
    } cases[] = {
        // 0:00.0 plus its spacing fits 40 times in 2000 px but not 100 times.
        {2000, 20000, 500, 10, {"0:00.0", "0:00.5", "0:01.0"}},
        {800, 10, 5, 10, {"0:00.000", "0:00.005", "0:00.010"}},
        {800, 100, 10, 10, {"0:00.00", "0:00.01", "0:00.02"}},
        {1000, 30000, 2000, 10, {"0:00", "0:02", "0:04"}},
        // Ten minutes or more across the width are measured with 00:00.
        {1000, 3600000, 300000, 10, {"0:00", "5:00", "10:00"}},
    };
    for (const auto& c : cases) {
        show(c.width, c.interval);
        const auto& ruler = *viewer->ruler();
        EXPECT_EQ(ruler.timeStep(), c.step) << c.interval;
        EXPECT_DOUBLE_EQ(ruler.bigDivisions(), static_cast<double>(c.interval) / c.step) << c.interval;
        EXPECT_DOUBLE_EQ(ruler.smallDivisions(), c.smallPerBig * c.interval / c.step) << c.interval;
        EXPECT_DOUBLE_EQ(Batch::tick(), c.width * c.step / c.interval) << c.interval;
        // The width of a batch is rounded up to a whole pixel while the tick stays fractional:
        // 1000 px over 30000 ms with a step of 2000 gives a tick of 66.67 px and a batch of 667
        // px.
        EXPECT_DOUBLE_EQ(Batch::batchWidth(), std::ceil(10 * c.width * c.step / c.interval)) << c.interval;
        const auto shown = labels();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), c.firstLabels) << c.interval;
        // Takes this case's viewer off before show() replaces the pointer. If the assertion above
        // ends the test early, TearDown does it instead.
        root->display->removeChild(viewer);
    }
}

TEST_F(RulerTest, MinutesPastAnHourHaveNoHourPart)
{
    // One pixel is 6000 ms, so a five-minute step is 50 px wide and label 15 stands at 750 px, in
    // the second batch.
    show(1000, 6000000);  // 100 minutes in 1000 px: five-minute steps
    viewer->setMaximumWidth(1000);
    viewport->setWidth(1000);
    settle();
    const auto shown = labels();
    ASSERT_GE(shown.size(), 16u);
    EXPECT_EQ(shown[15], "75:00");
}

TEST_F(RulerTest, NarrowLabelsGetFiveSmallDivisions)
{
    // The style is declared before show() so that the unit is chosen with the small font. The 36
    // big divisions then carry 5 small ones each, 180 in all, where the wider cases above carry
    // 10.
    auto ruler = declare("Ruler");
    ruler->setStyle("fontSize", 6);
    show(1000, 36000);  // 36 one-second labels: big ticks 27.8 px apart
    EXPECT_EQ(viewer->ruler()->timeStep(), 1000);
    EXPECT_DOUBLE_EQ(viewer->ruler()->smallDivisions(), 5 * 36);
}

TEST_F(RulerTest, HoursOnANarrowScaleKeepDoublingTheUnitUntilTheLabelsFit)
{
    // One pixel is 1800000 ms here, so a half-hour step would be 1 px wide. Doubling has to reach
    // at least 16 half hours, a tick of 16 px, to pass the limit of 15 below.
    show(200, 360000000);  // 100 hours in 200 px
    const int32_t step = viewer->ruler()->timeStep();
    EXPECT_GT(step, 1800000);
    EXPECT_EQ(step % 1800000, 0);
    EXPECT_GE(Batch::tick(), 15);
    // With ticks of at least 15 px a batch is at least 150 px wide, so a scale of 200 px needs few
    // of them. A unit left too small would show up here as a large pool.
    EXPECT_LE(viewer->ruler()->pool().size(), 3u);
}

TEST_F(RulerTest, BeforeAnyIntervalTwoBigDivisionsOfFiveCoverTheWidth)
{
    // With no interval there is no time to divide, so the width is simply halved: ticks of 400 px
    // make a batch of 4000 px, and one batch with ten labels covers the view. The step is still
    // zero, which is why all ten read the same.
    show(800, 0);
    EXPECT_DOUBLE_EQ(viewer->ruler()->bigDivisions(), 2);
    EXPECT_DOUBLE_EQ(viewer->ruler()->smallDivisions(), 10);
    EXPECT_DOUBLE_EQ(Batch::tick(), 400);
    EXPECT_EQ(Batch::millisecondsPrecision(), 3);
    EXPECT_EQ(labels(), std::vector<std::string>(10, "0:00.000"));
    // Then an interval, then none again: the labels keep multiples of the last step.
    viewer->ruler()->setInterval(8000);
    settle();
    // The step is read before the interval returns to 0. Label 1 is one step from the start, now
    // written with three digits.
    const int32_t step = viewer->ruler()->timeStep();
    viewer->ruler()->setInterval(0);
    settle();
    EXPECT_EQ(labels()[1], Ruler::formatTime(step, 3));
}

TEST_F(RulerTest, DrawsTicksAndCentredLabelsOfTheVisibleStretchOnly)
{
    auto style = declare("Ruler");
    style->setStyle("tickColor", platform::ui::StyleValue::color(0xFF0000));
    style->setStyle("color", platform::ui::StyleValue::color(0x00FF00));
    style->setStyle("startTextPosition", 6);
    show(20000, 200000);  // 1 px is 10 ms: half-second divisions 50 px apart, batches of 500 px
    ASSERT_EQ(viewer->ruler()->timeStep(), 500);
    ASSERT_DOUBLE_EQ(Batch::batchWidth(), 500);
    // Batches 0 and 1 cover the 800 visible pixels.
    EXPECT_EQ(indices(), (std::vector<int32_t>{0, 1}));
    // shownBatches() need not be in index order, so batch 1 is looked up by its index.
    const auto batch = viewer->ruler()->shownBatches()[0]->index() == 1 ? viewer->ruler()->shownBatches()[0]
                                                                          : viewer->ruler()->shownBatches()[1];
    EXPECT_DOUBLE_EQ(batch->x(), 500);
    const auto& label = batch->label(2);
    // Label 2 of batch 1 is the twelfth step from the start: (10 + 2) * 500 ms = 6000 ms. Its x is
    // relative to the batch, so it is centred on 2 * 50 = 100 px and not on 600.
    EXPECT_EQ(label->text(), "0:06.0");
    EXPECT_DOUBLE_EQ(label->x(), 2 * 50 - label->textWidth() / 2 - 3);
    EXPECT_DOUBLE_EQ(label->y(), 6);
    EXPECT_DOUBLE_EQ(label->width(), label->textWidth() + 10);
    EXPECT_FALSE(label->selectable());

    auto frame = stage->render();
    // Writes the frame to the path in RULER_PNG when that variable is set. The checks below do not
    // depend on it, and a file that cannot be opened is passed over.
    if (const char* path = std::getenv("RULER_PNG")) {  // a picture to look at
        const auto png = frame->encodePNG();
        if (std::FILE* file = std::fopen(path, "wb")) {
            std::fwrite(png.data(), 1, png.size(), file);
            std::fclose(file);
        }
    }
    const int bottom = static_cast<int>(TOP + Settings::RULER_HEIGHT + Settings::MARKER_LAYER_HEIGHT);  // 77
    // Whole-pixel ticks through pixel centres: 9 px big ones and 4 px small ones up from the bottom.
    for (int big = 0; big < 16; ++big) {
        // Sixteen big ticks 50 px apart fill the 800 visible pixels. The first small tick follows
        // 5 px after each, and the four columns between them must stay black, which also proves
        // that a tick is one pixel wide.
        const int x = static_cast<int>(LEFT) + 50 * big;
        EXPECT_TRUE(test::regionIs(*frame, x, bottom - 8, 1, 8, 0xFFFF0000)) << x;
        EXPECT_TRUE(test::pixelIs(*frame, x, bottom - 10, 0xFF000000)) << x;
        EXPECT_TRUE(test::regionIs(*frame, x + 5, bottom - 3, 1, 3, 0xFFFF0000)) << x;
        EXPECT_TRUE(test::pixelIs(*frame, x + 5, bottom - 5, 0xFF000000)) << x;
        EXPECT_TRUE(test::regionIs(*frame, x + 1, bottom - 9, 4, 9, 0xFF000000)) << x;
    }
    // Green label text in the band.
    EXPECT_GT(test::countPixels(*frame, 0xFF00FF00, 60), 0);
}

TEST_F(RulerTest, ScrollingLessThanABatchChangesNothingAndFartherMovesOnlyTheBatchesThatLeft)
{
    show(20000, 200000);
    // The view covers 1200 to 2000 px. Its left edge lies in batch 2, yet batch 1 is kept as well,
    // and its right edge is where batch 4 begins.
    scrollTo(1200);  // batches 1 to 4
    EXPECT_EQ(indices(), (std::vector<int32_t>{1, 2, 3, 4}));
    struct Seen {
        int32_t index;
        double x;
        uint64_t drawing;
        std::string firstLabel;
    };
    // Takes a snapshot keyed by batch address. That identifies a batch across scrolls because the
    // pool keeps its batches, and the drawing version tells whether its ticks were drawn again.
    auto seen = [this] {
        std::map<Batch*, Seen> out;
        for (const auto& b : viewer->ruler()->pool())
            out[b.get()] = {b->index(), b->x(), b->graphics().version(), b->label(0)->text()};
        return out;
    };
    const auto before = seen();

    scrollTo(1600);  // 400 px: less than one batch
    // The range for 1600 px alone could leave out batch 1, but a scroll shorter than a batch
    // starts no new pass, so everything stays.
    const auto near = seen();
    for (const auto& [batch, was] : before) {
        EXPECT_EQ(near.at(batch).index, was.index);
        EXPECT_EQ(near.at(batch).drawing, was.drawing);
        EXPECT_EQ(near.at(batch).firstLabel, was.firstLabel);
    }

    // The distance counts from 1200, where the last pass ran, and not from 1600: otherwise 200 px
    // would again change nothing.
    scrollTo(1800);  // 600 px from the last pass: batches 2 to 5
    EXPECT_EQ(indices(), (std::vector<int32_t>{2, 3, 4, 5}));
    const auto after = seen();
    int moved = 0;
    for (const auto& [batch, was] : before) {
        const auto& now = after.at(batch);
        EXPECT_EQ(now.drawing, was.drawing);  // the tick drawing is kept
        // Only batch 1 falls out of the range, so it is reused at the other end as batch 5: x is 5
        // * 500 = 2500 px and its first label is step 50, or 25000 ms.
        if (was.index == 1) {
            ++moved;
            EXPECT_EQ(now.index, 5);
            EXPECT_DOUBLE_EQ(now.x, 2500);
            EXPECT_EQ(now.firstLabel, "0:25.0");
        } else {
            EXPECT_EQ(now.index, was.index);
            EXPECT_DOUBLE_EQ(now.x, was.x);
            EXPECT_EQ(now.firstLabel, was.firstLabel);
        }
    }
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(viewer->ruler()->pool().size(), 4u);

    // Back to the start: two batches suffice and the others leave the scale, the pool stays.
    scrollTo(0);
    EXPECT_EQ(indices(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(viewer->ruler()->pool().size(), 4u);
    // A batch that is not needed has an index below 0, is invisible and has no parent, but stays
    // in the pool for later use.
    int hidden = 0;
    for (const auto& b : viewer->ruler()->pool())
        hidden += b->index() < 0 && !b->visible() && !b->parent();
    EXPECT_EQ(hidden, 2);
}

TEST_F(RulerTest, AZoomRedrawsEveryBatchOnce)
{
    show(20000, 200000);
    std::map<Batch*, uint64_t> drawn;
    for (const auto& b : viewer->ruler()->pool())
        drawn[b.get()] = b->graphics().version();
    // Half the interval over the same width makes 500 ms 100 px wide instead of 50. The step is
    // unchanged, so the redraw must follow from the tick and not from the labels.
    viewer->ruler()->setInterval(100000);
    settle();
    EXPECT_EQ(viewer->ruler()->timeStep(), 500);
    EXPECT_DOUBLE_EQ(Batch::tick(), 100);
    for (const auto& b : viewer->ruler()->pool()) {
        // Batches that joined the pool after the snapshot have no earlier version to compare with.
        if (drawn.count(b.get())) {
            EXPECT_NE(b->graphics().version(), drawn[b.get()]);
        }
        // The copies draw what the first batch draws.
        EXPECT_EQ(b->graphics().commands(), viewer->ruler()->pool().front()->graphics().commands());
    }
    // The same interval again is no change.
    const auto version = viewer->ruler()->pool().front()->graphics().version();
    viewer->ruler()->setInterval(100000);
    settle();
    EXPECT_EQ(viewer->ruler()->pool().front()->graphics().version(), version);
}

TEST_F(RulerTest, WithoutAViewportTheScaleDrawsNothing)
{
    // Built without show(), which would set a viewport. Interval and size are valid, so the
    // missing viewport is what keeps the pool empty.
    viewer = std::make_shared<RulerViewer>();
    root->display->addChild(viewer);
    viewer->ruler()->setInterval(10000);
    viewer->setWidth(800);
    viewer->setHeight(100);
    settle();
    EXPECT_TRUE(viewer->ruler()->pool().empty());
    EXPECT_TRUE(viewer->ruler()->shownBatches().empty());
}

TEST_F(RulerTest, APressReportsTheTimeUnderThePointerUpToTheScalesWidth)
{
    // One pixel is 10 ms. Pixel 690 gives 6900 although the movie is shorter. An offset of 100 px
    // makes pixel 250 count as 150, or 1500 ms, and pixel 50 would be -500 ms but is held at 0.
    show(700, 7000);  // a scale of 7 s over a movie of 4 s
    std::vector<uint32_t> heard;
    viewer->ruler()->addEventListener(ScrubEvent::ON_SCRUB_POSITION_CHANGED, [&](ScrubEvent& e) {
        EXPECT_FALSE(e.bubbles());
        heard.push_back(e.newPosition);
    });
    const double y = TOP + 30;
    input.click(LEFT + 250, y);
    input.click(LEFT + 690, y);  // beyond the movie's end
    viewer->ruler()->setParentOffset(100);
    input.click(LEFT + 250, y);
    input.click(LEFT + 50, y);  // left of the offset
    EXPECT_EQ(heard, (std::vector<uint32_t>{2500, 6900, 1500, 0}));
    // A press only announces a time: the ruler's own time does not move until someone sets it.
    EXPECT_EQ(viewer->ruler()->timeInMS(), 0);

    // Zoomed in to 200 the same pixel is half the time.
    setZoom(200);
    viewer->ruler()->setParentOffset(0);
    input.click(LEFT + 250, y);
    EXPECT_EQ(heard.back(), 1250u);
}

TEST_F(RulerTest, OnAMobileWorkspaceAPressDoesNothing)
{
    // The context is in place before the viewer is built. Changing kind on the same object later
    // is enough to let presses through, so the workspace is asked at each press.
    auto mobile = std::make_shared<bartest::MobileWorkspace>();
    mobile->initialize();
    root->setContext(mobile);
    show(1500, 15000);
    int heard = 0;
    viewer->ruler()->addEventListener(ScrubEvent::ON_SCRUB_POSITION_CHANGED, [&](ScrubEvent&) { ++heard; });
    input.click(LEFT + 250, TOP + 30);
    EXPECT_EQ(heard, 0);
    mobile->kind = "desktop";
    input.click(LEFT + 250, TOP + 30);
    EXPECT_EQ(heard, 1);
}

TEST_F(RulerTest, TheMaskShowsThirtyPixelsLeftOfTheOriginOnlyWhileUnscrolled)
{
    show(20000, 200000);
    // Asks for the bounds anew each time, because scrolling redraws the mask. The right edge stays
    // at 20000 px in both states: -30 + 20030 unscrolled, 0 + 20000 scrolled.
    auto bounds = [this] { return viewer->maskShape()->graphics().bounds(false); };
    ASSERT_TRUE(bounds());
    EXPECT_DOUBLE_EQ(bounds()->x, -30);
    EXPECT_DOUBLE_EQ(bounds()->width, 20030);
    EXPECT_DOUBLE_EQ(bounds()->height, 200);
    EXPECT_EQ(viewer->mask(), viewer->maskShape());
    EXPECT_EQ(viewer->maskShape()->name(), "mask");
    scrollTo(250);
    EXPECT_DOUBLE_EQ(bounds()->x, 0);
    EXPECT_DOUBLE_EQ(bounds()->width, 20000);
    scrollTo(0);
    EXPECT_DOUBLE_EQ(bounds()->x, -30);
    // The first label, centred on the origin, shows whole left of the ruler.
    auto frame = stage->render();
    EXPECT_GT(test::countPixels(*frame, 0xFFFFFFFF, 120) - 0, 0);
}

TEST_F(RulerTest, TheHostRowStaysAtTheRightEndOfTheVisibleRuler)
{
    auto row = declare(".rulerViewerContainer");
    row->setStyle("horizontalAlign", std::string("left"));
    row->setStyle("gap", 11);
    row->setStyle("paddingRight", 7);
    show(20000, 200000);
    const auto& container = viewer->container();
    EXPECT_DOUBLE_EQ(container->width(), Settings::RULER_CONTAINER_WIDTH);
    EXPECT_DOUBLE_EQ(container->height(), Settings::RULER_HEIGHT + Settings::MARKER_LAYER_HEIGHT);
    EXPECT_EQ(container->styleName(), "rulerViewerContainer");
    auto layout = std::dynamic_pointer_cast<platform::ui::HorizontalLayout>(container->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->horizontalAlign(), "left");
    EXPECT_EQ(layout->verticalAlign(), "middle");
    EXPECT_DOUBLE_EQ(layout->gap(), 11);
    EXPECT_DOUBLE_EQ(layout->paddingRight(), 7);
    // The place is the maximum width plus the scroll, less a fixed 500 px: 800 - 500 = 300, then
    // 1534 after scrolling by 1234, and 1634 once the maximum width is 900. On screen the scroll
    // cancels out, leaving 400.
    EXPECT_DOUBLE_EQ(container->x(), 300);
    scrollTo(1234);
    EXPECT_DOUBLE_EQ(container->x(), 1534);
    viewer->setMaximumWidth(900);
    EXPECT_DOUBLE_EQ(container->x(), 1634);
    // Its place on the screen: the right end of the visible part.
    EXPECT_DOUBLE_EQ(container->localToGlobal({0, 0}).x, LEFT + 400);
}

TEST_F(RulerTest, ThePlayheadSitsOnTopAndFollowsTheViewersWidthAndLine)
{
    show(20000, 200000);
    auto marker = std::dynamic_pointer_cast<TimelineMarker>(viewer->timelineMarker());
    ASSERT_NE(marker, nullptr);
    auto* content = viewer->ruler()->parent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(marker->parent(), content);
    // Later children are painted over earlier ones, so the last index puts the playhead above the
    // ruler.
    EXPECT_EQ(content->getChildIndex(marker.get()), content->numChildren() - 1);
    marker->controller().setMaxMs(60000);
    EXPECT_DOUBLE_EQ(marker->markerController().maximumX(), 6000);
    // The playhead's scale follows the maximum width: 60000 ms are 6000 px at 800, and 3000 px at
    // 400. The limit is set again before it is read.
    viewer->setMaximumWidth(400);  // 1 ms is now half the pixels
    marker->controller().setMaxMs(60000);
    EXPECT_DOUBLE_EQ(marker->markerController().maximumX(), 3000);
    // The two values are the top and the bottom of the line, not a top and a height.
    viewer->drawMarker(34, 180);
    auto bounds = marker->line()->graphics().bounds(false);
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->y, 34);
    EXPECT_DOUBLE_EQ(bounds->bottom(), 180);
}

TEST_F(RulerTest, TheBaseViewerWorksWithoutAPlayhead)
{
    // Kept in a local variable, so TearDown does not know it and the test removes it at the end.
    // The base viewer has a null playhead, and drawMarker and setMaximumWidth must cope with that.
    auto base = std::make_shared<RulerViewerBase>();
    root->display->addChild(base);
    base->ruler()->setViewport(viewport);
    base->setMaximumWidth(VIEW_WIDTH);
    base->ruler()->setInterval(8000);
    base->setWidth(800);
    base->setHeight(50);
    settle();
    EXPECT_EQ(base->timelineMarker(), nullptr);
    base->drawMarker(0, 100);
    base->setMaximumWidth(500);
    EXPECT_DOUBLE_EQ(base->ruler()->height(), Settings::RULER_HEIGHT);
    EXPECT_FALSE(base->ruler()->shownBatches().empty());
    root->display->removeChild(base);
}

}  // namespace
