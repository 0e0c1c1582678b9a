/*
 * Draws 2000 values between 2 and 3 and sorts them into tenths, all ten of which must turn up;
 * equal bounds give back the bound.
 */
#include "riaFramework/utils/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, StaysInItsHalfOpenRange)
{
    std::set<int> tenths;
    for (int i = 0; i < 2000; ++i) {
        double value = riaFramework::utils::Random::next(2, 3);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 3);
        tenths.insert(static_cast<int>((value - 2) * 10));
    }
    EXPECT_EQ(tenths.size(), 10u);
    EXPECT_EQ(riaFramework::utils::Random::next(5, 5), 5);
}
