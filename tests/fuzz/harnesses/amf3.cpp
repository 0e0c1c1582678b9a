// AMF 3 values: decoded, written out as text and as AMF again, and read back.
#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/Amf3Writer.h"
#include "platform/remoting/AmfByteReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace platform::remoting;

namespace {

// Reads one value as a holder should: the value goes before the reader and its graph.
void readAll(const uint8_t* data, size_t size, bool again)
{
    AmfByteReader in(data, size);
    Amf3Reader reader(in);
    auto value = reader.read();
    if (!value.ok())
        return;
    (void)value.value().toDebugString();
    if (!again)
        return;
    auto bytes = Amf3Writer::encode(value.value());
    if (bytes.ok())
        readAll(bytes.value().data(), bytes.value().size(), false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::shared_ptr<const DecodedGraph> graph;
        auto value = Amf3Reader::decode({data, size}, &graph);
        if (value.ok() && size > 0) {
            // With a byte more than the value takes, decode refuses it and drops the value.
            std::vector<uint8_t> padded(data, data + size);
            padded.push_back(0x01);
            if (Amf3Reader::decode(padded).ok())
                __builtin_trap();
        }
    }
    readAll(data, size, true);
    return 0;
}