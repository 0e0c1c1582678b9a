#include "foundation/utils/FileUtil.h"

#include <gtest/gtest.h>

using foundation::utils::FileUtil;

namespace {

TEST(FileUtil, FormatSizePicksTheUnitByThreshold)
{
    EXPECT_EQ(FileUtil::MB, 1048576);
    EXPECT_EQ(FileUtil::GB, 1073741824);
    struct Case {
        double size;
        double threshold;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0.1, "0.00 KB"},
        {104857, 0.1, "102.40 KB"},
        {104858, 0.1, "0.10 MB"},
        {1536, 0.1, "1.50 KB"},
        {500000, 0.5, "488.28 KB"},
        {600000, 0.5, "0.57 MB"},
        {524288000, 0.5, "500.00 MB"},
        {536870912, 0.5, "0.50 GB"},
        {3 * 1073741824.0, 0.1, "3.00 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtil::formatSize(c.size, c.threshold), c.expected) << c.size;
    EXPECT_EQ(FileUtil::formatSize(104858), "0.10 MB");
}

}  // namespace
