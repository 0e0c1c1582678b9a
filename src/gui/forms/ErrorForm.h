#pragma once

#include "gui/forms/Form.h"

#include <memory>
#include <string>

namespace platform::ui {
class TextInput;
}

namespace gui::forms {

// A large form that shows an error report in a multi-line text area. OK and Cancel close it unless
// their callbacks are replaced; every close is announced by "close".
class ErrorForm : public Form {
    PLATFORM_CLASS_NAME("gui.forms::ErrorForm", Form)
public:
    static inline const std::string CLOSE = "close";
    static constexpr double DEFAULT_WIDTH = 500;
    static constexpr double DEFAULT_HEIGHT = 350;

    ErrorForm();

    const std::string& message() const { return m_message; }
    void setMessage(const std::string& value);
    // Null before child creation.
    const std::shared_ptr<platform::ui::TextInput>& output() const { return m_output; }

    // Takes the form off the popup layer (or its parent) and dispatches "close".
    void close(const platform::core::Variant& value = {});

protected:
    void createChildren() override;

private:
    std::string m_message;
    std::shared_ptr<platform::ui::TextInput> m_output;
};

}  // namespace gui::forms
