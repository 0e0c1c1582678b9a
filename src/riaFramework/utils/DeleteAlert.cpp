/*
 * Shows one reused form and routes both of its buttons to answer, which picks the callback stored
 * by the latest show.
 */
#include "riaFramework/utils/DeleteAlert.h"

#include "gui/forms/ConfirmationForm.h"
#include "platform/ui/PopUpManager.h"

namespace riaFramework::utils {

DeleteAlert& DeleteAlert::instance()
{
    static DeleteAlert alert;
    return alert;
}

void DeleteAlert::show(const std::string& message, const std::string& title, Callback okFunction,
    Callback cancelFunction)
{
    if (!m_form)
        m_form = std::make_shared<gui::forms::ConfirmationForm>();
    m_okFunction = std::move(okFunction);
    m_cancelFunction = std::move(cancelFunction);
    // The handlers keep a bare this, which holds because the only alert is a static object.
    m_form->setOk([this](const platform::core::Variant&) { answer(true); });
    m_form->setCancel([this](const platform::core::Variant&) { answer(false); });
    m_form->setTitle(title);
    m_form->setMessage(message);
    auto& popUps = platform::ui::PopUpManager::instance();
    popUps.addPopUp(m_form, nullptr, false);
    popUps.centerPopUp(m_form);
}

void DeleteAlert::answer(bool ok)
{
    platform::ui::PopUpManager::instance().removePopUp(m_form);
    // Taken first: the callback may show the next alert.
    auto callback = ok ? m_okFunction : m_cancelFunction;
    // The cancel callback is empty by default, and calling an empty std::function would throw.
    if (callback)
        callback();
}

}  // namespace riaFramework::utils
