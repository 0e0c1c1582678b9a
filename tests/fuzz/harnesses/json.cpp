// JSON text, and the text the value makes again.
#include "platform/codecs/JSON.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using platform::codecs::JSON;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto value = JSON::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (value.ok())
        (void)JSON::parse(JSON::stringify(value.value()));
    return 0;
}
