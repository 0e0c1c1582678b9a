#include "foundation/kernel/instance/InstanceConfigurator.h"

#include "foundation/kernel/instance/MenuItems.h"

#include <algorithm>
#include <string_view>

namespace foundation::kernel::instance {

namespace {
constexpr std::string_view SUBMENU_MARKER = "submenu_";
constexpr std::string_view MENU_MARKER = "menu_";

bool contains(const std::vector<std::string>& items, const std::string& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}
}  // namespace

bool InstanceConfigurator::importEnabled() const
{
    return contains(m_menuItems, MenuItems::IMPORT) || contains(m_submenuItems, MenuItems::IMPORT);
}

void InstanceConfigurator::addFeature(const std::string& featureId)
{
    m_features.insert(featureId);
    // Every id holding "submenu_" also holds "menu_": test the longer marker first.
    if (auto at = featureId.find(SUBMENU_MARKER); at != std::string::npos)
        m_submenuItems.push_back(featureId.substr(at + SUBMENU_MARKER.size()));
    else if (auto at = featureId.find(MENU_MARKER); at != std::string::npos)
        m_menuItems.push_back(featureId.substr(at + MENU_MARKER.size()));
}

void InstanceConfigurator::addFeatures(const std::vector<std::string>& featureIds)
{
    for (const auto& id : featureIds)
        addFeature(id);
}

void InstanceConfigurator::removeFeature(const std::string& featureId)
{
    m_features.erase(featureId);
}

bool InstanceConfigurator::hasFeature(const std::string& featureId) const
{
    return m_features.find(featureId) != m_features.end();
}

}  // namespace foundation::kernel::instance
