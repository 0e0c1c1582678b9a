#include "FakeHost.h"

#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/codecs/JSON.h"
#include "platform/core/Text.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace foundation::applications::cms::logging;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;

namespace {

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<std::string> messages;
    void logEvent(const platform::logging::LogEvent& event) override { messages.push_back(event.message); }
};

struct FixedServer : IUploadServer {
    std::string base;
    std::string uploadServer() const override { return base; }
};

class EventTrackerTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        server().answer("POST", "/events", test::Response::text(200, "ok"));
        upload->base = server().baseUrl();
        EventTracker::setUploadServer(upload);
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override
    {
        EventTracker::setUploadServer(nullptr);
        CustomLogger::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    Variant body(std::size_t index)
    {
        auto parsed = platform::codecs::JSON::parse(server().request(index).body);
        EXPECT_TRUE(parsed.ok());
        return parsed.ok() ? parsed.value() : Variant();
    }

    std::shared_ptr<FixedServer> upload = std::make_shared<FixedServer>();
    std::shared_ptr<RecordingTarget> log = std::make_shared<RecordingTarget>();
};

}  // namespace

TEST_F(EventTrackerTest, PostsOneJsonObjectPerEventAndFillsTheCallersDetails)
{
    EventTracker tracker;
    tracker.setInstanceName("lumacut_camera_app");
    tracker.setVersion("2.0");
    tracker.setRevision("21030");
    tracker.setUserID(42);

    Variant details = Variant::object({{"category", "mine"}, {"success", true}});
    tracker.track(Events::CATEGORY_TIMELINE, Events::EVENT_UNDO, details);
    tracker.track(Events::CATEGORY_ADD_MEDIA, Events::EVENT_UPLOAD);

    // The caller's own object holds the added keys at once; its "category" was replaced.
    EXPECT_EQ(details.get("category"), Variant("Timeline"));
    EXPECT_EQ(details.get("eventType"), Variant("Undo"));
    EXPECT_EQ(details.get("instanceName"), Variant("lumacut_camera_app"));
    EXPECT_EQ(details.get("userId"), Variant(42));
    EXPECT_EQ(details.get("clientVersion"), Variant("2.0.21030"));
    std::string sessionId = details.get("sessionId").toString();
    EXPECT_EQ(sessionId.size(), 36u);

    ASSERT_TRUE(clock.runUntil([] { return server().requestCount() >= 2; }));
    auto first = server().request(0);
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/events");

    // Arrival order is not fixed: find each by its event type.
    Variant undo = body(0), upload = body(1);
    if (undo.get("eventType") != Variant("Undo"))
        std::swap(undo, upload);
    EXPECT_TRUE(Variant::deepEquals(undo, details)) << undo.toDebugString();
    EXPECT_EQ(upload.get("category"), Variant("AddMedia"));
    EXPECT_EQ(upload.get("sessionId"), Variant(sessionId));  // one session id per tracker
    EXPECT_EQ(upload.get("userId"), Variant(42));
    EXPECT_EQ(upload.keys().size(), 6u);
}

TEST_F(EventTrackerTest, LongMessageIsSentWholeAndEchoedShort)
{
    EventTracker tracker;
    std::string blob = "Username: ann<br/>" + std::string(5000, 'x');
    tracker.track(Events::CATEGORY_ERROR, "GLOBAL_ERROR", Variant::object({{"messageBlob", blob}, {"errorNo", "1009"}}));

    ASSERT_TRUE(clock.runUntil([] { return server().requestCount() >= 1; }));
    EXPECT_EQ(body(0).get("messageBlob"), Variant(blob));

    ASSERT_FALSE(log->messages.empty());
    const std::string& line = log->messages.back();
    ASSERT_NE(line.find('{'), std::string::npos);
    std::string echo = line.substr(line.find('{'));  // after the caller prefix
    EXPECT_NE(echo.find("\"messageBlob\":\"-\""), std::string::npos) << echo;
    EXPECT_EQ(echo.find("xxx"), std::string::npos);
    EXPECT_LE(platform::core::utf16Length(echo), 200u);
}

TEST_F(EventTrackerTest, CredentialsNeverReachTheBody)
{
    EventTracker tracker;
    Variant details = Variant::object({{"name", "clip"},
        {"password", "secret1"},
        {"passwordDigest", "0cc175b9c0f1b6a831c399e269772661"},
        {"resumeSessionKey", "KEY-123"},
        {"md5", "abcdef"}});
    tracker.track(Events::CATEGORY_CORE, Events::EVENT_PERFORMANCE, details);

    ASSERT_TRUE(clock.runUntil([] { return server().requestCount() >= 1; }));
    const std::string raw = server().request(0).body;
    for (const char* secret : {"secret1", "0cc175b9", "KEY-123", "abcdef"}) {
        EXPECT_EQ(raw.find(secret), std::string::npos) << secret;
        for (const auto& line : log->messages)
            EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(body(0).get("name"), Variant("clip"));
}

TEST_F(EventTrackerTest, FailuresAndAMissingServerAreSilent)
{
    EventTracker tracker;
    server().answer("POST", "/events", test::Response::text(500, "down"));
    tracker.track(Events::CATEGORY_SHARE, Events::EVENT_EXPORT);
    ASSERT_TRUE(clock.runUntil([] { return server().requestCount() >= 1; }));
    clock.runUntil([] { return false; }, 50);  // the failure answer arrives and is ignored

    server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
    tracker.track(Events::CATEGORY_SHARE, Events::EVENT_EXPORT);
    clock.runUntil([] { return false; }, 50);

    server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
    upload->base.clear();  // the upload server is not known yet: the event is lost
    tracker.track(Events::CATEGORY_SHARE, Events::EVENT_EXPORT);
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(server().requestCount(), 1u);
}

TEST(EventTrackerFactory, DropsEventsUntilATrackerIsInstalled)
{
    test::ManualClock clock;
    Variant details = Variant::object();
    EventTrackerFactory::instance().track("Core", "Refresh", details);
    EXPECT_EQ(details.asObject().size(), 0u);

    auto tracker = std::make_shared<EventTracker>();
    EventTrackerFactory::setInstance(tracker);
    EventTrackerFactory::instance().track("Core", "Refresh", details);
    EXPECT_EQ(details.get("category"), Variant("Core"));
    EventTrackerFactory::setInstance(nullptr);
}
