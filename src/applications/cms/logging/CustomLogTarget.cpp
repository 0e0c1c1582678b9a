#include "applications/cms/logging/CustomLogTarget.h"

#include "applications/cms/logging/ReportRedaction.h"
#include "services/rpc/RPCConnection.h"

namespace applications::cms::logging {

using platform::logging::LogEvent;
using platform::logging::LogLevel;

namespace {

std::shared_ptr<CustomLogTarget>& slot()
{
    static std::shared_ptr<CustomLogTarget> target;
    return target;
}

}  // namespace

std::shared_ptr<CustomLogTarget> CustomLogTarget::instance()
{
    if (!slot()) {
        slot() = std::make_shared<CustomLogTarget>();
        services::rpc::RPCConnection::setErrorReportingTarget(slot());
    }
    return slot();
}

CustomLogTarget& CustomLogTarget::getInstance()
{
    return *instance();
}

void CustomLogTarget::setInstance(std::shared_ptr<CustomLogTarget> target)
{
    slot() = std::move(target);
    services::rpc::RPCConnection::setErrorReportingTarget(slot());
}

CustomLogTarget::CustomLogTarget()
{
    includeDate = true;
    includeTime = true;
    includeLevel = true;
    includeCategory = false;
    fieldSeparator = " ";
}

void CustomLogTarget::writeLine(const std::string& line, const LogEvent& entry)
{
    m_lastLine = line;
    if (m_logCallback)
        m_logCallback(line);
    logsArchive.push_back(line);
    if (entry.level >= LogLevel::ERROR)
        handleErrorForm(entry);
}

void CustomLogTarget::handleErrorForm(const LogEvent& entry)
{
    std::string message = entry.formattedMessage();
    if (m_errorCallBack)
        m_errorCallBack(ReportRedaction::redact(message));  // bound for the server's error log
    if (!m_displayParent)
        return;
    if (m_errorForm) {
        m_errorForm->setMessage(m_errorForm->message() + "\n" + m_lastLine);
        return;
    }
    auto form = m_displayParent->createErrorForm();
    if (!form)
        return;
    form->setMessage(message);
    openForm(std::move(form));
}

void CustomLogTarget::show()
{
    if (!m_displayParent)
        return;
    auto form = m_displayParent->createErrorForm(SHOW_WIDTH, SHOW_HEIGHT);
    if (!form)
        return;
    std::string text;
    for (const auto& line : logsArchive)
        text += line + "\n";
    form->setMessage(text);
    openForm(std::move(form));
}

void CustomLogTarget::openForm(std::shared_ptr<IErrorForm> form)
{
    m_errorForm = form;
    std::weak_ptr<char> alive = m_alive;
    std::weak_ptr<IErrorForm> shown = form;
    m_displayParent->addCenteredModalPopup(form, [this, alive, shown] {
        // Forget the form once it has left the display, unless another one has replaced it.
        if (!alive.expired() && m_errorForm && m_errorForm == shown.lock())
            m_errorForm.reset();
    });
}

}  // namespace applications::cms::logging
