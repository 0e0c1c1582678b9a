#pragma once

#include "kernel/content/IContentVideo.h"
#include "kernel/content/StillStreamBase.h"
#include "kernel/content/Stream.h"
#include "platform/media/VideoDisplay.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::content {

// A minimal video: plays its address from the start with a 0.01 s buffer, cannot seek, and treats
// stop as pause; once the stream reports the pause it counts as closed, and the next play loads it
// again from the beginning.
class ContentVideoBase : public platform::media::VideoDisplay, public StillStreamBase, public virtual IContentVideo {
    PLATFORM_CLASS_NAME("kernel.content::ContentVideoBase", platform::media::VideoDisplay)
public:
    static constexpr int32_t UNKNOWN_TOTAL = 2147483647;
    static inline const std::string META_DATA_LOADED = "metaDataLoaded";

    ContentVideoBase(std::string logicalName, StreamPtr stream, int width = 320, int height = 240);
    ~ContentVideoBase() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::media::VideoDisplay)

    const std::string& logicalName() const override { return m_logicalName; }
    std::string url() const override { return m_url; }
    const std::shared_ptr<Stream>& stream() const override { return m_stream; }
    bool isInitialized() const override { return m_initialized; }
    bool isSeeking() const override { return false; }
    bool notFound() const override { return false; }
    uint32_t getPosition() const override { return position(); }
    uint32_t position() const override;
    void setPosition(uint32_t) override {}
    void setInPoint(uint32_t) override {}
    double volume() const override { return 1; }
    double pan() const override { return 0; }
    bool mute() const override { return false; }
    uint32_t bytesLoaded() const override { return static_cast<uint32_t>(m_stream->bytesLoaded()); }
    int32_t bytesTotal() const override;
    bool streamIsClosed() const override { return m_streamClosed; }
    double orgWidth() const override;
    double orgHeight() const override;

    // Always plays from the beginning; the arguments are not used.
    void loadMedia(bool autoStart = true, double length = NaN) override;
    platform::media::SoundChannelPtr play(double startPosition = NaN, int loops = 0,
        const std::optional<platform::media::SoundTransform>& transform = std::nullopt) override;
    void pause() override;
    void stop(bool closeStream = false) override;

protected:
    virtual void onStatus(platform::core::Event& event);

private:
    void onMetaData(platform::core::Event& event);
    void listenForMetaData(bool on);

    std::string m_logicalName;
    StreamPtr m_stream;
    std::string m_url;
    bool m_initialized = false;
    bool m_streamClosed = true;
    bool m_resetting = false;
    bool m_metaDataListening = false;
};

}  // namespace kernel::content
