#pragma once

#include "platform/media/IFrameAnimation.h"

namespace kernel::content {

// A display object that shows one of several frames, counted from 1: a frame-based movie
// (platform::media::MovieClip) or an animated GIF player (platform::media::GIFPlayer).
using IFrameAnimation = platform::media::IFrameAnimation;

}  // namespace kernel::content
