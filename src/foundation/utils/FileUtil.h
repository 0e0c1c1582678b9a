#pragma once

#include <string>

namespace foundation::utils {

// Byte-size units and their short labels.
class FileUtil {
public:
    static constexpr double KB = 1024;
    static constexpr double MB = KB * 1024;
    static constexpr double GB = MB * 1024;

    FileUtil() = delete;

    // Two decimals and " KB" below threshold × MB, " MB" below threshold × GB, " GB" above.
    static std::string formatSize(double size, double threshold = 0.1);
};

}  // namespace foundation::utils
