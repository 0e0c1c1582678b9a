#pragma once

#include "platform/core/Result.h"
#include "platform/core/Variant.h"
#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/AmfByteReader.h"

#include <string>
#include <vector>

namespace platform::remoting {

// Reads AMF 0 values into Variants: number as number, Boolean, string and long string as text,
// object and ECMA array as plain object, typed object with its class name, strict array as array,
// date, XML document as xml, null, undefined, the unsupported marker as undefined, references, and
// the AVM+ marker switching one value to AMF 3 (the AMF 3 tables last until reset()). Malformed input
// is an error, never a crash.
class Amf0Reader {
public:
    static constexpr int MAX_DEPTH = 256;

    // The containers read go into the graph (see Amf3Reader); without one the reader makes its own.
    explicit Amf0Reader(AmfByteReader& input, std::shared_ptr<DecodedGraph> graph = nullptr)
        : m_in(input), m_amf3(input, std::move(graph))
    {
    }

    const std::shared_ptr<DecodedGraph>& graph() const { return m_amf3.graph(); }

    // On failure the containers made by this read are emptied (see Amf3Reader::read).
    core::Result<core::Variant> read();
    void reset();

private:
    core::Variant readValue(int depth);
    std::string readShortText();
    void readFields(core::Variant& object, int depth);
    void addReference(const core::Variant& container);

    AmfByteReader& m_in;
    Amf3Reader m_amf3;
    std::vector<core::Variant> m_references;
};

}  // namespace platform::remoting
