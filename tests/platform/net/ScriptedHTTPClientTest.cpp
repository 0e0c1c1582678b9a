#include "EventLog.h"

#include "platform/net/URLLoader.h"
#include "platform/net/testing/ScriptedHTTPClient.h"
#include "platform/runtime/Services.h"
#include "support/main/ManualClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using nettest::EventLog;
using platform::net::HTTPFailure;
using platform::net::IHTTPClient;
using platform::net::URLLoader;
using platform::net::URLRequest;
using platform::net::URLRequestMethod;
using platform::net::testing::ScriptedAnswer;
using platform::net::testing::ScriptedHTTPClient;
using platform::runtime::Services;
using testing::ElementsAre;

TEST(ScriptedHTTPClient, AnswersOnTheVirtualClockNeverInsideTheCall)
{
    test::ManualClock clock;
    Services::Scoped<IHTTPClient> client(std::make_shared<ScriptedHTTPClient>());
    auto& scripted = static_cast<ScriptedHTTPClient&>(*client);
    ScriptedAnswer answer = ScriptedAnswer::text(200, "{\"ok\":true}");
    answer.delayMs = 1000;
    scripted.answer("http://cms/api", answer);

    URLLoader loader;
    EventLog log(loader);
    URLRequest request("http://cms/api");
    request.setMethod(URLRequestMethod::POST);
    request.setTextData("{}");
    loader.load(request);
    clock.advance(999);
    EXPECT_TRUE(log.entries.empty());
    clock.advance(1);
    EXPECT_THAT(log.entries, ElementsAre("open", "progress 2/2", "responseStatus 200", "progress 11/11", "complete"));
    EXPECT_EQ(loader.text(), "{\"ok\":true}");
    ASSERT_EQ(scripted.requests().size(), 1u);
    EXPECT_EQ(scripted.requests()[0].headers.back().second, "text/plain;charset=UTF-8");
}

TEST(ScriptedHTTPClient, InjectsFailureClassesAndHonoursClose)
{
    test::ManualClock clock;
    Services::Scoped<IHTTPClient> client(std::make_shared<ScriptedHTTPClient>());
    auto& scripted = static_cast<ScriptedHTTPClient&>(*client);
    scripted.answer("https://up/load", ScriptedAnswer::failing(HTTPFailure::Kind::SECURITY));
    scripted.answer("https://up/io", ScriptedAnswer::failing(HTTPFailure::Kind::IO, 50));

    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest("https://up/load"));
    clock.advance(0);
    EXPECT_THAT(log.entries, ElementsAre("open", "securityFailure Error #3004: Security refusal. URL: https://up/load"));

    log.entries.clear();
    loader.load(URLRequest("https://up/io"));
    loader.close();
    clock.advance(100);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(scripted.abortCount(), 1);

    loader.load(URLRequest("https://up/unscripted"));
    clock.advance(0);
    EXPECT_EQ(log.milestones().back(), "ioFailure Error #3001: Network failure. URL: https://up/unscripted");
}
