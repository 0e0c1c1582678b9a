#pragma once

#include "applications/cms/logging/IErrorForm.h"
#include "applications/cms/logging/IErrorFormParent.h"
#include "platform/core/ClassName.h"
#include "platform/logging/LineFormattingTarget.h"
#include "services/rpc/IErrorReportingTarget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace applications::cms::logging {

// Keeps every line, passes each error message to the error callback (the remote error log) and shows
// errors in an error popup over the display parent.
class CustomLogTarget : public platform::logging::LineFormattingTarget, public services::rpc::IErrorReportingTarget {
    PLATFORM_CLASS_NAME("applications.cms.logging::CustomLogTarget")
public:
    using LogCallback = std::function<void(const std::string& line)>;
    static constexpr double SHOW_WIDTH = 800;
    static constexpr double SHOW_HEIGHT = 600;

    // The single target, made on first use; it is also the connection's error-reporting target.
    static CustomLogTarget& getInstance();
    static std::shared_ptr<CustomLogTarget> instance();
    // Null makes a fresh one on next use.
    static void setInstance(std::shared_ptr<CustomLogTarget> target);

    CustomLogTarget();
    ~CustomLogTarget() override = default;

    void setDisplayParent(std::shared_ptr<IErrorFormParent> parent) { m_displayParent = std::move(parent); }
    void setErrorCallBack(ErrorCallBack callback) override { m_errorCallBack = std::move(callback); }
    void setLogCallback(LogCallback callback) { m_logCallback = std::move(callback); }

    const std::string& lastLine() const { return m_lastLine; }
    const std::shared_ptr<IErrorForm>& openErrorForm() const { return m_errorForm; }

    // Shows every kept line in a new 800 x 600 error form.
    void show();
    void clearLog() { logsArchive = {}; }

    std::vector<std::string> logsArchive;

protected:
    void writeLine(const std::string& line, const platform::logging::LogEvent& entry) override;
    virtual void handleErrorForm(const platform::logging::LogEvent& entry);

private:
    void openForm(std::shared_ptr<IErrorForm> form);

    std::shared_ptr<IErrorFormParent> m_displayParent;
    std::string m_lastLine;
    std::shared_ptr<IErrorForm> m_errorForm;
    ErrorCallBack m_errorCallBack;
    LogCallback m_logCallback;
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

}  // namespace applications::cms::logging
