#pragma once

#include "platform/media/IMediaFactory.h"

#include <memory>

namespace platform::media {

// The real players: media decoded with FFmpeg's libraries on one worker thread per open medium,
// downloads through the platform's HTTP stream into a private byte store in the storage folder, sound
// mixed by us. Everything reaches the system on the UI thread; the picture shown and the sound
// position follow the runtime clock.
class FFmpegMediaFactory : public IMediaFactory {
public:
    enum class AudioOutput {
        AUTOMATIC,  // the sound device where one exists and the Qt driver runs; the silent sink otherwise
        SILENT,     // a sink that consumes samples by the runtime clock
        DEVICE,     // the sound device (the silent sink when none exists)
    };
    struct Options {
        AudioOutput audioOutput = AudioOutput::AUTOMATIC;
        // Decoder threads per medium; 0 lets the decoder choose.
        int decoderThreads = 1;
        // Sounds decode at most this much audio; the rest of a longer (or hostile) medium is left out.
        double maxSoundMs = 20 * 60 * 1000;
    };

    FFmpegMediaFactory() : FFmpegMediaFactory(Options{}) {}
    explicit FFmpegMediaFactory(Options options);
    ~FFmpegMediaFactory() override;

    std::unique_ptr<INetStreamBackend> createNetStream(INetStreamHost& host) override;
    std::unique_ptr<ISoundBackend> createSound(ISoundHost& host) override;

    const Options& options() const { return m_options; }

private:
    Options m_options;
};

}  // namespace platform::media
