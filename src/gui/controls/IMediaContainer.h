#pragma once

#include "platform/display/geom/Rectangle.h"

#include <memory>

namespace platform::core {
class Event;
}
namespace kernel::content {
class IContentVideo;
}
namespace kernel::events {
class CustomMediaEvent;
}

namespace gui::controls {

class IMediaPlayer;
class IMediaPlayerContext;

// The area of a player in which its media is shown.
class IMediaContainer {
public:
    virtual ~IMediaContainer() = default;

    virtual void clear() = 0;
    virtual void removePreview() = 0;
    virtual void previewSound() = 0;
    virtual void checkForNoMedia() = 0;
    virtual void setDefaultSoundPreview() = 0;
    virtual void resizeHandler(platform::core::Event& event) = 0;
    virtual void onPositionChange(kernel::events::CustomMediaEvent& event) = 0;
    virtual platform::display::geom::Rectangle correctBounds() const = 0;
    virtual const std::shared_ptr<IMediaPlayerContext>& context() const = 0;
    virtual void setContext(std::shared_ptr<IMediaPlayerContext> context) = 0;
    virtual IMediaPlayer* mediaPlayer() const = 0;
    virtual void setMediaPlayer(IMediaPlayer* player) = 0;
    virtual const std::shared_ptr<kernel::content::IContentVideo>& video() const = 0;
    virtual void setVideo(std::shared_ptr<kernel::content::IContentVideo> video) = 0;
    virtual bool useMarker() const = 0;
    virtual void setUseMarker(bool value) = 0;
};

}  // namespace gui::controls
