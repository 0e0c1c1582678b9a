#pragma once

namespace kernel::content {

// A display object that shows one of several frames, counted from 1: a timeline animation or an
// animated GIF player.
class IFrameAnimation {
public:
    virtual ~IFrameAnimation() = default;
    virtual int totalFrames() const = 0;
    // Shows `frame` and stays there.
    virtual void gotoAndStop(int frame) = 0;
};

}  // namespace kernel::content
