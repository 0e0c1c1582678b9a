#pragma once

#include <optional>
#include <string>

namespace platform::runtime {

// What the runtime tells about itself.
class RuntimeInfo {
public:
    // The project's version as four numbers separated by commas.
    static inline const std::string PROJECT_VERSION = "1,0,0,0";

    // The runtime's version text: an operating-system code ("WIN", "MAC", "LNX" or "AND"), one blank and
    // the four numbers of the version. The desktop build reports its system's code and PROJECT_VERSION.
    static std::string versionText();
    // Replaces the text (a device profile in tests); nullopt puts the build's own text back.
    static void setVersionText(std::optional<std::string> text);
};

}  // namespace platform::runtime
