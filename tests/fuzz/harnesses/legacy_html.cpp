// The text field's HTML subset: read over a format, written out and read again, and as plain text.
#include "platform/text/LegacyHtml.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform::text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    TextFormat base = TextFormat::defaults();
    const StyledText styled = LegacyHtml::parse(markup, base, size > 0 && (data[0] & 1));
    (void)LegacyHtml::parse(LegacyHtml::write(styled), base);
    (void)LegacyHtml::plainText(markup);
    return 0;
}
