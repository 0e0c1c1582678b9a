#include "applications/cinefold/timeline/UsedClipsManager.h"

#include "applications/cinefold/events/TimelineEvent.h"

namespace applications::cinefold::timeline {

UsedClipsManager& UsedClipsManager::getInstance()
{
    static UsedClipsManager manager;
    return manager;
}

void UsedClipsManager::addClips(const std::vector<std::string>& logicalNames)
{
    bool added = false;
    for (const auto& name : logicalNames) {
        if (name.empty())
            continue;
        if (m_counts[name]++ == 0)
            added = true;
    }
    if (added)
        dispatchEvent(platform::core::Event::make(events::TimelineEvent::TIMELINE_CLIPS_UPDATED));
}

int UsedClipsManager::count(const std::string& logicalName) const
{
    auto found = m_counts.find(logicalName);
    return found == m_counts.end() ? 0 : found->second;
}

}  // namespace applications::cinefold::timeline
