#pragma once

#include "applications/cinefold/data/MediaClipCollection.h"
#include "platform/core/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace foundation::utils {
class BasicEvent;
}
namespace gui::controls {
class IMediaContainer;
}
namespace kernel::events {
class CustomMediaEvent;
}
namespace riaFramework::data {
class SlideData;
}
namespace applications::cinefold::timeline {
class ICinefoldFactory;
}

namespace applications::cinefold::managers {

// A sequence manager: plays a movie project's layers of clips as one sequence and holds its clip list, which
// readers narrow by layer type or by layer id before they read it. Times are whole milliseconds.
class ISMILManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::ISMILManager", platform::core::EventDispatcher)
public:
    ~ISMILManager() override = default;

    // "videoSync" or "timeSync"; empty until set.
    virtual void setSyncType(std::string value) = 0;
    virtual const std::string& syncType() const = 0;
    virtual void setDataProvider(data::MediaClipCollectionPtr value) = 0;
    virtual const data::MediaClipCollectionPtr& dataProvider() const = 0;
    virtual void setDataProviderLayerIdFilter(const std::string& layerId) = 0;
    virtual void setDataProviderLayerTypeFilter(const std::string& layerType) = 0;
    virtual void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) = 0;
    virtual const std::shared_ptr<timeline::ICinefoldFactory>& factory() const = 0;
    virtual std::shared_ptr<riaFramework::data::SlideData> graphicsSlide() const = 0;
    virtual int32_t sequenceDuration() = 0;
    virtual uint32_t videoDuration() = 0;
    virtual bool isTimelineEmpty() const = 0;
    virtual void setSoloVolume(bool value) = 0;
    virtual bool soloVolume() const = 0;
    virtual bool freezeLastFrame() const = 0;
    virtual void setFreezeLastFrame(bool value) = 0;
    virtual void setIsPlaying(bool value) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPausedForScrub() const = 0;
    virtual void onSequenceLoading() = 0;
    // Whether some clip of the unfiltered list has the logical name.
    virtual bool contains(const std::string& logicalName) const = 0;
    virtual void playSeq() = 0;
    virtual void recordSeq() = 0;
    // Answered by "sequenceStopped".
    virtual void stopSeq() = 0;
    // Answered by "sequencePaused".
    virtual void pauseSeq() = 0;
    virtual void pauseSeqForScrub() = 0;
    virtual platform::media::SoundTransform getSoundTransform(const kernel::content::MediaClipPtr& clip,
        double time = std::numeric_limits<double>::quiet_NaN()) = 0;
    // Takes "dataProvider" of the event's detail as the new clip list.
    virtual void onUpdate(foundation::utils::BasicEvent& event) = 0;
    virtual void cleanMediaPlayer(bool flag = false) = 0;
    virtual void applyVolumeToLayer(const std::string& layerId) = 0;
    virtual void resetLastFrame() = 0;
    // The "sequenceLoaded" event; its detail holds autoPlay, recordFlv, mediaContainer and mediaControllerViewer.
    virtual void onLoadingFinished(foundation::utils::BasicEvent& event) = 0;
    virtual void onNextVideo(kernel::events::CustomMediaEvent& event) = 0;
    // Step -1: previous clip of the video layer, 1: next clip, 0: a keyframe at the time, 2: the time itself.
    virtual void updateVideoFrame(int step, double time = std::numeric_limits<double>::quiet_NaN(),
        const std::shared_ptr<::gui::controls::IMediaContainer>& container = nullptr, bool first = false,
        bool second = true) = 0;
    virtual uint32_t getLayerDurationByType(const std::string& type) = 0;

protected:
    explicit ISMILManager(platform::core::IEventDispatcher* target = nullptr) : EventDispatcher(target) {}
};

using ISMILManagerPtr = std::shared_ptr<ISMILManager>;

}  // namespace applications::cinefold::managers
