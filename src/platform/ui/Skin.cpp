#include "platform/ui/Skin.h"

namespace platform::ui {

void Skin::setPart(const std::string& name, std::shared_ptr<display::DisplayObject> part)
{
    if (part)
        m_parts[name] = std::move(part);
    else
        m_parts.erase(name);
}

std::shared_ptr<display::DisplayObject> Skin::findPart(const std::string& name) const
{
    auto it = m_parts.find(name);
    return it == m_parts.end() ? nullptr : it->second;
}

}  // namespace platform::ui
