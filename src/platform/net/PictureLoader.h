#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/net/HTTPLoaderBase.h"
#include "platform/net/PictureContent.h"

#include <memory>
#include <string>

namespace platform::net {

// Loads a picture from an address or from bytes and decodes it with the installed IPictureDecoder
// before "complete". Bytes that no decoder knows end in "ioFailure" with
// "Error #3003: Unknown content type." (and " URL: " + the address for a load).
class PictureLoader : public HTTPLoaderBase {
    PLATFORM_CLASS_NAME("platform.net::PictureLoader", HTTPLoaderBase)
public:
    static inline const std::string UNKNOWN_CONTENT_WORDS = "Unknown content type.";

    PictureLoader() = default;
    ~PictureLoader() override;

    // Ends any load under way and sends `request`. Throws platform::Error for a malformed request or
    // when no decoder is installed.
    void load(const URLRequest& request);
    // Decodes `bytes` on a later turn: "open", "progress" (all of them), then "complete" or "ioFailure".
    // Throws platform::Error when no decoder is installed.
    void loadBytes(codecs::Bytes bytes);
    // Stops a load, of an address or of bytes; no event follows.
    void close() override;
    // Stops a load and drops the content.
    void unload();

    // The picture after "complete"; null before and after unload().
    const std::shared_ptr<PictureContent>& content() const { return m_content; }

protected:
    void onBodyBytes(const std::uint8_t* data, std::size_t size) override;
    core::EventPtr onBodyComplete() override;
    void onReset() override;

private:
    void cancelBytes();

    codecs::Bytes m_bytes;
    std::shared_ptr<PictureContent> m_content;
    std::shared_ptr<bool> m_bytesPending;
};

}  // namespace platform::net
