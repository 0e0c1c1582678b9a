#include "platform/media/FFmpegMediaFactory.h"

#include "platform/display/BitmapData.h"
#include "platform/media/INetStreamBackend.h"
#include "platform/media/ISoundBackend.h"

namespace platform::media {

namespace {
// Placeholder players until the decoding backend lands: they accept every call and play nothing.
class InertNetStream : public INetStreamBackend {
public:
    void play(const std::string&) override {}
    void pause() override {}
    void resume() override {}
    void seek(double) override {}
    void close() override {}
    double time() const override { return 0; }
    double bytesLoaded() const override { return 0; }
    double bytesTotal() const override { return 0; }
    void setBufferTime(double) override {}
    double bufferLength() const override { return 0; }
    void setSoundTransform(const SoundTransform&) override {}
    void setCaptureAllowed(bool, bool video) override { m_video = video; }
    bool videoCaptureAllowed() const override { return m_video; }
    std::shared_ptr<const display::BitmapData> currentFrame() const override { return nullptr; }
    int videoWidth() const override { return 0; }
    int videoHeight() const override { return 0; }

private:
    bool m_video = true;
};

class InertSound : public ISoundBackend {
public:
    void load(const std::string&, const SoundLoaderContext&) override {}
    void close() override {}
    double bytesLoaded() const override { return 0; }
    double bytesTotal() const override { return 0; }
    double length() const override { return 0; }
    ID3Info tags() const override { return {}; }
    bool isBuffering() const override { return false; }
    std::unique_ptr<ISoundChannelBackend> play(double, int, const SoundTransform&, ISoundChannelHost&) override
    {
        return nullptr;
    }
};
}  // namespace

FFmpegMediaFactory::FFmpegMediaFactory(Options options) : m_options(options) {}

FFmpegMediaFactory::~FFmpegMediaFactory() = default;

std::unique_ptr<INetStreamBackend> FFmpegMediaFactory::createNetStream(INetStreamHost&)
{
    return std::make_unique<InertNetStream>();
}

std::unique_ptr<ISoundBackend> FFmpegMediaFactory::createSound(ISoundHost&)
{
    return std::make_unique<InertSound>();
}

}  // namespace platform::media
