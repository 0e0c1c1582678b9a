#pragma once

#include "applications/cinefold/views/ISimpleCompositeMediaPlayerController.h"
#include "kernel/content/MediaClip.h"

#include <cstdint>
#include <memory>

namespace applications::cinefold::timeline {
class ICinefoldFactory;
}

namespace applications::cinefold::views {

// The layered player's controller as its surface, views and hosts see it.
class ICompositeMediaPlayerController : public ISimpleCompositeMediaPlayerController {
public:
    // Forgets the previous stream's name, so that the next preview treats no stream as the old one.
    virtual void clearStream() = 0;
    // Applies the current clip's filters again at the stream's position and size.
    virtual void applyEffects() = 0;
    // The nearest legal trim point of the clip in that direction (-1 in point, 1 out point).
    virtual int64_t correctPosition(const kernel::content::MediaClipPtr& clip, int64_t position, int direction,
        bool snapToKeyframe = true) = 0;
    virtual void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) = 0;
    virtual std::shared_ptr<timeline::ICinefoldFactory> factory() const = 0;
    // A video shape of the drawing canvas is being previewed as a clip.
    virtual bool hasSVGVideo() const = 0;
};

}  // namespace applications::cinefold::views
