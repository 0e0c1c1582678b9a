#include "FakeHost.h"

#include "foundation/applications/cms/logging/MobileGATracker.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"

#include <gtest/gtest.h>

using namespace foundation::applications::cms::logging;
using platform::core::Variant;

namespace {

class WebStatsEventTrackerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        WebStatsEventTracker::setMobileGATracker(nullptr);
        WebStatsEventTracker::setPrefix(WebStatsEventTracker::WEB_PREFIX);
    }
    logtest::ScopedHost scope;
    logtest::FakeHost& host = *scope.host;
};

}  // namespace

TEST_F(WebStatsEventTrackerTest, AdapterGetsPrefixedCategoryAndMakesItsTrackerOnce)
{
    host.pagePresent = true;  // the adapter wins over a host page
    auto adapter = std::make_shared<MobileGATracker>("UA-1");
    WebStatsEventTracker::setMobileGATracker(adapter);
    WebStatsEventTracker::setPrefix("CameraApp");

    EXPECT_EQ(host.trackersMade, 0);  // nothing made before the first event
    WebStatsEventTracker::track(WebStatsEventTracker::CATEGORY_PERFORMANCE,
        WebStatsEventTracker::PERFORMANCE_BATCH_CALL_DURATION, "getFolder,getItem", 120);
    WebStatsEventTracker::track(WebStatsEventTracker::CATEGORY_EVENT, WebStatsEventTracker::EVENT_NET_LOSS);

    EXPECT_EQ(host.trackersMade, 1);
    EXPECT_EQ(host.recorder->events,
        (std::vector<std::string>{"CameraAppPerformance|Batch call duration|getFolder,getItem|120",
            "CameraAppEvent|Net loss||0"}));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(WebStatsEventTrackerTest, HostPageOrNothingWithoutAdapter)
{
    WebStatsEventTracker::track("Navigation", "Projects");  // no page, no adapter: dropped
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.trackersMade, 0);

    host.pagePresent = true;
    WebStatsEventTracker::track("User action", "Verify email", "success", 1);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].function, "trackGAEvent");
    ASSERT_EQ(host.calls[0].args.size(), 4u);
    EXPECT_EQ(host.calls[0].args[0], Variant("User action"));  // empty prefix: category unchanged
    EXPECT_EQ(host.calls[0].args[1], Variant("Verify email"));
    EXPECT_EQ(host.calls[0].args[2], Variant("success"));
    EXPECT_EQ(host.calls[0].args[3], Variant(1));

    // Removing the adapter sends events to the page again.
    WebStatsEventTracker::setMobileGATracker(std::make_shared<MobileGATracker>("UA-1"));
    WebStatsEventTracker::setMobileGATracker(nullptr);
    WebStatsEventTracker::track("Event", "Timeout");
    EXPECT_EQ(host.calls.size(), 2u);
}
