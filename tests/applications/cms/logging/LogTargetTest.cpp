#include "applications/cms/logging/LogTarget.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/support/TestCMSRoot.h"

#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/codecs/JSON.h"
#include "platform/core/EventDispatcher.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/UncaughtFailures.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace applications::cms::logging;
using foundation::applications::cms::logging::EventTracker;
using foundation::applications::cms::logging::EventTrackerFactory;
using foundation::applications::cms::logging::HostEnvironment;
using foundation::applications::cms::logging::IEventTracker;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;
using platform::logging::LogEvent;

namespace {

const double WALL_CLOCK = 1772874303007;  // 2026-03-07 09:05:03.007 UTC
const std::string STAMP = "03/07/2026 09:05:03.007";
const std::string PREFIX = "09:05:03 - ";  // the logger's time of day without a caller

struct Sent {
    std::string category;
    std::string eventType;
    Variant details;
};

class RecordingTracker : public IEventTracker {
public:
    std::vector<Sent> sent;
    void track(const std::string& category, const std::string& eventType, const Variant& details) override
    {
        sent.push_back({category, eventType, details});
    }
};

class CountingLoading : public ILoading {
public:
    int forced = 0;
    void forceUnblock() override { ++forced; }
};

class FixedContext : public IErrorReportContext {
public:
    std::shared_ptr<services::rpc::models::User> user;
    std::optional<DashboardRecord> state;
    std::shared_ptr<services::rpc::models::User> currentUser() const override { return user; }
    std::optional<DashboardRecord> dashboardState() const override { return state; }
};

class LogTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setWallClock(WALL_CLOCK);
        clock.setTimeZoneOffset(0);
        CustomLogger::setInstance(nullptr);
        logger().setLogLevel(CustomLogger::DEBUG);
        logger().addTarget(target);
        EventTrackerFactory::setInstance(tracker);
        ReportableLogTargetBase::setLoadingLookup([this]() -> ILoading* { return &loading; });
        auto host = std::make_shared<HostEnvironment>();
        host->setOperatingSystem("Linux 6.1");
        host->setRuntimeVersion("LNX 2,0,0,0");
        HostEnvironment::setInstance(host);
    }
    void TearDown() override
    {
        CustomLogger::setInstance(nullptr);
        EventTrackerFactory::setInstance(nullptr);
        ReportableLogTargetBase::setLoadingLookup(nullptr);
        HostEnvironment::setInstance(nullptr);
    }

    static CustomLogger& logger() { return CustomLogger::getInstance(); }

    test::ManualClock clock;
    std::shared_ptr<LogTarget> target = std::make_shared<LogTarget>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    CountingLoading loading;
};

}  // namespace

TEST_F(LogTargetTest, WritesDatedLevelledLinesAndKeepsAllButCaptionMisses)
{
    EXPECT_EQ(target->name(), "default");
    EXPECT_EQ(target->logLength(), 101);

    logger().debug("loaded {0} of {1}", 3, 4);
    logger().info("MISSING CAPTION: home.title");
    logger().warn("slow");
    logger().blocker("stuck");
    target->logEvent(LogEvent{platform::logging::LogLevel::FATAL, "down", {}, "kernel"});

    const std::vector<std::string> expected = {
        STAMP + " [DEBUG] " + PREFIX + "loaded 3 of 4",
        STAMP + " [WARN] " + PREFIX + "slow",
        STAMP + " [UNKNOWN] stuck",
        STAMP + " [FATAL] down",
    };
    EXPECT_EQ(target->archive(), expected);

    // Two-digit month and day, local time.
    clock.setWallClock(WALL_CLOCK - 65 * 86400000.0);  // 2026-01-01
    clock.setTimeZoneOffset(120);
    target->logEvent(LogEvent{platform::logging::LogLevel::INFO, "later", {}, "kernel"});
    EXPECT_EQ(target->archive().back(), "01/01/2026 11:05:03.007 [INFO] later");
}

TEST_F(LogTargetTest, ReportsAnErrorWithTheUserTheDashboardAndTheLastLines)
{
    auto user = std::make_shared<services::rpc::models::User>();
    user->setUserName("bob");
    user->setEmail("bob@example.com");
    user->setId(42);
    user->setEmailVerified(true);
    auto context = std::make_shared<FixedContext>();
    context->user = user;
    context->state = IErrorReportContext::DashboardRecord{10, 20, 30, {"3", "project7"}};
    target->setReportContext(context);
    target->setLogLength(3);

    logger().debug("first");
    logger().debug("multi\nline");
    logger().info("mail to bob@example.com from bob, file https://cdn.example.net/m.mp4?Signature=s3cr3t");
    logger().log(CustomLogger::ERROR, "{CACHE_ERROR} Failed loading media for current project.");

    ASSERT_EQ(tracker->sent.size(), 1u);
    const Sent& report = tracker->sent[0];
    EXPECT_EQ(report.category, "Error");
    EXPECT_EQ(report.eventType, "CACHE_ERROR");
    EXPECT_EQ(report.details.get("errorNo"), Variant(""));
    EXPECT_EQ(report.details.get("os"), Variant("Linux 6.1"));
    EXPECT_EQ(report.details.get("browser"), Variant("null null"));
    EXPECT_EQ(report.details.get("flashVersion"), Variant("LNX 2,0,0,0"));
    EXPECT_EQ(report.details.get("messageBlob").asString(),
        "UserID: 42<br/>EmailVerified: true<br/>AcceptSpam: false<br/>"
        "<br/>DashboardState: <br/>  lastProjectFolderId: 10<br/>  lastProjectId: 20<br/>  lastEditId: 30<br/>"
        "  path: 3,project7<br/>"
        "<br/>"
            + STAMP + " [DEBUG] " + PREFIX + "multi<br/>line<br/>" + STAMP + " [INFO] " + PREFIX
            + "mail to [redacted] from [redacted], file https://cdn.example.net/m.mp4?[redacted]<br/>" + STAMP
            + " [ERROR] " + PREFIX + "{CACHE_ERROR} Failed loading media for current project.<br/>");
    EXPECT_EQ(loading.forced, 1);
    // The archive itself keeps the lines as written.
    EXPECT_NE(target->archive()[2].find("bob@example.com"), std::string::npos);
}

TEST_F(LogTargetTest, ByDefaultTheReportReadsTheUserOfTheApplicationRootsWorkspace)
{
    auto root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> installed(root);
    auto workspace = std::make_shared<applications::cms::models::AbstractCMSContext>();
    workspace->initialize();
    workspace->users()->currentUser()->setId(42);
    workspace->users()->currentUser()->setUserName("bob");
    root->setContext(workspace);
    auto fresh = std::make_shared<LogTarget>();
    logger().addTarget(fresh);

    logger().info("shared by bob");
    logger().error("{X} Error #1009");
    ASSERT_EQ(tracker->sent.size(), 2u);  // one report from each target
    std::string blob = tracker->sent[1].details.get("messageBlob").asString();
    EXPECT_EQ(blob.rfind("UserID: 42<br/>", 0), 0u) << blob;
    EXPECT_NE(blob.find("shared by [redacted]"), std::string::npos) << blob;
    EXPECT_EQ(blob.find("bob"), std::string::npos) << blob;
}

TEST_F(LogTargetTest, WithoutUserOrDashboardTheReportCarriesOnlyTheLines)
{
    auto context = std::make_shared<FixedContext>();
    target->setReportContext(context);
    logger().error("{X} Error #1009");
    ASSERT_EQ(tracker->sent.size(), 1u);
    std::string blob = tracker->sent[0].details.get("messageBlob").asString();
    EXPECT_EQ(blob.rfind("<br/>" + STAMP + " [ERROR] [ErrorID ", 0), 0u) << blob;
    EXPECT_EQ(tracker->sent[0].details.get("errorNo"), Variant("1009"));
}

TEST_F(LogTargetTest, WhichLinesReleaseTheBlockerAndWhichAreReported)
{
    struct Case {
        int level;
        const char* message;
        int released;
        const char* reportedAs;  // null: no report
    };
    const Case cases[] = {
        {CustomLogger::ERROR, "{CACHE_ERROR} Failed loading media", 1, "CACHE_ERROR"},
        {CustomLogger::ERROR, "{BLAZE_ERROR} call failed", 1, "BLAZE_ERROR"},
        {CustomLogger::FATAL, "{CACHE_ERROR} at fatal", 0, "CACHE_ERROR"},
        // A failed call's own manager releases its hold; the line leaves the other holds alone.
        {CustomLogger::FATAL, "{BLAZE_ERROR_getFolder_Server.Processing} fault text", 0,
            "BLAZE_ERROR_getFolder_Server.Processing"},
        {CustomLogger::ERROR, "{BLAZE_ERROR_getFolder_Server.Processing} at error", 0,
            "BLAZE_ERROR_getFolder_Server.Processing"},
        {CustomLogger::ERROR, "{BLAZE_ERRORS} other code", 0, "BLAZE_ERRORS"},
        {CustomLogger::ERROR, "{CACHE_ERROR} Error #2063: ignored", 0, nullptr},
        {CustomLogger::FATAL, "{IO} Error #2124: ignored", 0, nullptr},
        {CustomLogger::WARN, "{CACHE_ERROR} below error level", 0, nullptr},
        {CustomLogger::BLOCKER, "{STUCK} blocker level", 0, "STUCK"},
        {CustomLogger::ERROR, "no code", 0, "UNKNOWN_ERROR"},
    };
    for (const auto& c : cases) {
        tracker->sent.clear();
        loading.forced = 0;
        std::size_t archived = target->archive().size();
        logger().log(c.level, c.message);
        EXPECT_EQ(loading.forced, c.released) << c.message;
        if (c.reportedAs) {
            ASSERT_EQ(tracker->sent.size(), 1u) << c.message;
            EXPECT_EQ(tracker->sent[0].eventType, c.reportedAs);
        } else {
            EXPECT_TRUE(tracker->sent.empty()) << c.message;
        }
        EXPECT_EQ(target->archive().size(), archived + 1) << c.message;  // every line stays archived
    }

    // No blocker installed: nothing to release, the report still goes.
    ReportableLogTargetBase::setLoadingLookup(nullptr);
    tracker->sent.clear();
    logger().log(CustomLogger::ERROR, "{CACHE_ERROR} again");
    EXPECT_EQ(tracker->sent.size(), 1u);
}

TEST_F(LogTargetTest, UncaughtFailuresAreLoggedAndReportedInsteadOfTheDefaultReport)
{
    int defaultReports = 0;
    auto previous = platform::runtime::UncaughtFailures::setRecorder([&](const auto&) { ++defaultReports; });
    target->configureGlobalErrorHandling(platform::runtime::Application::getInstance());

    auto failure = std::make_exception_ptr(std::runtime_error("Error #1009: null object"));
    platform::runtime::UncaughtFailures::report(failure);

    EXPECT_EQ(defaultReports, 0);
    ASSERT_EQ(tracker->sent.size(), 1u);
    EXPECT_EQ(tracker->sent[0].eventType, "GLOBAL_ERROR");
    EXPECT_EQ(tracker->sent[0].details.get("errorNo"), Variant("1009"));
    const std::string& line = target->archive().back();
    EXPECT_NE(line.find(" [FATAL] [ErrorID "), std::string::npos) << line;
    EXPECT_NE(line.find("applications.cms.logging::LogTarget - {GLOBAL_ERROR} "
                  + platform::runtime::UncaughtFailures::describe(failure)),
        std::string::npos)
        << line;

    // An error object's stack trace goes first, at warn level; later listeners hear nothing.
    platform::core::EventDispatcher loader;
    auto other = std::make_shared<LogTarget>();
    other->configureGlobalErrorHandling(loader);
    int laterListener = 0;
    loader.addEventListener("uncaughtFailure", [&](platform::core::Event&) { ++laterListener; });
    auto event = std::make_shared<platform::runtime::UncaughtFailureEvent>(
        "Error: broken", std::make_exception_ptr(std::logic_error("broken")), std::string("at a()\nat b()"));
    EXPECT_FALSE(loader.dispatchEvent(event));
    EXPECT_EQ(laterListener, 0);
    auto& archive = target->archive();
    ASSERT_GE(archive.size(), 2u);
    EXPECT_NE(archive[archive.size() - 2].find("[WARN] "), std::string::npos);
    EXPECT_NE(archive[archive.size() - 2].find("at a()\nat b()"), std::string::npos);
    EXPECT_NE(archive.back().find("{GLOBAL_ERROR} Error: broken"), std::string::npos);

    // The listener ends with its target.
    other.reset();
    EXPECT_TRUE(loader.dispatchEvent(std::make_shared<platform::runtime::UncaughtFailureEvent>("later")));
    EXPECT_EQ(laterListener, 1);
    platform::runtime::UncaughtFailures::setRecorder(previous);
}

TEST_F(LogTargetTest, TheReportReachesTheUploadServerAsAUsageEvent)
{
    test::LoopbackServer server;
    server.setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
    server.answer("POST", "/events", test::Response::text(200, "ok"));
    struct FixedServer : foundation::applications::cms::logging::IUploadServer {
        std::string base;
        std::string uploadServer() const override { return base; }
    };
    auto upload = std::make_shared<FixedServer>();
    upload->base = server.baseUrl();
    EventTracker::setUploadServer(upload);
    auto real = std::make_shared<EventTracker>();
    real->setInstanceName("lumacut_camera_app");
    EventTrackerFactory::setInstance(real);

    logger().fatal("{BLAZE_ERROR_getFolder_Server.Processing} Error #2032: Stream Error.");
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() >= 1; }, 5000));

    auto parsed = platform::codecs::JSON::parse(server.request(0).body);
    ASSERT_TRUE(parsed.ok());
    Variant body = parsed.value();
    EXPECT_EQ(server.request(0).path, "/events");
    EXPECT_EQ(body.get("category"), Variant("Error"));
    EXPECT_EQ(body.get("eventType"), Variant("BLAZE_ERROR_getFolder_Server.Processing"));
    EXPECT_EQ(body.get("errorNo"), Variant("2032"));
    EXPECT_EQ(body.get("instanceName"), Variant("lumacut_camera_app"));
    EXPECT_EQ(body.get("os"), Variant("Linux 6.1"));
    std::string blob = body.get("messageBlob").asString();
    EXPECT_NE(blob.find("[FATAL] [ErrorID "), std::string::npos) << blob;

    EventTrackerFactory::setInstance(nullptr);
    real.reset();
    EventTracker::setUploadServer(nullptr);
    server.setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
    clock.runUntil([] { return false; }, 20);
}
