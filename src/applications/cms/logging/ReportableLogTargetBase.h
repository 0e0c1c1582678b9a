#pragma once

#include "applications/cms/logging/IErrorReportContext.h"
#include "applications/cms/logging/ILoading.h"
#include "applications/cms/logging/ParsedError.h"
#include "platform/core/ClassName.h"
#include "platform/core/IEventDispatcher.h"
#include "platform/logging/LineFormattingTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}

namespace applications::cms::logging {

// Writes each entry as a dated line into an archive, reads the error class and number out of error
// messages, lifts the loading blocker on cache and remote-call errors and hands errors to the report
// of its subclass.
class ReportableLogTargetBase : public platform::logging::LineFormattingTarget {
    PLATFORM_CLASS_NAME("applications.cms.logging::ReportableLogTargetBase")
public:
    static inline const std::string DEFAULT_NAME = "default";
    static inline const std::string MISSING_CAPTION = "MISSING CAPTION";
    static inline const std::string CACHE_ERROR = "CACHE_ERROR";
    static inline const std::string BLAZE_ERROR = "BLAZE_ERROR";
    static inline const std::string GLOBAL_ERROR = "GLOBAL_ERROR";
    static constexpr int DEFAULT_LOG_LENGTH = 101;

    ReportableLogTargetBase();
    ~ReportableLogTargetBase() override = default;

    const std::vector<std::string>& archive() const { return m_archive; }
    void setArchive(std::vector<std::string> value) { m_archive = std::move(value); }
    const std::string& name() const { return m_name; }
    void setName(std::string value) { m_name = std::move(value); }
    int logLength() const { return m_logLength; }
    void setLogLength(int value) { m_logLength = value; }

    // Where reports read the user and the dashboard record: by default the application root's workspace;
    // none leaves those blocks out.
    void setReportContext(std::shared_ptr<IErrorReportContext> context) { m_context = std::move(context); }
    const std::shared_ptr<IErrorReportContext>& reportContext() const { return m_context; }

    // How every target finds the installed loading blocker (class-wide); null restores the default, the
    // blocker of the loading factory.
    static void setLoadingLookup(LoadingLookup lookup);

    // Listens for the uncaught failures `loader` dispatches: each is logged instead of reported by the
    // runtime. The listener ends with this target.
    void configureGlobalErrorHandling(platform::core::IEventDispatcher& loader);

protected:
    virtual bool shouldIgnore(const ParsedError& parsed);
    virtual std::string buildIdentification(const platform::logging::LogEvent& entry, const ParsedError& parsed);
    virtual std::string buildMessage(const platform::logging::LogEvent& entry, const ParsedError& parsed);
    virtual void handleEvent(const platform::logging::LogEvent& entry, const ParsedError& parsed);

    void writeLine(const std::string& line, const platform::logging::LogEvent& entry) override;

    // The current user's name, for keeping it out of reports; empty when unknown.
    std::string currentUserName() const;

private:
    void onUncaughtFailure(platform::core::Event& event);

    std::vector<std::string> m_archive;
    std::string m_name = DEFAULT_NAME;
    int m_logLength = DEFAULT_LOG_LENGTH;
    std::shared_ptr<IErrorReportContext> m_context;
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

}  // namespace applications::cms::logging
