#pragma once

#include "platform/core/Variant.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::media {

// What a stream backend reports to its NetStream. Every call comes on the UI thread, never inside the
// backend call that caused it.
class INetStreamHost {
public:
    virtual ~INetStreamHost() = default;

    // A "streamStatus" notice: a NetStatus code and level.
    virtual void streamStatus(const std::string& code, const std::string& level) = 0;
    // The medium's metadata: an object with "duration" (seconds) and, when known, "width", "height",
    // "framerate"; `extra` holds any further values the medium sent with it.
    virtual void streamMetaData(const core::Variant& info, const std::vector<core::Variant>& extra) = 0;
    virtual void streamPlayStatus(const core::Variant& info) = 0;
    virtual void streamLastSecond(const core::Variant& info) = 0;
    // An "asyncFailure" or "ioFailure" (ErrorEvent types) with its "Error #<n>: ..." text.
    virtual void streamFailure(const std::string& type, const std::string& text, int errorID) = 0;
};

// The player behind a NetStream: the FFmpeg backend, or a scripted one in tests (installed through
// IMediaFactory). Times are seconds.
class INetStreamBackend {
public:
    virtual ~INetStreamBackend() = default;

    // Opens `url` (network or "file:" address; a query such as "?startTime=..." is part of it) and
    // plays it from its start. Ends whatever was open.
    virtual void play(const std::string& url) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Seeks to the keyframe at or before `seconds`.
    virtual void seek(double seconds) = 0;
    // Ends playing and the download; nothing is reported afterwards.
    virtual void close() = 0;

    // Playhead in seconds.
    virtual double time() const = 0;
    virtual double bytesLoaded() const = 0;
    virtual double bytesTotal() const = 0;
    virtual void setBufferTime(double seconds) = 0;
    // Seconds of media buffered ahead of the playhead.
    virtual double bufferLength() const = 0;
    virtual void setSoundTransform(const SoundTransform& transform) = 0;

    // Capture of the stream's samples (drawing its video into bitmap data).
    virtual void setCaptureAllowed(bool audio, bool video) = 0;
    virtual bool videoCaptureAllowed() const = 0;

    // The picture to show now, at the video's natural size, or null when there is none yet.
    virtual std::shared_ptr<const display::BitmapData> currentFrame() const = 0;
    // The video's natural size in pixels; 0 until known.
    virtual int videoWidth() const = 0;
    virtual int videoHeight() const = 0;
};

}  // namespace platform::media
