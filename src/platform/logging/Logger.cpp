#include "platform/logging/Logger.h"

#include <algorithm>

namespace platform::logging {

Logger::Logger(std::string category) : m_category(std::move(category)) {}

void Logger::addTarget(std::shared_ptr<ILogTarget> target)
{
    if (target && std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end())
        m_targets.push_back(std::move(target));
}

void Logger::removeTarget(const std::shared_ptr<ILogTarget>& target)
{
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

void Logger::log(int level, const std::string& message, std::vector<core::Variant> parameters)
{
    if (m_targets.empty())
        return;
    LogEvent event{level, message, std::move(parameters), m_category};
    auto targets = m_targets;  // a target may attach another while it handles the line
    for (auto& target : targets)
        target->logEvent(event);
}

}  // namespace platform::logging
