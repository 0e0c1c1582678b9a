#include "foundation/utils/RuntimeVersionUtils.h"
#include "platform/runtime/RuntimeInfo.h"

#include <gtest/gtest.h>

#include <regex>

using foundation::utils::RuntimeVersionUtils;
using platform::runtime::RuntimeInfo;

namespace {

struct VersionText : ::testing::Test {
    void TearDown() override { RuntimeInfo::setVersionText(std::nullopt); }
};

}  // namespace

TEST_F(VersionText, TheDesktopBuildReportsItsSystemAndTheProjectVersion)
{
    EXPECT_EQ(RuntimeInfo::versionText(), "LNX " + RuntimeInfo::PROJECT_VERSION);
    EXPECT_TRUE(std::regex_match(RuntimeInfo::versionText(), std::regex("[A-Z]{3} \\d+,\\d+,\\d+,\\d+")));
    RuntimeVersionUtils read;
    EXPECT_EQ(RuntimeVersionUtils::osType(), RuntimeVersionUtils::LNX);
    EXPECT_EQ(RuntimeVersionUtils::majorVersion() + "," + RuntimeVersionUtils::majorRevision() + ","
            + RuntimeVersionUtils::minorVersion() + "," + RuntimeVersionUtils::minorRevision(),
        RuntimeInfo::PROJECT_VERSION);
}

TEST_F(VersionText, EachConstructionReadsTheTextAgain)
{
    RuntimeInfo::setVersionText("AND 32,0,0,465");
    RuntimeVersionUtils first;
    EXPECT_EQ(RuntimeVersionUtils::osType(), RuntimeVersionUtils::AND);
    EXPECT_EQ(RuntimeVersionUtils::majorVersion(), "32");
    EXPECT_EQ(RuntimeVersionUtils::majorRevision(), "0");
    EXPECT_EQ(RuntimeVersionUtils::minorVersion(), "0");
    EXPECT_EQ(RuntimeVersionUtils::minorRevision(), "465");

    RuntimeInfo::setVersionText("WIN 11,2");  // a short text leaves the missing parts empty
    RuntimeVersionUtils second;
    EXPECT_EQ(RuntimeVersionUtils::osType(), RuntimeVersionUtils::WIN);
    EXPECT_EQ(RuntimeVersionUtils::majorVersion(), "11");
    EXPECT_EQ(RuntimeVersionUtils::majorRevision(), "2");
    EXPECT_EQ(RuntimeVersionUtils::minorVersion(), "");
    EXPECT_EQ(RuntimeVersionUtils::minorRevision(), "");
}
