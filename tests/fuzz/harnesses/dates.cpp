// Dates from outside: a time as eight bytes (as the remoting formats carry it) turned into text, and
// date texts read against a pattern.
#include "foundation/utils/DateUtils.h"
#include "platform/codecs/DateFormatter.h"
#include "platform/core/Variant.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Passed times are measured from a fixed now.
    static const auto driver = [] {
        auto manual = platform::runtime::ManualDriver::create();
        manual->setWallClock(1700000000000.0);
        platform::runtime::Services::set<platform::runtime::Driver>(manual);
        return manual;
    }();
    if (size >= 8) {
        double ms;
        std::memcpy(&ms, data, 8);
        (void)platform::core::Variant::date(ms).toString();
        (void)platform::codecs::DateFormatter::format(ms, "YYYY-MM-DD HH:NN:SS", 120);
        (void)foundation::utils::DateUtils::dateFromMilliseconds(ms);
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bar = text.find('|');
    if (bar == std::string_view::npos)
        (void)foundation::utils::DateUtils::passedTimeFromString(text);
    else
        (void)foundation::utils::DateUtils::passedTimeFromString(text.substr(bar + 1), text.substr(0, bar));
    return 0;
}
