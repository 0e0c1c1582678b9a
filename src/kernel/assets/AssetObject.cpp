#include "kernel/assets/AssetObject.h"

#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/ProxyManager.h"

namespace kernel::assets {

namespace {

// A logical name as one path segment: the characters that would end or change the segment are escaped.
std::string pathSegment(const std::string& name)
{
    static const char* const HEX = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        if (c == '/' || c == '?' || c == '#' || c == '%') {
            out += '%';
            out += HEX[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += HEX[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

AssetObject::AssetObject(const std::string& logicalName, const std::string& url, const std::string& contentType)
    : m_logicalName(logicalName)
{
    updateUrl(url, logicalName);
    m_contentType = contentType;
}

void AssetObject::updateUrl(const std::string& url, const std::string& logicalName)
{
    if (url.empty() || url == "null")
        return;
    std::string address = url;
    if (address.find("/http://") != std::string::npos)
        address.erase(0, 1);
    if (auto hook = ProxyManager::instance())
        address = hook->updateUrl(address, logicalName);
    if (ADD_HOST_NAME && address.find(hostName) == std::string::npos && address.find("://") == std::string::npos) {
        if (address.find("content?") != std::string::npos)
            m_href = hostName + "/file/cil/" + pathSegment(logicalName) + "/media";
        else
            m_href = hostName + address;
        return;
    }
    m_href = address;
}

void AssetObject::setIsLoaded(bool loaded)
{
    m_isLoaded = loaded;
    if (loaded)
        dispatchEvent(foundation::utils::BasicEvent::make(
            foundation::utils::BasicEvent::ON_LOADED, platform::core::Variant::object({{"logicalName", m_logicalName}})));
}

}  // namespace kernel::assets
