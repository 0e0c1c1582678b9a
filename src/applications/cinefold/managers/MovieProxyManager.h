#pragma once

#include "kernel/assets/ProxyManager.h"

#include <string>

namespace applications::cinefold::managers {

// Moves media URLs from the service's storage buckets to their delivery networks, loads the export networks'
// policy files before an exported movie is fetched, and sets the waveform picture URL of sound models.
class MovieProxyManager : public kernel::assets::ProxyManager {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::MovieProxyManager")
public:
    std::string updateUrl(const std::string& url, const std::string& logicalName) override;
    // Points the waveform URL of the sound model of that logical name at the thumbnail network.
    void updateWaveformUrl(const std::string& logicalName);
};

}  // namespace applications::cinefold::managers
