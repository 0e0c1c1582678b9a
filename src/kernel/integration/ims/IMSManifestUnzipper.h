#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "platform/runtime/CallHandle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform::zip {
class ZipLoader;
}

namespace kernel::integration::ims {

// Downloads one content package, unpacks it in memory and keeps the manifest text and every other
// file's content by its name in the archive. The wait for the first data is guarded by a time-out with
// a bounded number of new attempts. Ends with "unzipCompleted" or "unzipFailed".
class IMSManifestUnzipper : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.integration.ims::IMSManifestUnzipper", platform::core::EventDispatcher)
public:
    static inline const std::string UNZIP_COMPLETED = "unzipCompleted";
    static inline const std::string UNZIP_FAILED = "unzipFailed";
    static constexpr double TIMEOUT_MS = 30000;

    IMSManifestUnzipper();
    ~IMSManifestUnzipper() override;

    void loadAndUnzip(const std::string& url);

    // Text for ".xml" and ".svg" files, bytes for the rest; null when the archive had no such file.
    platform::core::Variant getResourceContent(const std::string& name) const;
    const std::string& imsManifestContent() const { return m_imsManifestContent; }
    // The archive reader; null once released.
    platform::zip::ZipLoader* zip() const { return m_zipper.get(); }
    const std::string& zipURL() const { return m_zipURL; }
    int32_t retryCount() const { return m_retryCount; }
    void setRetryCount(int32_t count) { m_retryCount = count; }

protected:
    virtual void onUnzipComplete(platform::core::Event& event);
    virtual void onProgress(platform::core::Event& event);
    // Clears the time-out and removes the reader's handlers; with `releaseZip` drops the reader too.
    void cleanUp(bool releaseZip = false);
    const std::shared_ptr<platform::zip::ZipLoader>& zipper() const { return m_zipper; }

private:
    void start();
    void onTimeout();
    void onHTTPStatus(platform::core::Event& event);
    void onIOError(platform::core::Event& event);
    void onSecurityError(platform::core::Event& event);
    void onParseError(platform::core::Event& event);
    void fail(const std::string& code, const std::string& captionKey);
    void releaseZip();
    void clearTimeout();

    std::string m_zipURL;
    std::shared_ptr<platform::zip::ZipLoader> m_zipper;
    platform::runtime::CallHandle m_timeout;
    int32_t m_retryCount = 2;
    std::string m_imsManifestContent;
    std::map<std::string, platform::core::Variant> m_resources;
};

}  // namespace kernel::integration::ims
