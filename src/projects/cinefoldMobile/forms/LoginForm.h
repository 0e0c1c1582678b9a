#pragma once

#include "applications/cms/forms/ILoginForm.h"
#include "projects/cinefoldMobile/forms/MobileForm.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class CheckBox;
class Group;
class TextInput;
}  // namespace platform::ui
namespace projects::cinefoldMobile::components {
class DefaultTextController;
}

namespace projects::cinefoldMobile::forms {

// The sign-in form: title, user name, password, remember me, and its own confirm and cancel buttons in
// place of the footer. The sign-in layer fills it through its token and reads the token back as its
// value. Both fields show their hints in their text and are emptied on every focus; a field that shows
// its hint counts as empty, and the form does not confirm while the user name or the password is empty.
class LoginForm : public MobileForm, public virtual applications::cms::forms::ILoginForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::LoginForm", MobileForm)
public:
    static constexpr double GAP = 16;
    static constexpr uint32_t TEXT_COLOR = 0x333333;
    static constexpr uint32_t HINT_COLOR = 0x767676;  // the lightest grey that reads on the white field

    LoginForm();
    ~LoginForm() override;

    applications::cms::session::LoginTokenPtr token() const override { return m_token; }
    void setToken(applications::cms::session::LoginTokenPtr value) override;
    void setAllowUsername(bool value) override;
    void setCanRegister(bool) override {}
    void setAllowConfirmation(bool value) override;
    void setAllowCancelation(bool value) override;
    // Switches the form and its parts; the parts keep what their own switches say.
    void setEnabled(bool value) override;
    // Brings the token up to date from the fields and gives it.
    const platform::core::Variant& value() const override;

    // Confirms as the confirm button does: the OK callback with the token, unless a field is empty.
    void confirm();

    // The parts; null before the form builds them.
    const std::shared_ptr<platform::ui::UIComponent>& titleLabel() const { return m_title; }
    const std::shared_ptr<platform::ui::TextInput>& usernameField() const { return m_username; }
    const std::shared_ptr<platform::ui::TextInput>& passwordField() const { return m_password; }
    const std::shared_ptr<platform::ui::CheckBox>& rememberCheckBox() const { return m_remember; }
    const std::shared_ptr<platform::ui::Button>& confirmButton() const { return m_confirm; }
    const std::shared_ptr<platform::ui::Button>& cancelFormButton() const { return m_cancelForm; }
    components::DefaultTextController* usernameHint() const { return m_usernameHint.get(); }
    components::DefaultTextController* passwordHint() const { return m_passwordHint.get(); }

protected:
    void createChildren() override;
    // Adds the parts to the form's body; a variant arranges them in its own way.
    virtual void arrangeParts();
    // Puts each part's own switch back after the form was switched as a whole.
    virtual void applyPartSwitches();
    // A row of the confirm and cancel buttons.
    std::shared_ptr<platform::ui::Group> buttonsRow() const;

private:
    void fillFields();
    // The field's text, or empty while it shows its hint.
    std::string typedText(const platform::ui::TextInput& field, const components::DefaultTextController& hint) const;
    void fillField(platform::ui::TextInput& field, components::DefaultTextController& hint, const std::string& value);
    void onUsernameEnter(platform::core::Event& event);
    void onPasswordEnter(platform::core::Event& event);
    void onConfirmClick(platform::core::Event& event);
    void onCancelClick(platform::core::Event& event);

    applications::cms::session::LoginTokenPtr m_token;
    bool m_allowUsername = true;
    std::shared_ptr<platform::ui::UIComponent> m_title;
    std::shared_ptr<platform::ui::TextInput> m_username;
    std::shared_ptr<platform::ui::TextInput> m_password;
    std::shared_ptr<platform::ui::CheckBox> m_remember;
    std::shared_ptr<platform::ui::Button> m_confirm;
    std::shared_ptr<platform::ui::Button> m_cancelForm;
    std::unique_ptr<components::DefaultTextController> m_usernameHint;
    std::unique_ptr<components::DefaultTextController> m_passwordHint;
};

}  // namespace projects::cinefoldMobile::forms
