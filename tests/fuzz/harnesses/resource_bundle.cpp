// Resource bundle text (key = value lines).
#include "platform/resources/ResourceBundle.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Parses the input as bundle text and drops the result; only a crash or sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)platform::resources::ResourceBundle::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
