#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/net/HTTPLoaderBase.h"

#include <cstddef>
#include <deque>

namespace platform::net {

// A download read as a stream: each "progress" leaves the bytes that arrived readable until the
// caller takes them; bytes read are let go, so the body is never held whole.
class URLStream : public HTTPLoaderBase {
    PLATFORM_CLASS_NAME("platform.net::URLStream", HTTPLoaderBase)
public:
    URLStream() = default;

    // Ends any load under way and sends `request`. Throws platform::Error for a malformed request.
    void load(const URLRequest& request);

    // Bytes received and not read yet.
    std::size_t bytesAvailable() const { return m_buffer.size(); }
    // Takes up to `count` of the bytes available, oldest first.
    codecs::Bytes readBytes(std::size_t count);
    // Takes every byte available now.
    codecs::Bytes readAvailable() { return readBytes(m_buffer.size()); }
    // True while a load is under way.
    bool connected() const { return loading(); }

protected:
    void onBodyBytes(const std::uint8_t* data, std::size_t size) override;
    void onReset() override { m_buffer.clear(); }

private:
    std::deque<std::uint8_t> m_buffer;
};

}  // namespace platform::net
