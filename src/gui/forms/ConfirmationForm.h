#pragma once

#include "gui/forms/Form.h"
#include "gui/forms/IConfirmationForm.h"

#include <memory>
#include <string>

namespace platform::ui {
class Label;
}

namespace gui::forms {

// A short message with OK and Cancel; OK holds the keyboard focus, with its focus frame, after every
// update of the form.
class ConfirmationForm : public Form, public virtual IConfirmationForm {
    PLATFORM_CLASS_NAME("gui.forms::ConfirmationForm", Form)
public:
    static constexpr double DEFAULT_WIDTH = 400;
    static constexpr double DEFAULT_HEIGHT = 160;

    ConfirmationForm();

    const std::string& message() const { return m_message; }
    void setMessage(const std::string& value) override;
    // Null before child creation.
    const std::shared_ptr<platform::ui::Label>& messageLabel() const { return m_label; }

protected:
    void createChildren() override;

private:
    void onUpdateComplete(platform::core::Event& event);

    std::string m_message;
    std::shared_ptr<platform::ui::Label> m_label;
};

}  // namespace gui::forms
