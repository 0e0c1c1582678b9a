#pragma once

#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/Amf3Writer.h"
#include "platform/remoting/AmfPacket.h"

#include <cstdint>
#include <span>
#include <vector>

// The one AMF codec of the project, for the client and the test server alike.
namespace platform::remoting::amf3 {

inline core::Result<std::vector<uint8_t>> encode(const core::Variant& value)
{
    return Amf3Writer::encode(value);
}
inline core::Result<core::Variant> decode(std::span<const uint8_t> bytes)
{
    return Amf3Reader::decode(bytes);
}

}  // namespace platform::remoting::amf3

namespace platform::remoting::amf0 {

inline core::Result<std::vector<uint8_t>> encodePacket(const AmfPacket& packet)
{
    return packet.encode();
}
inline core::Result<AmfPacket> decodePacket(std::span<const uint8_t> bytes)
{
    return AmfPacket::decode(bytes);
}

}  // namespace platform::remoting::amf0
