#include "applications/cms/logging/ReportableLogTargetBase.h"

#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/logging/ReportRedaction.h"
#include "applications/cms/logging/WorkspaceErrorReportContext.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Event.h"
#include "platform/core/Text.h"
#include "platform/runtime/UncaughtFailureEvent.h"

namespace applications::cms::logging {

using foundation::utils::logging::CustomLogger;
using platform::logging::LogEvent;
using platform::logging::LogLevel;

namespace {

// The blocker held by the loading factory.
ILoading* defaultLoading()
{
    return loading::LoadingFactory::instance()->loading().get();
}

LoadingLookup& loadingLookup()
{
    static LoadingLookup lookup = defaultLoading;
    return lookup;
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

// Every line break ("\r\n", "\n" or "\r") becomes "<br/>".
std::string breaksToHtml(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "<br/>";
        } else if (text[i] == '\n') {
            out += "<br/>";
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

ReportableLogTargetBase::ReportableLogTargetBase() : m_context(std::make_shared<WorkspaceErrorReportContext>())
{
    includeDate = true;
    includeTime = true;
    includeLevel = true;
    includeCategory = false;
    fieldSeparator = " ";
}

void ReportableLogTargetBase::setLoadingLookup(LoadingLookup lookup)
{
    loadingLookup() = lookup ? std::move(lookup) : LoadingLookup(defaultLoading);
}

void ReportableLogTargetBase::writeLine(const std::string& line, const LogEvent& entry)
{
    if (line.find(MISSING_CAPTION) == std::string::npos)
        m_archive.push_back(line);

    ParsedError parsed;
    if (entry.level >= LogLevel::ERROR)
        parsed = ParsedError::parse(entry.formattedMessage());

    if (shouldIgnore(parsed))
        return;

    // A failed remote call ("{BLAZE_ERROR_" operation "_" code "}") does not: its manager releases its
    // own hold, and other work may still hold the blocker.
    if (entry.level == LogLevel::ERROR && (parsed.clasz == CACHE_ERROR || parsed.clasz == BLAZE_ERROR)) {
        if (auto& lookup = loadingLookup()) {
            if (ILoading* loading = lookup())
                loading->forceUnblock();
        }
    }

    handleEvent(entry, parsed);
}

bool ReportableLogTargetBase::shouldIgnore(const ParsedError&)
{
    return false;
}

std::string ReportableLogTargetBase::buildIdentification(const LogEvent&, const ParsedError&)
{
    auto user = m_context ? m_context->currentUser() : nullptr;
    if (!user)
        return {};
    // The user's name and e-mail address stay out of reports; the id identifies the account.
    std::string out;
    out += "UserID: " + platform::core::numberToString(user->id()) + "<br/>";
    out += "EmailVerified: " + flag(user->emailVerified()) + "<br/>";
    out += "AcceptSpam: " + flag(user->acceptsSpam()) + "<br/>";
    return out;
}

std::string ReportableLogTargetBase::buildMessage(const LogEvent&, const ParsedError&)
{
    std::size_t count = m_logLength > 0 ? static_cast<std::size_t>(m_logLength) : 0;
    std::size_t first = m_archive.size() > count ? m_archive.size() - count : 0;
    std::string userName = currentUserName();
    std::string out;
    for (std::size_t i = first; i < m_archive.size(); ++i)
        out += breaksToHtml(ReportRedaction::redact(m_archive[i], userName)) + "<br/>";
    return out;
}

void ReportableLogTargetBase::handleEvent(const LogEvent&, const ParsedError&) {}

std::string ReportableLogTargetBase::currentUserName() const
{
    auto user = m_context ? m_context->currentUser() : nullptr;
    return user ? user->userName() : std::string();
}

void ReportableLogTargetBase::configureGlobalErrorHandling(platform::core::IEventDispatcher& loader)
{
    loader.addListener(platform::runtime::UncaughtFailureEvent::UNCAUGHT_FAILURE,
        platform::core::Listener::member(this, &ReportableLogTargetBase::onUncaughtFailure)
            .guardedBy(std::weak_ptr<const void>(m_alive)));
}

void ReportableLogTargetBase::onUncaughtFailure(platform::core::Event& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
    auto* failure = dynamic_cast<platform::runtime::UncaughtFailureEvent*>(&event);
    if (!failure)
        return;
    if (failure->isException() && failure->stackTrace())
        CustomLogger::getInstance(this).warn(*failure->stackTrace());
    CustomLogger::getInstance(this).fatal("{" + GLOBAL_ERROR + "} " + failure->text());
}

}  // namespace applications::cms::logging
