#pragma once

#include "applications/cms/forms/ICMSFormFactory.h"

#include "gui/forms/IForm.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace applications::cms::controllers {

// The base of the controllers that show popup forms. A controller shows at most one form of its own:
// showing a form closes the one it showed before. Forms and the popup manager come from the form
// factory of the application root, read afresh at every use.
class CMSPopupController : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.controllers::CMSPopupController", platform::core::EventDispatcher)
public:
    CMSPopupController() = default;
    ~CMSPopupController() override = default;

    // The application root's form factory, or null without a root.
    static forms::ICMSFormFactoryPtr formFactory();

    // Closes the current form, if any; usable as a Cancel callback.
    void handleCancelAnyForm(const platform::core::Variant& value = {});
    // The form shown by this controller, or null.
    const gui::forms::IFormPtr& currentForm() const { return m_form; }

protected:
    // Closes the current form (also when it is `form`), makes `form` current with its callbacks (Cancel
    // closes it when none is given) and places it over the application root.
    void popup(const gui::forms::IFormPtr& form, gui::forms::FormCallback ok, gui::forms::FormCallback cancel = {},
        bool modal = true);
    // Places the object through the factory's popup manager over the application root.
    void addPopup(const std::shared_ptr<platform::display::DisplayObject>& object, bool modal = true);
    void removePopup(const std::shared_ptr<platform::display::DisplayObject>& object);

private:
    gui::forms::IFormPtr m_form;
    // Lets a default Cancel left on a shared form outlive this controller harmlessly.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace applications::cms::controllers
