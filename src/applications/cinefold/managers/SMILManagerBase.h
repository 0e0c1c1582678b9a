/*
 * Gives sequence managers their common state: the clip list, the factory, the filter values and
 * the playback flags. The filter state has three parts that must agree: the clip list holds the
 * predicate, m_filters the values it compares with, and m_installed the kind that is in place. A
 * new clip list or filter value therefore has to go through the setters, not straight into the
 * fields. The empty play, pause and stop methods leave the playing flag alone; here it changes
 * only through its setter.
 */
#pragma once

#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"

#include <memory>
#include <string>

namespace applications::cinefold::managers {

// The list handling and durations of a sequence manager; playback is left to a subclass and does nothing
// here. The type filter and the layer-id filter share the clip list's one predicate, so setting one replaces
// the other; the duration getters leave their filter in place.
class SMILManagerBase : public ISMILManager {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::SMILManagerBase", ISMILManager)
public:
    // These are copies, so the constants header has to come first for its strings to be
    // initialised before them.
    static inline const std::string SVG_LAYER = SMILManagerConstants::SVG_LAYER;
    static inline const std::string VIDEO_LAYER = SMILManagerConstants::VIDEO_LAYER;
    static inline const std::string AUDIO_LAYER = SMILManagerConstants::AUDIO_LAYER;
    static inline const std::string RECORD_AUDIO_LAYER = SMILManagerConstants::RECORD_AUDIO_LAYER;
    static inline const std::string THEME_AUDIO_LAYER = SMILManagerConstants::THEME_AUDIO_LAYER;
    static inline const std::string ALL_LAYERS = SMILManagerConstants::ALL_LAYERS;
    static inline const std::string VIDEO_SYNC = SMILManagerConstants::VIDEO_SYNC;
    static inline const std::string TIME_SYNC = SMILManagerConstants::TIME_SYNC;
    static inline const std::string LAST_FRAME = SMILManagerConstants::LAST_FRAME;
    // The timeline's frame step: 25 frames a second.
    static constexpr uint32_t KEYFRAME_INTERVAL_MS = 40;

    explicit SMILManagerBase(platform::core::IEventDispatcher* target = nullptr);
    ~SMILManagerBase() override = default;

    void setSyncType(std::string value) override { m_syncType = std::move(value); }
    const std::string& syncType() const override { return m_syncType; }
    // Also forgets which predicate was installed; the stored filter values are kept but not
    // applied to the new list until a filter is set.
    void setDataProvider(data::MediaClipCollectionPtr value) override;
    const data::MediaClipCollectionPtr& dataProvider() const override { return m_dataProvider; }
    void setDataProviderLayerIdFilter(const std::string& layerId) override;
    void setDataProviderLayerTypeFilter(const std::string& layerType) override;
    void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) override { m_factory = std::move(value); }
    const std::shared_ptr<timeline::ICinefoldFactory>& factory() const override { return m_factory; }
    std::shared_ptr<riaFramework::data::SlideData> graphicsSlide() const override;
    // Not const, like the other duration getters, because it changes the filter on the clip list.
    int32_t sequenceDuration() override;
    uint32_t videoDuration() override;
    // Looks at the unfiltered clips, so a filter that hides every clip does not make the timeline
    // empty.
    bool isTimelineEmpty() const override;
    void setSoloVolume(bool value) override { m_soloVolume = value; }
    bool soloVolume() const override { return m_soloVolume; }
    bool freezeLastFrame() const override { return m_freezeLastFrame; }
    void setFreezeLastFrame(bool value) override { m_freezeLastFrame = value; }
    void setIsPlaying(bool value) override { m_isPlaying = value; }
    bool isPlaying() const override { return m_isPlaying; }
    bool isPausedForScrub() const override { return false; }
    void onSequenceLoading() override;
    bool contains(const std::string& logicalName) const override;
    void playSeq() override {}
    void recordSeq() override {}
    void stopSeq() override {}
    void pauseSeq() override {}
    void pauseSeqForScrub() override {}
    // The clip's own sound setting; the time is not looked at.
    platform::media::SoundTransform getSoundTransform(const kernel::content::MediaClipPtr& clip,
        double time = std::numeric_limits<double>::quiet_NaN()) override;
    // Expects the new clip list under "dataProvider" in the event's detail and hands it to
    // setDataProvider.
    void onUpdate(foundation::utils::BasicEvent& event) override;
    void cleanMediaPlayer(bool = false) override {}
    void applyVolumeToLayer(const std::string&) override {}
    void resetLastFrame() override {}
    void onLoadingFinished(foundation::utils::BasicEvent&) override {}
    void onNextVideo(kernel::events::CustomMediaEvent&) override {}
    void updateVideoFrame(int, double = std::numeric_limits<double>::quiet_NaN(),
        const std::shared_ptr<::gui::controls::IMediaContainer>& = nullptr, bool = false, bool = true) override
    {
    }
    // The largest end time among the clips of the type, not a sum: ends of 3000 and 5000 give
    // 5000. Without a list or a matching clip it is 0.
    uint32_t getLayerDurationByType(const std::string& type) override;

private:
    enum class Predicate { NONE, TYPE, LAYER_ID };
    // The stored filter values, shared with the predicates the clip list holds.
    struct FilterValues {
        std::string type = SMILManagerConstants::ALL_LAYERS;
        std::string layerId = SMILManagerConstants::ALL_LAYERS;
    };

    // stored must be the field of m_filters that the chosen predicate reads, since the predicate
    // never sees value itself.
    void applyFilter(Predicate predicate, std::string& stored, const std::string& value);

    std::shared_ptr<timeline::ICinefoldFactory> m_factory;
    bool m_soloVolume = false;
    bool m_isPlaying = false;
    bool m_freezeLastFrame = false;
    // Change the values inside this object and keep the pointer: an installed predicate goes on
    // reading the object it captured.
    std::shared_ptr<FilterValues> m_filters = std::make_shared<FilterValues>();
    // Describes the current m_dataProvider only, hence the reset when that is replaced.
    Predicate m_installed = Predicate::NONE;
    std::string m_syncType;
    data::MediaClipCollectionPtr m_dataProvider;
};

}  // namespace applications::cinefold::managers
