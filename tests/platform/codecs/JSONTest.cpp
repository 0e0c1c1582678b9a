#include "platform/codecs/JSON.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using platform::codecs::JSON;
using platform::core::Variant;

namespace {

Variant parsed(const std::string& text)
{
    auto result = JSON::parse(text);
    EXPECT_TRUE(result.ok()) << text << ": " << result.error();
    return result.ok() ? result.value() : Variant();
}

}  // namespace

TEST(JSON, ParseKeepsMemberOrderAndReadsNumbersAsDoubles)
{
    const Variant value = parsed(R"( {"z": 1, "a": [true, null, -2.5e3, "x"], "m": {"k": 18446744073709551615}, "z": 3} )");
    ASSERT_TRUE(value.isObject());
    EXPECT_EQ(value.keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_TRUE(value.get("z").kind() == Variant::Kind::NUMBER);
    EXPECT_EQ(value.get("z").asNumber(), 3);  // a repeated name keeps its first place and its last value

    const Variant items = value.get("a");
    ASSERT_TRUE(items.isArray());
    ASSERT_EQ(items.length(), 4u);
    EXPECT_TRUE(items.at(0).isBoolean() && items.at(0).asBoolean());
    EXPECT_TRUE(items.at(1).isNull());
    EXPECT_TRUE(items.at(2).kind() == Variant::Kind::NUMBER);
    EXPECT_EQ(items.at(2).asNumber(), -2500);
    EXPECT_EQ(items.at(3).asString(), "x");
    EXPECT_EQ(value.getPath("m.k").asNumber(), 18446744073709551615.0);
}

TEST(JSON, ParsesTopLevelScalarsAndEscapes)
{
    EXPECT_TRUE(parsed("null").isNull());
    EXPECT_EQ(parsed(" 42 ").asNumber(), 42);
    EXPECT_TRUE(parsed("42").kind() == Variant::Kind::NUMBER);
    EXPECT_EQ(parsed("false").asBoolean(), false);
    EXPECT_EQ(parsed(R"("a\"\\\/\n\u00e9\u20AC\ud83d\ude00")").asString(),
              "a\"\\/\n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(parsed("\"\xC3\xA9\"").asString(), "\xC3\xA9");
}

TEST(JSON, ParseErrorsReachTheCaller)
{
    for (const char* bad : {"", "word", "{", "[1,]", "{\"a\" 1}", "{'a': 1}", "1 2", "\"open", "[1] x", "NaN",
                            "\"\\ud800\"", "\"\xFF\""}) {
        const auto result = JSON::parse(bad);
        EXPECT_FALSE(result.ok()) << bad;
        EXPECT_FALSE(result.error().empty()) << bad;
    }
    const std::string deep(JSON::MAX_DEPTH + 1, '[');
    EXPECT_FALSE(JSON::parse(deep + std::string(JSON::MAX_DEPTH + 1, ']')).ok());
    EXPECT_TRUE(JSON::parse(std::string(JSON::MAX_DEPTH, '[') + std::string(JSON::MAX_DEPTH, ']')).ok());
}

TEST(JSON, StringifyIsCompactInInsertionOrder)
{
    Variant event = Variant::object();
    event.set("userId", 7);
    event.set("category", "upload");
    event.set("list", Variant::list({1, "two", Variant::null()}));
    event.set("nested", Variant::object({{"b", true}, {"a", Variant::array()}}));
    event.set("skipped", Variant::undefined());
    event.set("empty", Variant::object());
    EXPECT_EQ(JSON::stringify(event),
              R"({"userId":7,"category":"upload","list":[1,"two",null],"nested":{"b":true,"a":[]},"empty":{}})");

    const Variant back = parsed(JSON::stringify(event));
    EXPECT_EQ(back.keys(), (std::vector<std::string>{"userId", "category", "list", "nested", "empty"}));
    EXPECT_EQ(back.getPath("list.1").asString(), "two");
}

TEST(JSON, StringifyNumberForms)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<Variant, std::string> cases[] = {
        {Variant(800.0), "800"},
        {Variant(-1), "-1"},
        {Variant(0.5), "0.5"},
        {Variant(0.1 + 0.2), "0.30000000000000004"},
        {Variant(1e21), "1e+21"},
        {Variant(1e-7), "1e-7"},
        {Variant(-0.0), "0"},
        {Variant(4294967295u), "4294967295"},
        {Variant(std::nan("")), "null"},
        {Variant(inf), "null"},
        {Variant(-inf), "null"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(JSON::stringify(value), text);
    EXPECT_EQ(JSON::stringify(Variant::array({std::nan(""), 1.5})), "[null,1.5]");
}

TEST(JSON, StringifyEscapesOnlyWhatItMust)
{
    const std::string text = std::string("q\"b\\s/\n\r\t\b\f") + '\x01' + '\x1f' + "\xC3\xA9\xF0\x9F\x98\x80";
    const std::string expected = R"("q\"b\\s/\n\r\t\b\f\u0001\u001f)" + std::string("\xC3\xA9\xF0\x9F\x98\x80\"");
    EXPECT_EQ(JSON::stringify(Variant(text)), expected);
    EXPECT_EQ(parsed(expected).asString(), text);
}

TEST(JSON, StringifyOtherKinds)
{
    EXPECT_EQ(JSON::stringify(Variant()), "null");
    EXPECT_EQ(JSON::stringify(Variant::array({Variant(), Variant::native(std::make_shared<int>(1))})), "[null,null]");
    EXPECT_EQ(JSON::stringify(Variant::object({{"n", Variant::native(std::make_shared<int>(1))}})), "{}");
    EXPECT_EQ(JSON::stringify(Variant::date(1709647620000)), R"("2024-03-05T14:07:00.000Z")");
    EXPECT_EQ(JSON::stringify(Variant::date(-1)), R"("1969-12-31T23:59:59.999Z")");
    EXPECT_EQ(JSON::stringify(Variant::date(std::nan(""))), "null");
    EXPECT_EQ(JSON::stringify(Variant::bytes({0, 255, 16})), "[0,255,16]");
    EXPECT_EQ(JSON::stringify(Variant::typedObject("com.x.Item", {{"id", 3}})), R"({"id":3})");
}

TEST(JSON, StringifyRefusesCyclesButNotSharedValues)
{
    Variant shared = Variant::array({1});
    EXPECT_EQ(JSON::stringify(Variant::array({shared, shared})), "[[1],[1]]");

    Variant loop = Variant::object();
    loop.set("self", loop);
    EXPECT_THROW(JSON::stringify(loop), platform::Error);
    loop.remove("self");  // break the cycle so the test leaks nothing

    Variant deep = Variant::array();
    Variant inner = deep;
    for (int i = 0; i < JSON::MAX_DEPTH; ++i) {
        Variant next = Variant::array();
        inner.push(next);
        inner = next;
    }
    EXPECT_THROW(JSON::stringify(deep), platform::Error);
}
