#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/net/HTTPLoaderBase.h"
#include "platform/net/URLLoaderDataFormat.h"

#include <string>

namespace platform::net {

// Loads a whole response as UTF-8 text or as bytes, with the events of HTTPLoaderBase.
class URLLoader : public HTTPLoaderBase {
    PLATFORM_CLASS_NAME("platform.net::URLLoader", HTTPLoaderBase)
public:
    URLLoader() = default;

    // URLLoaderDataFormat::TEXT (the default) or BINARY; anything else throws platform::Error.
    const std::string& dataFormat() const { return m_dataFormat; }
    void setDataFormat(const std::string& format);

    // Ends any load under way and sends `request`. Throws platform::Error for a malformed request;
    // every outside failure is an event on a later turn.
    void load(const URLRequest& request);

    // After "complete" (and after a failure, what arrived): the body in the data format of the load.
    const std::string& text() const { return m_text; }
    const codecs::Bytes& bytes() const { return m_bytes; }
protected:
    void onBodyBytes(const std::uint8_t* data, std::size_t size) override;
    void onReset() override;

private:
    std::string m_dataFormat = URLLoaderDataFormat::TEXT;
    std::string m_loadFormat = URLLoaderDataFormat::TEXT;
    std::string m_text;
    codecs::Bytes m_bytes;
};

}  // namespace platform::net
