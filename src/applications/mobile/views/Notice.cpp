/*
 * Fills the application's notification form with a message and places it as a modal popup,
 * reporting whether that was possible.
 */
#include "applications/mobile/views/Notice.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "platform/display/DisplayObject.h"

#include <memory>

namespace applications::mobile::views {

bool Notice::show(const std::string& message)
{
    auto factory = applications::cms::CMSApplication::formFactory();
    auto form = factory ? factory->notificationForm() : nullptr;
    auto popups = factory ? factory->popupManager() : nullptr;
    auto shown = std::dynamic_pointer_cast<platform::display::DisplayObject>(form);
    if (!shown || !popups)
        return false;
    form->setMessage(message);
    std::weak_ptr<platform::display::DisplayObject> weakForm = shown;
    std::weak_ptr<gui::interfaces::IPopupManager> weakPopups = popups;
    // The captures are weak, so the handler does not extend the life of the form it is set on.
    // Once the form or the manager is gone, OK does nothing.
    form->setOk([weakForm, weakPopups](const platform::core::Variant&) {
        auto manager = weakPopups.lock();
        if (auto form = weakForm.lock(); manager && form)
            manager->removePopup(form);
    });
    popups->addPopup(shown, nullptr, true);
    return true;
}

}  // namespace applications::mobile::views
