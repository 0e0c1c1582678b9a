/*
 * Shows at most one form at a time through the form factory's popup manager. popup() closes the
 * current form, stores the new one, sets its callbacks and then shows it; handleCancelAnyForm()
 * forgets the stored form and takes it off the screen.
 */
#include "applications/cms/controllers/CMSPopupController.h"

#include "applications/cms/CMSApplication.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/ui/UIComponent.h"

#include <string>

namespace applications::cms::controllers {

using foundation::utils::logging::CustomLogger;

namespace {

// Used for log lines only, so it accepts a null form and a form without a component.
std::string describe(const gui::forms::IFormPtr& form)
{
    if (!form)
        return "null";
    auto component = form->formComponent();
    return component ? std::string(component->className()) : std::string("form");
}

std::shared_ptr<gui::interfaces::IPopupManager> popupManagerOf(const forms::ICMSFormFactoryPtr& factory)
{
    return factory ? factory->popupManager() : nullptr;
}

}  // namespace

forms::ICMSFormFactoryPtr CMSPopupController::formFactory()
{
    return CMSApplication::formFactory();
}

void CMSPopupController::handleCancelAnyForm(const platform::core::Variant&)
{
    CustomLogger::getInstance(this).debug("Closing existing form " + describe(m_form));
    if (!m_form)
        return;
    // Forget the form first: the popup manager may run code that asks for the current form.
    auto form = std::move(m_form);
    m_form.reset();
    removePopup(form->formComponent());
}

void CMSPopupController::popup(
    const gui::forms::IFormPtr& form, gui::forms::FormCallback ok, gui::forms::FormCallback cancel, bool modal)
{
    // Runs before the null check, so a null form simply closes the current one.
    handleCancelAnyForm();
    if (!form)
        return;
    m_form = form;
    // Both callbacks are set before the form is shown, so it cannot be answered without them.
    form->setOk(std::move(ok));
    if (cancel)
        form->setCancel(std::move(cancel));
    else
        form->setCancel([this, alive = std::weak_ptr<int>(m_alive)](const platform::core::Variant& value) {
            // The form can outlive this controller. The weak pointer expires with m_alive, and the
            // callback then leaves the controller alone.
            if (!alive.expired())
                handleCancelAnyForm(value);
        });
    CustomLogger::getInstance(this).debug("Showing form " + describe(form));
    addPopup(form->formComponent(), modal);
}

void CMSPopupController::addPopup(const std::shared_ptr<platform::display::DisplayObject>& object, bool modal)
{
    auto manager = popupManagerOf(formFactory());
    if (!manager || !object) {
        CustomLogger::getInstance(this).warn("No popup manager to show the form");
        return;
    }
    auto root = CMSApplication::root();
    // Without an application root the popup manager gets a null parent.
    manager->addPopup(object, root ? root->rootDisplay() : nullptr, modal);
}

void CMSPopupController::removePopup(const std::shared_ptr<platform::display::DisplayObject>& object)
{
    auto manager = popupManagerOf(formFactory());
    if (manager && object)
        manager->removePopup(object);
}

}  // namespace applications::cms::controllers
