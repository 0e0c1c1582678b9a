#pragma once

#include <string>

namespace platform::text {

// Kinds of fonts: embedded for classic text fields, embedded in the compact form the flow engine
// uses, or a font of the device.
struct FontType {
    static inline const std::string EMBEDDED = "embedded";
    static inline const std::string EMBEDDED_CFF = "embeddedCFF";
    static inline const std::string DEVICE = "device";
};

}  // namespace platform::text
