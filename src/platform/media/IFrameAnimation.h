#pragma once

namespace platform::media {

// A display object that shows one of several frames, counted from 1: a frame-based movie or an
// animated GIF player.
class IFrameAnimation {
public:
    virtual ~IFrameAnimation() = default;
    virtual int totalFrames() const = 0;
    // Shows `frame` and stays there.
    virtual void gotoAndStop(int frame) = 0;
};

}  // namespace platform::media
