#include "platform/core/Error.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::Error;
using platform::net::URLRequest;
using platform::net::URLRequestMethod;
using platform::net::URLVariables;

namespace {
using Headers = std::vector<std::pair<std::string, std::string>>;

URLVariables signIn()
{
    URLVariables vars;
    vars.set("user", "anna maria");
    vars.set("pass", "a&b=c/ü");
    return vars;
}
}  // namespace

TEST(URLVariables, KeepsOrderEncodesAndDecodes)
{
    URLVariables vars = signIn();
    vars.set("user", "bob");  // replaces in place
    vars.add("tag", "x");
    vars.add("tag", "y");
    EXPECT_EQ(vars.toString(), "user=bob&pass=a%26b%3Dc%2F%C3%BC&tag=x&tag=y");

    URLVariables decoded("a=1&b=x%20y+z&flag&a=2");
    EXPECT_EQ(decoded.pairs(), (URLVariables::Pairs{{"a", "1"}, {"b", "x y z"}, {"flag", ""}, {"a", "2"}}));
    decoded.set("a", "3");  // the repeated name collapses to one pair
    EXPECT_EQ(decoded.toString(), "a=3&b=x%20y%20z&flag=");
    decoded.remove("flag");
    EXPECT_FALSE(decoded.has("flag"));
    EXPECT_EQ(decoded.get("b"), "x y z");
}

TEST(URLRequest, VariablesOfAGetGoIntoTheQuery)
{
    struct Case {
        std::string url;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"http://h/signin", "http://h/signin?user=anna%20maria&pass=a%26b%3Dc%2F%C3%BC"},
             {"http://h/signin?v=2", "http://h/signin?v=2&user=anna%20maria&pass=a%26b%3Dc%2F%C3%BC"},
             {"http://h/signin#top", "http://h/signin?user=anna%20maria&pass=a%26b%3Dc%2F%C3%BC#top"},
         }) {
        URLRequest request(c.url);
        request.setVariables(signIn());
        auto wire = request.toWire();
        EXPECT_EQ(wire.url, c.expected);
        EXPECT_TRUE(wire.body.empty());
        EXPECT_TRUE(wire.headers.empty());
    }
}

TEST(URLRequest, PostBodiesAndTheirContentTypes)
{
    auto post = [](auto fill) {
        URLRequest request("https://h/editProfile");
        request.setMethod(URLRequestMethod::POST);
        request.addRequestHeader("x-file-name", "a.txt");
        fill(request);
        return request.toWire();
    };

    auto form = post([](URLRequest& r) { r.setVariables(signIn()); });
    EXPECT_EQ(std::string(form.body.begin(), form.body.end()), "user=anna%20maria&pass=a%26b%3Dc%2F%C3%BC");
    EXPECT_EQ(form.headers, (Headers{{"x-file-name", "a.txt"}, {"Content-Type", URLRequest::FORM_CONTENT_TYPE}}));

    auto text = post([](URLRequest& r) { r.setTextData("{\"ü\":1}"); });
    EXPECT_EQ(std::string(text.body.begin(), text.body.end()), "{\"ü\":1}");
    EXPECT_EQ(text.headers.back().second, "text/plain;charset=UTF-8");

    auto bytes = post([](URLRequest& r) { r.setBinaryData({0, 255, 13, 10}); });
    EXPECT_EQ(bytes.body, (platform::codecs::Bytes{0, 255, 13, 10}));
    EXPECT_EQ(bytes.headers.back().second, "application/octet-stream");

    auto typed = post([](URLRequest& r) {
        r.setTextData("{}");
        r.setContentType("application/json");
    });
    EXPECT_EQ(typed.headers.back(), (std::pair<std::string, std::string>{"Content-Type", "application/json"}));

    // A content type among the headers is the only one sent, where the caller put it.
    auto multipart = post([](URLRequest& r) {
        r.addRequestHeader("Content-type", "multipart/form-data; boundary=abc");
        r.addRequestHeader("Accept", "*");
        r.setBinaryData({1, 2, 3});
    });
    EXPECT_EQ(multipart.headers, (Headers{{"x-file-name", "a.txt"}, {"Content-type", "multipart/form-data; boundary=abc"},
                                     {"Accept", "*"}}));

    auto empty = post([](URLRequest&) {});
    EXPECT_TRUE(empty.body.empty());
    EXPECT_EQ(empty.headers, (Headers{{"x-file-name", "a.txt"}}));
}

TEST(URLRequest, MisuseThrowsAtOnce)
{
    auto wireOf = [](std::string url, auto fill) {
        URLRequest request(std::move(url));
        fill(request);
        return request.toWire();
    };
    auto none = [](URLRequest&) {};
    for (const char* url : {"", "not a url", "/relative/path", "http://", "ftp://h/file", "javascript:alert(1)", "data:,x"})
        EXPECT_THROW(wireOf(url, none), Error) << url;
    EXPECT_NO_THROW(wireOf("file:///tmp/x.txt", none));
    EXPECT_NO_THROW(wireOf("HTTPS://Example.com/a?b=c", none));

    EXPECT_THROW(URLRequest("http://h/").setMethod("PUT"), Error);
    EXPECT_THROW(wireOf("http://h/", [](URLRequest& r) { r.setTextData("body"); }), Error);
    EXPECT_THROW(wireOf("file:///tmp/x", [](URLRequest& r) { r.setMethod(URLRequestMethod::POST); }), Error);

    // Headers that would split the request or change its framing.
    for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{{"X-A", "1\r\nX-Injected: 2"},
             {"X-A", "1\n"}, {"Bad Name", "1"}, {"", "1"}, {"X:Y", "1"}, {"Content-Length", "3"},
             {"transfer-encoding", "chunked"}}) {
        EXPECT_THROW(wireOf("http://h/", [&](URLRequest& r) { r.addRequestHeader(name, value); }), Error) << name;
    }
    EXPECT_THROW(wireOf("http://h/", [](URLRequest& r) {
        r.setMethod(URLRequestMethod::POST);
        r.setTextData("x");
        r.setContentType("text/plain\r\nX-Injected: 1");
    }),
        Error);
}
