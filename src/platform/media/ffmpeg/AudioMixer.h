#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::runtime {
class Driver;
}

namespace platform::media::ffmpeg {

// Decoded sound: interleaved stereo float samples at RATE, growing while the sound decodes. A stream's
// buffer holds only a window of its medium: `origin` is the frame of the medium that samples[0] holds.
struct PCMBuffer {
    static constexpr int RATE = 44100;
    mutable std::mutex mutex;
    std::vector<float> samples;  // left, right, left, right...
    double origin = 0;
    bool complete = false;
    // The furthest frame a voice has played, so that a stream's decoder can let go of what is behind it.
    double played = 0;

    // The frame of the medium after the last one decoded.
    std::size_t frames() const
    {
        std::lock_guard guard(mutex);
        return static_cast<std::size_t>(origin) + samples.size() / 2;
    }
};

// One playing channel of a sound inside the mixer.
struct Voice {
    std::shared_ptr<PCMBuffer> buffer;
    double position = 0;  // frames into the sound, with fractions
    int loopsLeft = 0;
    double startFrame = 0;
    std::atomic<float> leftGain{1};
    std::atomic<float> rightGain{1};
    // A paused voice keeps its place and plays nothing.
    std::atomic<bool> paused{false};
    // Frames that must be decoded ahead of the start before a voice of a loading sound begins.
    double bufferFrames = 0;
    bool started = false;
    // A stream's voice keeps to the clock: sound not decoded yet plays as silence instead of holding it.
    bool keepsTime = false;
    bool ended = false;   // played to its end; the UI thread reports it
    bool stopped = false;
    bool reported = false;
    // Runs on the UI thread once the voice has ended.
    std::function<void()> onEnded;
};

// Mixes every playing voice into one stereo output: the sound device through Qt's audio sink, or a
// silent sink that consumes samples by the runtime clock.
class AudioMixer {
public:
    enum class Sink { SILENT, DEVICE };

    // The mixer of a sink, made on first use. DEVICE falls back to SILENT where no output device exists.
    static AudioMixer& get(Sink sink);
    // True where Qt reports a sound output device.
    static bool deviceAvailable();

    void add(const std::shared_ptr<Voice>& voice);
    void remove(const std::shared_ptr<Voice>& voice);
    // Milliseconds into the sound of `voice`, brought up to the runtime clock first on the silent sink.
    double positionOf(const Voice& voice);
    // Moves `voice` to `ms` into its medium.
    void setPosition(Voice& voice, double ms);
    Sink sink() const { return m_sink; }

    // Mixes `frames` frames into `out` (may be null: the samples are only consumed). Any thread.
    void pull(float* out, std::size_t frames);

private:
    explicit AudioMixer(Sink sink);
    // Silent sink: consumes the samples due by the runtime clock and reports ended voices.
    void tick();
    void scheduleTick();
    void reportEnded();

    Sink m_sink;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Voice>> m_voices;
    double m_lastTick = -1;
    bool m_ticking = false;
    std::weak_ptr<runtime::Driver> m_tickDriver;
    struct Device;
    std::unique_ptr<Device> m_device;
};

}  // namespace platform::media::ffmpeg
