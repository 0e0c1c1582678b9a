/*
 * Drives an AbstractContainer of SequenceItemRenderer tiles on a Stage and checks where its
 * animated layout puts them, how it measures itself and how renderers follow the data. The
 * fixture's make() configures a container, adds it to the stage and runs the deferred validation,
 * which starts a tween in the shared LayoutEngine. Frames advance only when a test moves the
 * ManualClock, so starting values are read straight after make() and final ones after settle().
 * The engine is reset before and after each test, which keeps one test's tweens out of the next.
 */
#include "ContainerTestSupport.h"

#include "gui/controls/layout/AnimationEvent.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace containertest;
using gui::controls::containers::AbstractContainer;
using gui::controls::itemRenderers::SequenceItemRenderer;
using gui::controls::layout::AnimationEvent;
using gui::controls::layout::LayoutEngine;
using platform::ui::ClassFactory;

namespace {

class AbstractContainerTest : public ::testing::Test {
protected:
    void SetUp() override { LayoutEngine::resetInstance(); }
    void TearDown() override
    {
        // A test may have released the container or taken it off the stage already, so both are
        // checked before removeChild.
        if (container && container->parent())
            stage->removeChild(container);
        container.reset();
        LayoutEngine::resetInstance();
    }

    static std::shared_ptr<ClassFactory> tiles()
    {
        return std::make_shared<ClassFactory>(
            "tile", [] { return std::static_pointer_cast<platform::display::DisplayObject>(
                             std::make_shared<SequenceItemRenderer>()); });
    }
    // A container of `n` tiles, `width` wide, on the stage and validated.
    void make(double width, int n, uint32_t maxRow = AbstractContainer::NO_ROW_LIMIT)
    {
        container = std::make_shared<AbstractContainer>();
        container->setWidth(width);
        container->setHeight(300);
        // Without a limit the setter is skipped, which leaves the container's own default in
        // force.
        if (maxRow != AbstractContainer::NO_ROW_LIMIT)
            container->setMaxRowLength(maxRow);
        container->setItemRenderer(tiles());
        container->setDataProvider(itemsNamed(namesOf(n)));
        // Registered before the first validation, so the end of the opening tween is counted in
        // `ends` as well.
        container->addEventListener(AnimationEvent::ANIMATION_END, [this](platform::core::Event&) { ++ends; });
        stage->addChild(container);
        clock.runDeferred();
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 400);
    std::shared_ptr<AbstractContainer> container;
    int ends = 0;
};

}  // namespace

TEST_F(AbstractContainerTest, LaysTilesOutInRowsThatFillTheWidth)
{
    // A cell is 74 px of tile plus a 4 px gap, 78 in all. At width 400 the default padding of 40
    // on both sides leaves 320, and 4 * 78 = 312 fits. At width 100 only 20 px remain, yet a row
    // still takes one tile. A row limit of 2 wins over the four that would fit.
    struct Case {
        const char* name;
        double width;
        int items;
        uint32_t maxRow;
        int perRow;
    } cases[] = {
        {"four of 78 px fit in 320", 400, 6, AbstractContainer::NO_ROW_LIMIT, 4},
        {"narrower than one cell", 100, 3, AbstractContainer::NO_ROW_LIMIT, 1},
        {"row limit", 400, 6, 2, 2},
    };
    for (const auto& c : cases) {
        make(c.width, c.items, c.maxRow);
        ASSERT_EQ(container->numRenderers(), c.items) << c.name;
        EXPECT_TRUE(LayoutEngine::getInstance().animating()) << c.name;
        settle(clock);
        for (int i = 0; i < c.items; ++i) {
            auto renderer = container->rendererForItem(i);
            // Rows are 56 + 4 = 60 px apart and start 4 px down. With four per row, renderer 5 has
            // column 5 % 4 = 1 and row 5 / 4 = 1, so it is drawn at (118, 64).
            EXPECT_DOUBLE_EQ(drawnX(renderer), 40 + 78 * (i % c.perRow)) << c.name << " renderer " << i;
            EXPECT_DOUBLE_EQ(drawnY(renderer), 4 + 60 * (i / c.perRow)) << c.name << " renderer " << i;
            EXPECT_EQ(renderer->matrix().a, 1) << c.name;
            EXPECT_EQ(renderer->width(), 74) << c.name;
            EXPECT_EQ(renderer->height(), 56) << c.name;
            EXPECT_EQ(shownName(renderer), "c" + std::to_string(i)) << c.name;
        }
        // Each case needs its own container and engine, so the fixture is cycled by hand. The
        // final TearDown then finds a null container and has nothing to remove. The clock, the
        // stage and `ends` carry on across cases.
        TearDown();
        SetUp();
    }
}

TEST_F(AbstractContainerTest, PaddingAndGapsComeFromStylesReadAtChildCreation)
{
    container = std::make_shared<AbstractContainer>();
    container->setWidth(400);
    container->setHeight(300);
    // The styles have to be in place before addChild and the deferred run, because that is when
    // the container reads them.
    container->setStyle("padding", 10);
    container->setStyle("verticalGap", 0);
    container->setHorizontalGap(20);  // replaced by the default at child creation
    container->setItemRenderer(tiles());
    container->setDataProvider(itemsNamed(namesOf(6)));
    stage->addChild(container);
    clock.runDeferred();
    EXPECT_EQ(container->horizontalGap(), 4);
    EXPECT_EQ(container->verticalGap(), 0);
    settle(clock);
    // 380 px hold four cells of 78.
    EXPECT_DOUBLE_EQ(drawnX(container->rendererForItem(3)), 10 + 3 * 78);
    EXPECT_DOUBLE_EQ(drawnY(container->rendererForItem(3)), 0);
    EXPECT_DOUBLE_EQ(drawnX(container->rendererForItem(4)), 10);
    EXPECT_DOUBLE_EQ(drawnY(container->rendererForItem(4)), 56);
    // Invalidating the layout proves the point: a new layout really runs, and it still uses the
    // padding of 10.
    container->setStyle("padding", 100);
    clock.runDeferred();
    container->animator->invalidateLayout();
    settle(clock);
    EXPECT_DOUBLE_EQ(drawnX(container->rendererForItem(4)), 10) << "a later style change is not read";
}

TEST_F(AbstractContainerTest, NewTilesGrowOutOfTheirCentreAndEndWithOneNotice)
{
    make(400, 2);
    auto second = container->rendererForItem(1);
    // No frame has run yet, so the tile has scale 0 and its origin sits on the centre of its cell:
    // half of 74 is 37 and half of 56 is 28.
    EXPECT_EQ(second->matrix().a, 0);
    EXPECT_DOUBLE_EQ(drawnX(second), 40 + 78 + 37);
    EXPECT_DOUBLE_EQ(drawnY(second), 4 + 28);
    // Four frames bring the scale to 1, but the engine needs a fifth to find nothing left to move,
    // stop and send the notice.
    clock.advanceFrames(4);
    EXPECT_DOUBLE_EQ(second->matrix().a, 1);
    EXPECT_EQ(ends, 0);
    clock.advanceFrames(1);
    EXPECT_FALSE(LayoutEngine::getInstance().animating());
    EXPECT_EQ(ends, 1);
}

TEST_F(AbstractContainerTest, PlacedTilesSlideToNewCellsDrawnFromACachedBitmap)
{
    make(400, 6);
    settle(clock);
    auto third = container->rendererForItem(2);
    EXPECT_FALSE(third->cacheAsBitmap());
    // Index 2 moves from column 2 of row 0, at (196, 4), to column 0 of row 1, at (40, 64). One
    // frame covers a quarter of the way: 156 / 4 = 39 px left and 60 / 4 = 15 px down.
    container->setMaxRowLength(2);
    container->animator->invalidateLayout();
    clock.advanceFrames(1);
    EXPECT_TRUE(third->cacheAsBitmap());
    EXPECT_DOUBLE_EQ(third->matrix().a, 1) << "a slide does not scale";
    EXPECT_DOUBLE_EQ(drawnX(third), 40 + 156 - 39);
    EXPECT_DOUBLE_EQ(drawnY(third), 4 + 15);
    settle(clock);
    EXPECT_DOUBLE_EQ(drawnX(third), 40);
    EXPECT_DOUBLE_EQ(drawnY(third), 64);
    EXPECT_FALSE(third->cacheAsBitmap()) << "its own caching flag is back";
}

TEST_F(AbstractContainerTest, MeasuresThreeColumnsWhateverItsWidth)
{
    make(800, 5);
    container->setWidth(NAN);
    container->setHeight(NAN);
    clock.runDeferred();
    // Three columns give 3 * 74 + 2 * 4 = 230. Five tiles then need two rows, 2 * 56 + 4 = 116,
    // although the container had been 800 px wide.
    EXPECT_EQ(container->measuredWidth(), 230);
    EXPECT_EQ(container->measuredHeight(), 116);
}

TEST_F(AbstractContainerTest, ReusesRenderersWhenTheDataProviderChanges)
{
    make(400, 4);
    settle(clock);
    // Holding the old renderers keeps them alive after the container drops them, so the pointers
    // can be compared and the surplus ones inspected.
    std::vector<platform::ui::UIComponentPtr> before;
    for (int i = 0; i < 4; ++i)
        before.push_back(container->rendererForItem(i));

    container->setDataProvider(itemsNamed(namesOf(2, "short")));
    clock.runDeferred();
    ASSERT_EQ(container->numRenderers(), 2);
    EXPECT_EQ(container->rendererForItem(0), before[0]);
    EXPECT_EQ(container->rendererForItem(1), before[1]);
    EXPECT_EQ(shownName(before[1]), "short1");
    EXPECT_EQ(before[3]->parent(), nullptr) << "the surplus left the container";
    EXPECT_EQ(shownName(before[3]), "-") << "and lost its data";

    container->setDataProvider(itemsNamed(namesOf(5, "long")));
    clock.runDeferred();
    ASSERT_EQ(container->numRenderers(), 5);
    EXPECT_EQ(container->rendererForItem(1), before[1]);
    EXPECT_EQ(shownName(container->rendererForItem(4)), "long4");
    EXPECT_EQ(container->rendererForItem(4)->parent(), container.get());
    EXPECT_EQ(container->rendererForItem(5), nullptr);
}

TEST_F(AbstractContainerTest, ReplacingTheFactoryRemovesEveryRendererAtOnce)
{
    make(400, 3);
    auto old = container->rendererForItem(0);
    container->setItemRenderer(tiles());
    // Read before the clock runs: the old renderers leave inside the setter, while the new ones
    // appear only with the next deferred validation.
    EXPECT_EQ(container->numRenderers(), 0);
    EXPECT_EQ(container->numChildren(), 0);
    clock.runDeferred();
    ASSERT_EQ(container->numRenderers(), 3);
    EXPECT_NE(container->rendererForItem(0), old);
    EXPECT_EQ(shownName(container->rendererForItem(0)), "c0");
}

TEST_F(AbstractContainerTest, SelectionSetsTheDataFlagsAndIgnoresIndexesOutside)
{
    make(400, 3);
    // Reaches the Clip behind a renderer, since the selection flag checked here is the data
    // object's own and not the tile's.
    auto clipAt = [this](int i) {
        auto* tile = dynamic_cast<SequenceItemRenderer*>(container->rendererForItem(i).get());
        return std::dynamic_pointer_cast<Clip>(tile->dataObject());
    };
    EXPECT_EQ(container->selectedRendererIndex(), 0);
    container->setSelectedRendererIndex(2);
    EXPECT_EQ(container->selectedRendererIndex(), 2);
    EXPECT_TRUE(clipAt(2)->selected());
    EXPECT_FALSE(clipAt(0)->selected());
    clock.runDeferred();
    settle(clock);
    auto* tile = dynamic_cast<SequenceItemRenderer*>(container->rendererForItem(2).get());
    EXPECT_TRUE(tile->showsSelected());

    container->setSelectedRendererIndex(7);
    // An index past the end leaves the stored index at 2, yet the flag of the clip selected before
    // is cleared, so no clip is marked.
    EXPECT_EQ(container->selectedRendererIndex(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(clipAt(i)->selected()) << i;
}

TEST_F(AbstractContainerTest, AWidthOnlyResizeRedrawsTheBackgroundWithoutANewLayout)
{
    make(400, 3);
    settle(clock);
    EXPECT_EQ(ends, 1);
    // At x = 450 the point lies outside the 400 px width but inside the height of 300, so only the
    // resize to 500 can turn the answer to true.
    EXPECT_FALSE(container->hitTestPoint(450, 250, true));
    container->setWidth(500);
    clock.runDeferred();
    EXPECT_FALSE(LayoutEngine::getInstance().animating());
    clock.advanceFrames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(container->hitTestPoint(450, 250, true)) << "the whole area takes pointer input";

    container->setHeight(320);
    clock.runDeferred();
    EXPECT_TRUE(LayoutEngine::getInstance().animating()) << "a new height lays out again";
}

TEST_F(AbstractContainerTest, EveryInvalidationWithinOneTweenRaisesItsOwnEndNotice)
{
    make(400, 3);
    // The validation in make() counts as the first invalidation and these two add to it, which
    // gives three notices once the single tween ends.
    container->invalidateLayout();
    container->invalidateLayout();
    EXPECT_EQ(ends, 0);
    settle(clock);
    EXPECT_EQ(ends, 3);
    clock.advanceFrames(3);
    EXPECT_EQ(ends, 3);
}

TEST_F(AbstractContainerTest, AContainerGoneBeforeTheEngineStopsIsNotCalled)
{
    // The tween started by make() is still running when the last reference held here goes, so the
    // engine finishes without its container.
    make(400, 2);
    stage->removeChild(container);
    container.reset();
    settle(clock);
    EXPECT_FALSE(LayoutEngine::getInstance().animating());
    EXPECT_EQ(ends, 0);
}
