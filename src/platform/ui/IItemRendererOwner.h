#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace platform::ui {

class UIComponent;

// What fills the renderers of a data group: the text an item shows and the renderer's set-up for the
// item at an index (owner, index, label, data and, for a list, the selected state).
class IItemRendererOwner {
public:
    virtual ~IItemRendererOwner() = default;

    virtual std::string itemToLabel(const core::Variant& item) const = 0;
    virtual void updateRenderer(UIComponent& renderer, int itemIndex, const core::Variant& data) = 0;
};

}  // namespace platform::ui
