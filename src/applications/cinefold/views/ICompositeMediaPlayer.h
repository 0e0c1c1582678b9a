#pragma once

#include "gui/controls/IMediaPlayer.h"

#include <memory>

namespace applications::cinefold::timeline {
class ICinefoldFactory;
}

namespace applications::cinefold::views {

// The layered player's view.
class ICompositeMediaPlayer : public virtual gui::controls::IMediaPlayer {
public:
    // Transport buttons off; a view without buttons does nothing.
    virtual void disableButtons() = 0;
    virtual void enablePlayButton() = 0;
    // Asks for the playhead to become the current clip's in point ("changeInPoint" on the context's registry).
    virtual void changeInPoint() = 0;
    // The same for the out point ("changeOutPoint").
    virtual void changeOutPoint() = 0;
    // Hands the factory to the controller and attaches its slide canvas to the surface.
    virtual void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) = 0;
};

}  // namespace applications::cinefold::views
