#include "application/fileUploader/FileInfo.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/FileUtil.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"

#include <cmath>

namespace application::fileUploader {

using foundation::kernel::captions::CaptionManager;

FileInfo::FileInfo(std::string name, double size, std::optional<platform::files::File> file)
    : m_name(std::move(name)), m_size(size), m_file(std::move(file))
{
    if (std::isnan(size) || size < 0) {
        m_status = CaptionManager::getCaption("InvalidFile", "FileUploader");
        m_valid = false;
    } else {
        m_sizeLabel = foundation::utils::FileUtil::formatSize(size, 0.5);
        if (size > MAX_SIZE) {
            m_status = CaptionManager::getCaption("AlertBigSizeFile", "FileUploader", {MAX_SIZE / 1048576});
            m_valid = false;
        }
    }
    foundation::utils::logging::CustomLogger::getInstance(this).debug("Selecting file for upload " + toString());
}

void FileInfo::setSizeLabel(std::string label)
{
    m_sizeLabel = std::move(label);
    dispatchEvent(SIZE_LABEL_CHANGED);
}

std::string FileInfo::toString() const
{
    return "(name = " + m_name + " ; valid = " + (m_valid ? "true" : "false") + " ; size = "
        + platform::core::numberToString(m_size) + " ; status = " + m_status + ")";
}

}  // namespace application::fileUploader
