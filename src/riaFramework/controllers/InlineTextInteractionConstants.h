#pragma once

#include <string>

namespace riaFramework::controllers {

// Constants of the interactions placed inline in a text. The two style names mark the spans of
// text-flow markup that stand for inline interactions and their placeholders.
class InlineTextInteractionConstants {
public:
    static constexpr double DRAG_START_OFFSET = 5;
    static inline const std::string INLINE_INTERACTIONS_STYLE_NAME = "inlineInteraction";
    static inline const std::string INLINE_INTERACTION_PLACEHOLDER_STYLE_NAME = "inlineInteractionPlaceholder";
};

}  // namespace riaFramework::controllers
