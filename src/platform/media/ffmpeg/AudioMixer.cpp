/*
 * Mixes the playing voices into interleaved stereo and moves their positions, driven in one of two
 * ways. A device output calls pull() for samples, while the silent sink uses tick() to move voices
 * by the time passed on the driver's clock. Both end in advance(), which marks a finished voice;
 * the frame callback booked by scheduleTick() then reports it and drops it. m_mutex guards the
 * voice list and is taken before a buffer's own mutex, an order new code must keep.
 */
#include "platform/media/ffmpeg/AudioMixer.h"

#include "platform/media/ffmpeg/AudioOutput.h"
#include "platform/media/ffmpeg/UIThread.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::media::ffmpeg {

namespace {
double driverNow()
{
    auto driver = runtime::Driver::current();
    return driver ? driver->now() : 0;
}

// The device output's pull: the mix of the moment.
void pullMix(void* mixer, float* out, std::size_t frames)
{
    static_cast<AudioMixer*>(mixer)->pull(out, frames);
}
}  // namespace

struct AudioMixer::Device {
    std::unique_ptr<AudioOutput> output;
};

AudioMixer& AudioMixer::get(Sink sink)
{
    if (sink == Sink::DEVICE && deviceAvailable()) {
        // Never deleted, so the pointer held by the device output and by a booked frame callback
        // stays valid.
        static AudioMixer* device = new AudioMixer(Sink::DEVICE);
        return *device;
    }
    static AudioMixer* silent = new AudioMixer(Sink::SILENT);
    return *silent;
}

bool AudioMixer::deviceAvailable()
{
    const auto* output = AudioOutput::module();
    return output && output->deviceAvailable();
}

AudioMixer::AudioMixer(Sink sink) : m_sink(sink) {}

void AudioMixer::add(const std::shared_ptr<Voice>& voice)
{
    // The voices already playing are brought up to now; the new one starts from now.
    if (m_sink == Sink::SILENT && runtime::Driver::current() && m_tickDriver.lock() == runtime::Driver::current())
        tick();
    else if (m_sink == Sink::SILENT)
        m_lastTick = driverNow();
    {
        std::lock_guard guard(m_mutex);
        m_voices.push_back(voice);
    }
    if (m_sink == Sink::SILENT) {
        scheduleTick();
        return;
    }
    if (!m_device) {
        m_device = std::make_unique<Device>();
        m_device->output.reset(AudioOutput::module()->open(PCMBuffer::RATE, 2, PCMBuffer::RATE / 10, pullMix, this));
    }
    scheduleTick();
}

void AudioMixer::remove(const std::shared_ptr<Voice>& voice)
{
    std::lock_guard guard(m_mutex);
    // pull() holds the same lock while it mixes, so once this method returns the voice is no
    // longer being mixed.
    voice->stopped = true;
    m_voices.erase(std::remove(m_voices.begin(), m_voices.end(), voice), m_voices.end());
}

double AudioMixer::positionOf(const Voice& voice)
{
    // tick() takes the mutex itself, so it must run before the guard below.
    if (m_sink == Sink::SILENT)
        tick();
    // On the device, what the sink holds has been mixed but not heard yet.
    double queued = 0;
    if (m_device && m_device->output)
        queued = m_device->output->queuedFrames();
    std::lock_guard guard(m_mutex);
    // The queue may still hold sound from before this voice, so the result does not fall below its
    // start: position 5000, 2000 queued and start 4000 give 4000, not 3000. The minimum below
    // covers a voice moved to before its start frame.
    double heard = std::max(voice.startFrame, voice.position - queued);
    return std::min(heard, voice.position) * 1000.0 / PCMBuffer::RATE;
}

namespace {
// Moves `voice` on by `frames` frames (fractions kept), adding what it plays into `out` when given. Frames
// before the buffer's window play as silence.
void advance(Voice& voice, double frames, float* out)
{
    if (voice.paused)
        return;
    std::lock_guard bufferGuard(voice.buffer->mutex);
    const auto& samples = voice.buffer->samples;
    const double origin = voice.buffer->origin;
    // The buffer holds the frames from `origin` up to `available`: 4000 floats with an origin of
    // 1000 are 2000 frames and end at 3000.
    const double available = origin + double(samples.size() / 2);
    const float left = voice.leftGain, right = voice.rightGain;
    if (!voice.started) {
        // A complete buffer starts however short it is. Once started, a voice does not come back
        // to this wait.
        if (!voice.buffer->complete && available - voice.position < voice.bufferFrames)
            return;  // buffering before it starts
        voice.started = true;
    }
    double remaining = frames;
    std::size_t written = 0;
    while (remaining > 0) {
        double room = available - voice.position;
        // Such a voice follows the clock through sound that has not arrived, where others stand
        // still until it does.
        if (room <= 0 && voice.keepsTime && !voice.buffer->complete) {
            voice.position += remaining;
            break;
        }
        if (room <= 0) {
            if (!voice.buffer->complete)
                break;  // waits for more of the sound
            if (voice.loopsLeft > 0) {
                --voice.loopsLeft;
                // A start frame at or past the end would leave nothing to play, so the loop then
                // restarts at 0. Each turn uses up one loop, so even an empty sound comes to its
                // end.
                voice.position = voice.startFrame < available ? voice.startFrame : 0;
                continue;
            }
            voice.ended = true;
            break;
        }
        if (voice.position < origin) {
            double gap = std::min(origin - voice.position, remaining);
            voice.position += gap;
            remaining -= gap;
            // Skips the same stretch of `out`, which keeps its silence or what other voices added,
            // so the sound after the gap lands at the right place.
            written += static_cast<std::size_t>(gap);
            continue;
        }
        double step = std::min(room, remaining);
        if (out) {
            auto first = static_cast<std::size_t>(voice.position - origin);
            // Whole frames are mixed while the position keeps its fraction. At 99.5 of 100 frames,
            // with origin 0, the step is 0.5: no frame is written and the position reaches 100.
            auto count = std::min(static_cast<std::size_t>(step), samples.size() / 2 - first);
            for (std::size_t i = 0; i < count && double(written + i) < frames; ++i) {
                out[2 * (written + i)] += samples[2 * (first + i)] * left;
                out[2 * (written + i) + 1] += samples[2 * (first + i) + 1] * right;
            }
            written += count;
        }
        voice.position += step;
        remaining -= step;
    }
    // The furthest frame reached; the maximum keeps a loop or a move back from lowering it.
    voice.buffer->played = std::max(voice.buffer->played, voice.position);
}
}  // namespace

void AudioMixer::setPosition(Voice& voice, double ms)
{
    // The time passed so far is charged to the old position first; otherwise the next tick would
    // add it to the new one.
    if (m_sink == Sink::SILENT)
        tick();
    std::lock_guard guard(m_mutex);
    voice.position = std::max(0.0, ms) * PCMBuffer::RATE / 1000.0;
}

void AudioMixer::pull(float* out, std::size_t frames)
{
    if (out)
        std::fill_n(out, frames * 2, 0.0f);
    std::lock_guard guard(m_mutex);
    for (auto& voice : m_voices)
        if (!voice->ended && !voice->stopped)
            advance(*voice, double(frames), out);
    if (out)
        for (std::size_t i = 0; i < frames * 2; ++i)
            out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::tick()
{
    if (m_sink != Sink::SILENT)
        return;
    double now = driverNow();
    // A negative m_lastTick means that no starting time is known, so this call only records one.
    if (m_lastTick >= 0 && now > m_lastTick) {
        // The silent sink moves each voice by exactly the time that passed.
        std::lock_guard guard(m_mutex);
        for (auto& voice : m_voices)
            if (!voice->ended && !voice->stopped)
                advance(*voice, (now - m_lastTick) * PCMBuffer::RATE / 1000.0, nullptr);
    }
    m_lastTick = now;
}

void AudioMixer::reportEnded()
{
    // Ended voices are collected under the lock and reported after it is released, since a handler
    // may call add() or remove(), which take it again.
    std::vector<std::shared_ptr<Voice>> ended;
    {
        std::lock_guard guard(m_mutex);
        for (auto& voice : m_voices)
            if (voice->ended && !voice->reported) {
                voice->reported = true;
                ended.push_back(voice);
            }
        m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(), [](auto& v) { return v->reported; }),
            m_voices.end());
    }
    for (auto& voice : ended) {
        // The channel may be destroyed by what it reports, and its handler with it.
        auto handler = voice->onEnded;
        if (handler)
            handler();
    }
}

void AudioMixer::scheduleTick()
{
    auto driver = runtime::Driver::current();
    if (!driver || (m_ticking && m_tickDriver.lock() == driver))
        return;
    // Another driver has its own clock, so a time taken from the old one cannot be compared with
    // it.
    if (m_tickDriver.lock() != driver)
        m_lastTick = driverNow();
    m_ticking = true;
    m_tickDriver = driver;
    runtime::Scheduler::callNextFrame([this] {
        // Cleared first, so that a handler adding a voice, or the call below, can book the next
        // frame. If both do, the second finds it booked and returns.
        m_ticking = false;
        tick();
        reportEnded();
        bool any;
        {
            std::lock_guard guard(m_mutex);
            any = !m_voices.empty();
        }
        // The chain of callbacks ends with the last voice. The -1 keeps the idle time from being
        // counted when a voice is added later.
        if (any)
            scheduleTick();
        else
            m_lastTick = -1;
    });
}

}  // namespace platform::media::ffmpeg
