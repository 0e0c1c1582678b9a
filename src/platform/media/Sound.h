#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/media/ID3Info.h"
#include "platform/media/SoundLoaderContext.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::net {
class URLRequest;
}

namespace platform::media {

class ISoundBackend;
class SoundChannel;

// A sound loaded once, progressively, from a network or file address, and played through channels
// that the platform mixes. Events, on later turns of the UI thread: "open", "progress"
// (core::ProgressEvent), "tagsRead" (the title and artist are known, or reading them was refused),
// "complete", "ioFailure" (core::ErrorEvent). The decoder behind it comes from IMediaFactory.
class Sound : public core::EventDispatcher, public std::enable_shared_from_this<Sound> {
    PLATFORM_CLASS_NAME("platform.media::Sound", core::EventDispatcher)
public:
    static inline const std::string OPEN = "open";
    static inline const std::string PROGRESS = "progress";
    static inline const std::string TAGS_READ = "tagsRead";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string IO_FAILURE = "ioFailure";

    Sound();
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts the one load of this sound. A second load, or an address the backend refuses, throws
    // platform::Error.
    void load(const net::URLRequest& request, const SoundLoaderContext& context = {});
    // Ends the download; throws platform::Error when no download can be closed.
    void close();

    // The address being loaded; none before load().
    const std::optional<std::string>& url() const { return m_url; }
    double bytesLoaded() const;
    double bytesTotal() const;
    // Milliseconds of audio decoded so far; grows while the sound loads.
    double length() const;
    // The tags read so far; throws platform::Error (3004) when reading them is refused.
    ID3Info id3() const;
    bool isBuffering() const;

    // A new channel playing from `startMs` (repeated `loops` more times) with `transform`, or null when
    // the platform gives none (nothing loaded, or no channel to be had). Several channels play at once.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0,
        const std::optional<SoundTransform>& transform = std::nullopt);

private:
    class Host;

    std::unique_ptr<Host> m_host;
    std::unique_ptr<ISoundBackend> m_backend;
    std::optional<std::string> m_url;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform::media
