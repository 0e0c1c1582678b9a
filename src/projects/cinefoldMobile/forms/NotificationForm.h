#pragma once

#include "applications/cms/forms/INotificationForm.h"
#include "gui/forms/IAutoCloseForm.h"
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"

#include <memory>

namespace platform::runtime {
class Timer;
}

namespace projects::cinefoldMobile::forms {

// A message with one OK button under it, which counts down from 5 while the form is on the screen and
// then acts as if pressed. The countdown restarts at every showing and stops when OK runs or when the
// form leaves the screen.
class NotificationForm : public ConfirmationForm,
                         public virtual applications::cms::forms::INotificationForm,
                         public gui::forms::IAutoCloseForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::NotificationForm", ConfirmationForm)
public:
    static constexpr double TICK_MS = 1000;
    static constexpr int TICKS = 5;

    NotificationForm();
    ~NotificationForm() override;

    double autoCloseTimeout() const { return m_autoCloseTimeout; }
    // Above 0 switches the countdown on, 0 or less off; restarts it either way.
    void setAutoCloseTimeout(double seconds) override;
    bool useAutoClose() const override { return m_useAutoClose; }
    // Takes effect at the next showing or restart.
    void setUseAutoClose(bool value) override { m_useAutoClose = value; }

    // The footer stays hidden, so the OK button in the body keeps its own enabled state.
    void setAllowConfirmation(bool value) override;
    void setShowFooter(bool value) override;

    void onAddedToStage(platform::core::Event& event) override;
    void onRemovedFromStage(platform::core::Event& event) override;

protected:
    void createChildren() override;
    void onOkBtnClick(platform::core::Event& event) override;

private:
    void restartCountdown();
    void stopCountdown();
    void showCount();
    void onTick(platform::core::Event& event);
    void onTicksDone(platform::core::Event& event);
    void enableOkButton();

    std::unique_ptr<platform::runtime::Timer> m_timer;
    double m_autoCloseTimeout = TICKS;
    bool m_useAutoClose = true;
    bool m_onStage = false;
};

}  // namespace projects::cinefoldMobile::forms
