// The program's settings file.
#include "app/AppSettings.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const std::string text(reinterpret_cast<const char*>(data), size);
        const auto settings = app::AppSettings::parse(text, "fuzz");
        // What is accepted is the number written, within its field.
        if (settings.trimLimitSeconds && !(*settings.trimLimitSeconds > 0))
            std::abort();
        if (settings.densityOverride && nlohmann::json::parse(text)["densityOverride"] != *settings.densityOverride)
            std::abort();
    } catch (const app::SettingsError&) {
        // a file the program refuses, with its reason
    }
    return 0;
}
