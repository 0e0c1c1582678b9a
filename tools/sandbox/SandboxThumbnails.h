#pragma once

#include <optional>
#include <string>

namespace sandbox {

// Thumbnails as the content server makes them from a screenshot.
class SandboxThumbnails {
public:
    // The JPEG picture scaled to exactly width x height, as a JPEG; nothing when it is no JPEG.
    static std::optional<std::string> scaledJpeg(const std::string& bytes, int width, int height);
};

}  // namespace sandbox
