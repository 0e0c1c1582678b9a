#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundTransform.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace kernel::content {

// A timed medium addressed by logical name: position, in point, output settings, loading and
// playback, every change announced as a CustomMediaEvent. Times are milliseconds.
class IContentStream : public platform::core::IEventDispatcher {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    virtual const std::string& logicalName() const = 0;
    virtual std::string url() const = 0;
    virtual void setInPoint(uint32_t value) = 0;
    virtual uint32_t position() const = 0;
    // Seeks.
    virtual void setPosition(uint32_t value) = 0;
    // The volume applied to the output now (0 while muted).
    virtual double volume() const = 0;
    virtual void setVolume(double value) = 0;
    // Scales the output to percent x stored volume / 100.
    virtual void setChannelVolume(uint32_t percent) = 0;
    virtual double pan() const = 0;
    virtual void setPan(double value) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool value) = 0;
    virtual bool autoStart() const = 0;
    virtual void setAutoStart(bool value) = 0;
    virtual bool autoRewind() const = 0;
    virtual void setAutoRewind(bool value) = 0;
    virtual bool playing() const = 0;
    virtual double length() const = 0;
    virtual uint32_t bufferTime() const = 0;
    virtual void setBufferTime(uint32_t value) = 0;
    virtual uint32_t bytesLoaded() const = 0;
    virtual int32_t bytesTotal() const = 0;
    virtual bool streamIsClosed() const = 0;

    virtual void loadMedia(bool autoStart = true, double length = NaN) = 0;
    // From `startPosition` when it is a number, else from the current position; a sound stream
    // returns its new channel.
    virtual platform::media::SoundChannelPtr play(double startPosition = NaN, int loops = 0,
        const std::optional<platform::media::SoundTransform>& transform = std::nullopt) = 0;
    virtual void pause() = 0;
    virtual void stop(bool closeStream = false) = 0;
};

using IContentStreamPtr = std::shared_ptr<IContentStream>;

}  // namespace kernel::content
