#include "platform/media/FFmpegMediaFactory.h"

#include "platform/media/ffmpeg/AudioMixer.h"
#include "platform/media/ffmpeg/FFmpegNetStream.h"
#include "platform/media/ffmpeg/FFmpegSound.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"

namespace platform::media {

FFmpegMediaFactory::FFmpegMediaFactory(Options options) : m_options(options) {}

FFmpegMediaFactory::~FFmpegMediaFactory() = default;

namespace {
ffmpeg::AudioMixer::Sink sinkFor(FFmpegMediaFactory::AudioOutput output)
{
    using Sink = ffmpeg::AudioMixer::Sink;
    if (output == FFmpegMediaFactory::AudioOutput::DEVICE)
        return Sink::DEVICE;
    if (output == FFmpegMediaFactory::AudioOutput::SILENT)
        return Sink::SILENT;
    bool manual = static_cast<bool>(std::dynamic_pointer_cast<runtime::ManualDriver>(runtime::Driver::current()));
    return manual ? Sink::SILENT : Sink::DEVICE;
}
}  // namespace

std::unique_ptr<INetStreamBackend> FFmpegMediaFactory::createNetStream(INetStreamHost& host)
{
    return std::make_unique<ffmpeg::FFmpegNetStream>(host, m_options.decoderThreads, sinkFor(m_options.audioOutput));
}

std::unique_ptr<ISoundBackend> FFmpegMediaFactory::createSound(ISoundHost& host)
{
    return std::make_unique<ffmpeg::FFmpegSound>(host, sinkFor(m_options.audioOutput));
}

}  // namespace platform::media
