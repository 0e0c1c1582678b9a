#pragma once

#include "projects/cinefoldMobile/forms/SSOLoginForm.h"

namespace camera::views {

// The application's sign-in form: the fields and buttons in a left column, the single-sign-on buttons
// in a right column, the registration entry below. While it is on the screen of an ARM device, the
// back key leaves the application.
class LoginForm : public projects::cinefoldMobile::forms::SSOLoginForm {
    PLATFORM_CLASS_NAME("camera.views::LoginForm", projects::cinefoldMobile::forms::SSOLoginForm)
public:
    static constexpr double LEFT_GAP = 14;
    static constexpr double RIGHT_GAP = 10;

    LoginForm();
    ~LoginForm() override;

protected:
    void arrangeParts() override;

private:
    void onEnteredStage(platform::core::Event& event);
    void onLeftStage(platform::core::Event& event);
    void onApplicationKeyDown(platform::core::Event& event);
    void stopWatchingBackKey();

    bool m_watchesBackKey = false;
};

}  // namespace camera::views
