#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"
#include "platform/logging/Logger.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation::utils::logging {

// The system's one logger: a threshold, a one-shot caller prefix, an error id on error and fatal lines,
// and the extra BLOCKER level for failures that stop the user's work.
class CustomLogger : public platform::logging::Logger {
    PLATFORM_CLASS_NAME("foundation.utils.logging::CustomLogger")
public:
    static inline const std::string KERNEL_LOG = "kernel";
    static constexpr int BLOCKER = 10;
    static constexpr int DEBUG = 2;
    static constexpr int INFO = 4;
    static constexpr int WARN = 6;
    static constexpr int ERROR = 8;
    static constexpr int FATAL = 1000;

    explicit CustomLogger(const std::string& category = KERNEL_LOG);
    ~CustomLogger() override = default;

    // The shared logger; sets the caller prefix for the next line: time of day, " - ", the caller's
    // qualified class name and " - ".
    template <class Caller>
    static CustomLogger& getInstance(const Caller* caller)
    {
        return getInstanceFor(caller ? caller->className() : std::string_view{}, caller != nullptr);
    }
    // Without a caller the prefix is the time of day and " - ".
    static CustomLogger& getInstance();
    // The caller named by its qualified class name, for code without an object at hand.
    static CustomLogger& getInstanceNamed(std::string_view qualifiedClassName);
    // Replaces the shared logger (tests); null makes a fresh one on next use.
    static void setInstance(std::shared_ptr<CustomLogger> replacement);

    template <class... Extra>
    void debug(const std::string& message, Extra&&... extra)
    {
        write(DEBUG, false, message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }
    template <class... Extra>
    void info(const std::string& message, Extra&&... extra)
    {
        write(INFO, false, message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }
    template <class... Extra>
    void warn(const std::string& message, Extra&&... extra)
    {
        write(WARN, false, message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }
    template <class... Extra>
    void error(const std::string& message, Extra&&... extra)
    {
        write(ERROR, true, message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }
    template <class... Extra>
    void fatal(const std::string& message, Extra&&... extra)
    {
        write(FATAL, true, message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }
    template <class... Extra>
    void log(int level, const std::string& message, Extra&&... extra)
    {
        write(level, false, message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }
    // Fills every "{i}" with value i and hands the line on at level 10 as it is: no prefix, no error id.
    // Leaves the pending prefix alone.
    template <class... Extra>
    void blocker(const std::string& message, Extra&&... extra)
    {
        writeBlocker(message, {platform::core::Variant(std::forward<Extra>(extra))...});
    }

    int logLevel() const { return m_logLevel; }
    void setLogLevel(int level) { m_logLevel = level; }

    // "[ErrorID n]", n a random whole number from 0 to 99999999.
    virtual std::string generateErrorId();

    // The pending one-shot prefix; empty when none.
    static const std::string& pendingPrefix();

private:
    static CustomLogger& getInstanceFor(std::string_view className, bool withCaller);
    void write(int level, bool withErrorId, const std::string& message, std::vector<platform::core::Variant> extra);
    void writeBlocker(const std::string& message, std::vector<platform::core::Variant> extra);

    int m_logLevel = WARN;
};

}  // namespace foundation::utils::logging
