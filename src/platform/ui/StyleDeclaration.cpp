#include "platform/ui/StyleDeclaration.h"

#include "platform/ui/StyleManager.h"

namespace platform::ui {

StyleValue StyleDeclaration::getStyle(const std::string& name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? StyleValue() : it->second;
}

void StyleDeclaration::setStyle(const std::string& name, const StyleValue& value)
{
    if (value.isSet())
        m_styles[name] = value;
    else
        m_styles.erase(name);
    StyleManager::instance().declarationChanged();
}

void StyleDeclaration::merge(const StyleDeclaration& other)
{
    for (const auto& [name, value] : other.m_styles)
        m_styles[name] = value;
    StyleManager::instance().declarationChanged();
}

std::vector<std::string> StyleDeclaration::styleNames() const
{
    std::vector<std::string> out;
    for (const auto& entry : m_styles)
        out.push_back(entry.first);
    return out;
}

}  // namespace platform::ui
