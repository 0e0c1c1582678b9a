#include "applications/cms/components/AddFtpConnectionForm.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/RequiredTextValidator.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ValidationResultEvent.h"
#include "platform/ui/VerticalAlign.h"
#include "utils/validators/PasswordValidator.h"

namespace applications::cms::components {

using platform::core::Variant;
using platform::ui::TextInput;
using platform::ui::ValidationResultEvent;

namespace {

constexpr double LABEL_WIDTH = 130;

std::string textOf(const std::shared_ptr<TextInput>& field)
{
    return field ? field->text() : std::string();
}

}  // namespace

AddFtpConnectionForm::AddFtpConnectionForm()
    : m_hostNameField(std::make_shared<TextInput>())
    , m_usernameField(std::make_shared<TextInput>())
    , m_passwordField(std::make_shared<TextInput>())
    , m_confirmedPasswordField(std::make_shared<TextInput>())
    , m_destinationField(std::make_shared<TextInput>())
{
    setWidth(DEFAULT_WIDTH);
    setHeight(DEFAULT_HEIGHT);
    m_passwordField->setDisplayAsPassword(true);
    m_confirmedPasswordField->setDisplayAsPassword(true);

    auto host = requiredText(m_hostNameField);
    auto user = requiredText(m_usernameField);
    m_passwordValidator = requiredText(m_passwordField);
    auto destination = requiredText(m_destinationField);

    m_confirmedPasswordValidator = std::make_shared<utils::validators::PasswordValidator>();
    m_confirmedPasswordValidator->setSource(m_confirmedPasswordField);
    m_confirmedPasswordValidator->setProperty("text");
    m_confirmedPasswordValidator->setValueGetter([field = std::weak_ptr<TextInput>(m_confirmedPasswordField)] {
        return Variant(textOf(field.lock()));
    });
    m_confirmedPasswordValidator->setConfirmationSource(m_passwordField);
    m_confirmedPasswordValidator->setConfirmationProperty("text");
    m_confirmedPasswordValidator->setConfirmationGetter([field = std::weak_ptr<TextInput>(m_passwordField)] {
        return Variant(textOf(field.lock()));
    });
    m_confirmedPasswordValidator->setConfirmationError(
        foundation::kernel::captions::CaptionManager::getCaption("PasswordsDoNotMatch"));

    m_validators = {host, user, m_passwordValidator, destination, m_confirmedPasswordValidator};
    for (const auto& validator : m_validators) {
        validator->addEventListener(ValidationResultEvent::VALID, this, &AddFtpConnectionForm::onValid);
        validator->addEventListener(ValidationResultEvent::INVALID, this, &AddFtpConnectionForm::onInvalid);
    }
    m_passwordValidator->addEventListener(ValidationResultEvent::VALID, this, &AddFtpConnectionForm::onPasswordChecked);
    m_passwordValidator->addEventListener(ValidationResultEvent::INVALID, this, &AddFtpConnectionForm::onPasswordChecked);

    // Each entry is checked as it changes.
    const std::pair<std::shared_ptr<TextInput>, std::shared_ptr<platform::ui::Validator>> checks[] = {
        {m_hostNameField, host}, {m_usernameField, user}, {m_passwordField, m_passwordValidator},
        {m_confirmedPasswordField, m_confirmedPasswordValidator}, {m_destinationField, destination}};
    for (const auto& [field, validator] : checks) {
        std::weak_ptr<platform::ui::Validator> weak = validator;
        m_changeListeners.push_back(field->addEventListener(TextInput::CHANGE, [weak](platform::core::Event&) {
            if (auto live = weak.lock())
                live->validate();
        }));
    }
}

AddFtpConnectionForm::~AddFtpConnectionForm()
{
    for (const auto& validator : m_validators) {
        validator->removeEventListener(ValidationResultEvent::VALID, this, &AddFtpConnectionForm::onValid);
        validator->removeEventListener(ValidationResultEvent::INVALID, this, &AddFtpConnectionForm::onInvalid);
    }
    m_passwordValidator->removeEventListener(ValidationResultEvent::VALID, this, &AddFtpConnectionForm::onPasswordChecked);
    m_passwordValidator->removeEventListener(
        ValidationResultEvent::INVALID, this, &AddFtpConnectionForm::onPasswordChecked);
}

std::shared_ptr<platform::ui::RequiredTextValidator> AddFtpConnectionForm::requiredText(
    const std::shared_ptr<TextInput>& field)
{
    auto validator = std::make_shared<platform::ui::RequiredTextValidator>();
    validator->setSource(field);
    validator->setProperty("text");
    validator->setValueGetter([weak = std::weak_ptr<TextInput>(field)] { return Variant(textOf(weak.lock())); });
    return validator;
}

std::string AddFtpConnectionForm::hostName() const { return textOf(m_hostNameField); }
std::string AddFtpConnectionForm::userName() const { return textOf(m_usernameField); }
std::string AddFtpConnectionForm::password() const { return textOf(m_passwordField); }
std::string AddFtpConnectionForm::confirmPassword() const { return textOf(m_confirmedPasswordField); }
std::string AddFtpConnectionForm::destination() const { return textOf(m_destinationField); }

const Variant& AddFtpConnectionForm::value() const
{
    m_value = Variant::object({{"host", hostName()}, {"username", userName()}, {"password", password()},
        {"destinationdirectory", destination()}});
    return m_value;
}

void AddFtpConnectionForm::addItem(const std::string& captionKey, const std::shared_ptr<TextInput>& field)
{
    auto row = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    row->setLayout(layout);
    row->setPercentWidth(100);
    auto label = std::make_shared<platform::ui::Label>();
    label->setText(foundation::kernel::captions::CaptionManager::getCaption(captionKey));
    label->setWidth(LABEL_WIDTH);
    row->addElement(label);
    field->setPercentWidth(100);
    row->addElement(field);
    addElement(row);
}

void AddFtpConnectionForm::createChildren()
{
    Form::createChildren();
    addItem("FtpHostName", m_hostNameField);
    addItem("FtpUserName", m_usernameField);
    addItem("FtpPassword", m_passwordField);
    addItem("FtpConfirmPassword", m_confirmedPasswordField);
    addItem("FtpDestinationDirectory", m_destinationField);
    setValid(m_valid);
}

void AddFtpConnectionForm::onValid(platform::core::Event&)
{
    bool all = true;
    for (const auto& validator : m_validators) {
        auto outcome = validator->validate({}, true);
        if (!outcome->results().empty() && outcome->results().front().isError)
            all = false;
    }
    setValid(all);
}

void AddFtpConnectionForm::onInvalid(platform::core::Event&)
{
    setValid(false);
}

void AddFtpConnectionForm::onPasswordChecked(platform::core::Event&)
{
    m_confirmedPasswordValidator->validate();
}

void AddFtpConnectionForm::setValid(bool value)
{
    m_valid = value;
    if (const auto& ok = okButton())
        ok->setEnabled(value);
}

}  // namespace applications::cms::components
