#pragma once

#include <functional>

namespace platform::media::ffmpeg {

// Hands work from a decoder thread to the UI thread's event loop.
class UIThread {
public:
    // Runs `fn` on the UI thread on a later turn of its event loop (pumped by the Qt driver and by the
    // manual driver's runUntil).
    static void post(std::function<void()> fn);
    // True on the UI thread.
    static bool isCurrent();
};

}  // namespace platform::media::ffmpeg
