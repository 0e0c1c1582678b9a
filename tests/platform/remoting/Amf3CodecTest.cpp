#include "AmfBytes.h"

#include "platform/core/Variant.h"
#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/Amf3Writer.h"
#include "platform/remoting/AmfByteReader.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace amf_test;
using platform::core::Variant;
using platform::remoting::Amf3Reader;
using platform::remoting::Amf3Writer;

namespace {

Bytes encode(const Variant& value)
{
    auto result = Amf3Writer::encode(value);
    EXPECT_TRUE(result.ok()) << result.error();
    return result.ok() ? result.value() : Bytes{};
}

Variant decode(const Bytes& bytes)
{
    auto result = Amf3Reader::decode(bytes);
    EXPECT_TRUE(result.ok()) << result.error() << " in " << toHex(bytes);
    return result.ok() ? result.value() : Variant();
}

Variant xmlValue(const std::string& text)
{
    auto parsed = platform::xml::XMLDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return Variant::xml(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
}

const std::string ARRAY_COLLECTION = "flex.messaging.io.ArrayCollection";

struct Fixture {
    const char* name;
    Variant value;
    Bytes bytes;
};

}  // namespace

// Each value's bytes, written from the format definition; decoding the bytes gives the value back.
TEST(Amf3Codec, ValuesEncodeAndDecodeByteForByte)
{
    const Fixture fixtures[] = {
        {"undefined", Variant(), hex("00")},
        {"null", nullptr, hex("01")},
        {"false", false, hex("02")},
        {"true", true, hex("03")},
        {"int 0", 0, hex("04 00")},
        {"int 127", 127, hex("04 7F")},
        {"int 128", 128, hex("04 81 00")},
        {"int 16383", 16383, hex("04 FF 7F")},
        {"int 16384", 16384, hex("04 81 80 00")},
        {"int 2097151", 2097151, hex("04 FF FF 7F")},
        {"int 2097152", 2097152, hex("04 80 C0 80 00")},
        {"int 2^28-1", 268435455, hex("04 BF FF FF FF")},
        {"int -1", -1, hex("04 FF FF FF FF")},
        {"int -2^28", -268435456, hex("04 C0 80 80 00")},
        {"number 1.5", 1.5, hex("05 3F F8 00 00 00 00 00 00")},
        {"number -0.5", -0.5, hex("05 BF E0 00 00 00 00 00 00")},
        {"empty string", "", hex("06 01")},
        {"string", "hello", cat({hex("06"), str3("hello")})},
        {"utf-8 string", "\xC3\xA9", hex("06 05 C3 A9")},
        {"date", Variant::date(1000), hex("08 01 40 8F 40 00 00 00 00 00")},
        {"array", Variant::array({1, "a"}), hex("09 05 01 04 01 06 03 61")},
        {"empty array", Variant::array(), hex("09 01 01")},
        {"anonymous object", Variant::object({{"a", 1}, {"b", nullptr}}), hex("0A 0B 01 03 61 04 01 03 62 01 01")},
        {"typed object", Variant::typedObject("T", {{"x", 1}, {"y", "a"}}),
            hex("0A 23 03 54 03 78 03 79 04 01 06 03 61")},
        {"byte array", Variant::bytes({1, 2, 3}), hex("0C 07 01 02 03")},
        {"list", Variant::list({1}), cat({hex("0A 07 43"), raw(ARRAY_COLLECTION), hex("09 03 01 04 01")})},
    };
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        EXPECT_EQ(toHex(encode(fixture.value)), toHex(fixture.bytes));
        const Variant decoded = decode(fixture.bytes);
        EXPECT_TRUE(Variant::deepEquals(decoded, fixture.value)) << decoded.toDebugString();
        EXPECT_EQ(decoded.kind(), fixture.value.kind());
    }
}

// An int stays an integer only within 29 signed bits; a number is always a double.
TEST(Amf3Codec, IntVersusDouble)
{
    const Fixture fixtures[] = {
        {"int 2^28", 268435456, hex("05 41 B0 00 00 00 00 00 00")},
        {"int -2^28-1", -268435457, hex("05 C1 B0 00 00 01 00 00 00")},
        {"uint 5", 5u, hex("04 05")},
        {"uint 2^28", 268435456u, hex("05 41 B0 00 00 00 00 00 00")},
        {"whole number", 1.0, hex("05 3F F0 00 00 00 00 00 00")},
    };
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        EXPECT_EQ(toHex(encode(fixture.value)), toHex(fixture.bytes));
    }
    EXPECT_TRUE(decode(hex("04 05")).isInt());
    EXPECT_EQ(decode(hex("05 41 B0 00 00 00 00 00 00")).kind(), Variant::Kind::NUMBER);
    EXPECT_EQ(decode(hex("05 3F F0 00 00 00 00 00 00")).kind(), Variant::Kind::NUMBER);
}

TEST(Amf3Codec, XMLTravelsAsText)
{
    const Variant doc = xmlValue("<a x=\"1\"><b/></a>");
    const Bytes bytes = cat({hex("0B 23"), raw("<a x=\"1\"><b/></a>")});
    EXPECT_EQ(toHex(encode(doc)), toHex(bytes));
    for (uint8_t marker : {0x0B, 0x07}) {  // XML and the legacy XML document
        Bytes input = bytes;
        input[0] = marker;
        const Variant decoded = decode(input);
        ASSERT_TRUE(decoded.isXML());
        EXPECT_EQ(decoded.asXML()->toString(), "<a x=\"1\"><b/></a>");
    }
    EXPECT_FALSE(Amf3Reader::decode(cat({hex("0B 09"), raw("<a>x")})).ok());
}

TEST(Amf3Codec, XMLValuesKeepAnyTextAndTheirForm)
{
    struct Case {
        Bytes input;
        std::string text;
    };
    const std::string declared = "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>";
    const Case cases[] = {
        {cat({hex("0B 0B"), raw("hello")}), "hello"},  // text only
        {cat({hex("0B 13"), raw("<a/>t<b/>")}), "<a/>t<b/>"},  // several top-level nodes
        {cat({hex("07 11"), raw("<a/><b/>")}), "<a/><b/>"},
        {cat({hex("07"), Bytes{static_cast<uint8_t>(declared.size() * 2 + 1)}, raw(declared)}), declared},
        {cat({hex("0B 11"), raw("a &lt; b")}), "a &lt; b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toHex(c.input));
        const Variant decoded = decode(c.input);
        ASSERT_TRUE(decoded.isXML());
        EXPECT_EQ(decoded.toString(), c.text);
        // Written back with the marker it came with.
        EXPECT_EQ(toHex(encode(decoded)), toHex(c.input));
        EXPECT_EQ(toHex(encode(decoded.deepCopy())), toHex(c.input));
    }
    EXPECT_FALSE(Amf3Reader::decode(cat({hex("0B 0B"), raw("<a>x")})).ok());
    EXPECT_FALSE(Amf3Reader::decode(cat({hex("0B 0B"), raw("a & b")})).ok());
}

TEST(Amf3Codec, StringReferencesSkipTheEmptyString)
{
    // "ab" enters the table at 0; the empty string (also the end of the associative part) never does.
    const Variant value = Variant::array({"ab", "", "ab", Variant::object({{"ab", "cd"}}), "cd"});
    const Bytes bytes = hex("09 0B 01  06 05 61 62  06 01  06 00  0A 0B 01 00 06 05 63 64 01  06 02");
    EXPECT_EQ(toHex(encode(value)), toHex(bytes));
    EXPECT_TRUE(Variant::deepEquals(decode(bytes), value));
}

TEST(Amf3Codec, ObjectAndTraitsReferences)
{
    // Table slots: 0 the outer array, 1 the shared object, 2 the date, 3 the second typed object.
    const Variant shared = Variant::object({{"a", 1}});
    const Variant value = Variant::array(
        {shared, shared, Variant::date(0), Variant::typedObject("T", {{"a", 2}}), Variant::typedObject("T", {{"a", 3}}),
            Variant::object({{"a", 4}})});
    const Bytes bytes = hex(
        "09 0D 01"
        " 0A 0B 01 03 61 04 01 01"   // anonymous dynamic traits (traits 0), "a" is string 0
        " 0A 02"                     // object 1 again
        " 08 01 00 00 00 00 00 00 00 00"
        " 0A 13 03 54 00 04 02"      // typed traits (traits 1): class "T", sealed "a" by reference
        " 0A 05 04 03"               // traits 1 again
        " 0A 01 00 04 04 01");       // traits 0 again
    EXPECT_EQ(toHex(encode(value)), toHex(bytes));
    const Variant decoded = decode(bytes);
    EXPECT_TRUE(Variant::deepEquals(decoded, value)) << decoded.toDebugString();
    EXPECT_TRUE(Variant::strictEquals(decoded.at(0), decoded.at(1)));
    EXPECT_EQ(decoded.at(4).asObject().className(), "T");
}

TEST(Amf3Codec, SealedNamesHoldForEveryObjectOfTheirTraits)
{
    // Traits 0: class "T", sealed "a", "b", "a" again (the last value wins), dynamic; traits 1: class
    // "U", sealed "x", "y", dynamic. The first object of each also has a dynamic member.
    const Bytes bytes = hex(
        "09 09 01"
        " 0A 3B 03 54 03 61 03 62 02 04 01 04 02 04 03 03 63 04 04 01"
        " 0A 01 04 05 04 06 04 07 01"
        " 0A 2B 03 55 03 78 03 79 04 01 04 02 03 7A 04 03 01"
        " 0A 05 04 08 04 09 01");
    const Variant decoded = decode(bytes);
    const Variant expected = Variant::array({Variant::typedObject("T", {{"a", 3}, {"b", 2}, {"c", 4}}),
        Variant::typedObject("T", {{"a", 7}, {"b", 6}}), Variant::typedObject("U", {{"x", 1}, {"y", 2}, {"z", 3}}),
        Variant::typedObject("U", {{"x", 8}, {"y", 9}})});
    EXPECT_TRUE(Variant::deepEquals(decoded, expected)) << decoded.toDebugString();
    EXPECT_EQ(decoded.at(3).keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(decoded.at(3).get("y"), Variant(9));
    EXPECT_TRUE(decoded.at(3).get("z").isUndefined());
}

TEST(Amf3Codec, ReferencesToDatesBytesAndXMLResolve)
{
    const Bytes bytes = hex("09 09 01  08 01 40 8F 40 00 00 00 00 00  0C 03 07  08 02  0C 04");
    const Variant decoded = decode(bytes);
    ASSERT_EQ(decoded.length(), 4u);
    EXPECT_EQ(decoded.at(2).asDate(), 1000);
    EXPECT_TRUE(Variant::strictEquals(decoded.at(3), decoded.at(1)));

    const Variant doc = xmlValue("<a/>");
    const Bytes twice = encode(Variant::array({doc, doc}));
    EXPECT_EQ(toHex(twice), toHex(cat({hex("09 05 01 0B 09"), raw("<a/>"), hex("0B 02")})));
}

TEST(Amf3Codec, CyclesTravelAsReferences)
{
    Variant node = Variant::object();
    node.set("self", node);
    const Bytes bytes = hex("0A 0B 01 09 73 65 6C 66 0A 00 01");
    EXPECT_EQ(toHex(encode(node)), toHex(bytes));
    node.remove("self");

    Variant decoded = decode(bytes);
    ASSERT_TRUE(decoded.isObject());
    EXPECT_TRUE(Variant::strictEquals(decoded.get("self"), decoded));
    decoded.remove("self");  // cut the cycle so that it is freed
}

TEST(Amf3Codec, ListKindsDecodeToLists)
{
    const Bytes arrayList = cat({hex("0A 07 37"), raw("flex.messaging.io.ArrayList"), hex("09 05 01 04 01 04 02")});
    const Variant fromList = decode(arrayList);
    EXPECT_TRUE(fromList.isList());
    EXPECT_TRUE(Variant::deepEquals(fromList, Variant::list({1, 2})));

    // Two lists: the second reuses the externalizable traits; slots 0 list, 1 its array, 2 list, 3 array.
    const Variant twoLists = Variant::array({Variant::list({}), Variant::list({"x"})});
    const Bytes bytes = cat({hex("09 05 01  0A 07 43"), raw(ARRAY_COLLECTION), hex("09 01 01  0A 01 09 03 01 06 03 78")});
    EXPECT_EQ(toHex(encode(twoLists)), toHex(bytes));
    const Variant decoded = decode(bytes);
    EXPECT_TRUE(decoded.at(0).isList());
    EXPECT_TRUE(Variant::deepEquals(decoded, twoLists));

    // An array and a list with the same items stay apart.
    EXPECT_FALSE(Variant::deepEquals(decode(encode(Variant::array({1}))), Variant::list({1})));
}

TEST(Amf3Codec, ObjectProxyGivesTheWrappedObject)
{
    const Bytes bytes = cat({hex("0A 07 3B"), raw("flex.messaging.io.ObjectProxy"), hex("0A 0B 01 03 61 04 07 01")});
    const Variant decoded = decode(bytes);
    EXPECT_TRUE(Variant::deepEquals(decoded, Variant::object({{"a", 7}})));
}

TEST(Amf3Codec, ReplyOnlyKindsDecode)
{
    struct Case {
        const char* name;
        Bytes bytes;
        Variant expected;
    };
    const Case cases[] = {
        {"int vector", hex("0D 05 00 FF FF FF FF 00 00 00 07"), Variant::array({-1, 7})},
        {"uint vector", hex("0E 03 01 FF FF FF FF"), Variant::array({4294967295u})},
        {"double vector", hex("0F 03 00 3F F8 00 00 00 00 00 00"), Variant::array({1.5})},
        {"object vector", hex("10 05 00 03 61 06 03 78 01"), Variant::array({"x", nullptr})},
        {"dictionary", hex("11 05 00 06 03 6B 04 01 04 02 03"), Variant::object({{"k", 1}, {"2", true}})},
        {"array with named entries", hex("09 03 03 6E 04 01 01 04 02"), Variant::object({{"n", 1}, {"0", 2}})},
        {"sealed and dynamic members", hex("0A 1B 03 54 03 61 04 01 03 62 04 02 01"),
            Variant::typedObject("T", {{"a", 1}, {"b", 2}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Variant decoded = decode(c.bytes);
        EXPECT_TRUE(Variant::deepEquals(decoded, c.expected)) << decoded.toDebugString();
    }
}

TEST(Amf3Codec, RoundTripKeepsKindsAndSharing)
{
    const Variant shared = Variant::bytes({0, 255});
    Variant value = Variant::typedObject("pkg.Item",
        {{"id", 12}, {"ratio", 0.25}, {"nan", std::nan("")}, {"name", "n\xC3\xA4me"},
            {"when", Variant::date(-5)}, {"tags", Variant::list({"a", "b", "a"})}, {"raw", shared},
            {"again", shared}, {"none", nullptr}, {"missing", Variant()},
            {"nested", Variant::object({{"deep", Variant::array({Variant::object({{"x", false}})})}})}});
    const Variant decoded = decode(encode(value));
    EXPECT_TRUE(Variant::deepEquals(decoded, value)) << decoded.toDebugString();
    EXPECT_TRUE(decoded.get("id").isInt());
    EXPECT_TRUE(decoded.get("tags").isList());
    EXPECT_TRUE(Variant::strictEquals(decoded.get("raw"), decoded.get("again")));
}

TEST(Amf3Codec, WriterRefusesWhatCannotTravel)
{
    Bytes out = hex("AA");
    Amf3Writer writer(out);
    EXPECT_FALSE(writer.write(Variant::array({1, Variant::native(std::make_shared<int>(3), "counter")})));
    EXPECT_NE(writer.error().find("counter"), std::string::npos) << writer.error();
    EXPECT_EQ(toHex(out), "AA") << "nothing of the refused value is left";
    EXPECT_FALSE(writer.write(Variant::object({{"", 1}})));

    // The tables are as before the refused value: "s" is still string 0 and nothing else.
    ASSERT_TRUE(writer.write("s"));
    ASSERT_TRUE(writer.write(Variant::array({"s", "t"})));
    EXPECT_EQ(toHex(out), "AA 06 03 73 09 05 01 06 00 06 03 74");

    Variant deep = Variant::array();
    Variant inner = deep;
    for (int i = 0; i < Amf3Writer::MAX_DEPTH + 5; ++i) {
        Variant next = Variant::array();
        inner.push(next);
        inner = next;
    }
    EXPECT_FALSE(Amf3Writer::encode(deep).ok());
}

TEST(Amf3Codec, ObjectsOfOneTraitsStayApart)
{
    // Three objects of one class: the second by traits reference, the third nested in the first's
    // member while the traits table grows. Names and texts are shared in the string table only.
    const std::string longText(40, 't');
    Variant inner = Variant::typedObject("com.example.Item", {{"name", longText}, {"child", nullptr}});
    Variant outer = Variant::typedObject("com.example.Item", {{"name", longText}, {"child", inner}});
    Variant other = Variant::typedObject("com.example.Other", {{"name", "o"}});
    const Variant value = Variant::array({outer, other, Variant::typedObject("com.example.Item", {{"name", "b"}, {"child", 7}})});

    Variant decoded = decode(encode(value));
    ASSERT_TRUE(Variant::deepEquals(decoded, value)) << decoded.toDebugString();
    Variant first = decoded.at(0);
    Variant nested = first.get("child");
    Variant third = decoded.at(2);
    EXPECT_FALSE(Variant::strictEquals(first, nested));

    first.asObject().setClassName("com.example.Renamed");
    first.set("name", "changed");
    first.set("added", 1);
    nested.remove("child");
    EXPECT_EQ(nested.asObject().className(), "com.example.Item");
    EXPECT_EQ(third.asObject().className(), "com.example.Item");
    EXPECT_EQ(nested.get("name").asString(), longText);
    EXPECT_EQ(third.keys(), (std::vector<std::string>{"name", "child"}));
    EXPECT_EQ(nested.keys(), (std::vector<std::string>{"name"}));
    EXPECT_EQ(decoded.at(1).asObject().className(), "com.example.Other");
}
