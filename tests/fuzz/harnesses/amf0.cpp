// AMF 0 values, and AMF envelopes whose values they are.
#include "platform/remoting/Amf0Reader.h"
#include "platform/remoting/AmfByteReader.h"
#include "platform/remoting/AmfPacket.h"

#include <cstddef>
#include <cstdint>

using namespace platform::remoting;

// Reads the same bytes in two independent ways: as up to four bare values in a row, stopping at
// the first that fails, and as a whole envelope, which is encoded again if it decodes. The results
// are not compared with anything.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        AmfByteReader in(data, size);
        Amf0Reader reader(in);
        for (int i = 0; i < 4 && in.remaining() > 0; ++i) {
            auto value = reader.read();
            if (!value.ok())
                break;
            (void)value.value().toDebugString();
        }
    }
    auto packet = AmfPacket::decode({data, size});
    if (packet.ok()) {
        for (const AmfBody& body : packet.value().bodies)
            (void)body.value.toDebugString();
        (void)packet.value().encode();
    }
    return 0;
}
