#pragma once

#include "applications/cinefold/views/ICompositeMediaPlayerContext.h"

namespace projects::cinefoldMobile::views {

// The touch player's state: the layered context with the switch that offers splitting the clip.
class IMobileMediaPlayerContext : public virtual applications::cinefold::views::ICompositeMediaPlayerContext {
public:
    virtual bool splitEnabled() const = 0;
    virtual void setSplitEnabled(bool value) = 0;
};

}  // namespace projects::cinefoldMobile::views
