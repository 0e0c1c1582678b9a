/*
 * Narrows the clip list to one layer or layer type and derives durations from the clips that
 * remain. Both filter setters go through applyFilter, which keeps the wanted value in m_filters
 * and installs a predicate that reads it, so a filter of the same kind can change its value with
 * only a refresh. The duration methods set a filter first and then read toArray(), whereas the
 * emptiness and membership checks read source() and leave the filter alone.
 */
#include "applications/cinefold/managers/SMILManagerBase.h"

#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "foundation/utils/BasicEvent.h"
#include "riaFramework/data/SlideData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace applications::cinefold::managers {

using kernel::content::MediaClip;

namespace {

// Whether two ids are the same. Layer ids are made as long as each other: their first bytes tell most of
// them apart before the full comparison.
bool sameId(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    if (a.size() >= sizeof(uint64_t)) {
        // memcpy avoids reading possibly misaligned bytes as a 64-bit integer, and the size check
        // above guarantees that b has eight bytes too. "layer-01" and "layer-02" already part
        // here.
        uint64_t first = 0;
        uint64_t second = 0;
        std::memcpy(&first, a.data(), sizeof first);
        std::memcpy(&second, b.data(), sizeof second);
        if (first != second)
            return false;
    }
    return a == b;
}

}  // namespace

SMILManagerBase::SMILManagerBase(platform::core::IEventDispatcher* target) : ISMILManager(target)
{
}

void SMILManagerBase::setDataProvider(data::MediaClipCollectionPtr value)
{
    m_dataProvider = std::move(value);
    // The new list may not carry this manager's predicate, so the next filter call must install
    // one instead of just refreshing.
    m_installed = Predicate::NONE;
}

void SMILManagerBase::setDataProviderLayerIdFilter(const std::string& layerId)
{
    applyFilter(Predicate::LAYER_ID, m_filters->layerId, layerId);
}

void SMILManagerBase::setDataProviderLayerTypeFilter(const std::string& layerType)
{
    applyFilter(Predicate::TYPE, m_filters->type, layerType);
}

void SMILManagerBase::applyFilter(Predicate predicate, std::string& stored, const std::string& value)
{
    if (!m_dataProvider)
        return;
    stored = value;
    if (value == SMILManagerConstants::ALL_LAYERS) {
        m_dataProvider->setFilterFunction(nullptr);
        m_installed = Predicate::NONE;
    } else if (m_installed != predicate) {
        // The predicate holds its own share of the values, so they stay alive even if the clip
        // list outlives this manager.
        std::shared_ptr<const FilterValues> values = m_filters;
        if (predicate == Predicate::TYPE)
            m_dataProvider->setFilterFunction([values](const MediaClip& clip) { return clip.layerType() == values->type; });
        else
            m_dataProvider->setFilterFunction([values](const MediaClip& clip) { return sameId(clip.layerId(), values->layerId); });
        m_installed = predicate;
    }
    // Going from layer "a" to layer "b" installs nothing new, so only this refresh makes the list
    // test its clips against the changed value.
    m_dataProvider->refresh();
}

std::shared_ptr<riaFramework::data::SlideData> SMILManagerBase::graphicsSlide() const
{
    if (!m_factory)
        return nullptr;
    auto slides = std::dynamic_pointer_cast<timeline::IMovieSlideManager>(m_factory->slideManager());
    return slides ? slides->currentSlide() : nullptr;
}

uint32_t SMILManagerBase::getLayerDurationByType(const std::string& type)
{
    setDataProviderLayerTypeFilter(type);
    if (!m_dataProvider)
        return 0;
    uint32_t longest = 0;
    for (const auto& clip : m_dataProvider->toArray())
        if (clip)
            longest = std::max(longest, clip->endTime());
    return longest;
}

// Works through ALL_LAYERS, so asking for the duration takes the current filter off the clip list.
int32_t SMILManagerBase::sequenceDuration()
{
    return static_cast<int32_t>(getLayerDurationByType(SMILManagerConstants::ALL_LAYERS));
}

// Takes the last video clip in list order, not the longest: ends of 4000, 9000 and 7000 give 7000
// here but 9000 from getLayerDurationByType.
uint32_t SMILManagerBase::videoDuration()
{
    setDataProviderLayerTypeFilter(SMILManagerConstants::VIDEO_LAYER);
    if (!m_dataProvider || m_dataProvider->length() == 0 || !m_dataProvider->toArray().back())
        return 0;
    return m_dataProvider->toArray().back()->endTime();
}

bool SMILManagerBase::isTimelineEmpty() const
{
    return !m_dataProvider || m_dataProvider->source().empty();
}

void SMILManagerBase::onSequenceLoading()
{
    dispatchEvent(events::SMILManagerEvent::make(events::SMILManagerEvent::SEQUENCE_LOADING));
}

bool SMILManagerBase::contains(const std::string& logicalName) const
{
    if (!m_dataProvider)
        return false;
    const auto& clips = m_dataProvider->source();
    return std::any_of(clips.begin(), clips.end(),
        [&](const auto& clip) { return clip && clip->logicalName() == logicalName; });
}

platform::media::SoundTransform SMILManagerBase::getSoundTransform(const kernel::content::MediaClipPtr& clip, double)
{
    return clip ? clip->soundTransform() : platform::media::SoundTransform{};
}

void SMILManagerBase::onUpdate(foundation::utils::BasicEvent& event)
{
    setDataProvider(event.detail().get("dataProvider").asNative<data::MediaClipCollection>());
}

}  // namespace applications::cinefold::managers
