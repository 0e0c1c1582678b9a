// zlib streams.
#include "platform/codecs/Zlib.h"

#include <cstddef>
#include <cstdint>

using platform::codecs::Zlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = Zlib::uncompress(platform::codecs::Bytes(data, data + size));
    if (bytes.ok()) {
        auto again = Zlib::uncompress(Zlib::compress(bytes.value()));
        if (!again.ok() || again.value() != bytes.value())
            __builtin_trap();
    }
    return 0;
}
