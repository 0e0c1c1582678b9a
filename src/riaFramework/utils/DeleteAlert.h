#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gui::forms {
class ConfirmationForm;
}

namespace riaFramework::utils {

// The editor's one confirmation popup: a message and a title with OK and Cancel. Each show replaces the texts
// and the callbacks of the alert before it; answering closes the popup, then runs the callback of the answer.
class DeleteAlert {
public:
    using Callback = std::function<void()>;

    static DeleteAlert& instance();

    // Not modal, centred over the application's window.
    void show(const std::string& message, const std::string& title, Callback okFunction,
        Callback cancelFunction = nullptr);

    // None before the first show.
    const std::shared_ptr<gui::forms::ConfirmationForm>& form() const { return m_form; }

private:
    DeleteAlert() = default;

    void answer(bool ok);

    std::shared_ptr<gui::forms::ConfirmationForm> m_form;
    Callback m_okFunction;
    Callback m_cancelFunction;
};

}  // namespace riaFramework::utils
