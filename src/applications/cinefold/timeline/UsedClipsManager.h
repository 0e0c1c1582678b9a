#pragma once

#include "platform/core/EventDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace applications::cinefold::timeline {

// How many times each logical name is used on the timeline. A name used for the first time announces
// "Timeline_Clips_Updated".
class UsedClipsManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.timeline::UsedClipsManager", platform::core::EventDispatcher)
public:
    static UsedClipsManager& getInstance();

    bool initialized() const { return m_initialized; }
    void setInitialized(bool value) { m_initialized = value; }
    // Counts each non-empty name once more.
    void addClips(const std::vector<std::string>& logicalNames);
    // How often the name is counted; 0 for a name never added.
    int count(const std::string& logicalName) const;

private:
    UsedClipsManager() = default;

    bool m_initialized = false;
    std::map<std::string, int, std::less<>> m_counts;
};

}  // namespace applications::cinefold::timeline
