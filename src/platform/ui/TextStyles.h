#pragma once

#include "platform/text/TextFormat.h"

namespace platform::ui {

class UIComponent;

// The character and paragraph format that a component's text styles give: "fontFamily", "fontSize",
// "fontWeight", "fontStyle", "textDecoration", "color", "textAlign", with the toolkit's defaults where a style is unset.
struct TextStyles {
    static text::TextFormat format(const UIComponent& component);
};

}  // namespace platform::ui
