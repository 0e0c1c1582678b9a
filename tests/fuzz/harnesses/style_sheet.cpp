// Style sheets in the toolkit's CSS subset.
#include "platform/core/Error.h"
#include "platform/ui/StyleSheet.h"

#include <cstddef>
#include <cstdint>
#include <string>

using platform::ui::StyleSheet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        (void)StyleSheet::parse(std::string(reinterpret_cast<const char*>(data), size), "/nonexistent", 240);
    } catch (const platform::Error&) {
        // a mistake in the sheet, reported with its line
    }
    return 0;
}
