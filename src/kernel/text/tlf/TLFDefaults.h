#pragma once

#include <cstdint>
#include <string>

namespace kernel::text::tlf {

// Text defaults of every editor flow; any code may change them before flows are built.
struct TLFDefaults {
    static inline uint32_t LINK_TEXT_COLOR = 0x009900;
    static inline std::string TRACKING_LEFT = "0%";
    static inline std::string TRACKING_RIGHT = "0%";
    static inline uint32_t HOVER_LINK_TEXT_COLOR = 0x009900;
};

}  // namespace kernel::text::tlf
