#include "platform/files/File.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/ffmpeg/AudioMixer.h"
#include "platform/net/URLRequest.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::media::Sound;
using platform::media::SoundTransform;
using platform::media::ffmpeg::AudioMixer;
using test::media::TestMedia;

namespace {

struct Side {
    int crossings = 0;
    float peak = 0;
};

// Zero crossings and peak of one side of `frames` mixed frames.
Side measure(const std::vector<float>& mix, int side)
{
    Side result;
    for (std::size_t i = 1; i < mix.size() / 2; ++i) {
        float a = mix[2 * (i - 1) + side], b = mix[2 * i + side];
        if ((a < 0) != (b < 0))
            ++result.crossings;
        result.peak = std::max(result.peak, std::fabs(b));
    }
    return result;
}

std::vector<float> pull(std::size_t frames)
{
    std::vector<float> mix(frames * 2);
    AudioMixer::get(AudioMixer::Sink::SILENT).pull(mix.data(), frames);
    return mix;
}

TEST(SoundMixing, ResamplesTheClipsTwoTonesAndMixesChannelsWithVolumeAndPan)
{
    test::ManualClock clock;
    auto sound = std::make_shared<Sound>();
    bool complete = false;
    sound->addEventListener(Sound::COMPLETE, [&](platform::core::Event&) { complete = true; });
    sound->load(platform::net::URLRequest(platform::files::File(TestMedia::mp4()).url()));
    ASSERT_TRUE(clock.runUntil([&] { return complete; }, 10000));
    EXPECT_NEAR(sound->length(), TestMedia::DURATION_MS, 60);
    const std::size_t tenth = 4410;  // 0.1 s at the mixer's rate

    {
        auto left = sound->play(1000, 0, SoundTransform(1, -1));
        auto mix = pull(tenth);
        auto l = measure(mix, 0), r = measure(mix, 1);
        EXPECT_NEAR(l.crossings, 2 * TestMedia::LEFT_TONE_HZ / 10, 3);
        EXPECT_NEAR(l.peak, 0.4, 0.05);
        EXPECT_EQ(r.peak, 0);
    }
    {
        auto right = sound->play(1000, 0, SoundTransform(0.5, 1));
        auto mix = pull(tenth);
        auto l = measure(mix, 0), r = measure(mix, 1);
        EXPECT_EQ(l.peak, 0);
        EXPECT_NEAR(r.crossings, 2 * TestMedia::RIGHT_TONE_HZ / 10, 3);
        EXPECT_NEAR(r.peak, 0.2, 0.03);
    }
    {
        // Two channels at the same place add up.
        auto first = sound->play(2000);
        auto second = sound->play(2000);
        auto mix = pull(tenth);
        EXPECT_NEAR(measure(mix, 0).peak, 0.8, 0.08);
        EXPECT_NEAR(first->position(), 2100, 1);
    }
}

}  // namespace
