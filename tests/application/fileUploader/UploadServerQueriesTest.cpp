/*
 * Runs status queries and usage tracking against a loopback server, checking the requests that
 * arrive and the events that come back. Each test scripts the server's answer before the request
 * is sent, then runs the clock until the awaited event or request appears. Timeouts are reached by
 * advancing that clock. The upload server address is static state shared by the tests, so the
 * fixture clears it after each one.
 */
#include "application/fileUploader/com/UploadStatusManager.h"
#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/UploadStatusEvent.h"
#include "foundation/applications/cms/logging/EventTracker.h"
#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using application::fileUploader::com::UploadStatusManager;
using application::fileUploader::enums::FileUploadServer;
using application::fileUploader::events::UploadStatusEvent;

namespace {

class UploadServerQueries : public nettest::LoopbackTest {
protected:
    void TearDown() override
    {
        FileUploadServer::UPLOAD_SERVER.clear();
        LoopbackTest::TearDown();
    }
};

TEST_F(UploadServerQueries, StatusQueriesNameTheirListsAndAFreshCacheBreakerAndEndInOneEvent)
{
    server().answer("GET", "/status", test::Response::text(200, "<exports><export/></exports>", "text/xml"));
    UploadStatusManager manager(server().baseUrl());
    std::vector<std::string> events;
    for (const auto& type : {UploadStatusEvent::EXPORTS_STATUS_COMPLETE, UploadStatusEvent::EXPORTS_STATUS_FAILED,
             UploadStatusEvent::UPLOADS_STATUS_FAILED})
        manager.addEventListener(type, [&](platform::core::Event& e) { events.push_back(e.type()); });

    // An empty list still sends a query, with an empty exports value.
    manager.getExportsStatus({});
    manager.getExportsStatusForUser(42);
    ASSERT_TRUE(clock.runUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>(2, UploadStatusEvent::EXPORTS_STATUS_COMPLETE)));
    auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::string> breakers;
    for (const auto& request : requests) {
        // A missing parameter becomes an empty string, which then fails the length check.
        breakers.push_back(request.queryValue("cache-breaker").value_or(""));
        EXPECT_EQ(breakers.back().size(), 36u);
    }
    EXPECT_NE(breakers[0], breakers[1]);
    std::vector<std::string> targets = {requests[0].target, requests[1].target};
    // The two requests may arrive in either order. Sorting puts "exports=" before "user=", so each
    // prefix below meets its own request.
    std::sort(targets.begin(), targets.end());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the changing cache breaker out.
    EXPECT_EQ(targets[0].rfind("/status?method=getExportStatus&exports=&cache-breaker=", 0), 0u);
    EXPECT_EQ(targets[1].rfind("/status?method=getExportStatus&user=42&cache-breaker=", 0), 0u);

    // A reply that is no XML document still ends its query.
    server().answer("GET", "/status", test::Response::text(200, "not xml <"));
    manager.getUploadsStatus({"A"});
    ASSERT_TRUE(clock.runUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events.back(), UploadStatusEvent::UPLOADS_STATUS_FAILED);
}

TEST_F(UploadServerQueries, AStatusQueryNeverAnsweredFailsAfterTheRequestTimeOut)
{
    test::Response silent = test::Response::text(200, "<statuses/>", "text/xml");
    // A day's delay on the reply keeps it far behind the timeout.
    silent.delayMs = 24 * 3600 * 1000;
    server().answer("GET", "/status", silent);
    UploadStatusManager manager(server().baseUrl());
    std::vector<std::string> events;
    for (const auto& type : {UploadStatusEvent::UPLOADS_STATUS_COMPLETE, UploadStatusEvent::UPLOADS_STATUS_FAILED})
        manager.addEventListener(type, [&](platform::core::Event& e) { events.push_back(e.type()); });

    manager.getUploadsStatus({"T1"});
    ASSERT_TRUE(clock.runUntil([&] { return server().requestCount() == 1; }));
    // The condition is never true, so this call just lets pending work proceed before time is
    // moved on.
    clock.runUntil([] { return false; }, 20);
    // One step short of the timeout nothing may be reported; the last step brings the failure.
    // Comparing the whole list also rules out a second event.
    clock.advance(FileUploadServer::REQUEST_TIMEOUT - 1);
    EXPECT_TRUE(events.empty());
    clock.advance(1);
    EXPECT_EQ(events, std::vector<std::string>{UploadStatusEvent::UPLOADS_STATUS_FAILED});
}

TEST_F(UploadServerQueries, UsageEventsGoToTheUploadServerInForce)
{
    FileUploadServer::chooseFor("www.example.com");
    EXPECT_EQ(FileUploadServer::UPLOAD_SERVER, FileUploadServer::LUMACUT_UPLOAD_SERVER);
    FileUploadServer::chooseFor("test.example.com");
    EXPECT_EQ(FileUploadServer::UPLOAD_SERVER, FileUploadServer::TEST_LUMACUT_UPLOAD_SERVER);

    server().answer("POST", "/events", test::Response::text(200, "ok"));
    // Replaces the address picked by chooseFor, so the tracked event reaches the loopback server.
    FileUploadServer::UPLOAD_SERVER = server().baseUrl();
    FileUploadServer::installForEventTracker();
    foundation::applications::cms::logging::EventTracker tracker;
    tracker.track("AddMedia", "Upload");
    ASSERT_TRUE(clock.runUntil([&] { return server().requestCount() == 1; }));
    EXPECT_EQ(server().request(0).path, "/events");
    EXPECT_NE(server().request(0).body.find("\"eventType\":\"Upload\""), std::string::npos);
    // The tracker's server setting is static, so it is reset here and does not outlast the test.
    foundation::applications::cms::logging::EventTracker::setUploadServer(nullptr);
}

}  // namespace
