#pragma once

#include "kernel/content/IContentStream.h"

#include <cstdint>
#include <string>

namespace kernel::content {

// The stream members that media without a sound output of their own keep alike: output settings that
// take nothing, the start and rewind switches, the play flag and length, no buffer, and loading that is
// always complete. A stream that loads bytes or has an address overrides those members.
class StillStreamBase : public virtual IContentStream {
public:
    std::string url() const override { return {}; }
    void setVolume(double) override {}
    void setChannelVolume(uint32_t) override {}
    void setPan(double) override {}
    void setMute(bool) override {}
    bool autoStart() const override { return m_autoStart; }
    void setAutoStart(bool value) override { m_autoStart = value; }
    bool autoRewind() const override { return m_autoRewind; }
    void setAutoRewind(bool value) override { m_autoRewind = value; }
    bool playing() const override { return m_playing; }
    double length() const override { return m_length; }
    uint32_t bufferTime() const override { return 0; }
    void setBufferTime(uint32_t) override {}
    uint32_t bytesLoaded() const override { return 100; }
    int32_t bytesTotal() const override { return 100; }
    bool streamIsClosed() const override { return false; }

protected:
    StillStreamBase(double length, bool autoRewind) : m_length(length), m_autoRewind(autoRewind) {}

    double m_length;
    bool m_autoStart = false;
    bool m_autoRewind;
    bool m_playing = false;
};

}  // namespace kernel::content
