#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}
namespace platform::ui {
class ClassFactory;
class UIComponent;
}  // namespace platform::ui

namespace gui::interfaces {

// Places the popup forms and takes them away again; the manager chooses size and position.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    // Over the parent, or over the application root when none is given.
    virtual void addPopup(const std::shared_ptr<platform::display::DisplayObject>& form,
        const std::shared_ptr<platform::display::DisplayObject>& parent = nullptr, bool modal = true) = 0;
    // The form shown now; null when the manager does not track it.
    virtual std::shared_ptr<platform::display::DisplayObject> currentForm() const = 0;
    // On while a blocking notice is up.
    virtual void setPreventStageEvents(bool value) = 0;
    // Ties a control to the class of form it opens.
    virtual void registerPopupTrigger(const std::shared_ptr<platform::ui::UIComponent>& trigger,
        const std::shared_ptr<platform::ui::ClassFactory>& formClass) = 0;
    virtual void removePopup(const std::shared_ptr<platform::display::DisplayObject>& form) = 0;
};

}  // namespace gui::interfaces
