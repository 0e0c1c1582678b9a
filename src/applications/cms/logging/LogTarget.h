#pragma once

#include "applications/cms/logging/ReportableLogTargetBase.h"

namespace applications::cms::logging {

// The application's error reporter: each error becomes a usage event of the category "Error" with
// the user, the dashboard record and the last lines of the log.
class LogTarget : public ReportableLogTargetBase {
    PLATFORM_CLASS_NAME("applications.cms.logging::LogTarget")
public:
    static constexpr int IGNORED_ERROR_2063 = 2063;
    static constexpr int IGNORED_ERROR_2124 = 2124;

protected:
    bool shouldIgnore(const ParsedError& parsed) override;
    void handleEvent(const platform::logging::LogEvent& entry, const ParsedError& parsed) override;
    std::string buildIdentification(const platform::logging::LogEvent& entry, const ParsedError& parsed) override;
};

}  // namespace applications::cms::logging
