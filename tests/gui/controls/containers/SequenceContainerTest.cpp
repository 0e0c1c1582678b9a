/*
 * Exercises a SequenceContainer as a strip of tiles: placing, hit testing, dragging, dropping,
 * removing, moving and adding. The test plays the owner, which gives every tile a home position,
 * while injected pointer input drives the drags through the shared DragManager. The container only
 * reports what a drop asks for, as item events gathered in an EventLog; carrying it out is left to
 * the owner. Positions are compared after updateDisplay() and settle(), since tiles slide to their
 * homes frame by frame.
 */
#include "ContainerTestSupport.h"

#include "gui/controls/containers/SequenceContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"

#include "support/display/InputInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace containertest;
using gui::controls::containers::SequenceContainer;
using gui::controls::itemRenderers::SequenceItemRenderer;
using gui::controls::layout::LayoutEngine;
using platform::runtime::KeyboardEvent;
using platform::ui::DragManager;

namespace {

// A tile that reports the home position its owner gives it, 100 wide.
class HomeTile : public SequenceItemRenderer, public gui::interfaces::IHomePosition {
public:
    // The fixed width of 100 equals the spacing used by placeHomes(), so neighbouring tiles touch
    // and tile i covers 100 * i to 100 * i + 100.
    HomeTile() { setWidth(100); }
    double home = 0;
    // One value serves both axes. A horizontal layout takes x from it and a vertical one y, so the
    // same homes work for either direction.
    double homeX() const override { return home; }
    double homeY() const override { return home; }
    void loadWaveForm(const std::string& url) override { waveforms.push_back(url); }
    std::vector<std::string> waveforms;
};

// Makes the hit test callable from the tests.
class TestSequence : public SequenceContainer {
public:
    using SequenceContainer::findItemAt;
};

class SequenceContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayoutEngine::resetInstance();
        container = std::make_shared<TestSequence>();
        container->setWidth(600);
        container->setHeight(60);
        // Dragging is armed only in the editor state, so the drag tests depend on this line.
        container->setApplicationState("editor");
        container->setItemRenderer(std::make_shared<platform::ui::ClassFactory>("homeTile", [] {
            return std::static_pointer_cast<platform::display::DisplayObject>(std::make_shared<HomeTile>());
        }));
        container->setDataProvider(itemsNamed(namesOf(4)));
        // The owner gives every renderer its home: 100 px per index.
        container->updateItems = [](SequenceContainer& c) { placeHomes(c); };
        events.listen(*container);
        stage->addChild(container);
        // The renderers do not exist before this deferred run. Only afterwards can they be given
        // homes, and a second layout then moves them there.
        clock.runDeferred();
        placeHomes(*container);
        container->updateDisplay();
        settle(clock);
    }
    void TearDown() override
    {
        // The drag and cursor managers are shared by the whole process. A test that stops at a
        // failed assertion in mid-drag would otherwise hand its drag on to the next one.
        DragManager::instance().cancelDrag();
        platform::ui::CursorManager::instance().reset();
        stage->removeChild(container);
        container.reset();
        LayoutEngine::resetInstance();
    }

    static void placeHomes(SequenceContainer& c)
    {
        // The unchecked cast relies on the factory set in SetUp, which makes nothing but HomeTile.
        for (int i = 0; i < c.numRenderers(); ++i)
            static_cast<HomeTile&>(*c.rendererForItem(i)).home = 100.0 * i;
    }
    std::vector<double> drawnXs() const
    {
        std::vector<double> xs;
        for (int i = 0; i < container->numRenderers(); ++i)
            xs.push_back(drawnX(container->rendererForItem(i)));
        return xs;
    }
    // Press on x, start the drag with a 2 px move, hover at dropX and release there.
    void dragAndDrop(double fromX, double dropX, uint32_t modifiers = 0)
    {
        // y = 30 is the middle of the 60 px row. The modifiers go only with the hover and the
        // release, so the drag itself starts without any key held.
        input.press(fromX, 30).move(fromX + 2, 30).move(dropX, 30, modifiers).release(dropX, 30, modifiers);
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 200);
    std::shared_ptr<TestSequence> container;
    test::InputInjector input{stage};
    EventLog events;
};

}  // namespace

TEST_F(SequenceContainerTest, RenderersStandAtTheirHomesInOneRow)
{
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 200, 300}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawnY(container->rendererForItem(i)), 0);
        EXPECT_EQ(container->rendererForItem(i)->height(), 60);
    }
    EXPECT_EQ(container->containerLayout(), "horizontal");

    container->setContainerLayout("vertical");
    container->updateDisplay();
    settle(clock);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawnX(container->rendererForItem(i)), 0);
        // After the switch the homes are read as y, so the column uses the same 100 px steps while
        // x stays 0.
        EXPECT_EQ(drawnY(container->rendererForItem(i)), 100 * i);
    }
}

TEST_F(SequenceContainerTest, MeasuresARowOfRenderersAndTheParentsHeight)
{
    container->setWidth(NAN);
    container->setHeight(NAN);
    clock.runDeferred();
    // Four widths of 100 plus three gaps of 4 make 412, although the homes themselves leave no gap
    // between the tiles.
    EXPECT_EQ(container->measuredWidth(), 4 * 100 + 3 * 4);
    EXPECT_EQ(container->measuredHeight(), 200) << "the stage's height";
}

TEST_F(SequenceContainerTest, HitTestAndInsertionIndexFollowTheReportedPositions)
{
    // When inserting, the middle of a tile decides: tile 1 has its middle at 150, so 150 still
    // gives 1 and 151 gives 2. Without insertion the right edge belongs to the tile, so 100 gives
    // 0 and 101 gives 1. Beyond the last tile both forms answer 4, the number of renderers.
    struct Case {
        double x;
        bool insertion;
        int expected;
    } cases[] = {{149, true, 1}, {150, true, 1}, {151, true, 2}, {100, true, 1}, {450, true, 4}, {0, true, 0},
        {100, false, 0}, {101, false, 1}, {399, false, 3}, {450, false, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(container->findItemAt(c.x, 30, c.insertion), c.expected) << c.x << (c.insertion ? " inserting" : "");

    container->setContainerLayout("diagonal");
    EXPECT_EQ(container->findItemAt(50, 30), 4) << "no layout direction matches nothing";
    container->setContainerLayout("vertical");
    // x = 500 lies beside every tile and does not matter here. Tile 1 has its home at y = 100 and
    // is 60 high, so its middle is 130; 150 is past that and gives 2. No layout has run since the
    // switch, so the homes count and not the drawn positions, which are still in one row.
    EXPECT_EQ(container->findItemAt(500, 150, true), 2) << "columns test y";
    container->setContainerLayout("");
    EXPECT_EQ(container->containerLayout(), "horizontal");
}

TEST_F(SequenceContainerTest, AHoveringDragOpensAGapThatClosesWhenTheDragLeaves)
{
    // The press only arms the drag, the 2 px move starts it and the third step hovers. At 250 the
    // pointer is exactly on the middle of tile 2, which still counts as before it.
    input.press(150, 30).move(152, 30).move(250, 30);
    ASSERT_TRUE(DragManager::instance().isDragging());
    EXPECT_EQ(container->dragTargetIndex(), 2);
    settle(clock);
    // Tiles from the target index on stand 60 px right of their homes, and those before it do not
    // move.
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 260, 360}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drawnY(container->rendererForItem(i)), 0);

    input.move(250, 150);  // below the container: nobody accepts
    // NaN stands for no target, so it has to be tested with isnan; a comparison with == would fail
    // even against NaN.
    EXPECT_TRUE(std::isnan(container->dragTargetIndex()));
    settle(clock);
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 200, 300}));

    // The end of the drag also takes every custom cursor away.
    auto cursor = std::make_shared<platform::ui::ClassFactory>("cursor", [] {
        auto picture = std::make_shared<platform::display::Sprite>();
        return std::static_pointer_cast<platform::display::DisplayObject>(picture);
    });
    platform::ui::CursorManager::instance().setCursor(cursor);
    // No itemMove or itemCopy appears in the log, because the release happens outside the
    // container.
    input.release(250, 150);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"itemClick 1 -", "itemStartDrag 1 -", "itemEndDrag - -"}));
    EXPECT_EQ(platform::ui::CursorManager::instance().cursorCount(), 0);
}

TEST_F(SequenceContainerTest, ADragFromElsewhereIsNotAcceptedAndRaisesNothing)
{
    auto other = std::make_shared<TestSequence>();
    other->setWidth(600);
    other->setHeight(60);
    // Places the second strip at y = 100 to 160, below the first, so the drop at (150, 130) lands
    // on it.
    other->setY(100);
    other->setApplicationState("editor");
    other->setItemRenderer(std::make_shared<platform::ui::ClassFactory>("homeTile", [] {
        return std::static_pointer_cast<platform::display::DisplayObject>(std::make_shared<HomeTile>());
    }));
    other->setDataProvider(itemsNamed(namesOf(2, "o")));
    EventLog otherEvents;
    otherEvents.listen(*other);
    stage->addChild(other);
    clock.runDeferred();
    placeHomes(*other);
    other->updateDisplay();
    settle(clock);

    input.press(150, 30).move(152, 30).move(150, 130).release(150, 130);
    EXPECT_TRUE(otherEvents.lines.empty());
    EXPECT_TRUE(std::isnan(other->dragTargetIndex()));
    // The source still sees its drag through to the end notice, but without a move or copy between
    // start and end.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"itemClick 1 -", "itemStartDrag 1 -", "itemEndDrag - -"}));
    stage->removeChild(other);
}

TEST_F(SequenceContainerTest, DropsReportMovesOrCopiesOrSlideBack)
{
    // A move counts positions after the tile has been taken out. Dropping 1 at 375 finds insertion
    // index 4, which becomes 3, hence "itemMove 3 1". Dropping it at 175 finds 2, which becomes 1,
    // its own place, so nothing is reported. A copy takes nothing out and keeps 4, and it carries
    // no old index.
    struct Case {
        const char* name;
        double fromX, dropX;
        uint32_t modifiers;
        std::string report;  // "" for none
    } cases[] = {
        {"1 onto the right half of 3", 150, 375, 0, "itemMove 3 1"},
        {"1 onto the right half of 0", 150, 75, 0, ""},
        {"1 onto its own left half", 150, 125, 0, ""},
        {"1 onto its own right half", 150, 175, 0, ""},
        {"2 onto the left half of 0", 250, 25, 0, "itemMove 0 2"},
        {"copy of 1 after 3", 150, 375, KeyboardEvent::SHIFT, "itemCopy 4 -"},
        {"copy of 2 before 0", 250, 25, KeyboardEvent::SHIFT, "itemCopy 0 -"},
    };
    for (const auto& c : cases) {
        events.lines.clear();
        dragAndDrop(c.fromX, c.dropX, c.modifiers);
        // The tile pressed follows from the 100 px spacing: 150 / 100 cuts to 1 and 250 / 100 to
        // 2.
        std::vector<std::string> expected{"itemClick " + std::to_string(static_cast<int>(c.fromX / 100)) + " -",
            "itemStartDrag " + std::to_string(static_cast<int>(c.fromX / 100)) + " -"};
        if (!c.report.empty())
            expected.push_back(c.report);
        expected.push_back("itemEndDrag - -");
        EXPECT_EQ(events.lines, expected) << c.name;
        EXPECT_FALSE(DragManager::instance().isDragging()) << c.name;
        EXPECT_FALSE(container->isArmed()) << c.name;
        // Nobody carries the report out: the gap closes and everything goes home.
        container->moveItem(0, 0);
        container->updateDisplay();
        settle(clock);
        EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 200, 300})) << c.name;
    }
}

TEST_F(SequenceContainerTest, ADropBackAtItsPlaceSlidesFromTheDropPointToItsHome)
{
    input.press(150, 30).move(152, 30).move(160, 30).release(160, 30);
    auto dragged = container->rendererForItem(1);
    // The drag started at the 2 px move (152): the tile is put 8 px right of where it stood.
    EXPECT_DOUBLE_EQ(drawnX(dragged), 108) << "put at the drop point";
    EXPECT_TRUE(std::isnan(container->dragTargetIndex()));
    EXPECT_TRUE(LayoutEngine::getInstance().animating());
    clock.advanceFrames(2);
    // The way back is 8 px over four frames, 2 px each, so two frames bring the tile from 108 to
    // 104.
    EXPECT_DOUBLE_EQ(drawnX(dragged), 104) << "a quarter of the way per frame";
    settle(clock);
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 200, 300}));
}

TEST_F(SequenceContainerTest, AnOwnerThatCarriesOutTheMoveGetsTheNewOrder)
{
    // The fixture's log was registered first and records the move before this handler carries it
    // out, while the drop is still being processed.
    container->addEventListener(gui::events::ItemEvent::ITEM_MOVE, [this](gui::events::ItemEvent& e) {
        container->moveItem(static_cast<int>(e.oldItemIndex), static_cast<int>(e.newItemIndex));
        container->updateDisplay();
    });
    dragAndDrop(150, 375);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"itemClick 1 -", "itemStartDrag 1 -", "itemMove 3 1",
                                "itemEndDrag - -"}));
    settle(clock);
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(shownName(container->rendererForItem(i)));
    // Index 1 leaves first, which gives c0, c2, c3; c1 is then inserted at 3.
    EXPECT_EQ(order, (std::vector<std::string>{"c0", "c2", "c3", "c1"}));
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 200, 300}));
    EXPECT_EQ(shownName(container->rendererForItem(3)), "c1");
}

TEST_F(SequenceContainerTest, TheDragCarriesItsItemIndexAndCorrectionAndShowsTheTileOverItself)
{
    std::shared_ptr<platform::ui::DragSource> source;
    // The drag source is already available from the manager while the start event is raised.
    // Keeping the shared pointer lets the test read it after the drag has ended. The handler
    // refers to locals of this test, so it must not run once the body is left.
    container->addEventListener(gui::events::ItemEvent::ITEM_START_DRAG, [&](gui::events::ItemEvent& e) {
        source = DragManager::instance().dragSource();
        EXPECT_EQ(e.detail, container->dataProvider()->getItemAt(1));
    });
    input.press(128, 30).move(130, 30);
    auto& manager = DragManager::instance();
    ASSERT_TRUE(manager.isDragging());
    auto proxy = manager.dragProxy();
    ASSERT_TRUE(proxy);
    EXPECT_DOUBLE_EQ(proxy->x(), 100) << "drawn exactly over the dragged tile";
    EXPECT_DOUBLE_EQ(proxy->y(), 0);
    EXPECT_DOUBLE_EQ(proxy->alpha(), 0.6);

    input.move(131, 30);
    ASSERT_TRUE(source);
    // The drag began at 130 on a tile standing at 100, so the pointer holds it 30 px from its left
    // edge. The press at 128 does not count, and neither does the later move to 131.
    EXPECT_EQ(source->dataForFormat("correctedDragPosition").toNumber(), 30);
    EXPECT_EQ(source->dataForFormat("index").toNumber(), 1);
    ASSERT_EQ(source->dataForFormat("items").length(), 1u);
    EXPECT_EQ(source->dataForFormat("items").at(0), container->dataProvider()->getItemAt(1));
    // The format is absent while the drag has not been dropped, and is filled with the receiving
    // container by the release.
    EXPECT_FALSE(source->hasFormat("target"));
    input.move(375, 30).release(375, 30);
    EXPECT_EQ(source->dataForFormat("target").asNative<SequenceContainer>(), container);
}

TEST_F(SequenceContainerTest, OnlyTheEditorStateArmsDrags)
{
    // The state is matched without regard to case, as "Editor" shows. A drag from 250 to 260 ends
    // at the tile's own place, so it logs click, start and end, three lines; without dragging only
    // the click remains.
    struct Case {
        const char* state;
        bool drags;
    } cases[] = {{"editor", true}, {"Editor", true}, {"player", false}, {"", false}};
    for (const auto& c : cases) {
        events.lines.clear();
        container->setApplicationState(c.state);
        input.press(250, 30).move(252, 30).move(260, 30);
        EXPECT_EQ(DragManager::instance().isDragging(), c.drags) << c.state;
        input.release(260, 30);
        EXPECT_EQ(events.lines.front(), "itemClick 2 -") << c.state;
        EXPECT_EQ(events.lines.size(), c.drags ? 3u : 1u) << c.state;
        EXPECT_EQ(container->selectedRendererIndex(), 2);
        settle(clock);
    }
}

TEST_F(SequenceContainerTest, PressesAndFirstMovesBesideTheRenderersStartNothing)
{
    // The tiles end at 400, so a press at 500 hits none of them and does not even log a click.
    input.press(500, 30).move(502, 30).release(502, 30);
    EXPECT_TRUE(events.lines.empty());
    // Pressed on a tile, but the first move is beside them: armed without a drag until the release.
    input.press(390, 30).move(450, 30);
    EXPECT_FALSE(DragManager::instance().isDragging());
    // Coming back over the tile does not make up for the missed first move; a new press is needed.
    input.move(395, 30);
    EXPECT_FALSE(DragManager::instance().isDragging());
    input.release(395, 30);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"itemClick 3 -"}));
}

TEST_F(SequenceContainerTest, RemovingSelectsTheRemovedIndexOrTheOneBefore)
{
    // Selection stays on the removed index if a tile has moved up into it, and otherwise goes to
    // the new last one. Removing 2 of three gives 1, removing 1 gives 1, and removing the only
    // tile gives -1 for nothing selected.
    struct Case {
        int items, removed, selected;
    } cases[] = {{3, 2, 1}, {3, 1, 1}, {1, 0, -1}};
    for (const auto& c : cases) {
        container->setDataProvider(itemsNamed(namesOf(c.items)));
        clock.runDeferred();
        settle(clock);
        events.lines.clear();
        int updates = 0;
        container->updateItems = [&](SequenceContainer&) { ++updates; };
        container->removeItemAt(c.removed);
        // Checked without running the clock: the event, the data, the renderers and the owner's
        // callback are all done when removeItemAt returns.
        EXPECT_EQ(events.lines, (std::vector<std::string>{"itemSelect " + std::to_string(c.selected) + " -"}))
            << c.items << " remove " << c.removed;
        EXPECT_EQ(container->numRenderers(), c.items - 1);
        EXPECT_EQ(container->dataProvider()->length(), static_cast<std::size_t>(c.items - 1));
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(LayoutEngine::getInstance().animating());
        settle(clock);
    }
}

TEST_F(SequenceContainerTest, MovingAndAddingItemsKeepsDataAndRenderersInStep)
{
    container->moveItem(0, 2);
    std::vector<std::string> order, data;
    for (int i = 0; i < 4; ++i) {
        order.push_back(shownName(container->rendererForItem(i)));
        auto item = container->dataProvider()->getItemAt(i).asNative<kernel::dataModel::DataItem>();
        data.push_back(item->data()->logicalName());
    }
    // c0 is taken out and put back at index 2 of the remaining c1, c2, c3. The data provider is
    // read separately to show that it took the same step.
    EXPECT_EQ(order, (std::vector<std::string>{"c1", "c2", "c0", "c3"}));
    EXPECT_EQ(data, order);

    auto picture = platform::display::BitmapData::create(40, 30, false, 0xFF00FF00);
    container->addItemAt(itemOf("new"), 1, picture);
    ASSERT_EQ(container->numRenderers(), 5);
    auto added = container->rendererForItem(1);
    EXPECT_EQ(shownName(added), "new");
    EXPECT_EQ(added->height(), 60);
    EXPECT_TRUE(static_cast<HomeTile&>(*added).thumbnail()) << "the picture became its thumbnail";
    EXPECT_FALSE(LayoutEngine::getInstance().animating()) << "the owner lays it out";
    // An index of -1 appends, here at 5. With a waveform address and no picture, the tile is asked
    // to load the waveform and gets no thumbnail.
    container->addItemAt(itemOf("last"), -1, nullptr, {}, "wave.png");
    EXPECT_EQ(shownName(container->rendererForItem(5)), "last");
    EXPECT_EQ(static_cast<HomeTile&>(*container->rendererForItem(5)).waveforms, (std::vector<std::string>{"wave.png"}));
    EXPECT_FALSE(static_cast<HomeTile&>(*container->rendererForItem(5)).thumbnail());

    container->updateDisplay();
    EXPECT_EQ(added->matrix().a, 0) << "grows in from its centre";
    settle(clock);
    // The test does not call placeHomes() itself after adding, so these positions also show that
    // the container asked its owner for homes through updateItems.
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 100, 200, 300, 400, 500}));
}
