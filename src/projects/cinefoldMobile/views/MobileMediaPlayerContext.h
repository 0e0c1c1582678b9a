#pragma once

#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "projects/cinefoldMobile/views/IMobileMediaPlayerContext.h"

namespace projects::cinefoldMobile::views {

// The touch player's observable state. A change of splitEnabled raises "splitEnabled" and a property
// change notice; the same value again changes nothing.
class MobileMediaPlayerContext : public applications::cinefold::views::CompositeMediaPlayerContext,
                                 public IMobileMediaPlayerContext {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::MobileMediaPlayerContext",
        applications::cinefold::views::CompositeMediaPlayerContext)
public:
    bool splitEnabled() const override { return m_splitEnabled; }
    void setSplitEnabled(bool value) override;

private:
    bool m_splitEnabled = false;
};

}  // namespace projects::cinefoldMobile::views
