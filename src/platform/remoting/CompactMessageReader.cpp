#include "platform/remoting/CompactMessageReader.h"

#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/AmfClassNames.h"

#include <cstdio>

namespace platform::remoting {

using core::Variant;

namespace {

// First level of an abstract message.
constexpr uint8_t BODY_FLAG = 0x01;
constexpr uint8_t CLIENT_ID_FLAG = 0x02;
constexpr uint8_t DESTINATION_FLAG = 0x04;
constexpr uint8_t HEADERS_FLAG = 0x08;
constexpr uint8_t MESSAGE_ID_FLAG = 0x10;
constexpr uint8_t TIMESTAMP_FLAG = 0x20;
constexpr uint8_t TIME_TO_LIVE_FLAG = 0x40;
// Second level of an abstract message.
constexpr uint8_t CLIENT_ID_BYTES_FLAG = 0x01;
constexpr uint8_t MESSAGE_ID_BYTES_FLAG = 0x02;
// Async message.
constexpr uint8_t CORRELATION_ID_FLAG = 0x01;
constexpr uint8_t CORRELATION_ID_BYTES_FLAG = 0x02;
// Command message.
constexpr uint8_t OPERATION_FLAG = 0x01;

constexpr uint8_t HAS_NEXT_FLAG = 0x80;
// Bits 0..5 of a flag byte may carry fields; bit 6 is never read and bit 7 links the next byte.
constexpr int FIELD_BITS = 6;

// 16 bytes as "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; anything else gives null.
Variant uidFromBytes(const Variant& value)
{
    if (!value.isBytes() || value.asBytes().size() != 16)
        return nullptr;
    std::string text;
    const auto& bytes = value.asBytes();
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        text += digits;
    }
    return text;
}

}  // namespace

Variant CompactMessageReader::read(const std::string& className)
{
    std::string fullName = AmfClassNames::ACKNOWLEDGE_MESSAGE;
    if (className == AmfClassNames::ASYNC_MESSAGE_EXT)
        fullName = AmfClassNames::ASYNC_MESSAGE;
    else if (className == AmfClassNames::COMMAND_MESSAGE_EXT)
        fullName = AmfClassNames::COMMAND_MESSAGE;

    Variant message = Variant::typedObject(fullName);
    m_reader.addObject(message);
    readAbstractMessage(message);
    readAsyncMessage(message);
    if (className == AmfClassNames::ACKNOWLEDGE_MESSAGE_EXT)
        readAcknowledgeMessage();
    else if (className == AmfClassNames::COMMAND_MESSAGE_EXT)
        readCommandMessage(message);
    return message;
}

std::vector<uint8_t> CompactMessageReader::readFlags()
{
    std::vector<uint8_t> flags;
    uint8_t byte;
    do {
        byte = m_reader.m_in.u8();
        flags.push_back(byte);
    } while (byte & HAS_NEXT_FLAG);
    return flags;
}

Variant CompactMessageReader::readField()
{
    return m_reader.readValue(m_depth + 1);
}

void CompactMessageReader::skipFlagged(uint8_t flags, int from)
{
    for (int bit = from; bit < FIELD_BITS; ++bit) {
        if ((flags >> bit) & 1)
            readField();
    }
}

void CompactMessageReader::readAbstractMessage(Variant& message)
{
    const auto flags = readFlags();
    for (std::size_t level = 0; level < flags.size(); ++level) {
        const uint8_t f = flags[level];
        int reserved = 0;
        if (level == 0) {
            message.set("body", f & BODY_FLAG ? readField() : Variant(nullptr));
            if (f & CLIENT_ID_FLAG)
                message.set("clientId", readField());
            if (f & DESTINATION_FLAG)
                message.set("destination", readField());
            if (f & HEADERS_FLAG)
                message.set("headers", readField());
            if (f & MESSAGE_ID_FLAG)
                message.set("messageId", readField());
            if (f & TIMESTAMP_FLAG)
                message.set("timestamp", readField());
            if (f & TIME_TO_LIVE_FLAG)
                message.set("timeToLive", readField());
            reserved = 7;
        } else if (level == 1) {
            if (f & CLIENT_ID_BYTES_FLAG)
                message.set("clientId", uidFromBytes(readField()));
            if (f & MESSAGE_ID_BYTES_FLAG)
                message.set("messageId", uidFromBytes(readField()));
            reserved = 2;
        }
        skipFlagged(f, reserved);
    }
}

void CompactMessageReader::readAsyncMessage(Variant& message)
{
    const auto flags = readFlags();
    for (std::size_t level = 0; level < flags.size(); ++level) {
        const uint8_t f = flags[level];
        int reserved = 0;
        if (level == 0) {
            if (f & CORRELATION_ID_FLAG)
                message.set("correlationId", readField());
            if (f & CORRELATION_ID_BYTES_FLAG)
                message.set("correlationId", uidFromBytes(readField()));
            reserved = 2;
        }
        skipFlagged(f, reserved);
    }
}

void CompactMessageReader::readAcknowledgeMessage()
{
    for (const uint8_t f : readFlags())
        skipFlagged(f, 0);
}

void CompactMessageReader::readCommandMessage(Variant& message)
{
    const auto flags = readFlags();
    for (std::size_t level = 0; level < flags.size(); ++level) {
        const uint8_t f = flags[level];
        int reserved = 0;
        if (level == 0) {
            if (f & OPERATION_FLAG)
                message.set("operation", readField());
            reserved = 1;
        }
        skipFlagged(f, reserved);
    }
}

}  // namespace platform::remoting
