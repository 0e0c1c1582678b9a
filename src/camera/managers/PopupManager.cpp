#include "camera/managers/PopupManager.h"

#include "platform/display/DisplayObject.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIComponent.h"
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace camera::managers {

using platform::display::DisplayObject;
using platform::ui::PopUpManager;
using platform::ui::UIComponent;
using projects::cinefoldMobile::utils::LumacutCameraSettings;

namespace {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The parent's area on the stage; a component counts with its layout size.
Box areaOf(const DisplayObject& parent)
{
    const auto origin = parent.localToGlobal({0, 0});
    if (auto* component = dynamic_cast<const UIComponent*>(&parent))
        return {origin.x, origin.y, component->width(), component->height()};
    return {origin.x, origin.y, parent.width(), parent.height()};
}

}  // namespace

void PopupManager::addPopup(
    const std::shared_ptr<DisplayObject>& form, const std::shared_ptr<DisplayObject>& parent, bool modal)
{
    if (!form)
        return;
    auto& popups = PopUpManager::instance();
    auto over = parent ? parent : popups.applicationRoot();
    popups.addPopUp(form, over, modal);
    auto component = std::dynamic_pointer_cast<UIComponent>(form);
    if (!component)
        return;
    const double width = LumacutCameraSettings::FORM_WIDTH;
    component->setWidth(width);
    if (std::dynamic_pointer_cast<projects::cinefoldMobile::forms::ConfirmationForm>(form)) {
        component->validateNow();
        component->setHeight(component->measuredHeight());
        component->validateNow();
        popups.centerPopUp(form);
        return;
    }
    const Box area = over ? areaOf(*over) : Box{};
    component->setHeight(area.height);
    component->move(area.x + area.width - width, area.y);
}

void PopupManager::removePopup(const std::shared_ptr<DisplayObject>& form)
{
    if (form)
        PopUpManager::instance().removePopUp(form);
}

}  // namespace camera::managers
