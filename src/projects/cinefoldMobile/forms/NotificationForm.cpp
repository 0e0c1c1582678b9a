/*
 * Runs a notice's OK button from a repeating timer: each tick rewrites the number in the button's
 * caption, and the last tick enters the same OK handler that a press uses. Reaching or leaving the
 * stage sets the flag that restartCountdown() checks, so a timeout set beforehand starts nothing
 * until the form is shown. The timer's count is the single source of the number shown.
 */
#include "projects/cinefoldMobile/forms/NotificationForm.h"

#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/ui/Button.h"

#include <string>

namespace projects::cinefoldMobile::forms {

using platform::core::Event;
using platform::runtime::TimerEvent;

NotificationForm::NotificationForm() : m_timer(std::make_unique<platform::runtime::Timer>(TICK_MS, TICKS))
{
    ConfirmationForm::setShowFooter(false);
    m_timer->addEventListener(TimerEvent::TICK, this, &NotificationForm::onTick);
    m_timer->addEventListener(TimerEvent::TICKS_DONE, this, &NotificationForm::onTicksDone);
}

NotificationForm::~NotificationForm()
{
    m_timer->removeEventListener(TimerEvent::TICK, this, &NotificationForm::onTick);
    m_timer->removeEventListener(TimerEvent::TICKS_DONE, this, &NotificationForm::onTicksDone);
    m_timer->stop();
}

void NotificationForm::setAutoCloseTimeout(double seconds)
{
    m_autoCloseTimeout = seconds;
    restartCountdown();
}

void NotificationForm::setAllowConfirmation(bool value)
{
    ConfirmationForm::setAllowConfirmation(value);
    enableOkButton();
}

void NotificationForm::setShowFooter(bool value)
{
    ConfirmationForm::setShowFooter(value);
    enableOkButton();
}

void NotificationForm::createChildren()
{
    ConfirmationForm::createChildren();
    addElement(okButton());
    enableOkButton();
}

void NotificationForm::enableOkButton()
{
    // The setters can run before createChildren() has made the button; createChildren() calls this
    // again to catch up.
    if (okButton())
        okButton()->setEnabled(allowConfirmation());
}

void NotificationForm::onAddedToStage(Event& event)
{
    ConfirmationForm::onAddedToStage(event);
    // Must be set before restartCountdown(), which returns at once while the flag is false.
    m_onStage = true;
    stopCountdown();
    restartCountdown();
}

// A notice that another form replaced must not press its OK later, over that form.
void NotificationForm::onRemovedFromStage(Event& event)
{
    ConfirmationForm::onRemovedFromStage(event);
    m_onStage = false;
    stopCountdown();
}

void NotificationForm::restartCountdown()
{
    if (!m_onStage || !m_useAutoClose)
        return;
    if (m_autoCloseTimeout > 0) {
        // Reset comes before showCount(), so the caption starts from the full count and not from
        // where an earlier run stopped.
        m_timer->reset();
        showCount();
        m_timer->start();
    } else {
        stopCountdown();
    }
}

void NotificationForm::stopCountdown()
{
    if (!m_useAutoClose)
        return;
    if (okButton())
        okButton()->setLabel(okCaption());
    m_timer->stop();
}

void NotificationForm::showCount()
{
    // With two ticks counted, 5 - 2 adds " (3)" to the plain caption.
    if (okButton())
        okButton()->setLabel(okCaption() + " (" + std::to_string(TICKS - m_timer->currentCount()) + ")");
}

void NotificationForm::onTick(Event&)
{
    showCount();
}

void NotificationForm::onTicksDone(Event& event)
{
    onOkBtnClick(event);
}

void NotificationForm::onOkBtnClick(Event& event)
{
    // onTicksDone() also lands here, so stopping afterwards restores the plain caption for both
    // ways of confirming.
    ConfirmationForm::onOkBtnClick(event);
    stopCountdown();
}

}  // namespace projects::cinefoldMobile::forms
