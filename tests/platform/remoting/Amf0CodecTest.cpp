#include "AmfBytes.h"

#include "platform/core/Variant.h"
#include "platform/remoting/Amf0Reader.h"
#include "platform/remoting/Amf0Writer.h"
#include "platform/remoting/AmfByteReader.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <memory>

using namespace amf_test;
using platform::core::Variant;
using platform::remoting::Amf0Reader;
using platform::remoting::Amf0Writer;
using platform::remoting::AmfByteReader;

namespace {

Bytes encode(const Variant& value)
{
    Bytes out;
    Amf0Writer writer(out);
    EXPECT_TRUE(writer.write(value)) << writer.error();
    return out;
}

platform::core::Result<Variant> read(const Bytes& bytes)
{
    AmfByteReader in(bytes.data(), bytes.size());
    Amf0Reader reader(in);
    auto result = reader.read();
    if (result.ok()) {
        EXPECT_EQ(in.remaining(), 0u) << "the value ends where its bytes end";
    }
    return result;
}

Variant decode(const Bytes& bytes)
{
    auto result = read(bytes);
    EXPECT_TRUE(result.ok()) << result.error() << " in " << toHex(bytes);
    return result.ok() ? result.value() : Variant();
}

struct Fixture {
    const char* name;
    Variant value;
    Bytes bytes;
};

}  // namespace

TEST(Amf0Codec, ValuesEncodeAndDecodeByteForByte)
{
    const Fixture fixtures[] = {
        {"number", 1.5, hex("00 3F F8 00 00 00 00 00 00")},
        {"boolean", true, hex("01 01")},
        {"string", "ab", hex("02 00 02 61 62")},
        {"null", nullptr, hex("05")},
        {"undefined", Variant(), hex("06")},
        {"object", Variant::object({{"a", 1.0}}), hex("03 00 01 61 00 3F F0 00 00 00 00 00 00 00 00 09")},
        {"typed object", Variant::typedObject("T", {{"x", false}}), hex("10 00 01 54 00 01 78 01 00 00 00 09")},
        {"strict array", Variant::array({"a", nullptr}), hex("0A 00 00 00 02 02 00 01 61 05")},
        {"date", Variant::date(1000), hex("0B 40 8F 40 00 00 00 00 00 00 00")},
    };
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        EXPECT_EQ(toHex(encode(fixture.value)), toHex(fixture.bytes));
        const Variant decoded = decode(fixture.bytes);
        EXPECT_TRUE(Variant::deepEquals(decoded, fixture.value)) << decoded.toDebugString();
    }
    // Every numeric kind goes out as a number.
    EXPECT_EQ(toHex(encode(3)), "00 40 08 00 00 00 00 00 00");
}

TEST(Amf0Codec, LongStringsAndXML)
{
    const std::string longText(70000, 'x');
    const Bytes longBytes = cat({hex("0C 00 01 11 70"), raw(longText)});
    EXPECT_EQ(encode(longText), longBytes);
    EXPECT_EQ(decode(longBytes).asString(), longText);

    auto parsed = platform::xml::XMLDocument::parse("<a/>");
    ASSERT_TRUE(parsed.ok());
    const Variant doc = Variant::xml(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
    const Bytes xmlBytes = cat({hex("0F 00 00 00 04"), raw("<a/>")});
    EXPECT_EQ(toHex(encode(doc)), toHex(xmlBytes));
    EXPECT_EQ(decode(xmlBytes).asXML()->toString(), "<a/>");
}

TEST(Amf0Codec, ReferencesEcmaArraysAndUnsupported)
{
    // Slots: 0 the array, 1 the shared object.
    const Variant shared = Variant::object();
    const Bytes bytes = hex("0A 00 00 00 02 03 00 00 09 07 00 01");
    EXPECT_EQ(toHex(encode(Variant::array({shared, shared}))), toHex(bytes));
    const Variant decoded = decode(bytes);
    EXPECT_TRUE(Variant::strictEquals(decoded.at(0), decoded.at(1)));

    EXPECT_TRUE(Variant::deepEquals(decode(hex("08 00 00 00 01 00 01 61 05 00 00 09")), Variant::object({{"a", nullptr}})));
    EXPECT_TRUE(decode(hex("0D")).isUndefined());
}

TEST(Amf0Codec, AvmPlusSwitchesOneValueToAmf3)
{
    const Variant value = decode(hex("0A 00 00 00 02 11 04 05 11 06 03 61"));
    EXPECT_TRUE(Variant::deepEquals(value, Variant::array({5, "a"})));
    EXPECT_TRUE(value.at(0).isInt());

    // Bytes have no AMF 0 form and switch by themselves.
    EXPECT_EQ(toHex(encode(Variant::bytes({7}))), "11 0C 03 07");

    // Switched values of one message share the AMF 3 tables.
    Bytes out;
    Amf0Writer writer(out);
    ASSERT_TRUE(writer.writeAvmPlus("s"));
    ASSERT_TRUE(writer.writeAvmPlus("s"));
    EXPECT_EQ(toHex(out), "11 06 03 73 11 06 00");
    AmfByteReader in(out.data(), out.size());
    Amf0Reader reader(in);
    EXPECT_EQ(reader.read().value().asString(), "s");
    EXPECT_EQ(reader.read().value().asString(), "s");
}

TEST(Amf0Codec, RoundTrip)
{
    const Variant shared = Variant::array({1.0});
    const Variant value = Variant::typedObject("pkg.T",
        {{"n", 2.5}, {"t", "text"}, {"d", Variant::date(7)}, {"a", shared}, {"b", shared}, {"o", Variant::object({{"k", true}})},
            {"z", nullptr}});
    const Variant decoded = decode(encode(value));
    EXPECT_TRUE(Variant::deepEquals(decoded, value)) << decoded.toDebugString();
    EXPECT_TRUE(Variant::strictEquals(decoded.get("a"), decoded.get("b")));
}
