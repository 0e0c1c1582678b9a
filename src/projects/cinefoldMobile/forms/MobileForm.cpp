/*
 * Supplies what the popup forms share: a Cancel callback that closes the form, and a factory for
 * labels that look like the form's own text.
 */
#include "projects/cinefoldMobile/forms/MobileForm.h"

#include "applications/cms/controllers/CMSPopupController.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldAutoSize.h"

namespace projects::cinefoldMobile::forms {

MobileForm::MobileForm()
{
    // Captures this because shared_from_this cannot be used in a constructor; defaultCancel calls
    // it later.
    setCancel([this](const platform::core::Variant& value) { defaultCancel(value); });
}

components::CustomStyleableTextFieldPtr MobileForm::createLabel(const std::string& text) const
{
    auto label = std::make_shared<components::CustomStyleableTextField>();
    for (const char* name : {"fontFamily", "fontSize", "fontWeight", "fontStyle", "textDecoration", "color", "textAlign"}) {
        auto style = getStyle(name);
        // Styles the form does not set are skipped, so the label keeps its own defaults for them.
        if (style.isSet())
            label->setStyle(name, style);
    }
    label->setSelectable(false);
    label->setEditable(false);
    label->setMultiline(true);
    label->setWordWrap(true);
    label->setText(text);
    label->commitStyles();
    // Sized once its text has its styles: the lines are laid out once, in the label's own font.
    label->textDisplay()->setAutoSize(platform::text::TextFieldAutoSize::LEFT);
    return label;
}

void MobileForm::defaultCancel(const platform::core::Variant&)
{
    auto factory = applications::cms::controllers::CMSPopupController::formFactory();
    auto manager = factory ? factory->popupManager() : nullptr;
    // Without a factory or a popup manager the form stays where it is. The form must be owned by a
    // shared pointer, or shared_from_this throws.
    if (manager)
        manager->removePopup(std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this()));
}

}  // namespace projects::cinefoldMobile::forms
