// Clips as phones, cameras and encoders make them: turned pictures, tracks that start apart, transport
// streams, variable frame rates, pictures that change size and cover art.
#include "MediaFixture.h"

#include "platform/media/FirstFrame.h"
#include "platform/media/StreamCopy.h"
#include "platform/media/ffmpeg/AudioMixer.h"

#include <cmath>
#include <filesystem>

using platform::media::NetStatus;
using test::media::TestMedia;
using Clip = ::media::MediaEncoder::Clip;

namespace {

using mediatest::StreamFixture;

Clip video(const std::string& format, double seconds)
{
    Clip clip;
    clip.format = format;
    clip.width = TestMedia::WIDTH;
    clip.height = TestMedia::HEIGHT;
    clip.seconds = seconds;
    return clip;
}

void play(StreamFixture& f, const std::string& file)
{
    f.stream->play(platform::files::File(file).url());
    ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL)) << ::testing::PrintToString(f.codes);
}

// Plays on until the stream stops at its end.
void playToTheEnd(StreamFixture& f)
{
    for (int i = 0; i < 20 && !f.saw(NetStatus::PLAY_STOP); ++i) {
        f.clock.runUntil([&] { return f.saw(NetStatus::BUFFER_FLUSH); }, 1000);
        f.clock.advance(250);
    }
    ASSERT_TRUE(f.saw(NetStatus::PLAY_STOP)) << ::testing::PrintToString(f.codes);
}

// True when the next tenth of a second of the stream's sound carries the clip's tone. The stream pauses
// a moment first, so that the decoder has made that sound.
bool soundsNow(StreamFixture& f)
{
    f.stream->pause();
    f.clock.runUntil([] { return false; }, 300);
    f.stream->resume();
    std::vector<float> mix(4410 * 2);
    platform::media::ffmpeg::AudioMixer::get(platform::media::ffmpeg::AudioMixer::Sink::SILENT).pull(mix.data(), 4410);
    float peak = 0;
    for (float sample : mix)
        peak = std::max(peak, std::fabs(sample));
    return peak > 0.2f;
}

TEST(RecordedClips, APortraitClipIsTurnedUprightInItsPictureSizeThumbnailAndTrimmedCopy)
{
    auto clip = video("mp4", 2);
    clip.rotation = 90;  // coded 320x240, shown 240x320
    const auto file = TestMedia::made("portrait.mp4", clip);
    {
        StreamFixture f;
        double metaWidth = 0, metaHeight = 0;
        static_cast<StreamFixture::RecordingStream&>(*f.stream).meta = [&](const platform::core::Variant& info) {
            metaWidth = info.get("width").toNumber();
            metaHeight = info.get("height").toNumber();
        };
        play(f, file);
        EXPECT_EQ(f.display->videoWidth(), 240);
        EXPECT_EQ(f.display->videoHeight(), 320);
        EXPECT_EQ(metaWidth, 240);
        EXPECT_EQ(metaHeight, 320);
        EXPECT_EQ(f.shownFrame(), 0);
        f.clock.advance(1000);
        EXPECT_EQ(f.shownFrame(), 25);
    }

    // The thumbnail and the trimmed copy, while a stream keeps the storage folder set.
    StreamFixture f;
    std::shared_ptr<const platform::display::BitmapData> thumbnail;
    bool thumbnailDone = false;
    platform::media::FirstFrame first(platform::files::File(file).url(), [&](auto picture) {
        thumbnail = picture;
        thumbnailDone = true;
    });
    for (int i = 0; i < platform::media::FirstFrame::MAX_FRAMES && !thumbnailDone; ++i) {
        f.clock.runUntil([&] { return thumbnailDone; }, 20);
        f.clock.advance(40);
    }
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width(), 240);
    EXPECT_EQ(thumbnail->height(), 320);
    EXPECT_EQ(TestMedia::frameIndex(*thumbnail), 0);

    const std::string trimmed = std::filesystem::path(file).replace_filename("portrait-trimmed.mp4").string();
    std::string copyError = "not done";
    platform::media::StreamCopy copy(file, trimmed, 1, {nullptr, [&](const std::string& error) { copyError = error; }});
    ASSERT_TRUE(f.clock.runUntil([&] { return copyError != "not done"; }, 10000));
    ASSERT_EQ(copyError, "");
    play(f, trimmed);
    EXPECT_EQ(f.display->videoWidth(), 240);
    EXPECT_EQ(f.display->videoHeight(), 320);
    EXPECT_EQ(f.shownFrame(), 0);
    std::filesystem::remove(trimmed);
}

// Picture and sound on the container's timeline: each track starts where the container puts it, and the
// clip ends where its longer track does. The tones sound in the first half of each second of the
// sound's own time.
TEST(RecordedClips, TracksThatStartApartStayTogetherAndPlayToTheLongerOnesEnd)
{
    struct Case {
        std::string name;
        double videoDelay;
    };
    for (const auto& c : {Case{"late-picture.mp4", 0.52}, Case{"late-sound.mp4", -0.52}}) {
        SCOPED_TRACE(c.name);
        auto clip = video("mp4", 2);
        clip.videoDelay = c.videoDelay;
        clip.pulsedSound = true;
        const double videoStart = std::max(0.0, c.videoDelay), soundStart = std::max(0.0, -c.videoDelay);
        StreamFixture f;
        play(f, TestMedia::made(c.name, clip));
        EXPECT_NEAR(f.metaDuration, 2.52, 0.03);

        f.clock.advance(1100);
        EXPECT_EQ(f.shownFrame(), int(std::floor((1.1 - videoStart) * 25)));
        EXPECT_EQ(soundsNow(f), std::fmod(1.1 - soundStart, 1.0) < 0.5);
        f.clock.advance(600);
        EXPECT_EQ(f.shownFrame(), int(std::floor((1.7 - videoStart) * 25)));
        // The pull above moved the sound a tenth of a second ahead of the clock.
        EXPECT_EQ(soundsNow(f), std::fmod(1.8 - soundStart, 1.0) < 0.5);

        playToTheEnd(f);
        EXPECT_NEAR(f.stream->time(), 2.52, 0.03);
        EXPECT_EQ(f.shownFrame(), 49);
    }
}

// A seek shows the keyframe at or before its target, wherever the library's own seek lands: past it in
// a transport stream (also one whose timeline starts late, as transport streams of encoding tools do), or
// exactly on it in a variable-rate clip with reordered pictures.
TEST(RecordedClips, SeeksLandOnTheKeyframeAtOrBeforeTheTarget)
{
    auto transport = video("mpegts", 4);
    auto late = video("mpegts", 4);
    late.muxerOptions = {{"output_ts_offset", "1.46"}};
    late.variableFrameRate = true;
    auto variable = video("mp4", 4);
    // Keyframes 25 and 75 at 0.9904 s and 2.9904 s, which a keyframe table in whole ms holds as 990 and 2990.
    variable.variableFrameRate = true;
    struct Case {
        std::string file;
        double target;
        int keyframe;
    };
    const auto ts = TestMedia::made("seek.ts", transport);
    const auto vfr = TestMedia::made("seek-vfr90k.mp4", variable);
    const auto lateTs = TestMedia::made("seek-vfr-from-1460ms.ts", late);
    for (const auto& c : {Case{ts, 2.5, 50}, Case{ts, 3.3, 75}, Case{ts, 1.7, 25}, Case{ts, 0.5, 0},
             Case{lateTs, 0.3, 0}, Case{lateTs, 1.008, 0}, Case{lateTs, 1.7, 25}, Case{lateTs, 2.5, 50},
             Case{TestMedia::mp4(), 0.3, 0}, Case{TestMedia::flv(), 0.3, 0}, Case{TestMedia::flv(), 1.7, 25},
             Case{vfr, 0.99, 25}, Case{vfr, 2.0, 50}, Case{vfr, 2.99, 75}, Case{vfr, 1.5, 25}}) {
        SCOPED_TRACE(c.file + " at " + std::to_string(c.target));
        StreamFixture f;
        play(f, c.file);
        f.stream->seek(c.target);
        ASSERT_TRUE(f.waitFor(NetStatus::SEEK_COMPLETE));
        EXPECT_EQ(f.shownFrame(), c.keyframe);
        const double landed = f.stream->time();
        EXPECT_LE(landed, c.target + 0.001);
        EXPECT_GT(landed, c.target - 1.05);
        // Play goes on from there.
        f.clock.advance(400);
        EXPECT_NEAR(f.shownFrame(), c.keyframe + (f.stream->time() - landed) * 25, 1);
    }
}

TEST(RecordedClips, APictureThatChangesSizeIsScaledToTheStreamsSizeAndPlaysOn)
{
    auto clip = video("mpegts", 2);
    clip.switchAt = 1;
    clip.switchWidth = 160;
    clip.switchHeight = 128;
    StreamFixture f;
    play(f, TestMedia::made("switch.ts", clip));
    EXPECT_EQ(f.display->videoWidth(), TestMedia::WIDTH);
    // The transport stream's picture starts 23 ms into it: frame 37 shows from 1.523 s on.
    f.clock.advance(1530);
    EXPECT_FALSE(f.saw(NetStatus::PLAY_STOP));
    EXPECT_EQ(f.stream->currentFrame()->width(), TestMedia::WIDTH);
    EXPECT_EQ(f.shownFrame(), 37);
    playToTheEnd(f);
    EXPECT_EQ(f.shownFrame(), 49);
}

TEST(RecordedClips, CoverArtIsNoPictureOfTheStream)
{
    Clip clip;
    clip.format = "mp3";
    clip.audioCodec = "libmp3lame";
    clip.seconds = 2;
    clip.coverWidth = 64;
    clip.coverHeight = 64;
    clip.muxerOptions = {{"id3v2_version", "3"}};
    const auto file = TestMedia::made("cover.mp3", clip);
    StreamFixture f;
    f.stream->play(platform::files::File(file).url());
    ASSERT_TRUE(f.waitFor(NetStatus::PLAY_FAILED)) << ::testing::PrintToString(f.codes);
    EXPECT_FALSE(f.saw(NetStatus::PLAY_START));
    ASSERT_EQ(f.failures.size(), 1u);
    EXPECT_NE(f.failures[0].find("no video"), std::string::npos) << f.failures[0];
}

}  // namespace
