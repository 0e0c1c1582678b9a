/*
 * Loads sounds from files and a loopback server and checks their events, lengths, failures and the
 * channels that play them, then does the same with sound of unusual shape. LoadedSound subscribes
 * before it starts the load, and the tests run the clock until the load completes or fails. On the
 * silent sink a channel's position follows virtual time, moved by advance(), while runUntil lets
 * loading go on without moving it. Two tests install their own media factory for their scope, one
 * to cap the length and one to reach a real device.
 */
#include "MediaFixture.h"
#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/files/File.h"
#include "platform/media/FFmpegMediaFactory.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Services.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using platform::media::Sound;
using platform::media::SoundChannel;
using test::media::TestMedia;

namespace {

// Keeps the events of one load in the order they arrive. The listeners hold `this`, so an object
// must stay where it was built for as long as its sound can send events.
struct LoadedSound {
    std::shared_ptr<Sound> sound = std::make_shared<Sound>();
    std::vector<std::string> events;
    std::string failure;

    explicit LoadedSound(const std::string& url, const platform::media::SoundLoaderContext& context = {})
    {
        // `type` is captured by value, because the list it comes from is gone when the events
        // arrive.
        for (const auto& type : {Sound::OPEN, Sound::TAGS_READ, Sound::COMPLETE})
            sound->addEventListener(type, [this, type](platform::core::Event&) { events.push_back(type); });
        sound->addEventListener(Sound::IO_FAILURE, [this](platform::core::Event& e) {
            events.push_back(Sound::IO_FAILURE);
            failure = static_cast<platform::core::ErrorEvent&>(e).text();
        });
        // Loading starts after the listeners are in place, so that no event can be missed.
        sound->load(platform::net::URLRequest(url), context);
    }
    bool saw(const std::string& type) const { return std::find(events.begin(), events.end(), type) != events.end(); }
};

TEST(Sound, LoadsOnceReadsItsTagsAndKnowsItsLength)
{
    test::ManualClock clock;
    LoadedSound tagged(platform::files::File(TestMedia::mp3Tagged()).url());
    LoadedSound plain(platform::files::File(TestMedia::mp3Untagged()).url());
    // Even a local file reports nothing from inside load(); the events come once the clock runs.
    EXPECT_TRUE(tagged.events.empty());
    ASSERT_TRUE(clock.runUntil([&] { return tagged.saw(Sound::COMPLETE) && plain.saw(Sound::COMPLETE); }, 10000));

    EXPECT_EQ(tagged.events.front(), Sound::OPEN);
    EXPECT_TRUE(tagged.saw(Sound::TAGS_READ));
    EXPECT_EQ(tagged.sound->id3().songName, TestMedia::MP3_TITLE);
    EXPECT_EQ(tagged.sound->id3().artist, TestMedia::MP3_ARTIST);
    EXPECT_FALSE(plain.saw(Sound::TAGS_READ));
    EXPECT_EQ(plain.sound->id3().songName, "");
    EXPECT_NEAR(tagged.sound->length(), TestMedia::MP3_DURATION_MS, 60);
    EXPECT_EQ(tagged.sound->bytesLoaded(), tagged.sound->bytesTotal());
    EXPECT_GT(tagged.sound->bytesTotal(), 0);
    // A Sound takes a single load, and a second one throws although the first has finished.
    EXPECT_THROW(tagged.sound->load(platform::net::URLRequest("file:///other.mp3")), platform::Error);
}

TEST(Sound, GrowsItsLengthWhileItDownloadsAndStopsWhenClosed)
{
    test::ManualClock clock;
    mediatest::MediaServer server;
    auto body = TestMedia::readFile(TestMedia::mp3Tagged());
    auto slow = test::Response::text(200, body, "audio/mpeg");
    slow.slowBytes = 2048;
    slow.slowIntervalMs = 10;
    server.answer("GET", "/theme.mp3", slow);
    auto stalled = test::Response::text(200, body, "audio/mpeg");
    stalled.stallAfterBodyBytes = body.size() / 2;
    server.answer("GET", "/stalled.mp3", stalled);

    LoadedSound s(server.url("/theme.mp3"));
    std::vector<double> lengths;
    // Samples the length at each progress event. At least one sample must lie below 2500 ms, which
    // shows that audio is usable before the download ends, and the length may never shrink.
    s.sound->addEventListener(Sound::PROGRESS, [&](platform::core::Event&) { lengths.push_back(s.sound->length()); });
    ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::COMPLETE); }, 10000));
    ASSERT_FALSE(lengths.empty());
    EXPECT_TRUE(std::any_of(lengths.begin(), lengths.end(), [&](double l) { return l > 0 && l < 2500; }))
        << ::testing::PrintToString(lengths);
    EXPECT_TRUE(std::is_sorted(lengths.begin(), lengths.end()));
    EXPECT_NEAR(s.sound->length(), TestMedia::MP3_DURATION_MS, 60);
    EXPECT_EQ(s.sound->bytesLoaded(), double(body.size()));

    // A channel waits for the load's buffer time of audio ahead of it.
    LoadedSound cut(server.url("/stalled.mp3"), platform::media::SoundLoaderContext(2000));
    ASSERT_TRUE(clock.runUntil([&] { return cut.sound->bytesLoaded() == double(body.size() / 2); }, 10000));
    // Bytes can arrive before they are decoded, so this waits for the length as well. Its result
    // is left unchecked here, as the length is tested after close().
    clock.runUntil([&] { return cut.sound->length() > 1000; }, 2000);
    auto waiting = cut.sound->play(0);
    ASSERT_TRUE(waiting);
    clock.advance(1000);
    // More than 1000 ms are decoded, but the channel asks for 2000 ms ahead of it and the download
    // has stalled, so the clock moves on without it.
    EXPECT_EQ(waiting->position(), 0);
    cut.sound->close();
    // Waits the full 200 ms, since the condition is never true, to give a late event time to show
    // up. Closing is neither a completion nor a failure.
    clock.runUntil([] { return false; }, 200);
    EXPECT_FALSE(cut.saw(Sound::COMPLETE));
    EXPECT_FALSE(cut.saw(Sound::IO_FAILURE));
    EXPECT_EQ(cut.sound->bytesLoaded(), double(body.size() / 2));
    // Closed, what arrived plays.
    EXPECT_GT(cut.sound->length(), 1000);
    // The channel starts from 0 now that no more data can come. Only these 500 ms count, not the
    // 1000 ms it spent waiting.
    clock.advance(500);
    EXPECT_NEAR(waiting->position(), 500, 1);
}

TEST(Sound, ChannelsFollowTheRuntimeClockOnTheSilentSinkAndEnd)
{
    test::ManualClock clock;
    LoadedSound s(platform::files::File(TestMedia::mp3Untagged()).url());
    ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::COMPLETE); }, 10000));

    auto first = s.sound->play(0);
    ASSERT_TRUE(first);
    clock.advance(500);
    auto second = s.sound->play(1000, 0, platform::media::SoundTransform(0.5, -1));
    ASSERT_TRUE(second);
    // The fraction shows that positions aren't rounded to whole milliseconds: the first channel
    // reaches 500 + 1500.6 = 2000.6, and the second, which started at 1000, reaches 2500.6.
    clock.advance(1500.6);
    EXPECT_NEAR(first->position(), 2000.6, 0.01);
    EXPECT_NEAR(second->position(), 2500.6, 0.01);

    int ended = 0;
    first->addEventListener(SoundChannel::CHANNEL_ENDED, [&](platform::core::Event&) { ++ended; });
    second->addEventListener(SoundChannel::CHANNEL_ENDED, [&](platform::core::Event&) { ++ended; });
    // A stopped channel keeps its position and sends no end event, so the count below comes from
    // the first channel alone.
    second->stop();
    double stoppedAt = second->position();
    clock.advance(2000);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(first->active());
    EXPECT_DOUBLE_EQ(second->position(), stoppedAt);
}

TEST(Sound, ReportsAnUnreadableOrMissingSoundAsIOFailure)
{
    test::ManualClock clock;
    mediatest::MediaServer server;
    server.answer("GET", "/gone.mp3", test::Response::text(404, "<html><body>Not Found</body></html>", "text/html"));
    {
        LoadedSound s(server.url("/gone.mp3"));
        ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::IO_FAILURE); }, 10000));
        // For a missing address the whole message is fixed, including the URL. The unreadable
        // files below share just its first part.
        EXPECT_EQ(s.failure, "Error #3001: Network failure. URL: " + server.url("/gone.mp3"));
    }
    for (const std::string url : {std::string("file:///nonexistent/theme.mp3"),
             platform::files::File(TestMedia::randomBytes()).url(), platform::files::File(TestMedia::htmlErrorPage()).url()}) {
        SCOPED_TRACE(url);
        LoadedSound s(url);
        ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::IO_FAILURE); }, 10000));
        // rfind with position 0 tests whether the text starts with this prefix.
        EXPECT_EQ(s.failure.rfind("Error #3001: ", 0), 0u) << s.failure;
        EXPECT_FALSE(s.saw(Sound::COMPLETE));
        // A sound that failed to load gives no channel, so callers must expect null.
        EXPECT_EQ(s.sound->play(0), nullptr);
    }
}

TEST(Sound, DecodesNoMoreThanItsCap)
{
    platform::media::FFmpegMediaFactory::Options options;
    options.audioOutput = platform::media::FFmpegMediaFactory::AudioOutput::SILENT;
    options.maxSoundMs = 1000;
    // Must be in place before the sound is loaded, and is in force until the end of the test.
    platform::runtime::Services::Scoped<platform::media::IMediaFactory> factory(
        std::make_shared<platform::media::FFmpegMediaFactory>(options));
    test::ManualClock clock;
    LoadedSound s(platform::files::File(TestMedia::mp3Untagged()).url());
    ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::COMPLETE); }, 10000));
    // Reaching the cap counts as a normal completion, and the length is cut to exactly 1000 ms.
    EXPECT_DOUBLE_EQ(s.sound->length(), 1000);
}

TEST(Sound, PlaysThroughTheSoundDeviceWhereOneExists)
{
    platform::runtime::Services::Scoped<platform::media::IMediaFactory> factory(
        std::make_shared<platform::media::FFmpegMediaFactory>(
            platform::media::FFmpegMediaFactory::Options{platform::media::FFmpegMediaFactory::AudioOutput::DEVICE}));
    // Without a device nothing would move the position, so the test is skipped unless the
    // environment says that a sound server is there.
    if (std::getenv("SOUND_SERVER_FOR_TESTS") == nullptr)
        GTEST_SKIP() << "no sound server for this run";
    test::ManualClock clock;
    LoadedSound s(platform::files::File(TestMedia::mp3Tagged()).url());
    ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::COMPLETE); }, 10000));
    auto channel = s.sound->play(0);
    ASSERT_TRUE(channel);
    // Real time passes on the device while virtual time stands still.
    EXPECT_TRUE(clock.runUntil([&] { return channel->position() > 300; }, 5000)) << channel->position();
    channel->stop();
}

}  // namespace

namespace {

// Sound from outside that no device can play, or that changes its shape between frames.
TEST(HostileSound, ALayoutChangeBetweenFramesDecodesToTheEnd)
{
    test::ManualClock clock;
    ::media::MediaEncoder::Clip clip;
    clip.format = "mp3";
    clip.audioCodec = "libmp3lame";
    clip.seconds = 2;
    clip.switchAt = 1;
    clip.switchChannels = 1;  // stereo, then mono
    // Leaves out the ID3v2 tag and the Xing frame, which would state the number of frames, so the
    // length can't be taken from a header.
    clip.muxerOptions = {{"id3v2_version", "0"}, {"write_xing", "0"}};
    LoadedSound s(platform::files::File(TestMedia::made("stereo-then-mono.mp3", clip)).url());
    // Waits for either outcome, so that a refused file fails at once and shows its message.
    ASSERT_TRUE(clock.runUntil([&] { return s.saw(Sound::COMPLETE) || s.saw(Sound::IO_FAILURE); }, 10000));
    EXPECT_TRUE(s.saw(Sound::COMPLETE)) << s.failure;
    // Both halves must keep their real duration. Were the mono second read as stereo, it would
    // shrink to half and the total to about 1500 ms.
    EXPECT_NEAR(s.sound->length(), 2000, 80);
}

TEST(HostileSound, AStreamWhoseSoundChangesLayoutPlaysToTheEnd)
{
    ::media::MediaEncoder::Clip clip;
    clip.format = "mpegts";
    clip.width = TestMedia::WIDTH;
    clip.height = TestMedia::HEIGHT;
    clip.seconds = 2;
    clip.audioCodec = "libmp3lame";
    clip.switchAt = 1;
    clip.switchChannels = 1;
    mediatest::StreamFixture f;
    f.stream->play(platform::files::File(TestMedia::made("stereo-then-mono.ts", clip)).url());
    ASSERT_TRUE(f.waitFor(platform::media::NetStatus::BUFFER_FULL)) << ::testing::PrintToString(f.codes);
    // Up to 20 rounds of 250 ms give the 2 s clip 5 s of virtual time to finish, and a stream that
    // hangs still ends the loop.
    for (int i = 0; i < 20 && !f.saw(platform::media::NetStatus::PLAY_STOP); ++i) {
        f.clock.runUntil([&] { return f.saw(platform::media::NetStatus::BUFFER_FLUSH); }, 1000);
        f.clock.advance(250);
    }
    EXPECT_TRUE(f.saw(platform::media::NetStatus::PLAY_STOP)) << ::testing::PrintToString(f.codes);
    EXPECT_EQ(f.shownFrame(), 49);
}

// A WAV header declaring `rate` and `channels`, with a second of silence.
std::string wave(uint32_t rate, uint16_t channels)
{
    std::string bytes;
    // Writes the lowest `size` bytes of a number, lowest first, as RIFF wants them: put(16, 4)
    // gives 10 00 00 00 in hex.
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(char((value >> (8 * i)) & 0xFF));
    };
    // The size is the same whatever the header declares. These 176400 bytes are one second of
    // 16-bit stereo at 44100 Hz, but about 1.4 s at 8000 Hz with 8 channels.
    const uint32_t data = 44100 * 4;
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, in unsigned 32 bits. The highest rate used, 524288001 with 2 channels,
    // gives 2097152004 and still fits.
    put(rate * 2u * channels, 4);
    put(2u * channels, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    bytes.append(data, '\0');
    return bytes;
}

// The events of loading a WAV file that declares `rate` and `channels`.
std::vector<std::string> loadWave(uint32_t rate, uint16_t channels, std::string& failure)
{
    test::ManualClock clock;
    // The process id, rate and channels in the name keep runs side by side from sharing a file.
    const auto file = std::filesystem::temp_directory_path()
        / ("wave-" + std::to_string(::getpid()) + "-" + std::to_string(rate) + "-" + std::to_string(channels) + ".wav");
    {
        // The inner block closes the file, so that its bytes are written out before the load reads
        // them.
        std::ofstream out(file, std::ios::binary);
        out << wave(rate, channels);
    }
    LoadedSound s(platform::files::File(file.string()).url());
    clock.runUntil([&] { return s.saw(Sound::COMPLETE) || s.saw(Sound::IO_FAILURE); }, 10000);
    std::filesystem::remove(file);
    failure = s.failure;
    return s.events;
}

TEST(HostileSound, RatesAndChannelCountsNoDeviceTakesAreRefused)
{
    struct Case {
        uint32_t rate;
        uint16_t channels;
        bool refused;
    };
    // The accepted cases sit close to the refused ones: 8000 Hz passes where 4000 doesn't, and 8
    // channels pass where 12 don't.
    for (const auto& c : {Case{524288001, 2, true}, Case{4000, 1, true}, Case{44100, 12, true}, Case{8000, 8, false},
             Case{384000, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        std::string failure;
        auto events = loadWave(c.rate, c.channels, failure);
        // Nothing is recorded if the load timed out, and back() on an empty vector is undefined,
        // so the test must stop here.
        ASSERT_FALSE(events.empty());
        if (c.refused) {
            EXPECT_EQ(events.back(), Sound::IO_FAILURE);
            EXPECT_EQ(failure.rfind("Error #3001: Unreadable sound: unsupported sound (", 0), 0u) << failure;
        } else {
            EXPECT_EQ(events.back(), Sound::COMPLETE) << failure;
        }
    }
}

}  // namespace
