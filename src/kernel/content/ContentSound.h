#pragma once

#include "kernel/content/IContentSound.h"
#include "platform/core/ProgressEvent.h"
#include "platform/display/Shape.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundLoaderContext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel::content {

// A sound loaded progressively from an address and played through the channels it keeps: plays as
// soon as the first audio is decoded when asked to, keeps its position across a pause, rewinds to its
// in point at the end, applies volume, pan and mute to the channel that plays and reads the title and
// artist from the tags.
class ContentSound : public platform::media::Sound, public virtual IContentSound {
    PLATFORM_CLASS_NAME("kernel.content::ContentSound", platform::media::Sound)
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string ARTIST_UNAVAILABLE = "Artist Unavailable";
    static inline const std::string TITLE_UNAVAILABLE = "Title Unavailable";
    // When on, neither the per-frame check nor a closing stop announces completion.
    static inline bool loadCompleteStream = false;
    static inline double defaultVolume = 0.75;

    ContentSound(std::string logicalName, std::string url);
    ~ContentSound() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::media::Sound)

    const std::string& logicalName() const override { return m_logicalName; }
    std::string url() const override;
    void setInPoint(uint32_t value) override { m_inPoint = value; }
    uint32_t position() const override;
    void setPosition(uint32_t value) override;
    double volume() const override { return m_soundTransform.volume; }
    void setVolume(double value) override;
    void setChannelVolume(uint32_t percent) override;
    double pan() const override { return m_panning; }
    void setPan(double value) override;
    bool mute() const override { return m_mute; }
    void setMute(bool value) override;
    bool autoStart() const override { return m_autoStart; }
    void setAutoStart(bool value) override { m_autoStart = value; }
    bool autoRewind() const override { return m_autoRewind; }
    void setAutoRewind(bool value) override { m_autoRewind = value; }
    bool playing() const override { return !m_activeChannels.empty(); }
    double length() const override { return Sound::length(); }
    uint32_t bufferTime() const override { return m_bufferTime; }
    void setBufferTime(uint32_t value) override { m_bufferTime = value; }
    uint32_t bytesLoaded() const override { return static_cast<uint32_t>(Sound::bytesLoaded()); }
    int32_t bytesTotal() const override { return static_cast<int32_t>(Sound::bytesTotal()); }
    bool streamIsClosed() const override { return m_streamIsClosed; }
    bool checkForPolicyFile() const { return m_checkForPolicyFile; }
    void setCheckForPolicyFile(bool value) { m_checkForPolicyFile = value; }
    const std::string& artist() const { return m_artist; }
    const std::string& title() const { return m_title; }
    bool mediaAvailable() const { return m_mediaAvailable; }
    // The channels playing now, oldest first.
    const std::vector<platform::media::SoundChannelPtr>& activeChannels() const { return m_activeChannels; }

    // Starts the one load of this sound; later calls do nothing.
    void loadMedia(bool autoStart = true, double length = NaN) override;
    platform::media::SoundChannelPtr play(double startPosition = NaN, int loops = 0,
        const std::optional<platform::media::SoundTransform>& transform = std::nullopt) override;
    void pause() override;
    void stop(bool closeStream = false) override;
    // Stops every channel without announcing anything.
    void dispose();
    void stopChannel(const platform::media::SoundChannelPtr& channel);

protected:
    virtual void addListeners();
    virtual void removeListeners();
    virtual void soundCompleteHandler(platform::core::Event& event);
    virtual void completeHandler(platform::core::Event& event);
    virtual void id3Handler(platform::core::Event& event);
    virtual void ioErrorHandler(platform::core::Event& event);
    void progressHandler(platform::core::Event& event);

private:
    void onFrame(platform::core::Event& event);
    void unbindFrame();
    // Starts the autostart play that waited for decoded audio, once it is there.
    void startWhenDecoded();
    void announceCompletion();
    // "mediaPlayingBufferFull", once per load.
    void announceBufferFull();
    bool completeByBytes() const;
    void stopAllChannels();
    void announce(const std::string& type, double position, double volume, double pan);
    void announceVolumeChange();

    platform::media::SoundLoaderContext m_soundLoaderContext;
    std::string m_logicalName;
    std::string m_url;
    bool m_mediaAvailable = false;
    uint32_t m_bufferTime = 1000;
    double m_volume = defaultVolume;
    double m_panning = 0;
    bool m_autoStart = false;
    bool m_autoRewind = true;
    bool m_playing = true;
    bool m_mute = false;
    uint32_t m_position = 0;
    uint32_t m_inPoint = 0;
    bool m_checkForPolicyFile = true;
    std::string m_artist;
    std::string m_title;
    platform::media::SoundTransform m_soundTransform{defaultVolume, 0};
    std::shared_ptr<platform::display::Shape> m_dummyEventTrigger;
    double m_bytesTotal = NaN;
    std::shared_ptr<platform::core::ProgressEvent> m_progressEvent;
    bool m_streamIsClosed = false;
    bool m_startPending = false;
    bool m_listening = false;
    bool m_bufferFullListening = true;
    std::vector<platform::media::SoundChannelPtr> m_activeChannels;
};

using ContentSoundPtr = std::shared_ptr<ContentSound>;

}  // namespace kernel::content
