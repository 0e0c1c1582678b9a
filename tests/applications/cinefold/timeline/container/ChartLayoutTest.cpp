// The editor layout: where the chart puts the controls bar, the ruler viewer and the layer header column.
#include "applications/cinefold/managers/SMILManagerBase.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/views/timeline/BaseResourceChart.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/RulerViewer.h"
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"
#include "platform/display/Stage.h"
#include "platform/ui/StyleManager.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::gui::Settings;
using applications::cinefold::views::BaseResourceChart;
using applications::cinefold::views::BaseResourceViewer;
using applications::cinefold::views::RulerViewer;
using applications::cinefold::views::TimelineControllerViewerBase;
using applications::cinefold::views::TimelineViewerBase;

struct Box {
    double x, y, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "(" << box.x << ", " << box.y << ") " << box.width << " x " << box.height;
}

Box boxOf(const platform::ui::UIComponent& part)
{
    return {part.x(), part.y(), part.width(), part.height()};
}

// A chart of 1000 x 400 on a stage with the three parts the editor gives it, at the default settings.
class ChartLayoutTest : public testing::Test {
protected:
    ChartLayoutTest()
    {
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
        smil->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>());
        bar = std::make_shared<TimelineControllerViewerBase>();
        ruler = std::make_shared<RulerViewer>();
        headers = std::make_shared<TimelineViewerBase>();
        tracks = std::make_shared<BaseResourceViewer>();
    }
    ~ChartLayoutTest() override
    {
        if (chart->parent())
            stage->removeChild(chart);
        for (const auto& selector : styles)
            platform::ui::StyleManager::instance().setStyleDeclaration(selector, nullptr);
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
    }

    // The parts handed over as the editor container does it, then the chart shown at its size.
    void show(double w = 1000, double h = 400)
    {
        chart->setTimelineViewer(headers);
        chart->setResourceViewer(tracks);
        chart->setTimelineController(bar);
        chart->setRulerViewer(ruler);
        stage->addChild(chart);
        chart->setWidth(w);
        chart->setHeight(h);
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            clock.runDeferred();
            clock.advanceFrames(1);
        }
        clock.runDeferred();
    }
    int childIndex(const std::shared_ptr<platform::display::DisplayObject>& child) const
    {
        return child->parent() == chart.get() ? chart->getChildIndex(child.get()) : -1;
    }

    test::ManualClock clock;
    std::shared_ptr<applications::cinefold::managers::SMILManagerBase> smil
        = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 500);
    std::shared_ptr<BaseResourceChart> chart = std::make_shared<BaseResourceChart>();
    std::shared_ptr<TimelineControllerViewerBase> bar;
    std::shared_ptr<RulerViewer> ruler;
    std::shared_ptr<TimelineViewerBase> headers;
    std::shared_ptr<BaseResourceViewer> tracks;
    std::vector<std::string> styles;
};

TEST_F(ChartLayoutTest, StacksTheBarTheRulerAndTheHeaderColumnAtTheirRows)
{
    struct Case {
        double x0, y0;
        Box bar, ruler, headers;
    };
    // The bar takes 45 rows; the ruler starts below it at the headers' right edge and reaches 34 px further down
    // than the chart; one pixel and the 23 px marker row lie between the ruler and the headers.
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 1000, 45}, {225, 45, 775, 434}, {0, 103, 1000, 297}},
        {0, 10, {0, 10, 1000, 45}, {225, 55, 775, 434}, {0, 113, 1000, 287}},
        {30, 10, {30, 10, 1000, 45}, {225, 55, 775, 434}, {0, 113, 1000, 287}},
    };
    show();
    for (const auto& c : cases) {
        chart->setTimelineControllerPosition({c.x0, c.y0});
        settle();
        EXPECT_EQ(boxOf(*bar), c.bar) << c.x0 << "," << c.y0;
        EXPECT_EQ(boxOf(*ruler), c.ruler) << c.x0 << "," << c.y0;
        EXPECT_EQ(boxOf(*headers), c.headers) << c.x0 << "," << c.y0;
    }
    // The header column lowest, the ruler above it, the bar on top; the tracks view got the ruler.
    EXPECT_EQ(childIndex(headers), 0);
    EXPECT_EQ(childIndex(ruler), 1);
    EXPECT_EQ(childIndex(bar), 2);
    EXPECT_EQ(chart->resourceViewer(), tracks);
    EXPECT_EQ(tracks->rulerViewer(), ruler);
}

TEST_F(ChartLayoutTest, TheRulerFollowsTheHeadersWhenTheyCollapseAndExpand)
{
    show();
    ASSERT_EQ(boxOf(*ruler), (Box{225, 45, 775, 434}));

    headers->onAllChangedHorizontal();
    settle();
    ASSERT_EQ(headers->differenceOnHorizontal(), 187);
    EXPECT_EQ(boxOf(*ruler), (Box{38, 45, 962, 434}));
    EXPECT_EQ(boxOf(*bar), (Box{0, 0, 1000, 45}));
    EXPECT_EQ(boxOf(*headers), (Box{0, 103, 1000, 297}));

    headers->onAllChangedHorizontal();
    settle();
    EXPECT_EQ(boxOf(*ruler), (Box{225, 45, 775, 434}));

    // The collapse holds through a change of the chart's size and of the bar's position.
    headers->onAllChangedHorizontal();
    chart->setWidth(800);
    chart->setTimelineControllerPosition({0, 10});
    settle();
    EXPECT_EQ(boxOf(*ruler), (Box{38, 55, 762, 434}));
    EXPECT_EQ(boxOf(*headers), (Box{0, 113, 800, 287}));
}

TEST_F(ChartLayoutTest, PaintsItsBackgroundOncePerSizeWhenAStyleAsksForIt)
{
    styles.push_back(".tintedChart");
    auto style = platform::ui::StyleManager::instance().declaration(".tintedChart");
    style->setStyle("drawBackground", true);
    style->setStyle("backgroundColor", platform::ui::StyleValue::color(0x336699));
    chart->setStyleName("tintedChart");
    show();
    // Left of the ruler and above the headers only the chart's own background shows.
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 100, 70, 0xFF336699));
    EXPECT_FALSE(chart->graphics().commands().empty());

    // A layout pass at the same size leaves the parts and the drawing alone.
    chart->graphics().clear();
    bar->move(0, 200);
    chart->invalidateDisplayList();
    settle();
    EXPECT_TRUE(chart->graphics().commands().empty());
    EXPECT_EQ(bar->y(), 200);

    // Another size lays out and paints again.
    chart->setHeight(450);
    settle();
    EXPECT_EQ(boxOf(*bar), (Box{0, 0, 1000, 45}));
    EXPECT_EQ(boxOf(*headers), (Box{0, 103, 1000, 347}));
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 100, 70, 0xFF336699));
}

TEST_F(ChartLayoutTest, WithoutTheStyleNothingIsPainted)
{
    show();
    EXPECT_TRUE(chart->graphics().commands().empty());
    EXPECT_FALSE(chart->drawsBackground());
    EXPECT_EQ(chart->backgroundColor(), 0u);
}

TEST_F(ChartLayoutTest, ANullBarOrRulerKeepsTheOneThereIsAndAReplacementTakesItsPlace)
{
    show();
    chart->setTimelineController(nullptr);
    chart->setRulerViewer(nullptr);
    settle();
    EXPECT_EQ(chart->timelineController(), bar);
    EXPECT_EQ(chart->rulerViewer(), ruler);
    EXPECT_EQ(childIndex(bar), 2);
    EXPECT_EQ(childIndex(ruler), 1);

    // A new ruler goes where the old one was, between the headers and the bar, and to the tracks view.
    auto other = std::make_shared<RulerViewer>();
    chart->setRulerViewer(other);
    settle();
    EXPECT_EQ(childIndex(ruler), -1);
    EXPECT_EQ(childIndex(other), 1);
    EXPECT_EQ(childIndex(bar), 2);
    EXPECT_EQ(tracks->rulerViewer(), other);
    EXPECT_EQ(boxOf(*other), (Box{225, 45, 775, 434}));
}

TEST_F(ChartLayoutTest, OtherSizeSettingsMoveTheRows)
{
    const auto saved = std::make_tuple(Settings::TIMELINE_CONTROLLER_HEIGHT, Settings::RULER_HEIGHT,
        Settings::MARKER_LAYER_HEIGHT, Settings::LAYER_CONTROL_WIDTH);
    Settings::TIMELINE_CONTROLLER_HEIGHT = 30;
    Settings::RULER_HEIGHT = 20;
    Settings::MARKER_LAYER_HEIGHT = 10;
    Settings::LAYER_CONTROL_WIDTH = 200;
    show();
    EXPECT_EQ(boxOf(*bar), (Box{0, 0, 1000, 30}));
    EXPECT_EQ(boxOf(*ruler), (Box{200, 30, 800, 420}));
    EXPECT_EQ(boxOf(*headers), (Box{0, 61, 1000, 339}));
    std::tie(Settings::TIMELINE_CONTROLLER_HEIGHT, Settings::RULER_HEIGHT, Settings::MARKER_LAYER_HEIGHT,
        Settings::LAYER_CONTROL_WIDTH) = saved;
}

}  // namespace
