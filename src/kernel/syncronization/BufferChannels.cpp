#include "kernel/syncronization/BufferChannels.h"

namespace kernel::syncronization {

BufferChannels& BufferChannels::getInstance()
{
    static BufferChannels instance;
    return instance;
}

void BufferChannels::rebuild(const Elements& clips, uint32_t totalDuration)
{
    clear();
    const uint32_t last = totalDuration / 1000 + 1;
    for (const auto& element : clips) {
        if (!element)
            continue;
        const uint32_t from = element->startTime() / 1000;
        const uint32_t to = element->endTime() / 1000;
        auto& buckets = m_channels[element->contentType()];
        if (buckets.empty())
            buckets.resize(static_cast<std::size_t>(last) + 1);
        for (uint32_t i = from; i <= to && i <= last; ++i) {
            auto& bucket = buckets[i];
            if (!bucket)
                bucket.emplace();
            bucket->push_back(element);
        }
    }
}

const BufferChannels::Elements* BufferChannels::getClipsAtTime(uint32_t time, const std::string& contentType) const
{
    auto found = m_channels.find(contentType);
    if (found == m_channels.end())
        return nullptr;
    const uint32_t index = time / 1000;
    if (index >= found->second.size() || !found->second[index])
        return nullptr;
    return &*found->second[index];
}

BufferChannels::Elements BufferChannels::getClipsAtTimeForTypes(
    uint32_t time, const std::vector<std::string>& contentTypes) const
{
    Elements result;
    for (auto type = contentTypes.rbegin(); type != contentTypes.rend(); ++type)
        if (const Elements* elements = getClipsAtTime(time, *type))
            result.insert(result.end(), elements->begin(), elements->end());
    return result;
}

}  // namespace kernel::syncronization
