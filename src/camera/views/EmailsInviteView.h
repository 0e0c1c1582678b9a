#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class TextInput;
}  // namespace platform::ui

namespace camera::views {

// The second invite tab: an e-mail field under its hint and "Send", which runs "invite" with an acceptable
// address and refuses any other with a notice.
class EmailsInviteView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::EmailsInviteView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    static constexpr double ROW_HEIGHT = 50;
    static constexpr double SPACING = 20;

    EmailsInviteView();
    ~EmailsInviteView() override;

    // An at sign with at least two characters before its first occurrence.
    static bool acceptable(const std::string& address);

    const std::shared_ptr<platform::ui::TextInput>& emailField() const { return m_email; }
    const std::shared_ptr<platform::ui::Button>& sendButton() const { return m_send; }

protected:
    void createChildren() override;

private:
    void onSend(platform::core::Event& event);

    std::shared_ptr<platform::ui::TextInput> m_email;
    std::shared_ptr<platform::ui::Button> m_send;
};

}  // namespace camera::views
