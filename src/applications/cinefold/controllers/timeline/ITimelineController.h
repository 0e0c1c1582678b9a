/*
 * Defines the contract for driving a timeline: playback, editing and recording requests, loading a
 * sequence, and narrowing videos to the parts in use. It keeps no state of its own; an
 * implementation is given its factory, view, media container and media viewer through the setters.
 * As an event dispatcher it can also announce events to listeners.
 */
#pragma once

#include "kernel/content/MediaClip.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kernel::contentModels {
// A forward declaration is enough because the models are only held through shared_ptr here; code
// that looks inside one must include its header.
class VideoModel;
}
namespace riaFramework::data {
class ShapeVideo;
}
namespace applications::cinefold::timeline {
class ICinefoldFactory;
}
namespace applications::cinefold::views {
class ICompositeMediaContainer;
class ICompositeMediaControllerViewer;
}

namespace applications::cinefold::controllers {

class ITimelineControllerViewer;

// The transport and request hub of the timeline editor. The request operations take an optional event that
// they ignore, so that they can serve as listeners.
class ITimelineController : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::ITimelineController", platform::core::EventDispatcher)
public:
    // A clip of the timeline or a video shape of a drawing.
    using Item = std::variant<kernel::content::MediaClipPtr, std::shared_ptr<riaFramework::data::ShapeVideo>>;
    using Items = std::vector<Item>;
    using VideoModels = std::map<std::string, std::shared_ptr<kernel::contentModels::VideoModel>>;
    // NaN compares unequal to everything, itself included, so an implementation has to test for it
    // with std::isnan and not with ==. This leaves 0 and negative values usable as real times.
    static constexpr double NO_TIME = std::numeric_limits<double>::quiet_NaN();

    ~ITimelineController() override = default;

protected:
    // Protected because the class is only a base; instances come from derived classes.
    ITimelineController() = default;

public:

    virtual void enableButtons(bool value) = 0;
    virtual void enablePlaybackButtons(bool value) = 0;
    // Default arguments of a virtual call come from the static type, so an override that declares
    // other defaults would behave differently when called through this interface.
    virtual void updateVideoFrame(int32_t step, double time = NO_TIME, bool first = false, bool second = true) = 0;
    virtual void loadSequence(bool autoPlay = true, bool silentPreload = false) = 0;
    // 0 or less: no bound.
    virtual void recordSequence(int32_t start, int32_t end) = 0;
    virtual void sequenceLoaded() = 0;
    // The part of each video that the items use, as each model's global in and out points; -1: no window bound.
    virtual VideoModels updateModelsForPseudoStreaming(
        const Items& items, int32_t windowStart = -1, int32_t windowEnd = -1, bool margin = false) = 0;

    virtual void handleUndo(platform::core::Event* event = nullptr) = 0;
    virtual void handleRedo(platform::core::Event* event = nullptr) = 0;
    virtual void handlePlay(platform::core::Event* event = nullptr) = 0;
    virtual void handleStop(platform::core::Event* event = nullptr) = 0;
    virtual void handleEnd(platform::core::Event* event = nullptr) = 0;
    virtual void handleFullScreen(platform::core::Event* event = nullptr) = 0;
    virtual void handleSplit(platform::core::Event* event = nullptr) = 0;
    virtual void handleDelete(platform::core::Event* event = nullptr) = 0;
    virtual void handleEdit(platform::core::Event* event = nullptr) = 0;
    virtual void handlePrevious(platform::core::Event* event = nullptr) = 0;
    virtual void handleNext(platform::core::Event* event = nullptr) = 0;
    virtual void handleRecordAudio(platform::core::Event* event = nullptr) = 0;
    virtual void handleRecordVideo(platform::core::Event* event = nullptr) = 0;
    // Unlike the other handle methods it takes no event, so it does not fit where a listener with
    // an event pointer is expected.
    virtual void handleActiveClip() = 0;

    virtual const std::string& playState() const = 0;
    // Returned by reference: a caller that needs the factory beyond a later setFactory() should
    // copy the pointer. The same holds for view() and setView().
    virtual const std::shared_ptr<timeline::ICinefoldFactory>& factory() const = 0;
    virtual void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) = 0;
    virtual const std::shared_ptr<ITimelineControllerViewer>& view() const = 0;
    virtual void setView(std::shared_ptr<ITimelineControllerViewer> value) = 0;
    // The container and the media viewer can be set but not read back through this interface.
    virtual void setMediaContainer(std::shared_ptr<views::ICompositeMediaContainer> value) = 0;
    virtual void setMediaControllerViewer(std::shared_ptr<views::ICompositeMediaControllerViewer> value) = 0;
};

using ITimelineControllerPtr = std::shared_ptr<ITimelineController>;

}  // namespace applications::cinefold::controllers
