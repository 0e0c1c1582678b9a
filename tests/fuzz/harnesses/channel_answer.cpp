// The channel's reading of an HTTP answer: the envelope, the body meant for the call, and the
// acknowledge or fault made of it.
#include "platform/remoting/AMFChannel.h"

#include <cstddef>
#include <cstdint>

using namespace platform::remoting;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int outcomes = 0;
    ChannelResponder responder;
    responder.result = [&](const AcknowledgeMessage& reply) {
        (void)reply.body().toDebugString();
        ++outcomes;
    };
    responder.fault = [&](const Fault& fault) {
        (void)fault.toString();
        ++outcomes;
    };
    AMFChannel::deliverAnswer({data, size}, "/1", "http://127.0.0.1/blaze/amf", responder);
    if (outcomes != 1)
        __builtin_trap();
    return 0;
}
