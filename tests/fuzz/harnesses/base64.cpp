// Base64 text, and the text the bytes make again.
#include "platform/codecs/Base64.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using platform::codecs::Base64;

// Decodes the input and, if that succeeds, encodes the bytes and decodes them once more; the
// second result must equal the first, or the process traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = Base64::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (bytes.ok()) {
        auto again = Base64::decode(Base64::encode(bytes.value(), Base64::LINE_LENGTH));
        if (!again.ok() || again.value() != bytes.value())
            __builtin_trap();
    }
    return 0;
}
