/*
 * Checks how Random::next turns a raw number from the platform's source into one between two ends,
 * given in either order, and that a seed makes a run repeatable.
 */
#include "platform/runtime/RandomNumbers.h"
#include "riaFramework/utils/Random.h"

#include <gtest/gtest.h>

#include <vector>

using riaFramework::utils::Random;

namespace {

class WithRandomSource : public ::testing::Test {
protected:
    // The source is set through static calls and outlives a test, so it is put back after each
    // one.
    void TearDown() override { platform::runtime::RandomNumbers::reset(); }
    void source(double r)
    {
        platform::runtime::RandomNumbers::setSource([r] { return r; });
    }
};

}  // namespace

TEST_F(WithRandomSource, ARangeTheWrongWayRoundGivesANumberBetweenItsEnds)
{
    struct Case {
        double r, min, max, expected;
    };
    // With r = 0.5, the ends 5 and 3 give 5 + 0.5 * (3 - 5) = 4; r = 0 gives the first end itself.
    const Case cases[] = {{0, 5, 3, 5}, {0.5, 5, 3, 4}, {0, 3, 5, 3}, {0.5, 3, 5, 4}, {0.75, 5, 5, 5}};
    for (const auto& c : cases) {
        source(c.r);
        EXPECT_DOUBLE_EQ(Random::next(c.min, c.max), c.expected) << c.r << " " << c.min << " " << c.max;
    }
    source(0.9999999999);
    EXPECT_GT(Random::next(5, 3), 3);
    EXPECT_EQ(static_cast<int>(Random::next(0, 3)), 2) << "a truncated index never reaches the count";
}

TEST_F(WithRandomSource, ASeededRunRepeats)
{
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::next(5, 3));
            EXPECT_GT(values.back(), 3);
            EXPECT_LE(values.back(), 5);
        }
        return values;
    };
    platform::runtime::RandomNumbers::setSeed(2026);
    const auto first = draw();
    platform::runtime::RandomNumbers::setSeed(2026);
    EXPECT_EQ(draw(), first);
}
