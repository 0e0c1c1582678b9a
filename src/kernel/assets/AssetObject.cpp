#include "kernel/assets/AssetObject.h"

#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/ProxyManager.h"

namespace kernel::assets {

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
            m_href = hostName + "/file/cil/" + logicalName + "/media";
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
