#include "FakeHost.h"

#include "foundation/applications/cms/logging/BrowserDetector.h"
#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/TimeTracker.h"
#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace foundation::applications::cms::logging;
using platform::core::Variant;

namespace {

struct RecordingTracker : IEventTracker {
    std::vector<Variant> reports;
    void track(const std::string& category, const std::string& eventType, const Variant& details) override
    {
        Variant copy = details.deepCopy();
        copy.set("_type", category + "/" + eventType);
        reports.push_back(copy);
    }
};

class TimeTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrowserDetector::reset();
        host.setOperatingSystem("Linux 6.1");
        host.setRuntimeVersion("LNX 1,0,0,0");
        EventTrackerFactory::setInstance(recorder);
    }
    void TearDown() override
    {
        TimeTrackerRegistry::setInstance(nullptr);
        EventTrackerFactory::setInstance(nullptr);
        BrowserDetector::reset();
    }
    void click() { stage.dispatchEvent(platform::core::Event::make("click")); }
    std::shared_ptr<TimeTracker> startTracking()
    {
        tracker.startTimeTracking(60000, &stage);
        return std::dynamic_pointer_cast<TimeTracker>(TimeTrackerRegistry::instance());
    }

    test::ManualClock clock;
    logtest::ScopedHost scope;
    logtest::FakeHost& host = *scope.host;
    std::shared_ptr<RecordingTracker> recorder = std::make_shared<RecordingTracker>();
    platform::core::EventDispatcher stage;
    EventTracker tracker;
};

}  // namespace

TEST_F(TimeTrackerTest, ReportsWhileTheUserActs)
{
    auto time = startTracking();
    ASSERT_TRUE(time);
    ASSERT_EQ(recorder->reports.size(), 1u);  // at once: the user has just acted
    Variant first = recorder->reports[0];
    EXPECT_EQ(first.get("_type"), Variant("Time/Refresh"));
    EXPECT_EQ(first.get("os"), Variant("Linux 6.1"));
    EXPECT_EQ(first.get("flashVersion"), Variant("LNX 1,0,0,0"));
    EXPECT_EQ(first.get("browser"), Variant("null null"));  // no host page
    EXPECT_FALSE(first.has("uploading"));
    EXPECT_FALSE(first.has("playback"));

    clock.advance(60000);  // a minute without a click
    EXPECT_EQ(recorder->reports.size(), 1u);

    clock.advance(1);
    click();  // sends nothing itself
    EXPECT_EQ(recorder->reports.size(), 1u);
    clock.advance(59999);
    EXPECT_EQ(recorder->reports.size(), 2u);

    clock.advance(60000);
    EXPECT_EQ(recorder->reports.size(), 2u);

    // A second start while a time tracker is registered does nothing.
    tracker.startTimeTracking(1000, &stage);
    EXPECT_EQ(TimeTrackerRegistry::instance(), time);
    EXPECT_EQ(recorder->reports.size(), 2u);
}

TEST_F(TimeTrackerTest, AnEndedUploadShowsInOneMoreReport)
{
    auto time = startTracking();
    clock.advance(60000);
    recorder->reports.clear();

    time->setUploading(true);
    clock.advance(60000);
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(recorder->reports[0].get("uploading"), Variant(true));

    time->setUploading(false);
    EXPECT_TRUE(time->uploading());
    clock.advance(60000);
    ASSERT_EQ(recorder->reports.size(), 2u);
    EXPECT_EQ(recorder->reports[1].get("uploading"), Variant(true));
    EXPECT_FALSE(time->uploading());

    clock.advance(60000);  // idle and no upload: nothing
    EXPECT_EQ(recorder->reports.size(), 2u);

    // Written false and true again before the report: the flag stays on.
    time->setPlayback(true);
    time->setPlayback(false);
    time->setPlayback(true);
    clock.advance(60000);
    clock.advance(60000);
    ASSERT_EQ(recorder->reports.size(), 4u);
    EXPECT_EQ(recorder->reports[3].get("playback"), Variant(true));
    EXPECT_FALSE(recorder->reports[3].has("uploading"));
}

TEST(BrowserDetector, ReadsTheHostPagesUserAgent)
{
    struct Case {
        std::optional<std::string> agent;
        std::optional<std::string> appName;
        const char* name;
        const char* version;
    };
    const Case cases[] = {
        {"Mozilla/5.0 (X11) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.1 Safari/537.36", {}, "Chrome",
            "120.0.1"},
        {"Mozilla/5.0 Firefox/10.0", {}, "Firefox", "10.0"},
        {"Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)", {}, "Microsoft Internet Explorer", "9.0"},
        {"Mozilla/5.0 Epiphany/3.2", {}, "Epiphany", "3.2"},
        {"Mozilla/5.0 (Linux) 12345/7.1", "Netscape", "Netscape", "7.1"},
        {"A browser without version", {}, nullptr, nullptr},
        {{}, {}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        logtest::ScopedHost scope;
        scope.host->pagePresent = true;
        scope.host->agent = c.agent;
        scope.host->appName = c.appName;
        BrowserDetector::reset();
        auto& detector = BrowserDetector::instance();
        SCOPED_TRACE(c.agent.value_or("(none)"));
        EXPECT_EQ(BrowserDetector::textOf(detector.browserName()), c.name ? c.name : "null");
        EXPECT_EQ(BrowserDetector::textOf(detector.browserVersion()), c.version ? c.version : "null");
    }
    BrowserDetector::reset();
}
