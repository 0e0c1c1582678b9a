#pragma once

#include <string>

namespace platform::media {

// The device's hardware video plane. There is none on this platform: it is always reported unavailable
// and only its flags exist.
struct StageVideo {
    static inline const std::string AVAILABLE = "available";
    static inline const std::string UNAVAILABLE = "unavailable";

    static bool isAvailable() { return false; }
    static const std::string& availability() { return UNAVAILABLE; }
};

}  // namespace platform::media
