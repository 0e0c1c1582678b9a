/*
 * Adds two independent flags to the layered player's context, one for trimming and one for
 * playback. The trim controller creates this context and gives typed access to it through
 * trimContext().
 */
#pragma once

#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "projects/cinefoldMobile/views/ITrimMediaPlayerContext.h"

namespace projects::cinefoldMobile::views {

// The layered player's context with the trim switches, both off at start.
class TrimMediaPlayerContext : public applications::cinefold::views::CompositeMediaPlayerContext,
                               public ITrimMediaPlayerContext {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::TrimMediaPlayerContext",
        applications::cinefold::views::CompositeMediaPlayerContext)
public:
    bool trimEnabled() const override { return m_trimEnabled; }
    // Just stores the value: no event is sent here, so code that depends on the switch must read
    // it again.
    void setTrimEnabled(bool value) override { m_trimEnabled = value; }
    bool playbackEnabled() const override { return m_playbackEnabled; }
    void setPlaybackEnabled(bool value) override { m_playbackEnabled = value; }

private:
    bool m_trimEnabled = false;
    bool m_playbackEnabled = false;
};

}  // namespace projects::cinefoldMobile::views
