/*
 * Checks the column of layer headers beside the tracks view: rows, colours, the record mark,
 * selection, removal with undo, collapsing, drawing and scrolling. A header belongs to the layer
 * and the timeline at its own index, so the tests compare the three lists by position. The layer
 * manager holds the layers, and a test that replaces the whole list calls rebuild before it looks
 * at the headers. Pixel checks read a frame from stage->render once the change has been laid out.
 */
#include "HeaderFixture.h"

#include "applications/cinefold/commands/timeline/DeleteLayerCommand.h"
#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/views/timeline/RulerViewer.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConstants.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ScrollBar.h"

#include "support/display/ImageCompare.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace headertest;
using applications::cinefold::commands::DeleteLayerCommand;
using applications::cinefold::controls::LayerSoundEvent;
using applications::cinefold::managers::SMILManagerConstants;

namespace {

// Height of a row without a thumbnailHeight style. With the grid line under it a row takes 69
// pixels, so header n starts at 69 * n.
constexpr double ROW = 68;
constexpr double GAP = 1;
constexpr uint32_t GRID = 0xFF474747;

// Notes where the column asks the playhead to reach.
class RecordingRuler : public applications::cinefold::views::RulerViewer {
public:
    // Notes the range and then passes the call on, so the ruler still draws its marker as usual.
    void drawMarker(double top, double bottom) override
    {
        marks.emplace_back(top, bottom);
        RulerViewer::drawMarker(top, bottom);
    }
    std::vector<std::pair<double, double>> marks;
};

std::shared_ptr<LayerData> audioLayer(const std::string& id, const std::string& preciseType = {})
{
    // The -1 means that the layer has no colour of its own. With an empty preciseType the layer
    // keeps the type it was made with.
    auto made = HeaderTest::layer("AUDIO_LAYER", id, id, -1);
    if (!preciseType.empty())
        made->setPreciseType(preciseType);
    return made;
}

// Drawn colours may differ a little from the exact ones. The gradient checks allow 10, the check
// of a header's colour only 2.
bool near(uint32_t actual, uint32_t expected, int tolerance = 6)
{
    return test::channelsNear(actual, expected, tolerance);
}

// The rows of the column of pixels at x, from y0 to y1, whose colour is the grid colour.
std::vector<int> gridRows(const platform::display::BitmapData& frame, int x, int y0, int y1)
{
    // y1 itself is not looked at: a search from 0 to 300 ends at 299.
    std::vector<int> rows;
    for (int y = y0; y < y1; ++y)
        if (near(frame.getPixel32(x, y), GRID))
            rows.push_back(y);
    return rows;
}

}  // namespace

TEST_F(HeaderTest, EachLayerHasAHeaderBoundToItsTrackColourAndTitle)
{
    EXPECT_EQ(column->made, (std::vector<std::string>{"layer_video", "layer_graphics", "layer_sound"}));
    ASSERT_EQ(headerIds(), layerIds());
    const auto timelines = tracks->timelines();
    ASSERT_EQ(timelines.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(header(n)->index(), static_cast<int32_t>(n));
        // Header and timeline of the same index must be tied to each other as objects, not just be
        // equal in number.
        EXPECT_EQ(header(n)->timelineContainer(), timelines[n]);
        EXPECT_EQ(header(n)->height(), ROW);  // no "thumbnailHeight" style
        EXPECT_EQ(timelines[n]->y(), header(n)->y());
        EXPECT_EQ(timelines[n]->height(), ROW);
    }
    // An own colour, none (-1), and none as a project document reads it back (4294967295).
    EXPECT_EQ(header(0)->layerColor(), 0x123456u);
    // This layer takes palette entry 1 although nobody used entry 0: the palette goes by position,
    // not by the number of layers without a colour.
    EXPECT_EQ(header(1)->layerColor(), 0x5AD932u);
    // 4294967295 is -1 read as an unsigned 32-bit number, so it too must count as no colour and
    // lead to palette entry 2.
    EXPECT_EQ(header(2)->layerColor(), 0x70B05Cu);
    // A label goes to the header; an empty label takes the header's title.
    EXPECT_EQ(header(0)->title(), "Video");
    EXPECT_EQ(header(2)->title(), "Sound");
    EXPECT_FALSE(header(1)->title().empty());
    EXPECT_EQ(graphics->label(), header(1)->title());
    // The tracks view stands right of the headers and the grid line; the content holds every row.
    EXPECT_EQ(tracks->x(), 225 + GAP);
    EXPECT_EQ(tracks->y(), 0);
    EXPECT_EQ(tracks->owner(), column.get());
    EXPECT_GE(column->content()->height(), 3 * (ROW + GAP));
    // Three rows take 207 pixels. The room above that is for the horizontal scroll bar of the
    // tracks view, which adds its height to the content while it shows.
    EXPECT_LT(column->content()->height(), 3 * (ROW + GAP) + 20);

    smil->dispatchEvent(platform::core::Event::make(applications::cinefold::events::SMILManagerEvent::UPDATE_PEAK));
    // One event gives one call; a listener attached twice would give 2.
    EXPECT_EQ(column->peaks, 1);
}

TEST_F(HeaderTest, LayersWithoutColourTakeThePaletteByPositionThenBlack)
{
    std::vector<std::shared_ptr<LayerData>> layers;
    // Seven layers go one past the six palette colours, so the last one shows what happens beyond
    // the end: colour 0.
    for (int n = 0; n < 7; ++n)
        layers.push_back(layer("SVG_LAYER", "g" + std::to_string(n), "G", -1));
    LayerManager::getInstance().setLayers(layers);
    rebuild();
    std::vector<uint32_t> colours;
    for (const auto& each : column->layerControllers())
        colours.push_back(each->layerColor());
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xA1754E, 0x5AD932, 0x70B05C, 0x399FD0, 0x0CAEFF, 0xEF8321, 0}));
}

TEST_F(HeaderTest, OnlyTheLastAudioLayerIsTheRecordLayer)
{
    const std::string RECORD = SMILManagerConstants::RECORD_AUDIO_LAYER;
    const std::string THEME = SMILManagerConstants::THEME_AUDIO_LAYER;
    struct Case {
        std::string name;
        bool feature;
        // Precise types of the audio layers from top to bottom, before and after the rebuild; the
        // video layer is not among them.
        std::vector<std::string> before, after;
    };
    // With the feature on, the mark goes to the lowest audio layer that is not theme music. A
    // layer that loses the mark is left with an empty type, not with AUDIO_LAYER. With the feature
    // off, a mark on the upper layer stays where it is.
    const std::vector<Case> cases = {
        {"feature absent", false, {RECORD, "AUDIO_LAYER"}, {RECORD, "AUDIO_LAYER"}},
        {"two audio layers", true, {RECORD, "AUDIO_LAYER"}, {"", RECORD}},
        {"theme music below", true, {"AUDIO_LAYER", "AUDIO_LAYER", THEME}, {"AUDIO_LAYER", RECORD, THEME}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto configurator = std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
        if (c.feature)
            configurator->addFeature(foundation::kernel::instance::InstanceConstants::AUDIO_RECORDING);
        // The marks are given out during rebuild, so both the feature and the layers must be set
        // before it.
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(configurator);
        std::vector<std::shared_ptr<LayerData>> layers{video};
        for (std::size_t n = 0; n < c.before.size(); ++n)
            layers.push_back(audioLayer("a" + std::to_string(n), c.before[n]));
        LayerManager::getInstance().setLayers(layers);
        rebuild();
        std::vector<std::string> after;
        // Starts at 1 to leave out the video layer, whose type is checked on its own below.
        for (std::size_t n = 1; n < layers.size(); ++n)
            after.push_back(layers[n]->preciseType());
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(video->preciseType(), "VIDEO_LAYER");
    }
    // The header shows the mark of its layer.
    EXPECT_TRUE(header(2)->isRecordLayer());
    // The layers of the last case are still in place, so header 2 is the second audio layer, the
    // one above the theme music.
    EXPECT_FALSE(header(1)->isRecordLayer());
}

TEST_F(HeaderTest, AClickSelectsTheLayerAndOnlyAnUnselectedHeaderReachesTheTracks)
{
    // Three entries are expected at the end: to graphics, to video and to none. The click on the
    // header that is already selected adds nothing.
    std::vector<std::string> changes;
    column->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::PropertyChangeEvent& e) {
        changes.push_back(e.property());
    });
    // y is 99, inside the second row, which runs from 69 to 136.
    input.click(100, ROW + GAP + 30);
    EXPECT_EQ(selectedId(), "layer_graphics");
    EXPECT_FALSE(header(0)->selected());
    EXPECT_TRUE(header(1)->selected());
    EXPECT_EQ(stage->focus(), tracks);  // its track has a clip

    // Takes the focus away, so that the second click on the same header can be seen to leave it
    // alone.
    stage->setFocus(nullptr);
    input.click(100, ROW + GAP + 30);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(selectedId(), "layer_graphics");

    input.click(100, 30);
    EXPECT_EQ(selectedId(), "layer_video");
    EXPECT_FALSE(header(1)->selected());
    EXPECT_EQ(stage->focus(), tracks);

    // Without an id the call clears the selection.
    column->selectLayer();
    EXPECT_EQ(selectedId(), "none");
    for (std::size_t n = 0; n < 3; ++n)
        EXPECT_FALSE(header(n)->selected());
    // One change each time the selected header changed.
    EXPECT_EQ(changes, std::vector<std::string>(3, "selectedLayer"));
}

TEST_F(HeaderTest, RemovingALayerAndUndoingGivesTheDocumentBackByteForByte)
{
    auto& manager = *factory->commandManager();
    // Header and timeline are kept across the removal, to show that the undo brings back these
    // same objects and does not build new ones.
    const auto removed = header(1);
    const auto track = removed->timelineContainer();
    // The writer names a drawing's file resource afresh when its last write left the drawing out: the states
    // without the layer are written by a second writer, so that the first one sees the layer every time.
    applications::cinefold::serialization::Serializer probe;
    const std::string before = writer->serialize();
    ASSERT_EQ(bridge->layerHierarchy().count("layer_graphics"), 1u);

    column->selectLayer("layer_graphics");
    column->onRemoveLayerClicked();
    const std::string executed = probe.serialize();
    // Guards the comparisons below: if the removal did not change the document, getting the same
    // text after the undo would prove nothing.
    EXPECT_NE(executed, before);
    EXPECT_EQ(layerIds(), (std::vector<std::string>{"layer_video", "layer_sound"}));
    EXPECT_EQ(headerIds(), layerIds());
    EXPECT_EQ(headerYs(), (std::vector<double>{0, ROW + GAP}));
    // The sound header moves up to y 69 and is numbered anew, so index and position agree again.
    EXPECT_EQ(header(1)->index(), 1);
    EXPECT_EQ(selectedId(), "layer_sound");  // the header that took its place
    EXPECT_EQ(stage->focus(), column->layerControllers()[1]);
    EXPECT_FALSE(removed->selected());
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(bridge->layerHierarchy().count("layer_graphics"), 0u);
    ASSERT_TRUE(manager.isUndoable());

    ASSERT_TRUE(manager.undo());
    settle();
    EXPECT_EQ(writer->serialize(), before);
    EXPECT_EQ(layerIds(), (std::vector<std::string>{"layer_video", "layer_graphics", "layer_sound"}));
    EXPECT_EQ(column->layerControllers()[1], removed);
    EXPECT_EQ(removed->timelineContainer(), track);
    EXPECT_EQ(headerYs(), (std::vector<double>{0, ROW + GAP, 2 * (ROW + GAP)}));
    EXPECT_FALSE(removed->selected());
    EXPECT_EQ(bridge->layerHierarchy().at("layer_graphics").index, 1u);
    EXPECT_EQ(tracks->getTimeline("layer_graphics"), track);
    const auto timelines = tracks->timelines();
    EXPECT_EQ(timelines.size(), 3u);
    // The timeline must be put back, not added a second time beside an entry that stayed.
    EXPECT_EQ(std::count(timelines.begin(), timelines.end(), track), 1);
    EXPECT_EQ(track->y(), ROW + GAP);

    ASSERT_TRUE(manager.redo());
    // Redo must give the text of the first removal. The undo after it shows that the command can
    // go back and forth more than once.
    EXPECT_EQ(probe.serialize(), executed);
    ASSERT_TRUE(manager.undo());
    EXPECT_EQ(writer->serialize(), before);
}

TEST_F(HeaderTest, TheNewSelectionAfterARemovalIsTheHeaderAtThatPlace)
{
    struct Case {
        std::size_t index;
        std::string selected;
        std::vector<double> ysAfterUndo;
    };
    // The last goes: the new last; the first goes: the one after it; on undo the first keeps its own place.
    for (const auto& c : std::vector<Case>{{2, "layer_graphics", {0, 69, 138}}, {0, "layer_graphics", {0, 69, 138}}}) {
        SCOPED_TRACE(c.index);
        // Without index 2 the list ends at index 1, the graphics layer; without index 0 the
        // graphics layer moves up to 0. The selected layer is the same in both cases, but for a
        // different reason.
        column->selectLayer(column->layerControllers()[c.index]->id());
        column->onRemoveLayerClicked();
        EXPECT_EQ(selectedId(), c.selected);
        EXPECT_EQ(headerYs(), (std::vector<double>{0, ROW + GAP}));
        ASSERT_TRUE(factory->commandManager()->undo());
        EXPECT_EQ(headerYs(), c.ysAfterUndo);
        // Headers and layers are two lists, and the undo has to put the entry back at the same
        // place in both.
        EXPECT_EQ(headerIds(), layerIds());
    }
    // The only layer goes: nothing is selected.
    LayerManager::getInstance().setLayers({sound});
    rebuild();
    column->selectLayer("layer_sound");
    column->onRemoveLayerClicked();
    EXPECT_EQ(selectedId(), "none");
    EXPECT_TRUE(column->layerControllers().empty());
    // Without a selection the remove action does nothing.
    column->onRemoveLayerClicked();
    EXPECT_TRUE(LayerManager::getInstance().layers().empty());
}

TEST_F(HeaderTest, ADeletionThatNamesNoLayerIsNotRecorded)
{
    auto& manager = *factory->commandManager();
    // One index is past the end, one before the start and one is no number. NaN fails each ordered
    // comparison, so a range check that asks only for below zero or past the end would let it
    // through.
    for (const double index : {7.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        manager.invokeCommand(std::make_shared<DeleteLayerCommand>(column, index, header(0)));
        EXPECT_FALSE(manager.isUndoable()) << index;
    }
    // A header of another layer than the one at the index.
    manager.invokeCommand(std::make_shared<DeleteLayerCommand>(column, 1, header(0)));
    // Index 1 is the graphics layer while header 0 belongs to the video layer: index and header
    // contradict each other, so nothing may be deleted.
    EXPECT_FALSE(manager.isUndoable());
    EXPECT_EQ(layerIds().size(), 3u);
    EXPECT_EQ(column->layerControllers().size(), 3u);
}

TEST_F(HeaderTest, CollapsingNarrowsTheHeadersAndMovesTheTracks)
{
    int announced = 0;
    column->addEventListener(LayerSoundEvent::COLLAPSE_EXPAND_ON_HORIZONTAL, [&](platform::core::Event& e) {
        EXPECT_FALSE(e.bubbles());
        ++announced;
    });
    column->onAllChangedHorizontal();
    settle();
    EXPECT_EQ(announced, 1);
    // The amount the headers give up: 225 - 38 = 187.
    EXPECT_EQ(column->differenceOnHorizontal(), 187);
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(header(n)->width(), 38);
        EXPECT_TRUE(header(n)->isCollapsedOnHorizontal());
    }
    // 226 - 187 = 39, which is the narrow header of 38 and the grid line of 1.
    EXPECT_EQ(tracks->x(), 225 + GAP - 187);
    // The tracks view takes the width set free: 1000 - 39 = 961, less the vertical scroll bar.
    EXPECT_EQ(tracks->width(), 1000 - tracks->x() - column->getVerticalScrollBarWidth());

    // Removed while collapsed, given back after expanding: the header has the expanded width again.
    column->selectLayer("layer_sound");
    // The removed header is out of the column while the others widen, so it still has the narrow
    // width until the undo brings it up to date.
    column->onRemoveLayerClicked();
    column->onAllChangedHorizontal();
    settle();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(column->differenceOnHorizontal(), 0);
    EXPECT_EQ(tracks->x(), 225 + GAP);
    ASSERT_TRUE(factory->commandManager()->undo());
    EXPECT_EQ(header(2)->width(), 225);
    EXPECT_FALSE(header(2)->isCollapsedOnHorizontal());

    // Removed while expanded, given back while collapsed: narrowed as it arrives.
    column->selectLayer("layer_video");
    column->onRemoveLayerClicked();
    column->onAllChangedHorizontal();
    ASSERT_TRUE(factory->commandManager()->undo());
    EXPECT_EQ(header(0)->width(), 38);
    EXPECT_TRUE(header(0)->isCollapsedOnHorizontal());
    EXPECT_EQ(header(1)->width(), 38);
}

TEST_F(HeaderTest, DrawsTheGridTheLineBeforeTheTracksAndTheBackground)
{
    auto ruler = std::make_shared<RecordingRuler>();
    tracks->setRulerViewer(ruler);
    // Marks the column as needing a redraw after the ruler is set, because the ruler learns its
    // range only while the column draws.
    column->invalidateDisplayList();
    settle();
    auto frame = stage->render();
    // Right of the clips the tracks show the column: one grid line under each row and the gradient between.
    EXPECT_EQ(gridRows(*frame, 950, 0, 300), (std::vector<int>{68, 137, 206}));
    // Row n ends at 69 * n + 68, which gives the lines at 68, 137 and 206. y 30 lies inside the
    // first row, and y 280 lies below the last one.
    EXPECT_TRUE(near(frame->getPixel32(950, 30), 0xFF737373, 10));
    EXPECT_TRUE(near(frame->getPixel32(950, 280), 0xFF585858, 10));
    // The line between headers and tracks runs down the three rows only.
    EXPECT_TRUE(near(frame->getPixel32(225, 100), GRID));
    // The rows end at 207, so at 250 there is only background.
    EXPECT_FALSE(near(frame->getPixel32(225, 250), GRID));
    ASSERT_FALSE(ruler->marks.empty());
    // The bottom comes to 263. It counts three rows but only two gaps, so the line under the last
    // row is not part of the range.
    EXPECT_EQ(ruler->marks.back(), (std::pair<double, double>{34, 34 + 23 + 3 * ROW + 2 * GAP}));

    column->onAllChangedHorizontal();
    settle();
    frame = stage->render();
    // The line moves with the right edge of the headers, from 225 to 38.
    EXPECT_TRUE(near(frame->getPixel32(38, 100), GRID));
    EXPECT_FALSE(near(frame->getPixel32(225, 100), GRID));
    // The background follows the tracks left.
    EXPECT_TRUE(near(frame->getPixel32(100, 280), 0xFF585858, 10));
}

TEST_F(HeaderTest, RowsFollowTheThumbnailHeightAndAZeroGridDrawsNoSeparator)
{
    show([](HostColumn& fresh) {
        fresh.setStyle("thumbnailHeight", 40);
        fresh.setStyle("gridLineThickness", 0);
    });
    // With no grid line the rows stand exactly 40 apart, and the tracks view starts at 225 without
    // the extra pixel.
    EXPECT_EQ(headerYs(), (std::vector<double>{0, 40, 80}));
    EXPECT_EQ(tracks->timelines()[2]->y(), 80);
    EXPECT_EQ(tracks->x(), 225);
    const auto frame = stage->render();
    // A separator would run down all three rows, 0 to 120, so looking at each seventh pixel is
    // enough to find it.
    for (int y = 0; y < 120; y += 7)
        EXPECT_FALSE(near(frame->getPixel32(225, y), GRID)) << y;
}

TEST_F(HeaderTest, ANewSoundLayerGoesBelowTheLastVideoLayer)
{
    auto added = layer("AUDIO_LAYER", "layer_voice", "Voice", -1);
    // The layer joins the manager first, because addNewLayerAt is given only the index and no
    // layer. The test picks index 1 itself, right below the video layer.
    LayerManager::getInstance().addItemAt(added, 1);
    column->addNewLayerAt(1);
    settle();
    EXPECT_EQ(headerIds(), (std::vector<std::string>{"layer_video", "layer_voice", "layer_graphics", "layer_sound"}));
    EXPECT_EQ(tracks->timelines().size(), 4u);
    EXPECT_EQ(header(1)->timelineContainer(), tracks->getTimeline("layer_voice"));
    // The headers below the new one must have moved up by one in their numbering.
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(header(n)->index(), static_cast<int32_t>(n));
}

TEST_F(HeaderTest, HeadersAndTracksScrollUpAndDownTogether)
{
    std::vector<std::shared_ptr<LayerData>> layers;
    // Eight rows of 69 make 552 pixels, more than the 300 that are visible, so the vertical scroll
    // bar is needed.
    for (int n = 0; n < 8; ++n)
        layers.push_back(layer("SVG_LAYER", "g" + std::to_string(n), "Layer " + std::to_string(n), -1));
    LayerManager::getInstance().setLayers(layers);
    rebuild();
    // Every row, and the tracks view's horizontal scroll bar while it shows.
    const auto& bar = tracks->horizontalScrollBar();
    EXPECT_EQ(column->content()->height(), 8 * (ROW + GAP) + (bar->visible() ? bar->height() : 0));
    ASSERT_GT(column->getVerticalScrollBarWidth(), 0);
    // The tracks view has to stop before the vertical scroll bar and not run under it.
    EXPECT_EQ(tracks->width(), 1000 - tracks->x() - column->getVerticalScrollBarWidth());
    EXPECT_EQ(tracks->height(), 300);

    column->setVerticalScrollPosition(100);
    settle();
    // The tracks view reaches down to the bottom of the visible area, its rows beside their headers.
    EXPECT_EQ(tracks->height(), 300 + 100);
    EXPECT_EQ(tracks->timelines()[3]->y(), header(3)->y());
    const auto frame = stage->render();
    // Header 3 stands at 3 * 69 = 207 in the content, which is 107 on the stage after scrolling by
    // 100.
    const int headerTop = static_cast<int>(header(3)->y()) - 100;
    // The layer has no colour of its own, so it shows palette entry 3. Layer colours carry no
    // alpha while frame pixels do, so full alpha is added before comparing.
    EXPECT_TRUE(near(frame->getPixel32(3, headerTop + 30), 0xFF000000 | 0x399FD0, 2));
    // The lines at 106 and 175 are those under header 2 and header 3: the tracks' rows have
    // scrolled by the same 100 pixels as the headers.
    EXPECT_EQ(gridRows(*frame, 950, headerTop - 2, headerTop + 70), (std::vector<int>{headerTop - 1, headerTop + 68}));
}
