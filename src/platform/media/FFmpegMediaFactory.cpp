#include "platform/media/FFmpegMediaFactory.h"

#include "platform/media/ffmpeg/AudioMixer.h"
#include "platform/media/ffmpeg/FFmpegNetStream.h"
#include "platform/media/ffmpeg/FFmpegSound.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"

namespace platform::media {

FFmpegMediaFactory::FFmpegMediaFactory(Options options) : m_options(options) {}

FFmpegMediaFactory::~FFmpegMediaFactory() = default;

std::unique_ptr<INetStreamBackend> FFmpegMediaFactory::createNetStream(INetStreamHost& host)
{
    return std::make_unique<ffmpeg::FFmpegNetStream>(host, m_options.decoderThreads);
}

std::unique_ptr<ISoundBackend> FFmpegMediaFactory::createSound(ISoundHost& host)
{
    using Sink = ffmpeg::AudioMixer::Sink;
    Sink sink = Sink::SILENT;
    if (m_options.audioOutput == AudioOutput::DEVICE) {
        sink = Sink::DEVICE;
    } else if (m_options.audioOutput == AudioOutput::AUTOMATIC) {
        bool manual = static_cast<bool>(std::dynamic_pointer_cast<runtime::ManualDriver>(runtime::Driver::current()));
        sink = manual ? Sink::SILENT : Sink::DEVICE;
    }
    return std::make_unique<ffmpeg::FFmpegSound>(host, sink);
}

}  // namespace platform::media
