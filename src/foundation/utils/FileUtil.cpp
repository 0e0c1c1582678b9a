#include "foundation/utils/FileUtil.h"

#include "platform/core/Text.h"

namespace foundation::utils {

std::string FileUtil::formatSize(double size, double threshold)
{
    if (size < threshold * MB)
        return platform::core::toFixed(size / KB, 2) + " KB";
    if (size < threshold * GB)
        return platform::core::toFixed(size / MB, 2) + " MB";
    return platform::core::toFixed(size / GB, 2) + " GB";
}

}  // namespace foundation::utils
