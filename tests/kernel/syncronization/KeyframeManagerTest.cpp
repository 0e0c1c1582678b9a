#include "kernel/syncronization/KeyframeManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using kernel::syncronization::KeyframeManager;

namespace {

// Installs a table for one test and clears it afterwards.
struct TableScope {
    TableScope(std::vector<int32_t> table, bool loopable)
    {
        KeyframeManager::times = std::move(table);
        KeyframeManager::isLoopable = loopable;
    }
    ~TableScope()
    {
        KeyframeManager::times.reset();
        KeyframeManager::isLoopable = false;
    }
};

const std::vector<int32_t> EVEN_SECONDS{0, 2000, 4000, 6000, 8000};

}  // namespace

TEST(KeyframeManager, KeyframeForATimeInEachDirection)
{
    TableScope scope(EVEN_SECONDS, false);
    struct Case {
        uint32_t time;
        int direction;
        uint32_t expected;
    };
    const Case cases[] = {
        {4000, -1, 4000}, {4000, 0, 4000}, {4000, 1, 4000},
        {4900, -1, 4000}, {4900, 1, 6000}, {4900, 0, 4000},
        {5100, 0, 6000}, {5000, 0, 4000}, {3900, 0, 4000}, {100, 0, 0},
        {9000, -1, 8000}, {9000, 0, 8000}, {9000, 1, 8000},
        {4900, 7, 6000},  // any other direction acts as 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(c.time, c.direction), c.expected)
            << c.time << " direction " << c.direction;
}

TEST(KeyframeManager, LoopingTablesWrapPastTheLastKeyframe)
{
    TableScope scope(EVEN_SECONDS, true);
    EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(17000, -1), 16000u);
    EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(17000, 1), 18000u);
    EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(23900, 1), 24000u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(10000), 1u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(16000), 0u);

    KeyframeManager::times = std::vector<int32_t>{0};
    EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(5000, 1), 0u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(5000), 0u);
}

TEST(KeyframeManager, IndexOfKeyframes)
{
    TableScope scope(EVEN_SECONDS, false);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(6000), 3u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(8000), 4u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(5000), 0u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(12000), 0u);
}

TEST(KeyframeManager, SnapMovesOnlyPastHalfWay)
{
    TableScope scope(EVEN_SECONDS, false);
    EXPECT_EQ(KeyframeManager::snapSeekValue(5000, 4000), 6000u);
    EXPECT_TRUE(KeyframeManager::direction);
    EXPECT_EQ(KeyframeManager::snapSeekValue(4900, 4000), 4000u);
    EXPECT_EQ(KeyframeManager::snapSeekValue(4400, 5000), 4000u);
    EXPECT_FALSE(KeyframeManager::direction);
    EXPECT_EQ(KeyframeManager::snapSeekValue(4600, 5000), 5000u);
    EXPECT_EQ(KeyframeManager::snapSeekValue(3000, 3000), 3000u);
}

TEST(KeyframeManager, WithoutATableEveryAnswerIsTheArgument)
{
    KeyframeManager::times.reset();
    EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(4321, 1), 4321u);
    EXPECT_EQ(KeyframeManager::snapSeekValue(4321, 1000), 4321u);
    EXPECT_EQ(KeyframeManager::getIndexForKeyframe(4321), 0u);
    KeyframeManager::times = std::vector<int32_t>{};
    EXPECT_EQ(KeyframeManager::seekToPreciseKeyframe(4321, -1), 4321u);
    KeyframeManager::times.reset();
}
