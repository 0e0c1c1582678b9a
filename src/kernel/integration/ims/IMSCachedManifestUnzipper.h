#pragma once

#include "kernel/integration/ims/IMSManifestUnzipper.h"
#include "platform/files/File.h"

namespace kernel::integration::ims {

// The unzipper of the offline cache: once the package has arrived it also writes the complete archive
// to its cache file, replacing what the file held, before the package is read. An archive without
// entries is not written.
class IMSCachedManifestUnzipper : public IMSManifestUnzipper {
    PLATFORM_CLASS_NAME("kernel.integration.ims::IMSCachedManifestUnzipper", IMSManifestUnzipper)
public:
    explicit IMSCachedManifestUnzipper(platform::files::File file);

    const platform::files::File& file() const { return m_file; }

protected:
    void onUnzipComplete(platform::core::Event& event) override;

private:
    platform::files::File m_file;
};

}  // namespace kernel::integration::ims
