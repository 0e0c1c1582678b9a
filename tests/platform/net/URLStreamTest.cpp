#include "EventLog.h"
#include "support/server/LoopbackTest.h"

#include "platform/net/URLStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using nettest::EventLog;
using platform::core::EventTypes;
using platform::net::URLRequest;
using platform::net::URLStream;

namespace {
class URLStreamTest : public nettest::LoopbackTest {};

std::string pattern(std::size_t size)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>(i * 7 % 251);
    return body;
}
}  // namespace

TEST_F(URLStreamTest, EachProgressHandsOverWhatArrivedAndLetsItGo)
{
    std::string body = pattern(20000);
    test::Response answer = test::Response::text(200, body, "application/octet-stream");
    answer.slowBytes = 2000;
    answer.slowIntervalMs = 10;
    server().answer("GET", "/media.mp4", answer);
    URLStream stream;
    EventLog log(stream);
    std::string received;
    std::size_t largestHeld = 0;
    log.onEvent = [&](platform::core::Event& e) {
        if (e.type() != EventTypes::PROGRESS)
            return;
        largestHeld = std::max(largestHeld, stream.bytesAvailable());
        auto bytes = stream.readAvailable();
        received.append(bytes.begin(), bytes.end());
        EXPECT_EQ(stream.bytesAvailable(), 0u);
    };

    stream.load(URLRequest(server().url("/media.mp4")));
    EXPECT_TRUE(stream.connected());
    runUntil([&] { return log.ended(); });

    EXPECT_EQ(log.entries.back(), "complete");
    EXPECT_EQ(received, body);
    EXPECT_GE(log.progress.size(), 5u);
    EXPECT_LT(largestHeld, body.size()) << "the body is never held whole";
    EXPECT_EQ(log.progress.back().bytesLoaded(), 20000);
    EXPECT_EQ(log.progress.back().bytesTotal(), 20000);
    EXPECT_FALSE(stream.connected());
}

TEST_F(URLStreamTest, PartialReadsKeepTheRestAndCloseCancels)
{
    test::Response answer = test::Response::text(200, std::string(100, 'x') + std::string(900, 'y'));
    answer.stallAfterBodyBytes = 100;
    server().answer("GET", "/stall", answer);
    URLStream stream;
    EventLog log(stream);
    stream.load(URLRequest(server().url("/stall")));
    runUntil([&] { return stream.bytesAvailable() == 100; });

    auto first = stream.readBytes(30);
    EXPECT_EQ(std::string(first.begin(), first.end()), std::string(30, 'x'));
    EXPECT_EQ(stream.bytesAvailable(), 70u);
    EXPECT_EQ(stream.readBytes(1000).size(), 70u);

    stream.close();
    auto seen = log.entries;
    clock.runUntil([] { return false; }, 100);
    EXPECT_EQ(log.entries, seen);
    EXPECT_FALSE(stream.connected());
}

TEST_F(URLStreamTest, ACutDownloadEndsInIOFailureAfterItsBytes)
{
    test::Response answer = test::Response::text(200, pattern(5000));
    answer.dropAfterBodyBytes = 1200;
    server().answer("GET", "/cut", answer);
    URLStream stream;
    EventLog log(stream);
    std::size_t read = 0;
    log.onEvent = [&](platform::core::Event& e) {
        if (e.type() == EventTypes::PROGRESS)
            read += stream.readAvailable().size();
    };
    stream.load(URLRequest(server().url("/cut")));
    runUntil([&] { return log.ended(); });
    EXPECT_EQ(read, 1200u);
    EXPECT_TRUE(log.entries.back().starts_with("ioFailure Error #3001"));
}
