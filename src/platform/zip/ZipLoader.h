#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/zip/ZipReader.h"

#include <memory>
#include <string>

namespace platform::net {
class URLLoader;
class URLRequest;
}  // namespace platform::net

namespace platform::zip {

// Downloads a zip archive and opens it. Reports the download's "open", "progress", "responseStatus",
// "ioFailure" and "securityFailure", then "complete" with the archive open in reader(), or
// "parseFailure" when the bytes are not a readable archive.
class ZipLoader : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.zip::ZipLoader", core::EventDispatcher)
public:
    static inline const std::string PARSE_FAILURE = "parseFailure";

    explicit ZipLoader(ZipLimits limits = {});
    ~ZipLoader() override;

    // Throws platform::Error when the request cannot be sent at all; every other failure is an event.
    void load(const net::URLRequest& request);
    void load(const std::string& url);
    // Stops the download and closes the archive; no event follows.
    void close();

    ZipReader& reader() { return m_reader; }
    const ZipReader& reader() const { return m_reader; }

private:
    void forward(core::Event& event);
    void onComplete(core::Event& event);

    std::unique_ptr<net::URLLoader> m_loader;
    ZipReader m_reader;
};

}  // namespace platform::zip
