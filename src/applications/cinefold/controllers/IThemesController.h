#pragma once

namespace applications::cinefold::controllers {

// A theme preview controller as its host holds it.
class IThemesController {
public:
    virtual ~IThemesController() = default;

    // Takes the theme off and selects the no-theme entry, without a selection-change event.
    virtual void reset() = 0;
    virtual bool hasTheme() const = 0;
};

}  // namespace applications::cinefold::controllers
