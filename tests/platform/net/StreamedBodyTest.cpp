#include "support/server/LoopbackTest.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/files/TempFolder.h"
#include "platform/net/RequestBody.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using platform::core::EventTypes;

namespace {

class StreamedBody : public nettest::LoopbackTest {
protected:
    std::string file(std::size_t size)
    {
        std::string path = folder / "data.bin";
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + 7) % 251);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
        content = bytes;
        return path;
    }
    // POSTs "<" + the range + ">" and waits for its end.
    std::string post(const std::string& path, std::uint64_t offset, std::uint64_t length)
    {
        auto body = std::make_shared<platform::net::RequestBody>();
        body->appendText("<");
        body->appendFileRange(path, offset, length);
        body->appendText(">");
        return send(body, "/up?x=1");
    }
    // POSTs a body to `target` with an "x-file-name" header and waits for its end.
    std::string send(std::shared_ptr<platform::net::RequestBody> body, const std::string& target)
    {
        platform::net::URLRequest request(server().url(target));
        request.setMethod(platform::net::URLRequestMethod::POST);
        request.addRequestHeader("x-file-name", "data.bin");
        request.setStreamedData(body);
        std::string outcome;
        loader = std::make_shared<platform::net::URLLoader>();
        loader->addEventListener(EventTypes::PROGRESS, [this](platform::core::Event& e) {
            lastSent = std::max(lastSent, static_cast<platform::core::ProgressEvent&>(e).bytesLoaded());
        });
        for (const auto& type : {EventTypes::COMPLETE, EventTypes::IO_FAILURE})
            loader->addEventListener(type, [&outcome](platform::core::Event& e) { outcome = e.type(); });
        loader->load(request);
        runUntil([&] { return !outcome.empty(); }, 20000);
        return outcome;
    }

    filetest::TempFolder folder;
    std::shared_ptr<platform::net::URLLoader> loader;
    std::string content;
    double lastSent = 0;
};

TEST_F(StreamedBody, AFileRangeArrivesByteForByteWithItsHeadersAndProgress)
{
    std::string path = file(3 * 1048576 + 17);
    server().answer("POST", "/up", test::Response::text(200, "stored"));

    EXPECT_EQ(post(path, 1048576, 2 * 1048576 + 5), EventTypes::COMPLETE);

    ASSERT_EQ(server().requestCount(), 1u);
    test::Request received = server().request(0);
    EXPECT_EQ(received.target, "/up?x=1");
    EXPECT_EQ(received.header("x-file-name").value_or(""), "data.bin");
    EXPECT_EQ(received.body, "<" + content.substr(1048576, 2 * 1048576 + 5) + ">");
    EXPECT_EQ(lastSent, 2.0 * 1048576 + 7);
    EXPECT_EQ(loader->text(), "stored");
}

// More than the system takes at once: the body goes out in several rounds as the socket drains, whole
// and in order, and its progress only grows, to the whole body, before the answer.
TEST_F(StreamedBody, ABodyLargerThanTheQueueGoesOutWholeWithGrowingProgress)
{
    const std::size_t size = 40 * 1048576 + 3;
    std::string path = file(size);
    server().answer("POST", "/up", test::Response::text(200, "stored"));
    std::vector<double> sent;
    bool answered = false;
    auto body = std::make_shared<platform::net::RequestBody>();
    body->appendText("<");
    body->appendFileRange(path, 1, size - 2);
    body->appendText(">");
    platform::net::URLRequest request(server().url("/up"));
    request.setMethod(platform::net::URLRequestMethod::POST);
    request.setStreamedData(body);
    loader = std::make_shared<platform::net::URLLoader>();
    loader->addEventListener(EventTypes::RESPONSE_STATUS, [&](platform::core::Event&) { answered = true; });
    loader->addEventListener(EventTypes::PROGRESS, [&](platform::core::Event& e) {
        if (!answered)
            sent.push_back(static_cast<platform::core::ProgressEvent&>(e).bytesLoaded());
    });
    std::string outcome;
    for (const auto& type : {EventTypes::COMPLETE, EventTypes::IO_FAILURE})
        loader->addEventListener(type, [&outcome](platform::core::Event& e) { outcome = e.type(); });
    loader->load(request);
    runUntil([&] { return !outcome.empty(); }, 20000);

    EXPECT_EQ(outcome, EventTypes::COMPLETE);
    ASSERT_EQ(server().requestCount(), 1u);
    EXPECT_TRUE(server().request(0).body == "<" + content.substr(1, size - 2) + ">");
    ASSERT_GT(sent.size(), 1u);
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end()), sent.end());
    EXPECT_EQ(sent.back(), static_cast<double>(size));
}

// Pieces of every kind in turn, an empty range and two ranges of one file among them, arrive whole and in order.
TEST_F(StreamedBody, PiecesOfEveryKindArriveInOrder)
{
    std::string path = file(4096);
    server().answer("POST", "/up", test::Response::text(200, "stored"));
    auto body = std::make_shared<platform::net::RequestBody>();
    body->appendText("<");
    body->appendFileRange(path, 0, 0);
    body->appendFileRange(path, 10, 100);
    body->appendText("");
    body->appendText("|");
    body->appendFileRange(path, 5, 3);
    body->appendText(">");

    EXPECT_EQ(send(body, "/up"), EventTypes::COMPLETE);
    ASSERT_EQ(server().requestCount(), 1u);
    EXPECT_EQ(server().request(0).body, "<" + content.substr(10, 100) + "|" + content.substr(5, 3) + ">");
}

TEST_F(StreamedBody, ACutConnectionAndAnUnreadableFileAreInputOutputFailures)
{
    // More than the system takes at once: the connection fails while the body still goes out.
    std::string path = file(16 * 1048576);
    test::Response cut;
    cut.cutRequestAfter = 5000;
    server().answer("POST", "/up", cut);
    EXPECT_EQ(post(path, 0, 16 * 1048576), EventTypes::IO_FAILURE);

    server().answer("POST", "/up", test::Response::text(200, "stored"));
    EXPECT_EQ(post(folder / "missing.bin", 0, 100), EventTypes::IO_FAILURE);
    // A file that ends before its range does.
    EXPECT_EQ(post(path, 16 * 1048576 - 10, 20), EventTypes::IO_FAILURE);
    EXPECT_EQ(server().requestCount(), 1u);  // only the cut one: neither of the others came whole
}

TEST_F(StreamedBody, OneConnectionCarriesTheRequestsToAnOriginWhileTheServerKeepsIt)
{
    std::string path = file(1048576);
    server().answer("POST", "/up", test::Response::text(200, "stored"));
    test::Response chunked = test::Response::text(200, "{\"message\":\"Upload paused\"}");
    chunked.chunked = true;
    chunked.chunkSize = 7;
    server().answer("GET", "/status", chunked);
    auto get = [&] {
        platform::net::URLLoader status;
        std::string outcome;
        for (const auto& type : {EventTypes::COMPLETE, EventTypes::IO_FAILURE})
            status.addEventListener(type, [&outcome](platform::core::Event& e) { outcome = e.type(); });
        status.load(platform::net::URLRequest(server().url("/status?ticket=T1")));
        runUntil([&] { return !outcome.empty(); });
        EXPECT_EQ(status.text(), "{\"message\":\"Upload paused\"}");
        return outcome;
    };

    // Two parts and a status query between them, on the first connection.
    EXPECT_EQ(post(path, 0, 1000), EventTypes::COMPLETE);
    EXPECT_EQ(get(), EventTypes::COMPLETE);
    EXPECT_EQ(post(path, 1000, 2000), EventTypes::COMPLETE);
    // The server closes the idle connection: the next part goes on a new one, whole.
    server().setConnectionMode(test::LoopbackServer::ConnectionMode::CloseAtOnce);
    server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
    EXPECT_EQ(post(path, 3000, 3000), EventTypes::COMPLETE);
    // An answer with "Connection: close" ends that connection too.
    test::Response closing = test::Response::text(200, "stored");
    closing.closeConnection = true;
    server().answer("POST", "/up", closing);
    EXPECT_EQ(post(path, 6000, 10), EventTypes::COMPLETE);
    server().answer("POST", "/up", test::Response::text(200, "stored"));
    EXPECT_EQ(post(path, 6010, 10), EventTypes::COMPLETE);

    auto requests = server().requests();
    ASSERT_EQ(requests.size(), 6u);
    std::vector<std::size_t> connections;
    for (const auto& request : requests)
        connections.push_back(request.connection);
    EXPECT_EQ(connections[0], connections[1]);
    EXPECT_EQ(connections[1], connections[2]);
    EXPECT_NE(connections[3], connections[2]);
    EXPECT_EQ(connections[4], connections[3]);
    EXPECT_NE(connections[5], connections[4]);
    EXPECT_EQ(requests[2].body, "<" + content.substr(1000, 2000) + ">");
    EXPECT_EQ(requests[3].body, "<" + content.substr(3000, 3000) + ">");
    EXPECT_EQ(requests[1].header("Connection"), std::nullopt);
}

}  // namespace
