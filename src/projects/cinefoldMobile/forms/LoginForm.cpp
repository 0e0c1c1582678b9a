/*
 * Moves sign-in data between a shared token and the input fields. Setting a token fills the
 * fields, and reading the form's value writes the fields back into that token before returning it.
 * Since the hints are real text inside the fields, reading goes through typedText, which tells a
 * hint from input. Confirm hands the updated token to the OK callback, from the button or from
 * Enter in the password field. The enabled state of the parts is worked out in one place,
 * applyPartSwitches, which the setters call after storing their value.
 */
#include "projects/cinefoldMobile/forms/LoginForm.h"

#include "applications/cms/session/LoginToken.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/codecs/MD5.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/components/CustomStyleableTextField.h"
#include "projects/cinefoldMobile/components/DefaultTextController.h"

namespace projects::cinefoldMobile::forms {

using applications::cms::session::LoginToken;
using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;

LoginForm::LoginForm()
{
    setShowFooter(false);
    // Gives the form a token from the start, so value() has one to update even if the sign-in
    // layer sets none. The fields do not exist yet, so fillFields returns at once.
    setToken(std::make_shared<LoginToken>("", "", true, false));
}

LoginForm::~LoginForm() = default;

void LoginForm::createChildren()
{
    MobileForm::createChildren();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(GAP);
    setLayout(layout);

    m_title = createLabel(CaptionManager::getCaption("Login_Title"));

    m_username = std::make_shared<platform::ui::TextInput>();
    m_username->setNeedsSoftKeyboard(true);
    m_username->setPercentWidth(100);
    m_username->setTabIndex(1);
    m_username->addEventListener(platform::ui::TextInput::ENTER, this, &LoginForm::onUsernameEnter);
    m_password = std::make_shared<platform::ui::TextInput>();
    m_password->setNeedsSoftKeyboard(true);
    m_password->setDisplayAsPassword(true);
    m_password->setPercentWidth(100);
    m_password->setTabIndex(2);
    m_password->addEventListener(platform::ui::TextInput::ENTER, this, &LoginForm::onPasswordEnter);
    // The controllers show their first hint in their own colour; the form's colours follow.
    m_usernameHint = std::make_unique<components::DefaultTextController>(m_username, CaptionManager::getCaption("Login_Username"));
    m_passwordHint = std::make_unique<components::DefaultTextController>(m_password, CaptionManager::getCaption("Login_Password"));
    for (auto* hint : {m_usernameHint.get(), m_passwordHint.get()}) {
        hint->setTextColor(TEXT_COLOR);
        hint->setDefaultTextColor(HINT_COLOR);
        hint->setResetOnFocus(true);
    }

    m_remember = std::make_shared<platform::ui::CheckBox>();
    m_remember->setLabel(CaptionManager::getCaption("Login_RememberMe"));
    m_remember->setSelected(true);

    m_confirm = std::make_shared<platform::ui::Button>();
    m_confirm->setLabel(CaptionManager::getCaption("Login_Confirm"));
    m_confirm->setTabIndex(3);
    m_confirm->addEventListener(platform::ui::Button::CLICK, this, &LoginForm::onConfirmClick);
    m_cancelForm = std::make_shared<platform::ui::Button>();
    m_cancelForm->setLabel(CaptionManager::getCaption("Cancel"));
    m_cancelForm->setTabIndex(4);
    m_cancelForm->addEventListener(platform::ui::Button::CLICK, this, &LoginForm::onCancelClick);

    // These calls come last for a reason: fillFields and applyPartSwitches test only the user name
    // field, yet they use the password field, the hints and the buttons without a check. They also
    // bring in a token and switches that were set before the parts existed.
    fillFields();
    arrangeParts();
    applyPartSwitches();
}

// Each call makes a new row but puts the same two buttons in it, so an arrangement should call it
// once.
std::shared_ptr<platform::ui::Group> LoginForm::buttonsRow() const
{
    auto row = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setGap(GAP);
    row->setLayout(layout);
    row->addElement(m_confirm);
    row->addElement(m_cancelForm);
    return row;
}

void LoginForm::arrangeParts()
{
    // The casts give the braced list a single element type, without which its type could not be
    // deduced.
    for (const auto& part : {m_title, std::static_pointer_cast<platform::ui::UIComponent>(m_username),
             std::static_pointer_cast<platform::ui::UIComponent>(m_password),
             std::static_pointer_cast<platform::ui::UIComponent>(m_remember)})
        addElement(part);
    addElement(buttonsRow());
}

void LoginForm::setToken(applications::cms::session::LoginTokenPtr value)
{
    m_token = std::move(value);
    // The base's value wraps this same token, which is why value() can update m_token and then
    // return the base's value. A null token leaves the field texts and the check box as they are.
    setValue(Variant::native(m_token));
    fillFields();
    if (m_remember && m_token)
        m_remember->setSelected(m_token->remember());
}

void LoginForm::fillField(platform::ui::TextInput& field, components::DefaultTextController& hint, const std::string& value)
{
    // An empty value brings the hint back instead of setting an empty text.
    if (value.empty()) {
        hint.reset();
        return;
    }
    // A filled-in value keeps the hint colour until the field is focused, but is no hint.
    field.setText(value);
    // Without this, typedText would report the filled-in value as empty, and confirm() would
    // refuse it.
    hint.setDefaultTextUsed(false);
}

void LoginForm::fillFields()
{
    if (!m_username || !m_token)
        return;
    fillField(*m_username, *m_usernameHint, m_token->username());
    fillField(*m_password, *m_passwordHint, m_token->password());
}

std::string LoginForm::typedText(const platform::ui::TextInput& field, const components::DefaultTextController& hint) const
{
    // The flag decides, not a comparison with the hint's words: an untouched field holds the
    // caption as its text but yields an empty string.
    return hint.defaultTextUsed() ? std::string() : field.text();
}

const Variant& LoginForm::value() const
{
    // Const for the form, but not for the token it points to, which is changed here. Before child
    // creation the token is returned as it was set.
    if (m_token && m_username) {
        m_token->setUsername(typedText(*m_username, *m_usernameHint));
        const std::string password = typedText(*m_password, *m_passwordHint);
        // Suppose a hashed token holds digest D and the field was filled with D: the two are equal
        // and D stays. If the user types "abc", it differs from D and its MD5 digest is stored. A
        // second call finds "abc" different from that digest and hashes it to the same result. An
        // empty password is stored as empty, not as the digest of an empty text, so it still reads
        // as none.
        if (m_token->password() != password) {
            // A remembered digest that was filled in is sent again as it is, not hashed twice.
            if (password.empty())
                m_token->setPassword("");
            else
                m_token->setPassword(m_token->isHashed() ? platform::codecs::MD5::hashText(password) : password);
        }
        m_token->setRemember(m_remember->selected());
    }
    return MobileForm::value();
}

void LoginForm::confirm()
{
    // Enter in the password field and outside callers get here without the confirm button, so its
    // disabled state alone would not stop them.
    if (!m_username || !allowConfirmation() || !enabled())
        return;
    // Tested before value() is called, so a refused confirmation leaves the token untouched.
    if (typedText(*m_username, *m_usernameHint).empty() || typedText(*m_password, *m_passwordHint).empty())
        return;
    const auto& callback = ok();
    // A copy, because value() returns a reference to the form's own value, which a callback could
    // replace by setting another token.
    const Variant token = value();
    if (callback)
        callback(token);
}

void LoginForm::setEnabled(bool value)
{
    // The base goes first, since applyPartSwitches reads enabled() and must see the new state.
    MobileForm::setEnabled(value);
    applyPartSwitches();
}

void LoginForm::applyPartSwitches()
{
    if (!m_username)
        return;
    // A part is on only if the form and its own switch both are. With m_allowUsername false,
    // disabling and enabling the form again leaves the user name field disabled, because the
    // switch itself is never overwritten here.
    m_username->setEnabled(enabled() && m_allowUsername);
    m_confirm->setEnabled(enabled() && allowConfirmation());
    m_cancelForm->setEnabled(enabled() && allowCancelation());
}

void LoginForm::setAllowUsername(bool value)
{
    m_allowUsername = value;
    applyPartSwitches();
}

void LoginForm::setAllowConfirmation(bool value)
{
    MobileForm::setAllowConfirmation(value);
    applyPartSwitches();
}

void LoginForm::setAllowCancelation(bool value)
{
    MobileForm::setAllowCancelation(value);
    applyPartSwitches();
}

void LoginForm::onUsernameEnter(platform::core::Event&)
{
    // Off the stage there is no focus to move, so Enter does nothing.
    if (auto* stage = m_username->stage()) {
        stage->setFocus(nullptr);
        m_password->setFocus();
    }
}

void LoginForm::onPasswordEnter(platform::core::Event&)
{
    if (auto* stage = m_password->stage())
        stage->setFocus(nullptr);
    // Runs with or without a stage, and makes its own checks for empty fields and switched-off
    // confirmation.
    confirm();
}

void LoginForm::onConfirmClick(platform::core::Event&)
{
    confirm();
}

void LoginForm::onCancelClick(platform::core::Event&)
{
    const auto& callback = cancel();
    // Passes the base's value rather than value(), so cancelling does not write what was typed
    // into the token.
    if (callback)
        callback(MobileForm::value());
}

}  // namespace projects::cinefoldMobile::forms
