#pragma once

#include "applications/cinefold/dialogs/VerificationDialog.h"
#include "services/rpc/models/User.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::ui {
class Label;
}

namespace applications::cinefold::dialogs {

// Tells the user what is missing, the verified address, the marketing-mail consent or both, and offers
// a line that asks the server for both ("sendVerificationEmail" on the workspace).
class EmailVerification : public VerificationDialog {
    PLATFORM_CLASS_NAME("applications.cinefold.dialogs::EmailVerification", VerificationDialog)
public:
    using User = services::rpc::models::User;

    static inline const std::string STYLE_NAME = "emailVerification";

    EmailVerification();
    ~EmailVerification() override;

    const std::shared_ptr<User>& user() const { return m_user; }
    // Recomputes the four texts from the user's flags as they are now.
    void setUser(std::shared_ptr<User> user);

    const std::string& headerText() const { return m_headerText; }
    void setHeaderText(const std::string& value);
    const std::string& text() const { return m_text; }
    void setText(const std::string& value);
    const std::string& linkHint() const { return m_linkHint; }
    void setLinkHint(const std::string& value);
    const std::string& sendText() const { return m_sendText; }
    void setSendText(const std::string& value);

    // Null before child creation.
    const std::shared_ptr<platform::ui::Label>& headerLabel() const { return m_headerLabel; }
    const std::shared_ptr<platform::ui::Label>& textLabel() const { return m_textLabel; }
    const std::shared_ptr<platform::ui::Label>& linkHintLabel() const { return m_linkHintLabel; }
    const std::shared_ptr<platform::ui::Label>& sendLabel() const { return m_sendLabel; }

protected:
    void createChildren() override;

private:
    void onSendClick(platform::core::Event& event);
    static void show(const std::shared_ptr<platform::ui::Label>& label, const std::string& text);
    std::shared_ptr<platform::ui::Label> makeLabel(const std::string& text, bool wrap);

    std::shared_ptr<User> m_user;
    std::string m_headerText;
    std::string m_text;
    std::string m_linkHint;
    std::string m_sendText;
    std::shared_ptr<platform::ui::Label> m_headerLabel;
    std::shared_ptr<platform::ui::Label> m_textLabel;
    std::shared_ptr<platform::ui::Label> m_linkHintLabel;
    std::shared_ptr<platform::ui::Label> m_sendLabel;
};

}  // namespace applications::cinefold::dialogs
