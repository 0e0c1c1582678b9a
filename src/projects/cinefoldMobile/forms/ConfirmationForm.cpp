/*
 * Shows one message label in a centred column and turns events into calls of inherited handlers.
 * Arrival on and departure from the stage are passed on for the form itself, and Enter ends in the
 * same click handlers as the OK and Cancel buttons. The constructor gives OK a closing callback,
 * while the base class does so for Cancel.
 */
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"

namespace projects::cinefoldMobile::forms {

using platform::core::Event;
using platform::display::DisplayObject;

ConfirmationForm::ConfirmationForm()
{
    // defaultCancel ignores its argument, so it serves as the OK callback too.
    setOk([this](const platform::core::Variant& value) { defaultCancel(value); });
    addEventListener(DisplayObject::ENTERED_STAGE, this, &ConfirmationForm::onEnteredStage);
    addEventListener(DisplayObject::LEFT_STAGE, this, &ConfirmationForm::onLeftStage);
}

ConfirmationForm::~ConfirmationForm()
{
    // Mirrors the two registrations in the constructor; a listener added there needs its removal
    // here.
    removeEventListener(DisplayObject::ENTERED_STAGE, this, &ConfirmationForm::onEnteredStage);
    removeEventListener(DisplayObject::LEFT_STAGE, this, &ConfirmationForm::onLeftStage);
}

void ConfirmationForm::setMessage(const std::string& value)
{
    m_message = value;
    if (m_messageText)
        m_messageText->setText(value);
}

void ConfirmationForm::createChildren()
{
    MobileForm::createChildren();
    // Built from the stored message, so a text set earlier, or else DEFAULT_MESSAGE, appears at
    // once.
    m_messageText = createLabel(m_message);
    m_messageText->setPercentWidth(100);
    addElement(m_messageText);
    // With a layout of another kind the cast gives null, and alignment, gap and padding stay as
    // they were.
    if (auto body = std::dynamic_pointer_cast<platform::ui::VerticalLayout>(layout())) {
        body->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
        body->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
        body->setGap(GAP);
        body->setPaddingTop(PADDING_TOP);
    }
}

// Only the form's own arrival counts, not that of a child.
void ConfirmationForm::onEnteredStage(Event& event)
{
    if (event.target() == this)
        onAddedToStage(event);
}

void ConfirmationForm::onLeftStage(Event& event)
{
    if (event.target() == this)
        onRemovedFromStage(event);
}

void ConfirmationForm::onKeyDown(Event& event)
{
    // Anything but Enter is dropped here and is not handed to the base.
    auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&event);
    if (!key || key->keyCode() != platform::display::Keyboard::ENTER)
        return;
    auto* stage = applicationStage();
    const auto focused = stage ? stage->focus() : nullptr;
    // Without a stage the focus is null and Enter confirms. With the focus on Cancel it cancels;
    // with the focus on OK or elsewhere it confirms.
    if (focused && cancelButton() && focused == std::static_pointer_cast<platform::display::InteractiveObject>(cancelButton()))
        onCancelBtnClick(event);
    else
        onOkBtnClick(event);
}

}  // namespace projects::cinefoldMobile::forms
