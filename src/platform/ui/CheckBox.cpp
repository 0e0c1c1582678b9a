#include "platform/ui/CheckBox.h"

#include "platform/ui/CheckBoxSkin.h"

namespace platform::ui {

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() = default;

const std::shared_ptr<ClassFactory>& CheckBox::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.CheckBoxSkin", [] { return std::make_shared<CheckBoxSkin>(); });
    return factory;
}

void CheckBox::commitProperties()
{
    ToggleButton::commitProperties();
    if (selected() == m_committedSelected)
        return;
    m_committedSelected = selected();
    // The tick follows selected also where the state name does not ("disabled").
    if (skin())
        skin()->invalidateDisplayList();
    dispatchEvent(VALUE_COMMITTED);
}

}  // namespace platform::ui
