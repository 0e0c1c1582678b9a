#include "AmfBytes.h"

#include "platform/core/Variant.h"
#include "platform/remoting/Amf0Reader.h"
#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/Amf3Writer.h"
#include "platform/remoting/AmfByteReader.h"
#include "platform/remoting/AmfPacket.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <random>
#include <unordered_set>

using namespace amf_test;
using platform::core::Variant;
using namespace platform::remoting;

namespace {

Bytes repeat(const Bytes& part, int times, const Bytes& tail)
{
    Bytes out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), part.begin(), part.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

platform::core::Result<Variant> readAmf0(const Bytes& bytes)
{
    AmfByteReader in(bytes.data(), bytes.size());
    Amf0Reader reader(in);
    return reader.read();
}

// Empties every container reachable from `value`, so that cycles made by references are freed.
void release(const Variant& value, std::unordered_set<const void*>& seen)
{
    if (!value.isArray() && !value.isList() && !value.isObject())
        return;
    if (!seen.insert(value.identity()).second)
        return;
    if (value.isObject()) {
        for (const auto& field : value.asObject())
            release(field.second, seen);
        value.asObject().clear();
    } else {
        for (const Variant& item : value.asArray())
            release(item, seen);
        value.asArray().clear();
    }
}

void release(const Variant& value)
{
    std::unordered_set<const void*> seen;
    release(value, seen);
}

// A value that uses every reference table.
Bytes richValue()
{
    auto parsed = platform::xml::XMLDocument::parse("<a><b>t</b></a>");
    const Variant shared = Variant::object({{"k", "v"}});
    const Variant value = Variant::typedObject("T",
        {{"i", 300}, {"d", 0.5}, {"s", "text"}, {"s2", "text"}, {"when", Variant::date(3)}, {"list", Variant::list({1, "x"})},
            {"o", shared}, {"o2", shared}, {"bytes", Variant::bytes({1, 2})},
            {"xml", Variant::xml(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()))},
            {"t2", Variant::typedObject("T", {})}});
    return Amf3Writer::encode(value).value();
}

}  // namespace

TEST(AmfHostileInput, Amf3ErrorsAreReportedNotCrashed)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* errorPart;
    };
    const Case cases[] = {
        {"empty input", {}, "truncated"},
        {"unknown marker", hex("12"), "marker 0x12"},
        {"string reference out of range", hex("06 02"), "string reference 1"},
        {"object reference out of range", hex("0A 02"), "object reference 1"},
        {"array reference into an empty table", hex("09 00"), "object reference 0"},
        {"traits reference out of range", hex("0A 05"), "traits reference 1"},
        {"string longer than the data", hex("06 FF FF FF FF 61"), "truncated"},
        {"byte array longer than the data", hex("0C 0F 01"), "truncated"},
        {"array count beyond the data", hex("09 FF FF FF FF 01"), "truncated"},
        {"vector count beyond the data", hex("0D FF FF FF FF 00"), "truncated"},
        {"dictionary count beyond the data", hex("11 FF FF FF FF 00"), "truncated"},
        {"sealed count beyond the data", hex("0A FF FF FF F3 01"), "truncated"},
        {"unknown externalizable class", cat({hex("0A 07 0D"), raw("a.Evil"), hex("01")}), "a.Evil"},
        {"list around a text", cat({hex("0A 07 43"), raw("flex.messaging.io.ArrayCollection"), hex("06 01")}), "not an array"},
        {"compact message cut in its flags", cat({hex("0A 07 07"), raw("DSK"), hex("80")}), "truncated"},
        {"nesting too deep", repeat(hex("09 03 01"), 1000, hex("01")), "nested deeper"},
        {"trailing bytes", hex("01 01"), "after the value"},
        // Under the leak checker: a cycle read halfway must not keep itself alive.
        {"cycle cut short", hex("0A 0B 01 03 61 0A 00"), "truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Amf3Reader::decode(c.bytes);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find(c.errorPart), std::string::npos) << result.error();
    }
}

TEST(AmfHostileInput, Amf0AndEnvelopeErrorsAreReportedNotCrashed)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* errorPart;
    };
    const Case amf0[] = {
        {"movie clip", hex("04"), "marker 0x04"},
        {"record set", hex("0E"), "marker 0x0E"},
        {"stray object end", hex("09"), "marker 0x09"},
        {"reference out of range", hex("07 00 00"), "reference 0"},
        {"strict array count beyond the data", hex("0A FF FF FF FF 05"), "truncated"},
        {"long string beyond the data", hex("0C FF FF FF FF 61"), "truncated"},
        {"object end after a name", hex("03 00 01 61 09"), "object end"},
        {"cycle cut short", hex("03 00 01 61 07 00 00"), "truncated"},
        {"nesting too deep", repeat(hex("0A 00 00 00 01"), 1000, hex("05")), "nested deeper"},
        {"deep nesting through the AMF 3 switch", repeat(hex("0A 00 00 00 01"), 200, repeat(hex("11 09 03 01"), 1, repeat(hex("09 03 01"), 100, hex("01")))),
            "nested deeper"},
    };
    for (const auto& c : amf0) {
        SCOPED_TRACE(c.name);
        const auto result = readAmf0(c.bytes);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find(c.errorPart), std::string::npos) << result.error();
    }

    const Case packets[] = {
        {"unknown version", hex("00 04 00 00 00 00"), "version 4"},
        {"body length beyond the data", cat({hex("00 03 00 00 00 01"), str0("t"), str0("r"), hex("FF FF FF F0 05")}), "truncated"},
        {"value longer than its length", cat({hex("00 03 00 00 00 01"), str0("t"), str0("r"), hex("00 00 00 03 02 00 02 61 62")}),
            "truncated"},
        {"bytes after the last body", hex("00 03 00 00 00 00 00"), "after the last body"},
        {"header cut short", cat({hex("00 03 00 01"), str0("h")}), "truncated"},
        {"a cyclic body before a broken one",
            cat({hex("00 03 00 00 00 02"), str0("t"), str0("r"), hex("00 00 00 0B 11 0A 0B 01 03 61 0A 00 01"), str0("t")}),
            "truncated"},
    };
    for (const auto& c : packets) {
        SCOPED_TRACE(c.name);
        const auto result = AmfPacket::decode(c.bytes);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find(c.errorPart), std::string::npos) << result.error();
    }
}

TEST(AmfHostileInput, EveryTruncationFails)
{
    const Bytes value = richValue();
    ASSERT_TRUE(Amf3Reader::decode(value).ok());
    for (std::size_t size = 0; size < value.size(); ++size)
        EXPECT_FALSE(Amf3Reader::decode(Bytes(value.begin(), value.begin() + size)).ok()) << "prefix of " << size;

    AmfPacket packet;
    packet.bodies.push_back({"null", "/1", Variant::array({Amf3Reader::decode(value).value()})});
    const Bytes envelope = packet.encode().value();
    ASSERT_TRUE(AmfPacket::decode(envelope).ok());
    for (std::size_t size = 0; size < envelope.size(); ++size)
        EXPECT_FALSE(AmfPacket::decode(Bytes(envelope.begin(), envelope.begin() + size)).ok()) << "prefix of " << size;
}

TEST(AmfHostileInput, ReferencedTextsCannotBlowUp)
{
    // One 1 MiB text, then references to it: a few are fine, seventy exceed the allowance.
    const std::string big(1 << 20, 'b');
    auto withReferences = [&](int count) {
        // An array of the text and `count` references (fewer than 127 in all); text header 0x200001.
        const unsigned header = ((count + 1) << 1) | 1;
        const Bytes u29 = header < 0x80 ? Bytes{uint8_t(header)} : Bytes{uint8_t((header >> 7) | 0x80), uint8_t(header & 0x7F)};
        return cat({hex("09"), u29, hex("01 06 80 C0 80 01"), raw(big), repeat(hex("06 00"), count, {})});
    };
    const auto few = Amf3Reader::decode(withReferences(10));
    ASSERT_TRUE(few.ok()) << few.error();
    EXPECT_EQ(few.value().at(10).asString().size(), big.size());
    const auto many = Amf3Reader::decode(withReferences(70));
    ASSERT_FALSE(many.ok());
    EXPECT_NE(many.error().find("size limit"), std::string::npos) << many.error();
}

TEST(AmfHostileInput, MutatedMessagesNeverCrash)
{
    AmfPacket packet;
    packet.bodies.push_back({"/1/onResult", "null", Amf3Reader::decode(richValue()).value()});
    const Bytes original = packet.encode().value();
    std::mt19937 random(20240501);
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes mutated = original;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i)
            mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
        const auto result = AmfPacket::decode(mutated);
        if (result.ok()) {
            for (const auto& body : result.value().bodies)
                release(body.value);
        } else {
            ++failures;
            EXPECT_FALSE(result.error().empty());
        }
    }
    EXPECT_GT(failures, 0);
}

namespace {

// Whether the heap holds blocks that nothing reaches: cycles left behind by a dropped value.
bool leaksFound()
{
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// {me: <itself>} in AMF 3, as object `index` of its stream.
Bytes selfObject(uint8_t index)
{
    return cat({hex("0A 0B 01 05 6D 65 0A"), Bytes{static_cast<uint8_t>(index << 1)}, hex("01")});
}

// An AMF 0 envelope of one body with the given AMF 3 value.
Bytes envelope(const Bytes& amf3Value, const Bytes& tail = {})
{
    const Bytes value = cat({hex("11"), amf3Value});
    return cat({hex("00 03 00 00 00 01 00 04"), raw("/1/x"), hex("00 00"), hex("00 00 00"),
        Bytes{static_cast<uint8_t>(value.size())}, value, tail});
}

}  // namespace

TEST(AmfHostileInput, DroppedCyclesAreCut)
{
    ASSERT_FALSE(leaksFound());
    struct Case {
        const char* name;
        Bytes input;
        bool amf3Ok;
        bool packetOk;  // an envelope's value may leave bytes unread within its length
    };
    const Case cases[] = {
        {"trailing bytes after a cycle", cat({selfObject(0), hex("01")}), false, true},
        {"dictionary key", cat({hex("11 03 00"), selfObject(1), hex("01")}), true, true},
        {"skipped flagged field", cat({hex("0A 07 07 44 53 4B 80 04"), selfObject(1), hex("00 00")}), true, true},
        {"uid that is no bytes", cat({hex("0A 07 07 44 53 4B 80 01"), selfObject(1), hex("00 00")}), true, true},
        {"truncated after a cycle", cat({hex("09 05 01"), selfObject(1)}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Amf3Reader::decode(c.input).ok(), c.amf3Ok);
        EXPECT_FALSE(leaksFound());
        // The same value as the body of an envelope, the packet dropped after reading.
        auto packet = AmfPacket::decode(envelope(c.input));
        packet = AmfPacket::decode(envelope(c.input, hex("00")));  // bytes after the last body
        EXPECT_FALSE(packet.ok());
        packet = AmfPacket::decode(envelope(c.input));
        EXPECT_EQ(packet.ok(), c.packetOk) << packet.error();
        packet = AmfPacket::decode(Bytes{});
        EXPECT_FALSE(leaksFound());
    }
}

TEST(AmfHostileInput, WhatAHolderKeepsOfACyclicPacketStaysWhole)
{
    // [{me: <itself>}, [1]] as a body: the caller keeps the object, drops the list and the packet.
    const Bytes value = cat({hex("09 05 01"), selfObject(1), hex("09 03 01 04 01")});
    auto packet = AmfPacket::decode(envelope(value));
    ASSERT_TRUE(packet.ok()) << packet.error();
    const Variant kept = packet.value().bodies[0].value.at(0);
    const Variant list = packet.value().bodies[0].value.at(1);
    EXPECT_EQ(list.shareCount(), 3) << "the outer array, the graph and the test";
    packet = AmfPacket::decode(Bytes{});
    EXPECT_EQ(list.shareCount(), 1) << "the dropped outer array is emptied";
    ASSERT_TRUE(kept.get("me") == kept) << "a kept cycle stays as it was";
    kept.asObject().clear();
}
