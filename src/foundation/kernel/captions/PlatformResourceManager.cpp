#include "foundation/kernel/captions/PlatformResourceManager.h"

#include "platform/resources/ResourceManager.h"

namespace foundation::kernel::captions {

PlatformResourceManager::PlatformResourceManager()
    : m_manager(platform::resources::ResourceManager::getInstance())
{
}

PlatformResourceManager::PlatformResourceManager(platform::resources::ResourceManager& manager) : m_manager(manager) {}

std::optional<std::string> PlatformResourceManager::getString(const std::string& bundleName, const std::string& key,
    const std::vector<platform::core::Variant>& parameters, const std::string& locale)
{
    return m_manager.getString(bundleName, key, parameters, locale);
}

void PlatformResourceManager::setLocaleChain(std::vector<std::string> locales)
{
    m_manager.setLocaleChain(std::move(locales));
}

}  // namespace foundation::kernel::captions
