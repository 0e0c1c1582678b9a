#pragma once

#include "gui/forms/IConfirmationForm.h"
#include "projects/cinefoldMobile/forms/MobileForm.h"

#include <memory>
#include <string>

namespace projects::cinefoldMobile::forms {

// The application's confirmation: a centred message over OK and Cancel, both of which close the form
// until a controller installs its own callbacks. Enter confirms, or cancels while Cancel has the focus.
class ConfirmationForm : public MobileForm, public virtual gui::forms::IConfirmationForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::ConfirmationForm", MobileForm)
public:
    static inline const std::string DEFAULT_MESSAGE = "Waiting...";
    static constexpr double GAP = 30;
    static constexpr double PADDING_TOP = 20;

    ConfirmationForm();
    ~ConfirmationForm() override;

    const std::string& message() const { return m_message; }
    void setMessage(const std::string& value) override;
    // The label of the message; null before child creation.
    const components::CustomStyleableTextFieldPtr& messageText() const { return m_messageText; }

protected:
    void createChildren() override;
    void onKeyDown(platform::core::Event& event) override;

private:
    void onEnteredStage(platform::core::Event& event);
    void onLeftStage(platform::core::Event& event);

    std::string m_message = DEFAULT_MESSAGE;
    components::CustomStyleableTextFieldPtr m_messageText;
};

}  // namespace projects::cinefoldMobile::forms
