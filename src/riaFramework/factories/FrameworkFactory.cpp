#include "riaFramework/factories/FrameworkFactory.h"

#include "riaFramework/enums/Shortcuts.h"

namespace riaFramework::factories {

FrameworkFactory::FrameworkFactory()
{
    for (const auto& name : enums::Shortcuts::names)
        m_shortcuts[name] = true;
}

void FrameworkFactory::enableShortcut(const std::string& name, bool enabled)
{
    m_shortcuts[name] = enabled;
}

bool FrameworkFactory::isShortcutEnabled(const std::string& name) const
{
    auto found = m_shortcuts.find(name);
    return found != m_shortcuts.end() && found->second;
}

}  // namespace riaFramework::factories
