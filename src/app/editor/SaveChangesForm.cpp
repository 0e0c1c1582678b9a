#include "app/editor/SaveChangesForm.h"

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace app::editor {

SaveChangesForm::SaveChangesForm()
{
    setOkCaption("Save");
    setCancelCaption("Cancel");
}

SaveChangesForm::~SaveChangesForm()
{
    if (m_noButton)
        m_noButton->removeEventListener(platform::ui::Button::CLICK, this, &SaveChangesForm::onNoBtnClick);
}

void SaveChangesForm::setNoCaption(const std::string& value)
{
    m_noCaption = value;
    if (m_noButton)
        m_noButton->setLabel(value);
}

void SaveChangesForm::createChildren()
{
    ConfirmationForm::createChildren();
    m_noButton = std::make_shared<platform::ui::Button>();
    m_noButton->setLabel(m_noCaption);
    m_noButton->addEventListener(platform::ui::Button::CLICK, this, &SaveChangesForm::onNoBtnClick);
    if (auto& buttons = buttonsHGroup())
        buttons->addElementAt(m_noButton, 1);
}

void SaveChangesForm::onNoBtnClick(platform::core::Event&)
{
    if (m_no)
        m_no(value());
}

}  // namespace app::editor
