#include "EventLog.h"
#include "support/server/LoopbackTest.h"

#include "platform/net/URLLoader.h"
#include "support/main/UncaughtFailureRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using nettest::EventLog;
using platform::core::EventTypes;
using platform::net::URLLoader;
using platform::net::URLLoaderDataFormat;
using platform::net::URLRequest;
using platform::net::URLRequestMethod;
using testing::ElementsAre;

namespace {

class URLLoaderTest : public nettest::LoopbackTest {
protected:
    URLRequest post(const std::string& path, std::string body)
    {
        URLRequest request(server().url(path));
        request.setMethod(URLRequestMethod::POST);
        request.setBinaryData(platform::codecs::Bytes(body.begin(), body.end()));
        return request;
    }
    // Real time passes with I/O handled, for checks that nothing more arrives.
    void settle(int ms) { clock.runUntil([] { return false; }, ms); }
};

std::vector<std::string> headerNames(const test::Request& request)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers)
        names.push_back(name);
    return names;
}

}  // namespace

TEST_F(URLLoaderTest, LoadsTextWithEventsInOrder)
{
    test::Response answer = test::Response::text(200, "héllo wörld", "text/plain; charset=utf-8");
    answer.headers.insert(answer.headers.begin(), {"X-First", "1"});
    server().answer("GET", "/page", answer);
    URLLoader loader;
    EventLog log(loader);

    loader.load(URLRequest(server().url("/page?x=1")));
    EXPECT_TRUE(log.entries.empty());  // nothing inside the call
    runUntil([&] { return log.ended(); });

    EXPECT_THAT(log.entries, ElementsAre("open", "responseStatus 200", "progress 13/13", "complete"));
    EXPECT_EQ(loader.text(), "héllo wörld");
    EXPECT_EQ(loader.status(), 200);
    EXPECT_EQ(loader.bytesLoaded(), 13);
    EXPECT_EQ(loader.bytesTotal(), 13);
    const auto& status = log.statuses.at(0);
    EXPECT_EQ(status.responseURL(), server().url("/page?x=1"));
    ASSERT_GE(status.responseHeaders().size(), 2u);
    EXPECT_EQ(status.responseHeaders()[0], (std::pair<std::string, std::string>{"X-First", "1"}));
    EXPECT_EQ(status.responseHeaders()[1].first, "Content-Type");
    EXPECT_EQ(server().request(0).target, "/page?x=1");
    EXPECT_FALSE(loader.loading());
}

TEST_F(URLLoaderTest, SendsHeadersInOrderAndTheBodyByteForByte)
{
    server().answer("POST", "/upload", test::Response::text(200, "ok"));
    const char raw[] = "--b\r\n\0\xff binary\r\n--b--";
    std::string body(raw, sizeof raw - 1);
    URLRequest request(server().url("/upload?ticket=t1&cache-breaker=U1"));
    request.setMethod(URLRequestMethod::POST);
    request.addRequestHeader("x-file-name", "clip 1.mov");
    request.addRequestHeader("Accept-Charset", "*");
    request.addRequestHeader("Accept-Encoding", "*");
    request.addRequestHeader("Content-type", "multipart/form-data; boundary=b");
    request.setBinaryData(platform::codecs::Bytes(body.begin(), body.end()));
    URLLoader loader;
    EventLog log(loader);

    loader.load(request);
    runUntil([&] { return log.ended(); });

    ASSERT_EQ(server().requestCount(), 1u);
    test::Request got = server().request(0);
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/upload?ticket=t1&cache-breaker=U1");
    EXPECT_EQ(got.body, body);
    EXPECT_FALSE(got.header("Transfer-Encoding"));
    EXPECT_EQ(got.header("Content-Length"), std::to_string(body.size()));
    // The caller's headers go out in their order and spelling, after Host; Qt adds the rest and cannot
    // be told to leave out Connection, Accept-Language and User-Agent.
    EXPECT_THAT(headerNames(got), ElementsAre("Host", "x-file-name", "Accept-Charset", "Accept-Encoding", "Content-type",
                                      "Content-Length", "Connection", "Accept-Language", "User-Agent"));
    EXPECT_EQ(got.header("Accept-Encoding"), "*");
    EXPECT_EQ(got.header("Content-type"), "multipart/form-data; boundary=b");
}

TEST_F(URLLoaderTest, WhatQtAddsToAPlainGet)
{
    server().answer("GET", "/plain", test::Response::text(200, "x"));
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest(server().url("/plain")));
    runUntil([&] { return log.ended(); });

    test::Request got = server().request(0);
    EXPECT_THAT(headerNames(got), ElementsAre("Host", "Connection", "Accept-Encoding", "Accept-Language", "User-Agent"));
    EXPECT_FALSE(got.header("Cookie"));
    EXPECT_FALSE(got.header("Cache-Control"));
    EXPECT_TRUE(got.body.empty());
}

TEST_F(URLLoaderTest, StatusCodes)
{
    struct Case {
        int status;
        std::vector<std::string> milestones;
    };
    std::string failure = "ioFailure Error #3001: Network failure. URL: " + server().url("/status");
    for (const Case& c : std::vector<Case>{
             {200, {"open", "responseStatus 200", "complete"}},
             {204, {"open", "responseStatus 204", "complete"}},
             {301, {"open", "responseStatus 301", "complete"}},
             {304, {"open", "responseStatus 304", "complete"}},
             {399, {"open", "responseStatus 399", "complete"}},
             {400, {"open", "responseStatus 400", failure}},
             {401, {"open", "responseStatus 401", failure}},
             {404, {"open", "responseStatus 404", failure}},
             {500, {"open", "responseStatus 500", failure}},
             {503, {"open", "responseStatus 503", failure}},
         }) {
        test::Response answer = test::Response::text(c.status, c.status == 204 || c.status == 304 ? "" : "body");
        if (c.status == 301)
            answer.headers.push_back({"Location", server().url("/elsewhere")});
        server().answer("GET", "/status", answer);
        server().clearRequests();
        URLLoader loader;
        EventLog log(loader);
        loader.load(URLRequest(server().url("/status")));
        runUntil([&] { return log.ended(); });
        EXPECT_EQ(log.milestones(), c.milestones) << c.status;
        EXPECT_EQ(server().requestCount(), 1u) << "no redirect is followed";
        if (c.status >= 400) {
            EXPECT_EQ(loader.text(), "body") << "an error page stays readable";
        }
    }
}

TEST_F(URLLoaderTest, SlowAnswerReportsProgressAsBytesArrive)
{
    std::string body(4000, 'a');
    test::Response answer = test::Response::text(200, body);
    answer.delayMs = 50;
    answer.slowBytes = 1000;
    answer.slowIntervalMs = 30;
    server().answer("GET", "/slow", answer);
    URLLoader loader;
    loader.setDataFormat(URLLoaderDataFormat::BINARY);
    EventLog log(loader);

    loader.load(URLRequest(server().url("/slow")));
    runUntil([&] { return log.ended(); });

    EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "responseStatus 200", "complete"}));
    ASSERT_GE(log.progress.size(), 3u);
    double previous = 0;
    for (const auto& p : log.progress) {
        EXPECT_GT(p.bytesLoaded(), previous);
        EXPECT_EQ(p.bytesTotal(), 4000);
        previous = p.bytesLoaded();
    }
    EXPECT_EQ(previous, 4000);
    EXPECT_EQ(loader.bytes().size(), 4000u);
    EXPECT_TRUE(loader.text().empty());
}

TEST_F(URLLoaderTest, ChunkedAnswerHasNoTotalUntilComplete)
{
    test::Response answer = test::Response::text(200, std::string(300, 'c'));
    answer.chunked = true;
    answer.chunkSize = 100;
    answer.slowBytes = 110;
    answer.slowIntervalMs = 20;
    server().answer("GET", "/chunked", answer);
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest(server().url("/chunked")));
    runUntil([&] { return log.ended(); });

    EXPECT_EQ(log.entries.back(), "complete");
    ASSERT_FALSE(log.progress.empty());
    for (const auto& p : log.progress)
        EXPECT_EQ(p.bytesTotal(), 0);
    EXPECT_EQ(loader.text(), std::string(300, 'c'));
    EXPECT_EQ(loader.bytesTotal(), 300);
}

TEST_F(URLLoaderTest, LostConnectionsAreIOFailures)
{
    std::string failure = "ioFailure Error #3001: Network failure. URL: " + server().url("/lost");
    struct Case {
        const char* name;
        test::Response answer;
        test::LoopbackServer::ConnectionMode mode;
        std::vector<std::string> milestones;
    };
    test::Response dropped = test::Response::text(200, std::string(1000, 'd'));
    dropped.dropAfterBodyBytes = 100;
    test::Response unanswered = test::Response::text(200, "x");
    unanswered.closeWithoutAnswer = true;
    using Mode = test::LoopbackServer::ConnectionMode;
    for (const Case& c : std::vector<Case>{
             {"dropped mid-body", dropped, Mode::Accept, {"open", "responseStatus 200", failure}},
             {"closed without answer", unanswered, Mode::Accept, {"open", failure}},
             {"closed at once", unanswered, Mode::CloseAtOnce, {"open", failure}},
             {"refused", unanswered, Mode::Refuse, {"open", failure}},
         }) {
        server().setConnectionMode(c.mode);
        server().answer("GET", "/lost", c.answer);
        URLLoader loader;
        EventLog log(loader);
        loader.load(URLRequest(server().url("/lost")));
        EXPECT_TRUE(log.entries.empty()) << c.name;
        runUntil([&] { return log.ended(); });
        EXPECT_EQ(log.milestones(), c.milestones) << c.name;
        server().setConnectionMode(Mode::Accept);
    }
}

TEST_F(URLLoaderTest, CloseCancelsAndNothingFollows)
{
    test::Response stalled = test::Response::text(200, std::string(1000, 's'));
    stalled.stallAfterBodyBytes = 10;
    server().answer("GET", "/stall", stalled);
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest(server().url("/stall")));
    runUntil([&] { return !log.progress.empty(); });

    loader.close();
    EXPECT_FALSE(loader.loading());
    auto seen = log.entries;
    settle(200);
    EXPECT_EQ(log.entries, seen);
    EXPECT_THAT(seen, ElementsAre("open", "responseStatus 200", "progress 10/1000"));

    // Closed before anything arrived: not even "open".
    URLLoader early;
    EventLog earlyLog(early);
    early.load(URLRequest(server().url("/stall")));
    early.close();
    settle(200);
    EXPECT_TRUE(earlyLog.entries.empty());
}

TEST_F(URLLoaderTest, ListenersMayCloseReloadOrDestroyTheLoader)
{
    server().answer("GET", "/a", test::Response::text(200, std::string(5000, 'a')));
    server().answer("GET", "/b", test::Response::text(200, "b"));

    // Reloading from the status listener: the first load goes quiet, the second runs.
    URLLoader loader;
    EventLog log(loader);
    bool reloaded = false;
    log.onEvent = [&](platform::core::Event& e) {
        if (e.type() == EventTypes::RESPONSE_STATUS && !reloaded) {
            reloaded = true;
            loader.load(URLRequest(server().url("/b")));
        }
    };
    loader.load(URLRequest(server().url("/a")));
    runUntil([&] { return log.ended(); });
    EXPECT_THAT(log.entries, ElementsAre("open", "responseStatus 200", "open", "responseStatus 200", "progress 1/1", "complete"));
    EXPECT_EQ(loader.text(), "b");

    // Destroying the loader from its own progress listener.
    auto doomed = std::make_shared<URLLoader>();
    int seen = 0;
    doomed->addEventListener(EventTypes::PROGRESS, [&](platform::core::Event&) {
        ++seen;
        doomed.reset();
    });
    doomed->load(URLRequest(server().url("/a")));
    runUntil([&] { return !doomed; });
    settle(100);
    EXPECT_EQ(seen, 1);
}

TEST_F(URLLoaderTest, UploadProgressComesBeforeTheAnswer)
{
    test::Response answer = test::Response::text(200, "stored");
    answer.delayMs = 100;
    server().answer("POST", "/big", answer);
    std::string body(3 * 1024 * 1024, 'u');
    URLLoader loader;
    EventLog log(loader);
    loader.load(post("/big", body));
    runUntil([&] { return log.ended(); });

    auto status = std::find(log.entries.begin(), log.entries.end(), "responseStatus 200");
    ASSERT_NE(status, log.entries.end());
    std::vector<std::string> before(log.entries.begin() + 1, status);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), "progress " + std::to_string(body.size()) + "/" + std::to_string(body.size()));
    for (const auto& p : log.progress)
        if (p.bytesTotal() == static_cast<double>(body.size())) {
            EXPECT_LE(p.bytesLoaded(), p.bytesTotal());
        }
    EXPECT_EQ(log.entries.back(), "complete");
    EXPECT_EQ(loader.text(), "stored");
    EXPECT_EQ(server().request(0).body.size(), body.size());
}

TEST_F(URLLoaderTest, FireAndForgetPostRunsToItsEnd)
{
    test::Response answer = test::Response::text(200, "ignored");
    answer.delayMs = 100;
    server().answer("POST", "/track", answer);
    std::string body(200000, 'j');
    {
        auto loader = std::make_shared<URLLoader>();
        loader->load(post("/track", body));
    }
    runUntil([&] { return server().requestCount() == 1; });
    EXPECT_EQ(server().request(0).body, body);
    EXPECT_TRUE(server().request(0).complete);
    settle(200);  // the answer arrives for nobody
}

TEST_F(URLLoaderTest, AFailureNobodyHearsIsReportedAsUnhandled)
{
    test::UncaughtFailureRecorder recorder;
    server().answer("GET", "/missing", test::Response::notFound());
    URLLoader loader;
    bool complete = false;
    loader.addEventListener(EventTypes::RESPONSE_STATUS, [&](platform::core::Event&) { complete = true; });
    loader.load(URLRequest(server().url("/missing")));
    runUntil([&] { return !loader.loading(); });
    EXPECT_TRUE(complete);
    EXPECT_THAT(recorder.texts(), ElementsAre("Error #3002: Unhandled ioFailure: Error #3001: Network failure. URL: "
                                      + server().url("/missing")));
}

TEST_F(URLLoaderTest, LocalFilesLoadLikeNetworkAddresses)
{
    auto dir = std::filesystem::temp_directory_path() / ("net-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "page.txt", std::ios::binary) << "local text";

    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest("file://" + (dir / "page.txt").string()));
    runUntil([&] { return log.ended(); });
    EXPECT_EQ(log.entries.back(), "complete");
    EXPECT_EQ(loader.text(), "local text");

    URLLoader missing;
    EventLog missingLog(missing);
    missing.load(URLRequest("file://" + (dir / "absent.txt").string()));
    runUntil([&] { return missingLog.ended(); });
    EXPECT_TRUE(missingLog.entries.back().starts_with("ioFailure Error #3001: Network failure. URL: file://"));
    std::filesystem::remove_all(dir);
}

TEST_F(URLLoaderTest, AnIdleTimeOutCountsFromTheLastProgressAndEndsInAnIOFailure)
{
    // A request read whole and never answered: it fails once the time-out has passed in virtual time.
    test::Response silent = test::Response::text(200, "late");
    silent.delayMs = 3600000;
    server().answer("POST", "/silent", silent);
    URLLoader quiet;
    EventLog quietLog(quiet);
    quiet.setIdleTimeout(1000);
    quiet.load(post("/silent", "part"));
    runUntil([&] { return server().requestCount() == 1; });
    settle(20);
    clock.advance(999);
    EXPECT_FALSE(quietLog.ended());
    clock.advance(1);
    EXPECT_EQ(quietLog.milestones(),
        (std::vector<std::string>{"open", "ioFailure Error #3001: Network failure. URL: " + server().url("/silent")}));
    EXPECT_FALSE(quiet.loading());

    // An answer that keeps arriving never times out, although it takes longer than the time-out in all.
    test::Response slow = test::Response::text(200, std::string(300, 's'));
    slow.slowBytes = 100;
    slow.slowIntervalMs = 150;
    server().answer("GET", "/slow", slow);
    URLLoader loader;
    EventLog log(loader);
    loader.setIdleTimeout(1000);
    loader.load(URLRequest(server().url("/slow")));
    runUntil([&] { return log.progress.size() >= 1; });
    clock.advance(900);
    runUntil([&] { return log.progress.size() >= 2 || log.ended(); });
    clock.advance(900);
    runUntil([&] { return log.ended(); });
    EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "responseStatus 200", "complete"}));
    EXPECT_EQ(loader.text(), std::string(300, 's'));
    // Nothing is left armed once the load has ended.
    clock.advance(5000);
    EXPECT_EQ(log.milestones().size(), 3u);
}
