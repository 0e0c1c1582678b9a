#pragma once

namespace riaFramework::controllers {

// The controller of an inline-text interaction.
class IInlineTextInteractionController {
public:
    virtual ~IInlineTextInteractionController() = default;
};

}  // namespace riaFramework::controllers
