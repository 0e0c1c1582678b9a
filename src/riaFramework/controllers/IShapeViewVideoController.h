#pragma once

#include "platform/core/IEventDispatcher.h"
#include "riaFramework/controllers/IShapeViewStreamController.h"

#include <memory>
#include <string>

namespace kernel::contentModels {
class VideoModel;
}
namespace riaFramework::views {
class SpriteMediaPlayer;
}

namespace riaFramework::controllers {

// The stream controller of a video shape view: an event source that plays the view's video inside the
// shape's in and out points and keeps the control bar in step.
class IShapeViewVideoController : public virtual IShapeViewStreamController, public virtual platform::core::IEventDispatcher {
public:
    ~IShapeViewVideoController() override = default;

    virtual std::shared_ptr<kernel::contentModels::VideoModel> videoModel() const = 0;
    // A model with a media address makes the stream.
    virtual void setVideoModel(std::shared_ptr<kernel::contentModels::VideoModel> model) = 0;
    virtual void setVideoPlayer(std::shared_ptr<views::SpriteMediaPlayer> player) = 0;
    // Seeks to the in point plus `ms`.
    virtual void setPlayhead(double ms) = 0;
    virtual bool videoInitialized() const = 0;
    // Whether the view should use the shape's logical name as the model's media address.
    virtual bool updateMediaUrl() const = 0;
    // Whether the view draws the letterbox bars.
    virtual bool updatePadding() const = 0;
    virtual std::string logicalName() const = 0;
    virtual bool notFound() const = 0;
    // A stream exists and has loaded some but not all of its bytes.
    virtual bool isLoadingVideo() const = 0;
    // Destroys the stream and forgets it.
    virtual void close() = 0;
    // Throws a download in progress away; the view returns to its thumbnail.
    virtual void stopLoadingVideo(bool alreadyStopped = false) = 0;
};

}  // namespace riaFramework::controllers
