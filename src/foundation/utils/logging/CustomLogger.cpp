#include "foundation/utils/logging/CustomLogger.h"

#include "platform/codecs/DateFormatter.h"
#include "platform/core/Text.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RandomNumbers.h"

namespace foundation::utils::logging {

namespace {

std::shared_ptr<CustomLogger>& sharedInstance()
{
    static std::shared_ptr<CustomLogger> instance;
    return instance;
}

std::string& prefix()
{
    static std::string pending;
    return pending;
}

// Local time of day as "HH:MM:SS".
std::string timeOfDay()
{
    double now = platform::runtime::Clock::wallClock();
    auto c = platform::codecs::DateFormatter::components(now, platform::runtime::Clock::timeZoneOffsetAt(now));
    auto two = [](int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); };
    return two(c.hours) + ":" + two(c.minutes) + ":" + two(c.seconds);
}

}  // namespace

CustomLogger::CustomLogger(const std::string& category) : Logger(category.empty() ? KERNEL_LOG : category) {}

CustomLogger& CustomLogger::getInstance()
{
    return getInstanceFor({}, false);
}

CustomLogger& CustomLogger::getInstanceNamed(std::string_view qualifiedClassName)
{
    return getInstanceFor(qualifiedClassName, true);
}

CustomLogger& CustomLogger::getInstanceFor(std::string_view className, bool withCaller)
{
    auto& instance = sharedInstance();
    if (!instance)
        instance = std::make_shared<CustomLogger>();
    prefix() = withCaller ? timeOfDay() + " - " + std::string(className) + " - " : timeOfDay() + " - ";
    return *instance;
}

void CustomLogger::setInstance(std::shared_ptr<CustomLogger> replacement)
{
    sharedInstance() = std::move(replacement);
    prefix().clear();
}

const std::string& CustomLogger::pendingPrefix()
{
    return prefix();
}

std::string CustomLogger::generateErrorId()
{
    double n = platform::core::roundHalfUp(platform::runtime::RandomNumbers::random() * 99999999);
    return "[ErrorID " + platform::core::numberToString(n) + "]";
}

void CustomLogger::write(int level, bool withErrorId, const std::string& message, std::vector<platform::core::Variant> extra)
{
    if (m_logLevel > level) {
        prefix().clear();  // one-shot, also when the line is dropped
        return;
    }
    std::string line = prefix() + message;
    if (withErrorId)
        line = generateErrorId() + " " + line;
    Logger::log(level, line, std::move(extra));
    prefix().clear();  // after the targets, which may have written lines of their own
}

void CustomLogger::writeBlocker(const std::string& message, std::vector<platform::core::Variant> extra)
{
    if (m_logLevel > BLOCKER || !hasTargets())
        return;
    Logger::log(BLOCKER, platform::logging::fillPlaceholders(message, extra));
}

}  // namespace foundation::utils::logging
