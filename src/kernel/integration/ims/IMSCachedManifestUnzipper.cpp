#include "kernel/integration/ims/IMSCachedManifestUnzipper.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/zip/ZipLoader.h"

namespace kernel::integration::ims {

using foundation::utils::logging::CustomLogger;

IMSCachedManifestUnzipper::IMSCachedManifestUnzipper(platform::files::File file) : m_file(std::move(file)) {}

void IMSCachedManifestUnzipper::onUnzipComplete(platform::core::Event& event)
{
    // An archive without entries cannot be imported, so it is not kept for the next start either.
    if (!m_file.nativePath().empty() && zip() && zip()->reader().entryCount() > 0) {
        // A cache that cannot be written only costs the next start a download.
        auto written = zip()->reader().writeArchiveTo(m_file.nativePath());
        if (!written.ok())
            CustomLogger::getInstance(this).warn("The package could not be cached: " + written.text());
    }
    IMSManifestUnzipper::onUnzipComplete(event);
}

}  // namespace kernel::integration::ims
