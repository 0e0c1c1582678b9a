#include "platform/core/ErrorEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/HTTPStatusEvent.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/StatusEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform::core;

TEST(CommonEvents, ReDispatchedCopiesKeepTheirData)
{
    // The second dispatcher gets a clone of each event, so every field must survive the copy.
    EventDispatcher first, second;
    std::vector<EventPtr> received;
    for (const auto& type : {ProgressEvent::PROGRESS, ErrorEvent::IO_FAILURE, HTTPStatusEvent::RESPONSE_STATUS,
             StatusEvent::STATUS}) {
        first.addEventListener(type, [&](Event& e) { second.dispatchEvent(e.clone()); });
        second.addEventListener(type, [&](Event& e) { received.push_back(e.clone()); });
    }

    first.dispatchEvent(std::make_shared<ProgressEvent>(ProgressEvent::PROGRESS, 1536, 1e10, true));
    first.dispatchEvent(ErrorEvent::make(ErrorEvent::IO_FAILURE, ErrorEvent::IO_FAILURE_ID, "Stream failed"));
    auto status = std::make_shared<HTTPStatusEvent>(HTTPStatusEvent::RESPONSE_STATUS, 404);
    status->setResponseHeaders({{"Set-Cookie", "a=1"}, {"Content-Type", "text/xml"}, {"Set-Cookie", "b=2"}});
    status->setResponseURL("http://127.0.0.1/x?y=1");
    first.dispatchEvent(status);
    first.dispatchEvent(std::make_shared<StatusEvent>(StatusEvent::STATUS, "Stream.Play.Start", "status"));

    ASSERT_EQ(received.size(), 4u);
    auto* progress = dynamic_cast<ProgressEvent*>(received[0].get());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->bytesLoaded(), 1536);
    EXPECT_EQ(progress->bytesTotal(), 1e10);
    EXPECT_TRUE(progress->bubbles());
    EXPECT_EQ(progress->target(), nullptr);  // a fresh copy, not yet dispatched

    auto* error = dynamic_cast<ErrorEvent*>(received[1].get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), "Error #3001: Stream failed");
    EXPECT_EQ(error->errorID(), 3001);

    auto* http = dynamic_cast<HTTPStatusEvent*>(received[2].get());
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->status(), 404);
    EXPECT_EQ(http->responseHeaders(), status->responseHeaders());
    EXPECT_EQ(http->responseURL(), "http://127.0.0.1/x?y=1");

    auto* notice = dynamic_cast<StatusEvent*>(received[3].get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->code(), "Stream.Play.Start");
    EXPECT_EQ(notice->level(), "status");
}

TEST(CommonEvents, TextFormsShowTheirFields)
{
    EXPECT_EQ(ProgressEvent(ProgressEvent::PROGRESS, 10.5, 100).toString(),
        "[ProgressEvent type=\"progress\" bubbles=false cancelable=false eventPhase=0 bytesLoaded=10.5 "
        "bytesTotal=100]");
    EXPECT_EQ(ErrorEvent(ErrorEvent::SECURITY_FAILURE, ErrorEvent::errorText(3004, "Refused"), 3004).toString(),
        "[ErrorEvent type=\"securityFailure\" bubbles=false cancelable=false eventPhase=0 "
        "text=\"Error #3004: Refused\" errorID=3004]");
    HTTPStatusEvent http(HTTPStatusEvent::RESPONSE_STATUS, 200);
    http.setResponseHeaders({{"A", "1"}, {"B", "2"}});
    http.setResponseURL("http://h/");
    EXPECT_EQ(http.toString(),
        "[HTTPStatusEvent type=\"responseStatus\" bubbles=false cancelable=false eventPhase=0 status=200 "
        "responseURL=\"http://h/\" responseHeaders=[A: 1, B: 2]]");
    EXPECT_EQ(StatusEvent(StatusEvent::STATUS, "C", "error").toString(),
        "[StatusEvent type=\"status\" bubbles=false cancelable=false eventPhase=0 code=\"C\" level=\"error\"]");
    EXPECT_EQ(ErrorEvent::staticClassInfo().super, &Event::staticClassInfo());
}
