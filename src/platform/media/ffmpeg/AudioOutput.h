#pragma once

#include <cstddef>

namespace platform::media::ffmpeg {

// The sound device, in a module of its own (AudioOutputModule.cpp): Qt Multimedia and the sound
// server's client libraries are mapped when a sound first plays on the device, not at program start.
// The module takes nothing from the program; this header is all both sides share.
class AudioOutput {
public:
    // Fills `out` with `frames` interleaved frames; called on the device's own thread.
    using Pull = void (*)(void* context, float* out, std::size_t frames);

    virtual ~AudioOutput() = default;
    // Frames handed to the device but not heard yet.
    virtual double queuedFrames() const = 0;

    // The module's table of entry points.
    struct Module {
        // True where the system reports a sound output device.
        bool (*deviceAvailable)();
        // Starts the default output device on float samples of `channels` at `rate`, pulling through
        // `pull` with a buffer of `bufferFrames`; the caller owns the result.
        AudioOutput* (*open)(int rate, int channels, int bufferFrames, Pull pull, void* context);
    };
    static inline const char* const ENTRY_POINT = "platform_audio_output_module";

    // The module, opened on first use; null (once reported on standard error) when it cannot be.
    static const Module* module();
};

}  // namespace platform::media::ffmpeg
