#pragma once

#include "platform/core/Result.h"
#include "platform/remoting/AmfBody.h"
#include "platform/remoting/AmfHeader.h"
#include "platform/remoting/DecodedGraph.h"

#include <memory>

#include <cstdint>
#include <span>
#include <vector>

namespace platform::remoting {

// An AMF envelope: version, headers and bodies. In version 3 every header and body value goes out
// switched to AMF 3, an array as an AMF 0 strict array whose elements are each switched (the form of
// a call's argument list); in version 0 values are plain AMF 0. Reference tables start afresh for
// every header and body value.
struct AmfPacket {
    // Of a decoded packet: the containers of its values, whose unheld cycles are cut when the last
    // copy of the packet goes (see DecodedGraph). Declared first so that it outlives the values.
    std::shared_ptr<const DecodedGraph> graph;


    static constexpr uint16_t AMF0_VERSION = 0;
    static constexpr uint16_t AMF3_VERSION = 3;
    static constexpr uint32_t UNKNOWN_LENGTH = 0xFFFFFFFF;

    uint16_t version = AMF3_VERSION;
    std::vector<AmfHeader> headers;
    std::vector<AmfBody> bodies;

    core::Result<std::vector<uint8_t>> encode() const;
    // Versions 0 to 3 are read. A value length other than UNKNOWN_LENGTH bounds its value; the data
    // must end with the last body.
    static core::Result<AmfPacket> decode(std::span<const uint8_t> data);
};

}  // namespace platform::remoting
