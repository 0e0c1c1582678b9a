#pragma once

#include "kernel/content/IContentStream.h"
#include "kernel/content/MediaClip.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::content {

// Plays one stream for one timeline clip: starts inside the clip's in and out points, applies the clip's
// volume, mute and pan, and passes seeks, pauses and stops on. It owns neither: the asset manager keeps
// the stream, the timeline the clip.
class MediaController : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.content::MediaController", platform::core::EventDispatcher)
public:
    static inline const std::string PLAY_MEDIA = "PlayMedia";
    static inline const std::string STOP_MEDIA = "StopMedia";

    explicit MediaController(MediaClipPtr clip = nullptr, IContentStreamPtr stream = nullptr, bool load = true);

    // With a clip: keeps it and the stream given, or with `load` asks the asset manager for the clip's
    // stream. Without a clip nothing changes.
    void initModel(MediaClipPtr clip = nullptr, IContentStreamPtr stream = nullptr, bool load = true);

    const MediaClipPtr& media() const { return m_media; }
    // None is ignored.
    void setMedia(MediaClipPtr clip);
    const IContentStreamPtr& contentMedia() const { return m_contentMedia; }
    void setContentMedia(IContentStreamPtr stream) { m_contentMedia = std::move(stream); }
    void setCloseStreamOnStop(bool value) { m_closeStreamOnStop = value; }

    void seek(uint32_t position);
    void stop();
    // Reopens a closed stream, applies the clip's volume (0 when muted), brings a position outside the
    // clip's window to the in point and plays; the sound channel of a sound stream, or none.
    platform::media::SoundChannelPtr play();
    void setPause(bool pause);
    void setMute(bool mute);
    void setVolume(double volume);
    void setPan(double pan);
    void setInPoint(uint32_t position);
    void setOutPoint(uint32_t position);

private:
    void takeStreamFromAssets();

    MediaClipPtr m_media;
    IContentStreamPtr m_contentMedia;
    bool m_closeStreamOnStop = false;
};

using MediaControllerPtr = std::shared_ptr<MediaController>;

}  // namespace kernel::content
