#include "BlockingClient.h"

#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

namespace {

using test::BlockingClient;
using test::LoopbackServer;
using test::Response;
using Clock = std::chrono::steady_clock;

std::string get(const std::string& target, const std::string& extraHeaders = "")
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(LoopbackServer, AnswersAsScriptedWithHeadersInOrder)
{
    LoopbackServer server;
    Response response;
    response.status = 201;
    response.reason = "Made It";
    response.headers = {{"X-Second", "2"}, {"x-first", "1"}, {"Content-Type", "text/plain"}};
    response.body = "hello";
    server.answer("GET", "/a", response);

    BlockingClient client(server.port());
    ASSERT_TRUE(client.send(get("/a")));
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 201);
    EXPECT_EQ(reply->reason, "Made It");
    ASSERT_EQ(reply->headers.size(), 4u);
    EXPECT_EQ(reply->headers[0], (std::pair<std::string, std::string>{"X-Second", "2"}));
    EXPECT_EQ(reply->headers[1], (std::pair<std::string, std::string>{"x-first", "1"}));
    EXPECT_EQ(reply->headers[3], (std::pair<std::string, std::string>{"Content-Length", "5"}));
    EXPECT_EQ(reply->body, "hello");
    EXPECT_EQ(server.url("/a?b=1"), "http://127.0.0.1:" + std::to_string(server.port()) + "/a?b=1");
}

TEST(LoopbackServer, MatchesRoutesByMethodExactPathAndLongestPrefix)
{
    LoopbackServer server;
    server.answer("GET", "/files/x", Response::text(200, "exact"));
    server.answerPrefix("GET", "/files/", Response::text(200, "files"));
    server.answerPrefix("GET", "/files/deep/", Response::text(200, "deep"));
    server.answerPrefix(LoopbackServer::ANY_METHOD, "/", Response::text(200, "any"));
    server.answer("PUT", "/files/x", Response::text(200, "put"));

    struct Case {
        std::string method, target, body;
        int status;
    };
    const Case cases[] = {
        {"GET", "/files/x", "exact", 200},      {"GET", "/files/x?q=1", "exact", 200},
        {"GET", "/files/y", "files", 200},      {"GET", "/files/deep/z", "deep", 200},
        {"PUT", "/files/x", "put", 200},        {"DELETE", "/files/x", "any", 200},
        {"PATCH", "/other", "any", 200},
    };
    BlockingClient client(server.port());
    for (const Case& c : cases) {
        ASSERT_TRUE(client.send(c.method + " " + c.target + " HTTP/1.1\r\nHost: h\r\n\r\n"));
        auto reply = client.readReply();
        ASSERT_TRUE(reply) << c.method << " " << c.target;
        EXPECT_EQ(reply->status, c.status) << c.method << " " << c.target;
        EXPECT_EQ(reply->body, c.body) << c.method << " " << c.target;
    }

    server.removePrefixRoute(LoopbackServer::ANY_METHOD, "/");
    ASSERT_TRUE(client.send(get("/unscripted")));
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}

TEST(LoopbackServer, HeadUsesTheGetRouteWithoutBody)
{
    LoopbackServer server;
    server.answer("GET", "/page", Response::text(200, "0123456789"));
    BlockingClient client(server.port());
    ASSERT_TRUE(client.send("HEAD /page HTTP/1.1\r\nHost: h\r\n\r\n"));
    auto reply = client.readReply(2000, true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->header("Content-Length"), "10");
    // No body follows: the next answer starts right away on the same connection.
    ASSERT_TRUE(client.send(get("/page")));
    reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "0123456789");
}

TEST(LoopbackServer, QueueGivesAnswersInTurnAndRepeatsTheLast)
{
    LoopbackServer server;
    server.answer("GET", "/q", {Response::text(500, "first"), Response::text(200, "second")});
    server.enqueue("GET", "/q", Response::text(200, "third"));
    server.enqueue("GET", "/new", Response::text(200, "only"));

    BlockingClient client(server.port());
    std::vector<std::string> bodies;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(client.send(get("/q")));
        auto reply = client.readReply();
        ASSERT_TRUE(reply);
        bodies.push_back(std::to_string(reply->status) + " " + reply->body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"500 first", "200 second", "200 third", "200 third", "200 third"}));
    ASSERT_TRUE(client.send(get("/new")));
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "only");
}

TEST(LoopbackServer, RecordsEveryRequestAsReceived)
{
    LoopbackServer server;
    server.answer("POST", "/submit", Response::text(200, "ok"));
    BlockingClient client(server.port());
    std::string head = "POST /submit?name=a%20b&flag&x=1+2&x=3 HTTP/1.1\r\nHost: h\r\n"
                       "X-Zeta: last\r\ncontent-type: application/octet-stream\r\nContent-Length: 5\r\n\r\n";
    ASSERT_TRUE(client.send(head + std::string("a\0b\r\n", 5)));
    ASSERT_TRUE(client.readReply());
    ASSERT_TRUE(client.send("POST /submit HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
                            "3;ext=1\r\nabc\r\n1\r\nd\r\n0\r\nX-Trailer: t\r\n\r\n"));
    ASSERT_TRUE(client.readReply());
    ASSERT_TRUE(client.send(get("/missing")));
    ASSERT_TRUE(client.readReply());

    ASSERT_TRUE(server.waitForRequests(3, 2000));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);

    const auto& first = requests[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/submit");
    EXPECT_EQ(first.query, "name=a%20b&flag&x=1+2&x=3");
    EXPECT_EQ(first.queryItems, (std::vector<std::pair<std::string, std::string>>{
                                    {"name", "a b"}, {"flag", ""}, {"x", "1 2"}, {"x", "3"}}));
    EXPECT_EQ(first.queryValue("x"), "1 2");
    EXPECT_EQ(first.headers, (test::Headers{{"Host", "h"},
                                            {"X-Zeta", "last"},
                                            {"content-type", "application/octet-stream"},
                                            {"Content-Length", "5"}}));
    EXPECT_EQ(first.header("CONTENT-TYPE"), "application/octet-stream");
    EXPECT_EQ(first.body, std::string("a\0b\r\n", 5));
    EXPECT_TRUE(first.complete);

    EXPECT_EQ(requests[1].body, "abcd");
    EXPECT_EQ(requests[2].path, "/missing");
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].index, i);
        EXPECT_EQ(requests[i].connection, 1u);
    }
    EXPECT_EQ(server.request(2).target, "/missing");
    EXPECT_THROW(server.request(3), std::out_of_range);
    EXPECT_FALSE(server.waitForRequests(4, 50));
}

TEST(LoopbackServer, HandlerAnswersFromTheRequest)
{
    LoopbackServer server;
    server.handle("POST", "/echo", [](const test::Request& request) {
        return Response::text(200, request.method + ":" + request.body + ":" + std::to_string(request.index));
    });
    server.handlePrefix("GET", "/boom", [](const test::Request&) -> Response { throw std::runtime_error("bad"); });

    BlockingClient client(server.port());
    ASSERT_TRUE(client.send("POST /echo HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nxyz"));
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "POST:xyz:0");
    ASSERT_TRUE(client.send(get("/boom/1")));
    reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
    EXPECT_NE(reply->body.find("bad"), std::string::npos);
}

// Bodies of any size in turn on one connection, dropped from the record by their handler or kept in it:
// each arrives byte for byte, and a kept one stays as it came while later ones arrive.
TEST(LoopbackServer, ReceivesBodiesOfAnySizeInTurnOnOneConnection)
{
    LoopbackServer server;
    std::vector<std::string> dropped;  // written on the server thread before each answer
    server.handle("POST", "/drop", [&](const test::Request& request) {
        dropped.push_back(request.body);
        server.clearRequests();
        return Response::text(200, "dropped");
    });
    server.handle("POST", "/keep", [](const test::Request&) { return Response::text(200, "kept"); });
    auto bytes = [](std::size_t size, char seed) {
        std::string text(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            text[i] = static_cast<char>(seed + i % 97);
        return text;
    };
    auto post = [](const std::string& path, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: h\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string big = bytes(3 * 1048576 + 5, 'a');
    const std::string small = bytes(10, 'b');
    const std::string kept = bytes(2 * 1048576, 'c');
    const std::string last = bytes(1000, 'd');

    BlockingClient client(server.port());
    for (const std::string& request : {post("/drop", big), post("/drop", small),
             std::string("POST /drop HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3\r\nabc\r\n0\r\n\r\n"),
             post("/drop", ""), post("/keep", kept), post("/keep", last)}) {
        ASSERT_TRUE(client.send(request));
        auto reply = client.readReply(5000);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
    }

    ASSERT_EQ(dropped.size(), 4u);
    EXPECT_TRUE(dropped[0] == big);
    EXPECT_EQ(dropped[1], small);
    EXPECT_EQ(dropped[2], "helloabc");
    EXPECT_EQ(dropped[3], "");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].body == kept);
    EXPECT_EQ(requests[1].body, last);
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST(LoopbackServer, KeepsConnectionsAliveAndAnswersPipelinedRequestsInOrder)
{
    LoopbackServer server;
    server.handlePrefix("GET", "/", [](const test::Request& request) { return Response::text(200, request.path); });

    BlockingClient client(server.port());
    ASSERT_TRUE(client.send(get("/one")));
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "/one");
    ASSERT_TRUE(client.send(get("/two") + get("/three")));
    reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "/two");
    reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "/three");
    EXPECT_EQ(server.connectionCount(), 1u);

    BlockingClient second(server.port());
    ASSERT_TRUE(second.send(get("/four", "Connection: close\r\n")));
    reply = second.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->header("Connection"), "close");
    EXPECT_TRUE(second.peerClosed(1000));

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].connection, requests[0].connection);
    EXPECT_NE(requests[3].connection, requests[0].connection);
    EXPECT_EQ(server.connectionCount(), 2u);
}

TEST(LoopbackServer, SendsChunkedBodies)
{
    LoopbackServer server;
    Response response = Response::text(200, "abcdefgh");
    response.chunked = true;
    response.chunkSize = 3;
    server.answer("GET", "/c", response);
    Response empty;
    empty.chunked = true;
    server.answer("GET", "/empty", empty);

    BlockingClient client(server.port());
    ASSERT_TRUE(client.send(get("/c", "Connection: close\r\n")));
    bool closed = false;
    std::string wire = client.readUntilClosed(2000, &closed);
    EXPECT_TRUE(closed);
    std::size_t bodyAt = wire.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos);
    EXPECT_NE(wire.find("Transfer-Encoding: chunked\r\n"), std::string::npos);
    EXPECT_EQ(wire.find("Content-Length"), std::string::npos);
    EXPECT_EQ(wire.substr(bodyAt + 4), "3\r\nabc\r\n3\r\ndef\r\n2\r\ngh\r\n0\r\n\r\n");

    BlockingClient other(server.port());
    ASSERT_TRUE(other.send(get("/empty")));
    auto reply = other.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "");
}

TEST(LoopbackServer, DelaysAndPacesTheAnswer)
{
    LoopbackServer server;
    Response delayed = Response::text(200, "late");
    delayed.delayMs = 120;
    server.answer("GET", "/delayed", delayed);
    Response slow = Response::text(200, std::string(30, 'x'));
    slow.slowBytes = 10;
    slow.slowIntervalMs = 60;
    server.answer("GET", "/slow", slow);

    BlockingClient client(server.port());
    auto start = Clock::now();
    ASSERT_TRUE(client.send(get("/delayed")));
    EXPECT_TRUE(client.readSome(60).empty());  // nothing yet
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "late");
    EXPECT_GE(msSince(start), 120);

    start = Clock::now();
    ASSERT_TRUE(client.send(get("/slow")));
    std::string first = client.readSome(1000);
    std::size_t bodyAt = first.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos);
    EXPECT_LE(first.size() - (bodyAt + 4), 10u);  // the head and at most the first step
    std::string rest;
    while (first.size() + rest.size() < bodyAt + 4 + 30) {
        std::string more = client.readSome(1000);
        if (more.empty())
            break;
        rest += more;
    }
    EXPECT_EQ(first.substr(bodyAt + 4) + rest, std::string(30, 'x'));
    EXPECT_GE(msSince(start), 120);  // three steps: now, +60, +120
}

TEST(LoopbackServer, InjectsAnswerFaults)
{
    struct Case {
        const char* name;
        Response response;
        std::string expectedBody;  // what the client gets after the head
        bool headExpected;
        bool closes;
    };
    Response drop = Response::text(200, "0123456789");
    drop.dropAfterBodyBytes = 4;
    Response stall = Response::text(200, "0123456789");
    stall.stallAfterBodyBytes = 6;
    Response silent = Response::text(200, "never");
    silent.closeWithoutAnswer = true;
    Response dropChunked = Response::text(200, "abcdef");
    dropChunked.chunked = true;
    dropChunked.dropAfterBodyBytes = 5;
    const Case cases[] = {
        {"drop", drop, "0123", true, true},
        {"stall", stall, "012345", true, false},
        {"closeWithoutAnswer", silent, "", false, true},
        {"dropChunked", dropChunked, "6\r\nab", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.answer("GET", "/f", c.response);
        BlockingClient client(server.port());
        ASSERT_TRUE(client.send(get("/f")));
        bool closed = false;
        std::string wire = client.readUntilClosed(c.closes ? 2000 : 200, &closed);
        EXPECT_EQ(closed, c.closes);
        std::size_t bodyAt = wire.find("\r\n\r\n");
        if (c.headExpected) {
            ASSERT_NE(bodyAt, std::string::npos);
            EXPECT_EQ(wire.substr(bodyAt + 4), c.expectedBody);
        } else {
            EXPECT_EQ(wire, "");
        }
        EXPECT_EQ(server.requestCount(), 1u);
    }
}

TEST(LoopbackServer, CutsTheConnectionWhileTheRequestArrives)
{
    LoopbackServer server;
    std::string head = "POST /upload HTTP/1.1\r\nHost: h\r\nContent-Length: 100000\r\n\r\n";
    Response cut;
    cut.cutRequestAfter = head.size() + 1000;
    server.answer("POST", "/upload", cut);

    BlockingClient client(server.port());
    client.send(head + std::string(100000, 'u'));  // may fail once the server resets
    EXPECT_TRUE(client.peerClosed(2000));
    ASSERT_TRUE(server.waitForRequests(1, 2000));
    test::Request request = server.request(0);
    EXPECT_FALSE(request.complete);
    EXPECT_EQ(request.path, "/upload");
    EXPECT_EQ(request.body, std::string(1000, 'u'));

    // A cut inside the head closes as soon as the head is in.
    Response early;
    early.cutRequestAfter = 5;
    server.answer("GET", "/early", early);
    BlockingClient earlyClient(server.port());
    ASSERT_TRUE(earlyClient.send(get("/early")));
    EXPECT_TRUE(earlyClient.peerClosed(2000));
    EXPECT_TRUE(earlyClient.buffered().empty());
    ASSERT_TRUE(server.waitForRequests(2, 2000));
    EXPECT_FALSE(server.request(1).complete);
}

TEST(LoopbackServer, RefusesOrClosesConnectionsOnDemand)
{
    LoopbackServer server;
    server.answer("GET", "/", Response::text(200, "up"));
    BlockingClient idle(server.port());
    ASSERT_TRUE(idle.send(get("/")));
    ASSERT_TRUE(idle.readReply());

    server.setConnectionMode(LoopbackServer::ConnectionMode::Refuse);
    EXPECT_TRUE(idle.peerClosed(1000));  // open connections are closed too
    BlockingClient refused(server.port());
    EXPECT_FALSE(refused.connected());
    EXPECT_EQ(refused.connectError(), ECONNREFUSED);

    server.setConnectionMode(LoopbackServer::ConnectionMode::CloseAtOnce);
    BlockingClient closedAtOnce(server.port());
    ASSERT_TRUE(closedAtOnce.connected());
    closedAtOnce.send(get("/"));
    bool closed = false;
    EXPECT_EQ(closedAtOnce.readUntilClosed(2000, &closed), "");
    EXPECT_TRUE(closed);

    server.setConnectionMode(LoopbackServer::ConnectionMode::Accept);
    BlockingClient back(server.port());
    ASSERT_TRUE(back.connected());
    ASSERT_TRUE(back.send(get("/")));
    auto reply = back.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "up");
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST(LoopbackServer, RejectsMalformedRequests)
{
    const char* inputs[] = {
        "NONSENSE\r\n\r\n",
        "GET /x HTTP/1.1\r\nNo colon here\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Length: -4\r\n\r\n",
        "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
    };
    LoopbackServer server;
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        BlockingClient client(server.port());
        ASSERT_TRUE(client.send(input));
        auto reply = client.readReply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
        EXPECT_TRUE(client.peerClosed(1000));
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(LoopbackServer, ConfirmsExpectContinueBeforeTheBody)
{
    LoopbackServer server;
    server.answer("PUT", "/big", Response::text(200, "stored"));
    BlockingClient client(server.port());
    ASSERT_TRUE(client.send("PUT /big HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n"));
    EXPECT_EQ(client.readSome(1000), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(client.send("data"));
    auto reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "stored");
    EXPECT_EQ(server.request(0).body, "data");
}

}  // namespace
