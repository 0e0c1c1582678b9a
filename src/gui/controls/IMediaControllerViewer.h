#pragma once

#include <memory>

namespace gui::controls {

class IMediaPlayerContext;

// A transport controls view: it observes the player context and writes back through it.
class IMediaControllerViewer {
public:
    virtual ~IMediaControllerViewer() = default;

    virtual void removeButtons() = 0;
    virtual const std::shared_ptr<IMediaPlayerContext>& context() const = 0;
    virtual void setContext(std::shared_ptr<IMediaPlayerContext> context) = 0;
};

}  // namespace gui::controls
