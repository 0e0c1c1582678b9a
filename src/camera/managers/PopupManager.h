#pragma once

#include "gui/interfaces/IPopupManager.h"

#include <memory>

namespace camera::managers {

// Places the application's popup forms, each FORM_WIDTH wide: confirmations and notifications centred
// at their measured height, every other form as a full-height panel at the parent's right edge.
class PopupManager : public gui::interfaces::IPopupManager {
public:
    // Over the parent, or over the application root when none is given.
    void addPopup(const std::shared_ptr<platform::display::DisplayObject>& form,
        const std::shared_ptr<platform::display::DisplayObject>& parent = nullptr, bool modal = true) override;
    void removePopup(const std::shared_ptr<platform::display::DisplayObject>& form) override;

    // Not tracked: always null.
    std::shared_ptr<platform::display::DisplayObject> currentForm() const override { return nullptr; }
    void setPreventStageEvents(bool) override {}
    void registerPopupTrigger(const std::shared_ptr<platform::ui::UIComponent>&,
        const std::shared_ptr<platform::ui::ClassFactory>&) override
    {
    }
};

}  // namespace camera::managers
