#pragma once

#include "platform/media/INetStreamBackend.h"
#include "platform/media/ffmpeg/AudioMixer.h"

#include <memory>
#include <string>

namespace platform::media::ffmpeg {

// The network stream's player: the medium's bytes come through a Download into a ByteStore, one
// decoder thread demuxes and decodes its video into a short queue of pictures, and the UI thread picks
// the picture to show by the runtime clock. Statuses go to the host on the UI thread.
class FFmpegNetStream : public INetStreamBackend {
public:
    FFmpegNetStream(INetStreamHost& host, int decoderThreads, AudioMixer::Sink sink);
    ~FFmpegNetStream() override;

    void play(const std::string& url) override;
    void pause() override;
    void resume() override;
    void seek(double seconds) override;
    void close() override;

    double time() const override;
    double bytesLoaded() const override;
    double bytesTotal() const override;
    void setBufferTime(double seconds) override;
    double bufferLength() const override;
    void setSoundTransform(const SoundTransform& transform) override;

    void setCaptureAllowed(bool audio, bool video) override { m_captureVideo = video; (void)audio; }
    bool videoCaptureAllowed() const override { return m_captureVideo; }

    std::shared_ptr<const display::BitmapData> currentFrame() const override;
    int videoWidth() const override;
    int videoHeight() const override;

private:
    struct Session;

    INetStreamHost& m_host;
    int m_decoderThreads;
    AudioMixer::Sink m_sink;
    double m_bufferTime = 0.1;
    SoundTransform m_transform;
    bool m_captureVideo = true;
    std::shared_ptr<Session> m_session;
    // The last picture of a closed medium stays on show.
    std::shared_ptr<const display::BitmapData> m_lastFrame;
};

}  // namespace platform::media::ffmpeg
