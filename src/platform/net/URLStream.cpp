#include "platform/net/URLStream.h"

#include <algorithm>

namespace platform::net {

void URLStream::load(const URLRequest& request)
{
    startLoad(request);
}

codecs::Bytes URLStream::readBytes(std::size_t count)
{
    count = std::min(count, m_buffer.size());
    auto end = m_buffer.begin() + static_cast<std::ptrdiff_t>(count);
    codecs::Bytes out(m_buffer.begin(), end);
    m_buffer.erase(m_buffer.begin(), end);
    return out;
}

void URLStream::onBodyBytes(const std::uint8_t* data, std::size_t size)
{
    m_buffer.insert(m_buffer.end(), data, data + size);
}

}  // namespace platform::net
