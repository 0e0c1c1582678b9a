#pragma once

#include "platform/media/ID3Info.h"
#include "platform/media/SoundLoaderContext.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::media {

// What a sound backend reports to its Sound, always on the UI thread and never inside the backend
// call that caused it.
class ISoundHost {
public:
    virtual ~ISoundHost() = default;

    virtual void soundOpened() = 0;
    // Bytes arrived (or the decoded length grew).
    virtual void soundProgress() = 0;
    // The tags were read (or refused: the backend's tags() then throws).
    virtual void soundTagsRead() = 0;
    virtual void soundComplete() = 0;
    // The load failed; `text` is "Error #<n>: ...".
    virtual void soundFailure(const std::string& text, int errorID) = 0;
};

// What a channel backend reports to its SoundChannel, on the UI thread.
class ISoundChannelHost {
public:
    virtual ~ISoundChannelHost() = default;
    // The channel played to its end (after its loops).
    virtual void channelEnded() = 0;
};

// One playing instance of a sound.
class ISoundChannelBackend {
public:
    virtual ~ISoundChannelBackend() = default;
    // Milliseconds into the sound, with fractions.
    virtual double position() const = 0;
    // Stops for good; nothing is reported afterwards.
    virtual void stop() = 0;
    virtual void setSoundTransform(const SoundTransform& transform) = 0;
};

// The decoder and mixer behind a Sound: the FFmpeg backend, or a scripted one in tests.
class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;

    // Starts loading `url` (network or "file:" address). Throws platform::Error when it cannot start.
    virtual void load(const std::string& url, const SoundLoaderContext& context) = 0;
    // Ends the download; may throw platform::Error when it cannot be closed.
    virtual void close() = 0;

    virtual double bytesLoaded() const = 0;
    virtual double bytesTotal() const = 0;
    // Milliseconds of audio decoded so far; grows while the sound loads.
    virtual double length() const = 0;
    // The tags; throws platform::Error (3004) when reading them is refused.
    virtual ID3Info tags() const = 0;
    // True while playback waits for data.
    virtual bool isBuffering() const = 0;

    // A new channel playing from `startMs`, repeated `loops` more times, or null when none can be had.
    virtual std::unique_ptr<ISoundChannelBackend> play(double startMs, int loops, const SoundTransform& transform,
        ISoundChannelHost& host) = 0;
};

}  // namespace platform::media
