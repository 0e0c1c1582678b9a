#pragma once

namespace projects::cinefoldMobile::views {

// The two switches of the trim player's context: whether trims are reported, and whether playback is on.
class ITrimMediaPlayerContext {
public:
    virtual ~ITrimMediaPlayerContext() = default;

    virtual bool trimEnabled() const = 0;
    virtual void setTrimEnabled(bool value) = 0;
    virtual bool playbackEnabled() const = 0;
    virtual void setPlaybackEnabled(bool value) = 0;
};

}  // namespace projects::cinefoldMobile::views
