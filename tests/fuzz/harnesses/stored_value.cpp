// Values of the local store as they come back from disk: JSON text, then the tagged value encoding.
#include "platform/codecs/JSON.h"
#include "platform/store/ValueEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto json = codecs::JSON::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json.ok())
        return 0;
    auto value = store::ValueEncoding::decode(json.value());
    if (value.ok()) {
        (void)value.value().toDebugString();
        (void)value.value().toString();
    }
    return 0;
}
