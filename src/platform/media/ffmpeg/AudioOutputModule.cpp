// The module of the sound device output (see AudioOutput.h): Qt's audio sink reading the mixer.
#include "platform/media/ffmpeg/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using platform::media::ffmpeg::AudioOutput;

// What Qt's sink reads from: the mix of the moment.
class MixSource : public QIODevice {
public:
    MixSource(AudioOutput::Pull pull, void* context, int channels) : m_pull(pull), m_context(context), m_channels(channels) {}
    // A live mix has no length and no position to seek to.
    bool isSequential() const override { return true; }
    // More sound can be mixed at any moment, so the count is never zero and a reader that asks
    // first does not take the source for drained.
    qint64 bytesAvailable() const override { return 4096 + QIODevice::bytesAvailable(); }

protected:
    // Hands out whole frames only: with two channels a frame is 8 bytes, so a request for 4100
    // bytes mixes 512 frames and returns 4096. The count returned must match the bytes copied, as
    // Qt plays that many.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const std::size_t frameBytes = static_cast<std::size_t>(m_channels) * sizeof(float);
        const std::size_t frames = static_cast<std::size_t>(maxSize) / frameBytes;
        // The buffer Qt hands in has no promised alignment: mix into our own and copy the bytes.
        m_buffer.resize(frames * static_cast<std::size_t>(m_channels));
        m_pull(m_context, m_buffer.data(), frames);
        std::memcpy(data, m_buffer.data(), frames * frameBytes);
        return static_cast<qint64>(frames * frameBytes);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    AudioOutput::Pull m_pull;
    void* m_context;
    int m_channels;
    std::vector<float> m_buffer;
};

class SinkOutput : public AudioOutput {
public:
    SinkOutput(int rate, int channels, int bufferFrames, Pull pull, void* context)
        : m_source(pull, context, channels), m_frameBytes(channels * int(sizeof(float)))
    {
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Float);
        // The source must be open before the sink starts, because a closed QIODevice refuses
        // reads.
        m_source.open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        // Qt counts this buffer in bytes and takes the size only before start: 1024 stereo frames
        // are 8192 bytes.
        m_sink->setBufferSize(bufferFrames * m_frameBytes);
        m_sink->start(&m_source);
    }

    double queuedFrames() const override
    {
        // The used part of the buffer, in frames: 8192 bytes with 2048 free leave 6144, which is
        // 768 stereo frames.
        return double(m_sink->bufferSize() - m_sink->bytesFree()) / m_frameBytes;
    }

private:
    // Declared before m_sink so that it is destroyed after it: the sink reads from this object
    // until it is gone.
    MixSource m_source;
    int m_frameBytes;
    std::unique_ptr<QAudioSink> m_sink;
};

bool deviceAvailable()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

AudioOutput* open(int rate, int channels, int bufferFrames, AudioOutput::Pull pull, void* context)
{
    return new SinkOutput(rate, channels, bufferFrames, pull, context);
}

const AudioOutput::Module MODULE{deviceAvailable, open};

}  // namespace

// C linkage keeps the name unmangled, so it must stay equal to the text of ENTRY_POINT, by which
// the program looks it up.
extern "C" __attribute__((visibility("default"))) const AudioOutput::Module* platform_audio_output_module()
{
    return &MODULE;
}
