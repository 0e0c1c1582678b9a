#include "kernel/integration/ims/IMSCachedImporter.h"

#include "kernel/integration/ims/IMSCachedManifestUnzipper.h"

namespace kernel::integration::ims {

IMSCachedImporter::IMSCachedImporter(platform::files::File file) : m_file(std::move(file)) {}

std::shared_ptr<IMSManifestUnzipper> IMSCachedImporter::createManifestUnzipper()
{
    return std::make_shared<IMSCachedManifestUnzipper>(m_file);
}

}  // namespace kernel::integration::ims
