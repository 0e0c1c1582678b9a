#pragma once

#include "kernel/syncronization/ISyncronizedElement.h"
#include "platform/core/ClassName.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::syncronization {

// The timeline's elements by content type and by whole second, rebuilt after every layout; read-only
// between rebuilds.
class BufferChannels {
    PLATFORM_CLASS_NAME("kernel.syncronization::BufferChannels")
public:
    using Elements = std::vector<ISyncronizedElementPtr>;

    static BufferChannels& getInstance();

    void clear() { m_channels.clear(); }
    // Every element goes into each bucket from its start second to its end second, both included, cut
    // at the bucket of the total length plus one.
    void rebuild(const Elements& clips, uint32_t totalDuration);
    // The index's own bucket, or null when the type has no channel, the second lies past it or is empty.
    const Elements* getClipsAtTime(uint32_t time, const std::string& contentType) const;
    // The elements of each type, the last type first.
    Elements getClipsAtTimeForTypes(uint32_t time, const std::vector<std::string>& contentTypes) const;

private:
    std::map<std::string, std::vector<std::optional<Elements>>, std::less<>> m_channels;
};

}  // namespace kernel::syncronization
