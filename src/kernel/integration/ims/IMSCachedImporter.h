#pragma once

#include "kernel/integration/ims/IMSImporter.h"
#include "platform/files/File.h"

namespace kernel::integration::ims {

// The package importer of the offline cache: its unzipper also writes the downloaded archive to the
// cache file.
class IMSCachedImporter : public IMSImporter {
    PLATFORM_CLASS_NAME("kernel.integration.ims::IMSCachedImporter", IMSImporter)
public:
    explicit IMSCachedImporter(platform::files::File file);

    const platform::files::File& file() const { return m_file; }

protected:
    std::shared_ptr<IMSManifestUnzipper> createManifestUnzipper() override;

private:
    platform::files::File m_file;
};

}  // namespace kernel::integration::ims
