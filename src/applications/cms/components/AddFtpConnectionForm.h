/*
 * Declares a form whose state lies in shared text inputs, a list of validators and one validity
 * flag. Private handlers and setValid stand between the validators' events and that flag, and
 * callers read the outcome through valid() and value(). The input and validator classes are only
 * forward-declared here, so code that calls into them must include their headers.
 */
#pragma once

#include "gui/forms/Form.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class RequiredTextValidator;
class TextInput;
class Validator;
}  // namespace platform::ui
namespace utils::validators {
class PasswordValidator;
}

namespace applications::cms::components {

// Asks for an FTP destination: host name, user name, password with its confirmation and the destination
// directory. Every entry but the confirmation is required, and the confirmation must equal the password;
// OK is enabled while all entries pass. The value holds the entries without the confirmation.
class AddFtpConnectionForm : public gui::forms::Form {
    PLATFORM_CLASS_NAME("applications.cms.components::AddFtpConnectionForm", gui::forms::Form)
public:
    static constexpr double DEFAULT_WIDTH = 400;
    static constexpr double DEFAULT_HEIGHT = 300;

    AddFtpConnectionForm();
    ~AddFtpConnectionForm() override;

    // These five getters return copies, so a string taken here does not follow later typing.
    std::string hostName() const;
    std::string userName() const;
    std::string password() const;
    std::string confirmPassword() const;
    std::string destination() const;

    // A caller can change the input behind the pointer but cannot swap it for another. Copy the
    // pointer to keep the input beyond the form's life.
    const std::shared_ptr<platform::ui::TextInput>& hostNameField() const { return m_hostNameField; }
    const std::shared_ptr<platform::ui::TextInput>& usernameField() const { return m_usernameField; }
    const std::shared_ptr<platform::ui::TextInput>& passwordField() const { return m_passwordField; }
    const std::shared_ptr<platform::ui::TextInput>& confirmedPasswordField() const { return m_confirmedPasswordField; }
    const std::shared_ptr<platform::ui::TextInput>& destinationField() const { return m_destinationField; }

    const std::shared_ptr<utils::validators::PasswordValidator>& confirmedPasswordValidator() const
    {
        return m_confirmedPasswordValidator;
    }
    const std::vector<std::shared_ptr<platform::ui::Validator>>& validators() const { return m_validators; }
    bool valid() const { return m_valid; }

    // {host, username, password, destinationdirectory}.
    const platform::core::Variant& value() const override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<platform::ui::RequiredTextValidator> requiredText(
        const std::shared_ptr<platform::ui::TextInput>& field);
    void addItem(const std::string& captionKey, const std::shared_ptr<platform::ui::TextInput>& field);
    void onValid(platform::core::Event& event);
    void onInvalid(platform::core::Event& event);
    void onPasswordChecked(platform::core::Event& event);
    void setValid(bool value);

    // These pointers start out null, so the getters above give null until the inputs are made.
    std::shared_ptr<platform::ui::TextInput> m_hostNameField;
    std::shared_ptr<platform::ui::TextInput> m_usernameField;
    std::shared_ptr<platform::ui::TextInput> m_passwordField;
    std::shared_ptr<platform::ui::TextInput> m_confirmedPasswordField;
    std::shared_ptr<platform::ui::TextInput> m_destinationField;
    std::shared_ptr<platform::ui::RequiredTextValidator> m_passwordValidator;
    std::shared_ptr<utils::validators::PasswordValidator> m_confirmedPasswordValidator;
    // Held by base type, so that validators of different classes can share one list.
    std::vector<std::shared_ptr<platform::ui::Validator>> m_validators;
    std::vector<platform::core::Listener> m_changeListeners;
    // Starts false, because a new form still has its required entries blank.
    bool m_valid = false;
    // Mutable, so that const members such as value() can write to it.
    mutable platform::core::Variant m_value;
};

}  // namespace applications::cms::components
