#pragma once

#include "platform/ui/Skin.h"
#include "platform/ui/SkinnableComponent.h"

namespace projects::cinefoldMobile::skins {

// A style of the skin's host where the host defines it, else the skin's own.
inline platform::ui::StyleValue hostStyle(const platform::ui::Skin& skin, const std::string& name)
{
    if (auto* host = skin.hostComponent()) {
        auto value = host->getStyle(name);
        if (value.isSet())
            return value;
    }
    return skin.getStyle(name);
}

inline double hostStyleNumber(const platform::ui::Skin& skin, const std::string& name, double fallback)
{
    auto value = hostStyle(skin, name);
    return value.isSet() ? value.toNumber() : fallback;
}

}  // namespace projects::cinefoldMobile::skins
