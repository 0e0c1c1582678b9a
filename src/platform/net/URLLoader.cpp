#include "platform/net/URLLoader.h"

#include "platform/core/Error.h"

namespace platform::net {

void URLLoader::setDataFormat(const std::string& format)
{
    if (format != URLLoaderDataFormat::TEXT && format != URLLoaderDataFormat::BINARY)
        throw Error("Unsupported data format: " + format);
    m_dataFormat = format;
}

void URLLoader::load(const URLRequest& request)
{
    startLoad(request);
    m_loadFormat = m_dataFormat;
}

void URLLoader::onBodyBytes(const std::uint8_t* data, std::size_t size)
{
    if (m_loadFormat == URLLoaderDataFormat::TEXT)
        m_text.append(reinterpret_cast<const char*>(data), size);
    else
        m_bytes.insert(m_bytes.end(), data, data + size);
}

void URLLoader::onReset()
{
    m_text.clear();
    m_bytes.clear();
}

}  // namespace platform::net
