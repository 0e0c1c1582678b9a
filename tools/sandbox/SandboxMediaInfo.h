#pragma once

#include <filesystem>
#include <optional>

namespace sandbox {

// What the content server tells of a stored medium: its size, length and rates, read from the file.
struct SandboxMediaInfo {
    long long durationMs = 0;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int samplingRate = 0;
    int channels = 0;

    // Nothing when the file is no medium the sandbox can read.
    static std::optional<SandboxMediaInfo> probe(const std::filesystem::path& file);
};

}  // namespace sandbox
