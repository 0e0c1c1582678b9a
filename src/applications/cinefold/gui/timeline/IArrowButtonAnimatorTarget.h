#pragma once

#include "applications/cinefold/gui/timeline/IArrowButton.h"

namespace applications::cinefold::gui {

// A handle that an animator fades, and that may blink while pressed.
class IArrowButtonAnimatorTarget : public IArrowButton {
public:
    virtual bool flashOnSelection() const = 0;
};

}  // namespace applications::cinefold::gui
