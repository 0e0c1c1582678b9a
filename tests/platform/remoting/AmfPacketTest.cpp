#include "AmfBytes.h"

#include "platform/core/Variant.h"
#include "platform/remoting/AbstractMessage.h"
#include "platform/remoting/AcknowledgeMessage.h"
#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/Amf3Writer.h"
#include "platform/remoting/AmfClassNames.h"
#include "platform/remoting/AmfPacket.h"
#include "platform/remoting/CommandMessage.h"
#include "platform/remoting/ErrorMessage.h"
#include "platform/remoting/RemotingMessage.h"
#include "platform/runtime/UID.h"

#include <gtest/gtest.h>

using namespace amf_test;
using platform::core::Variant;
using namespace platform::remoting;

namespace {

Bytes u32(std::size_t n)
{
    return {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
}

Bytes zeros(std::size_t n)
{
    return Bytes(n, 0);
}

// A one-body version 3 envelope around `value` (AMF 0 bytes of the body value).
Bytes envelope(const std::string& target, const std::string& response, const Bytes& value, bool knownLength = true)
{
    return cat({hex("00 03 00 00 00 01"), str0(target), str0(response),
        knownLength ? u32(value.size()) : hex("FF FF FF FF"), value});
}

AmfPacket decodeOrFail(const Bytes& bytes)
{
    auto result = AmfPacket::decode(bytes);
    EXPECT_TRUE(result.ok()) << result.error();
    return result.ok() ? result.value() : AmfPacket();
}

// Makes every new message id "ID-<n>" for the test's lifetime.
class ScriptedIds {
public:
    ScriptedIds()
    {
        m_previous = platform::runtime::UID::setGenerator([this] { return "ID-" + std::to_string(++m_count); });
    }
    ~ScriptedIds() { platform::runtime::UID::setGenerator(m_previous); }

private:
    platform::runtime::UID::Generator m_previous;
    int m_count = 0;
};

}  // namespace

TEST(AmfPacket, RequestCarriesARemotingMessageInAStrictArray)
{
    ScriptedIds ids;
    RemotingMessage message;
    message.setDestination("dest");
    message.setOperation("op");
    message.setBody(Variant::array({"x"}));
    message.setHeader(AbstractMessage::ENDPOINT_HEADER, "my-amf");
    message.setHeader(AbstractMessage::FLEX_CLIENT_ID_HEADER, "nil");
    EXPECT_EQ(message.messageId(), "ID-1");

    AmfPacket packet;
    packet.bodies.push_back({"null", "/1", Variant::array({message.toVariant()})});
    auto encoded = packet.encode();
    ASSERT_TRUE(encoded.ok()) << encoded.error();

    const Bytes amf3 = cat({hex("0A 81 13"), str3(AmfClassNames::REMOTING_MESSAGE),  // 9 sealed members
        str3("body"), str3("clientId"), str3("destination"), str3("headers"), str3("messageId"), str3("timestamp"),
        str3("timeToLive"), str3("operation"), str3("source"),
        hex("09 03 01 06"), str3("x"),                                   // body
        hex("01"),                                                       // clientId
        hex("06"), str3("dest"),                                         // destination
        hex("0A 0B 01"), str3("DSEndpoint"), hex("06"), str3("my-amf"), str3("DSId"), hex("06"), str3("nil"),
        hex("01"),                                                       // headers
        hex("06"), str3("ID-1"),                                         // messageId
        hex("05"), zeros(8), hex("05"), zeros(8),                        // timestamp, timeToLive
        hex("06"), str3("op"),                                           // operation
        hex("01")});                                                     // source
    const Bytes expected = envelope("null", "/1", cat({hex("0A 00 00 00 01 11"), amf3}));
    EXPECT_EQ(toHex(encoded.value()), toHex(expected));

    // The server side reads it back.
    const AmfPacket decoded = decodeOrFail(expected);
    ASSERT_EQ(decoded.bodies.size(), 1u);
    EXPECT_EQ(decoded.bodies[0].targetURI, "null");
    EXPECT_EQ(decoded.bodies[0].responseURI, "/1");
    const Variant sent = decoded.bodies[0].value.at(0);
    EXPECT_EQ(sent.asObject().className(), AmfClassNames::REMOTING_MESSAGE);
    const auto read = RemotingMessage::fromVariant(sent);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->operation(), "op");
    EXPECT_EQ(read->destination(), "dest");
    EXPECT_EQ(read->messageId(), "ID-1");
    EXPECT_EQ(read->clientId(), "");
    EXPECT_EQ(read->header("DSEndpoint").asString(), "my-amf");
    EXPECT_TRUE(Variant::deepEquals(read->body(), Variant::array({"x"})));
}

TEST(AmfPacket, AcknowledgeReplyInFullForm)
{
    const Bytes amf3 = cat({hex("0A 43"), str3(AmfClassNames::ACKNOWLEDGE_MESSAGE), str3("body"), str3("clientId"),
        str3("correlationId"), str3("headers"),
        hex("04 2A  06"), str3("C-1"), hex("06"), str3("ID-1"),
        hex("0A 0B 01"), str3("DSId"), hex("06 0A 01")});  // "C-1" again, as string 5
    const AmfPacket packet = decodeOrFail(envelope("/1/onResult", "null", cat({hex("11"), amf3})));
    ASSERT_EQ(packet.bodies.size(), 1u);
    EXPECT_EQ(packet.bodies[0].targetURI, "/1/onResult");
    const Variant& reply = packet.bodies[0].value;
    EXPECT_EQ(reply.asObject().className(), AmfClassNames::ACKNOWLEDGE_MESSAGE);

    const auto ack = AcknowledgeMessage::fromVariant(reply);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->body().asInt(), 42);
    EXPECT_EQ(ack->clientId(), "C-1");
    EXPECT_EQ(ack->correlationId(), "ID-1");
    EXPECT_EQ(ack->header(AbstractMessage::FLEX_CLIENT_ID_HEADER).asString(), "C-1");
}

TEST(AmfPacket, AcknowledgeAndCommandRepliesInCompactForm)
{
    Bytes clientIdBytes, correlationBytes;
    for (uint8_t i = 0; i < 16; ++i) {
        clientIdBytes.push_back(i);
        correlationBytes.push_back(0x10 + i);
    }
    const Bytes dsk = cat({hex("0A 07 07"), raw("DSK"),
        hex("B1 01"),                                      // body, messageId, timestamp; next byte: clientId bytes
        hex("04 2A  06"), str3("M-9"), hex("05 40 8F 40 00 00 00 00 00"),
        hex("0C 21"), clientIdBytes,
        hex("02  0C 21"), correlationBytes,                // async level: correlationId bytes
        hex("01  06"), str3("z")});                        // acknowledge level: one field of a later version, dropped
    const AmfPacket packet = decodeOrFail(envelope("/1/onResult", "null", cat({hex("11"), dsk}), false));
    const Variant& reply = packet.bodies.at(0).value;
    EXPECT_EQ(reply.asObject().className(), AmfClassNames::ACKNOWLEDGE_MESSAGE);
    const auto ack = AcknowledgeMessage::fromVariant(reply);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->body().asInt(), 42);
    EXPECT_EQ(ack->messageId(), "M-9");
    EXPECT_EQ(ack->timestamp(), 1000);
    EXPECT_EQ(ack->clientId(), "00010203-0405-0607-0809-0A0B0C0D0E0F");
    EXPECT_EQ(ack->correlationId(), "10111213-1415-1617-1819-1A1B1C1D1E1F");

    // A command with no abstract or async fields: the body is null, the operation a ping.
    const Variant command = Amf3Reader::decode(cat({hex("0A 07 07"), raw("DSC"), hex("00 00 01 04 05")})).value();
    EXPECT_EQ(command.asObject().className(), AmfClassNames::COMMAND_MESSAGE);
    EXPECT_TRUE(command.get("body").isNull());
    EXPECT_EQ(CommandMessage::fromVariant(command)->operation(), CommandMessage::CLIENT_PING_OPERATION);

    const Variant async = Amf3Reader::decode(cat({hex("0A 07 07"), raw("DSA"), hex("04 06"), str3("d"), hex("01 06"), str3("c")})).value();
    EXPECT_EQ(async.asObject().className(), AmfClassNames::ASYNC_MESSAGE);
    EXPECT_EQ(async.get("destination").asString(), "d");
    EXPECT_EQ(async.get("correlationId").asString(), "c");
}

TEST(AmfPacket, ErrorReply)
{
    const Bytes amf3 = cat({hex("0A 53"), str3(AmfClassNames::ERROR_MESSAGE), str3("faultCode"), str3("faultString"),
        str3("faultDetail"), str3("rootCause"), str3("correlationId"),
        hex("06"), str3("Server.Processing"), hex("06"), str3("Session has expired"), hex("01 01 06"), str3("ID-1")});
    const AmfPacket packet = decodeOrFail(envelope("/1/onStatus", "null", cat({hex("11"), amf3})));
    EXPECT_EQ(packet.bodies.at(0).targetURI, "/1/onStatus");
    const Variant& reply = packet.bodies.at(0).value;
    EXPECT_EQ(reply.asObject().className(), AmfClassNames::ERROR_MESSAGE);
    const auto error = ErrorMessage::fromVariant(reply);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->faultCode(), "Server.Processing");
    EXPECT_EQ(error->faultString(), "Session has expired");
    EXPECT_EQ(error->faultDetail(), "");
    EXPECT_TRUE(error->rootCause().isNull());
    EXPECT_EQ(error->correlationId(), "ID-1");
}

TEST(AmfPacket, MessagesRoundTripThroughTheirVariants)
{
    ScriptedIds ids;
    CommandMessage ping(CommandMessage::CLIENT_PING_OPERATION);
    ping.setHeader(AbstractMessage::FLEX_CLIENT_ID_HEADER, "nil");
    const Variant pingValue = ping.toVariant();
    EXPECT_EQ(pingValue.asObject().className(), AmfClassNames::COMMAND_MESSAGE);
    EXPECT_TRUE(pingValue.get("operation").isUint());
    const auto pingBack = CommandMessage::fromVariant(Amf3Reader::decode(Amf3Writer::encode(pingValue).value()).value());
    ASSERT_TRUE(pingBack);
    EXPECT_EQ(pingBack->operation(), 5u);
    EXPECT_EQ(pingBack->messageId(), "ID-1");
    EXPECT_EQ(pingBack->header("DSId").asString(), "nil");
    EXPECT_EQ(CommandMessage::DISCONNECT_OPERATION, 12u);

    ErrorMessage error;
    error.setFaultCode("Server.Processing.DuplicateSessionDetected");
    error.setFaultString("s");
    error.setFaultDetail("d");
    error.setExtendedData(Variant::object({{"k", 1}}));
    error.setCorrelationId("ID-1");
    error.setTimestamp(12345);
    const auto errorBack = ErrorMessage::fromVariant(Amf3Reader::decode(Amf3Writer::encode(error.toVariant()).value()).value());
    ASSERT_TRUE(errorBack);
    EXPECT_EQ(errorBack->faultCode(), "Server.Processing.DuplicateSessionDetected");
    EXPECT_EQ(errorBack->faultDetail(), "d");
    EXPECT_EQ(errorBack->extendedData().get("k").asInt(), 1);
    EXPECT_EQ(errorBack->correlationId(), "ID-1");
    EXPECT_EQ(errorBack->timestamp(), 12345);
    EXPECT_EQ(errorBack->messageId(), "ID-2");

    EXPECT_FALSE(AcknowledgeMessage::fromVariant("not a message"));
    EXPECT_FALSE(RemotingMessage::fromVariant(Variant()));
}

TEST(AmfPacket, HeadersAndVersionZero)
{
    AmfPacket packet;
    packet.headers.push_back({"Credentials", true, "x"});
    packet.bodies.push_back({"svc.op", "/2", Variant::array({1.0, "a"})});
    const Bytes amf3Form = cat({hex("00 03 00 01"), str0("Credentials"), hex("01 00 00 00 04 11 06 03 78  00 01"), str0("svc.op"),
        str0("/2"), hex("00 00 00 13  0A 00 00 00 02 11 05 3F F0 00 00 00 00 00 00 11 06 03 61")});
    EXPECT_EQ(toHex(packet.encode().value()), toHex(amf3Form));

    packet.version = AmfPacket::AMF0_VERSION;
    const Bytes amf0Form = cat({hex("00 00 00 01"), str0("Credentials"), hex("01 00 00 00 04 02 00 01 78  00 01"), str0("svc.op"),
        str0("/2"), hex("00 00 00 12  0A 00 00 00 02 00 3F F0 00 00 00 00 00 00 02 00 01 61")});
    EXPECT_EQ(toHex(packet.encode().value()), toHex(amf0Form));

    for (const Bytes& bytes : {amf3Form, amf0Form}) {
        const AmfPacket decoded = decodeOrFail(bytes);
        ASSERT_EQ(decoded.headers.size(), 1u);
        EXPECT_EQ(decoded.headers[0].name, "Credentials");
        EXPECT_TRUE(decoded.headers[0].mustUnderstand);
        EXPECT_EQ(decoded.headers[0].value.asString(), "x");
        EXPECT_TRUE(Variant::deepEquals(decoded.bodies.at(0).value, Variant::array({1.0, "a"})));
    }

    AmfPacket bad;
    bad.bodies.push_back({"t", "/1", Variant::native(std::make_shared<int>(1), "thing")});
    EXPECT_FALSE(bad.encode().ok());
}
