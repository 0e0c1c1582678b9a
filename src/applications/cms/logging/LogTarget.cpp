#include "applications/cms/logging/LogTarget.h"

#include "foundation/applications/cms/logging/BrowserDetector.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"

namespace applications::cms::logging {

using namespace foundation::applications::cms::logging;
using platform::core::Variant;
using platform::logging::LogEvent;

bool LogTarget::shouldIgnore(const ParsedError& parsed)
{
    return parsed.errorNo == std::to_string(IGNORED_ERROR_2063) || parsed.errorNo == std::to_string(IGNORED_ERROR_2124);
}

void LogTarget::handleEvent(const LogEvent& entry, const ParsedError& parsed)
{
    if (entry.level < platform::logging::LogLevel::ERROR)
        return;
    auto& host = HostEnvironment::getInstance();
    auto& browser = BrowserDetector::instance();
    Variant details = Variant::object({
        {"errorNo", Variant(parsed.errorNo)},
        {"os", Variant(host.operatingSystem())},
        {"browser", Variant(BrowserDetector::textOf(browser.browserName()) + " "
                        + BrowserDetector::textOf(browser.browserVersion()))},
        {"flashVersion", Variant(host.runtimeVersion())},
        {"messageBlob", Variant(buildIdentification(entry, parsed) + "<br/>" + buildMessage(entry, parsed))},
    });
    EventTrackerFactory::instance().track(Events::CATEGORY_ERROR, parsed.clasz, details);
}

std::string LogTarget::buildIdentification(const LogEvent& entry, const ParsedError& parsed)
{
    std::string out = ReportableLogTargetBase::buildIdentification(entry, parsed);
    auto state = reportContext() ? reportContext()->dashboardState() : std::nullopt;
    if (!state)
        return out;
    using platform::core::numberToString;
    std::string path;
    for (std::size_t i = 0; i < state->path.size(); ++i)
        path += (i ? "," : "") + state->path[i];
    out += "<br/>DashboardState: <br/>";
    out += "  lastProjectFolderId: " + numberToString(state->lastProjectFolderId) + "<br/>";
    out += "  lastProjectId: " + numberToString(state->lastProjectId) + "<br/>";
    out += "  lastEditId: " + numberToString(state->lastEditId) + "<br/>";
    out += "  path: " + path + "<br/>";
    return out;
}

}  // namespace applications::cms::logging
