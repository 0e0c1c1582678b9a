/*
 * Plays ContentSound streams and compares the media events they announce with their state. Most
 * tests run on a scripted backend, where the test itself reports bytes, decoded milliseconds,
 * tags, failures and the end of a channel, and then advances a manual clock so that the frame
 * checks run. A recorder subscribes before loading, so the order and number of events can be
 * checked from the first one on. The later tests use real MP3 data, first from local files and
 * then over a loopback server, where exact values give way to tolerances and waits with a
 * condition.
 */
#include "kernel/content/ContentSound.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/files/File.h"
#include "platform/media/FFmpegMediaFactory.h"

#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"
#include "support/scripted/ScriptedMedia.h"
#include "support/server/Files.h"
#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using kernel::content::ContentSound;
using kernel::events::CustomMediaEvent;
using test::media::TestMedia;

namespace {

// The values are copied while the event is being dispatched, so an entry still shows what was
// announced at that moment after the sound has moved on.
struct Heard {
    std::string type;
    bool playing;
    double position;
    double duration;
    double volume;
    bool mute;
};

// Records what a sound stream announces.
struct SoundRecorder {
    // One list for all types, in order of arrival, so that tests can check the order between
    // different types as well as the counts.
    std::vector<Heard> heard;
    // The listeners capture this recorder by pointer and are not removed here. It must therefore
    // stay at one address and live as long as the sound can still dispatch to it.
    explicit SoundRecorder(ContentSound& sound)
    {
        for (const auto* type : {"mediaPosition", "mediaPlay", "mediaPause", "mediaStop", "mediaEnded",
                 "volumeChange", "infoChange", "mediaPlayingBufferFull", "complete"})
            sound.addEventListener(type, [this](platform::core::Event& event) {
                // An event of another class has no media values. It is kept with zeros, so its
                // type still counts, but a recorded position of 0 alone does not prove that the
                // event carried one.
                auto* media = dynamic_cast<CustomMediaEvent*>(&event);
                heard.push_back(media ? Heard{event.type(), media->playing, media->position, media->duration,
                                            media->volume, media->mute}
                                      : Heard{event.type(), false, 0, 0, 0, false});
            });
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& h : heard)
            out.push_back(h.type);
        return out;
    }
    // Each comparison yields 0 or 1, so the sum is the number of entries with exactly this type.
    int count(const std::string& type) const
    {
        int n = 0;
        for (const auto& h : heard)
            n += h.type == type;
        return n;
    }
};

// The members are built in the order they are declared: the scripted media is in place before the
// sound exists, and the recorder comes last because it needs the sound. Destruction runs the other
// way round.
class ScriptedSoundTest : public testing::Test {
protected:
    // Loads the sound and gives it `decodedMs` of audio.
    test::scripted::ScriptedSound& loaded(bool autoStart, double decodedMs = 5000)
    {
        sound->loadMedia(autoStart);
        // The backend exists only after loadMedia, and the newest one is at the back of the list.
        // Only 1000 of 100000 bytes are reported, so the download stays open and no completion
        // gets mixed into the tests that use this helper.
        auto& backend = *media.factory->sounds.back();
        backend.progress(1000, 100000, decodedMs);
        return backend;
    }

    test::ManualClock clock;
    test::scripted::ScriptedMediaScope media;
    std::shared_ptr<ContentSound> sound = std::make_shared<ContentSound>("theme", "http://cdn.example/theme.mp3");
    // Subscribing here means that even the events sent from within loadMedia are recorded.
    SoundRecorder record{*sound};
};

}  // namespace

// Loading announces the start position and the default volume of 0.75, in that order. A second
// loadMedia does not open the address again, which the single entry in the backend's list of loads
// shows.
TEST_F(ScriptedSoundTest, LoadsOnceAndWithoutAutostartPlaysNothing)
{
    sound->loadMedia(false);
    ASSERT_EQ(record.types(), (std::vector<std::string>{"mediaPosition", "volumeChange"}));
    EXPECT_EQ(record.heard[0].position, 0);
    EXPECT_EQ(record.heard[1].volume, 0.75);
    sound->loadMedia(true);
    EXPECT_EQ(media.factory->sounds.back()->loads, std::vector<std::string>{"http://cdn.example/theme.mp3"});
    EXPECT_EQ(sound->url(), "http://cdn.example/theme.mp3");
    clock.advanceFrames(3);
    EXPECT_FALSE(sound->playing());
}

// Bytes alone are not enough: 5000 bytes with 0 ms decoded bring neither playback nor the buffer
// notice. The first report with decoded audio, 400 ms, brings the notice, and playback has begun
// after the next frame. The later report of 800 ms must not repeat the notice.
TEST_F(ScriptedSoundTest, AutostartBeginsOnceAudioIsDecodedAndBufferFullComesOnce)
{
    sound->loadMedia(true);
    auto& backend = *media.factory->sounds.back();
    clock.advanceFrames(2);
    EXPECT_FALSE(sound->playing());
    backend.progress(5000, 100000, 0);
    EXPECT_EQ(record.count("mediaPlayingBufferFull"), 0);
    backend.progress(9000, 100000, 400);
    clock.advanceFrames(1);
    EXPECT_TRUE(sound->playing());
    EXPECT_EQ(record.count("mediaPlayingBufferFull"), 1);
    backend.progress(12000, 100000, 800);
    clock.advanceFrames(2);
    EXPECT_EQ(record.count("mediaPlayingBufferFull"), 1);
}

// Decoding can lag behind the download: whichever completion comes first, the notice still comes,
// once, as soon as audio is decoded.
TEST_F(ScriptedSoundTest, BufferFullComesOnceEvenWhenTheDownloadCompletesBeforeAnyAudioIsDecoded)
{
    // Names which of the two sources reports the completed download first: the stream's own check
    // on a frame, or the backend's complete call.
    enum class First { FrameCheck, Platform };
    struct Case {
        const char* name;
        First first;
        double decodedAtCompletion;  // audio decoded, but no progress reported yet
    };
    for (const auto& c : {Case{"frame check, nothing decoded", First::FrameCheck, 0},
             Case{"platform, nothing decoded", First::Platform, 0},
             Case{"frame check, decoded unreported", First::FrameCheck, 300},
             Case{"platform, decoded unreported", First::Platform, 300}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a new stream, because the notice comes only once per stream and the
        // previous case has used it up. The newest backend then belongs to this stream.
        auto stream = std::make_shared<ContentSound>("music", "http://cdn.example/music.mp3");
        SoundRecorder heard(*stream);
        stream->loadMedia(true);
        auto& backend = *media.factory->sounds.back();
        // All bytes have arrived but nothing is decoded, which is the state in which completion
        // can overtake the audio.
        backend.progress(100000, 100000, 0);
        clock.advanceFrames(1);  // records the byte total
        // Sets the decoded length without a progress report, so the stream can learn of the 300 ms
        // only by reading the length when it handles the completion.
        backend.decoded = c.decodedAtCompletion;
        if (c.first == First::FrameCheck)
            clock.advanceFrames(1);
        else
            backend.complete();
        ASSERT_EQ(heard.count("complete"), 1);
        // With 300 ms decoded the notice comes together with the completion. With 0 ms it has to
        // stay pending, although the completion itself has been announced.
        EXPECT_EQ(heard.count("mediaPlayingBufferFull"), c.decodedAtCompletion > 0 ? 1 : 0);
        // Reports the same length again: 0 ms must still not release the notice, and 300 ms must
        // not send it a second time.
        backend.progress(100000, 100000, c.decodedAtCompletion);
        EXPECT_EQ(heard.count("mediaPlayingBufferFull"), c.decodedAtCompletion > 0 ? 1 : 0);

        // For the two cases with nothing decoded this is the first audio and releases the pending
        // notice. In the other two the count simply stays at 1.
        backend.progress(100000, 100000, 1500);
        EXPECT_EQ(heard.count("mediaPlayingBufferFull"), 1);
        // Here the platform's completion is still due and is delivered now. In the other cases the
        // frame check is the one still to come, and the frames below give it the chance, so each
        // case ends with two completions.
        if (c.first == First::FrameCheck)
            backend.complete();
        backend.progress(100000, 100000, 3000);
        clock.advanceFrames(3);
        EXPECT_EQ(heard.count("mediaPlayingBufferFull"), 1);
        EXPECT_EQ(heard.count("complete"), 2);
        // The stream's other own handlers stay unbound after the first completion.
        backend.id3 = {"Late", "Tags", ""};
        backend.tagsRead();
        EXPECT_EQ(heard.count("infoChange"), 0);
        // Autostart was waiting for audio: the stream plays once it is there.
        EXPECT_TRUE(stream->playing());
        // The clock is shared by all cases, so this stream is stopped before the next case
        // advances it.
        stream->stop();
    }
}

// The frame check compares the loaded bytes with a total it has recorded on an earlier frame, so
// one frame has to pass before the last bytes are reported. Further frames do not repeat its
// completion, but the platform's own call still adds a second one.
TEST_F(ScriptedSoundTest, CompletionComesFromTheFrameCheckAndAgainFromThePlatform)
{
    auto& backend = loaded(false);
    clock.advanceFrames(1);  // records the byte total
    backend.progress(100000, 100000, 5000);
    clock.advanceFrames(3);
    EXPECT_EQ(record.count("complete"), 1);
    backend.complete();
    EXPECT_EQ(record.count("complete"), 2);
    // The first completion unbound the stream's own handlers: later tags reach only other listeners.
    backend.id3 = {"Late", "Tags", ""};
    backend.tagsRead();
    EXPECT_EQ(record.count("infoChange"), 0);
    EXPECT_EQ(sound->title(), "");
}

TEST_F(ScriptedSoundTest, APauseKeepsWholeMillisecondsAndTheNextPlayContinuesThere)
{
    auto& backend = loaded(false);
    ASSERT_TRUE(sound->play(0));
    // The fraction is cut off, not rounded: 2000.6 reads as 2000 and not as 2001. The pause stores
    // that whole number, and a play without an argument starts the new channel from it.
    backend.channels.back()->at = 2000.6;
    EXPECT_EQ(sound->position(), 2000u);
    sound->pause();
    EXPECT_EQ(sound->position(), 2000u);
    EXPECT_EQ(record.heard.back().type, "mediaPause");
    EXPECT_EQ(record.heard.back().position, 2000);
    ASSERT_TRUE(sound->play());
    EXPECT_EQ(backend.channels.back()->at, 2000);
    EXPECT_EQ(record.heard.back().type, "mediaPlay");
    EXPECT_EQ(record.heard.back().position, 2000);

    // A second play mixes a further channel; pause stops both.
    ASSERT_TRUE(sound->play(500));
    // A play does not stop the channel that is already running: the one resumed at 2000 and the
    // one started at 500 are both active.
    EXPECT_EQ(sound->activeChannels().size(), 2u);
    sound->pause();
    EXPECT_FALSE(sound->playing());
}

// With 3000 ms decoded, the outcome depends on whether the sound is playing. Paused, a position
// must lie below the decoded length, so 2500 is taken and 3000 is ignored. While playing, 4000 is
// stored although no audio exists there yet, and a play from that position is then refused with a
// null channel.
TEST_F(ScriptedSoundTest, PositionRequestsBeyondTheDecodedAudio)
{
    auto& backend = loaded(false, 3000);
    sound->pause();
    sound->setPosition(2500);
    EXPECT_EQ(sound->position(), 2500u);
    sound->setPosition(3000);  // paused, at the decoded length: ignored
    EXPECT_EQ(sound->position(), 2500u);

    ASSERT_TRUE(sound->play(0));
    sound->setPosition(1200);
    EXPECT_EQ(backend.channels.back()->at, 1200);
    // Still one channel: moving the position does not mix in another one, as a second play would.
    EXPECT_EQ(sound->activeChannels().size(), 1u);
    sound->setPosition(4000);  // playing, beyond: the channel stops and none starts
    EXPECT_TRUE(sound->activeChannels().empty());
    EXPECT_EQ(sound->position(), 4000u);
    EXPECT_EQ(sound->play(), nullptr);
}

TEST_F(ScriptedSoundTest, TheEndOfAChannelAnnouncesEndedAtZeroThenTheRewoundPosition)
{
    auto& backend = loaded(false);
    sound->setInPoint(2000);
    ASSERT_TRUE(sound->play(2500));
    // Drops the events of loading and playing, so that the comparison below covers only what the
    // end of the channel sends.
    record.heard.clear();
    backend.channels.back()->end();
    ASSERT_EQ(record.types(), (std::vector<std::string>{"mediaEnded", "mediaPosition"}));
    EXPECT_EQ(record.heard[0].position, 0);
    // The rewind goes to the in point of 2000, neither to 0 nor to the 2500 where this play
    // started. The sound already counts as not playing when this event is sent.
    EXPECT_EQ(record.heard[1].position, 2000);
    EXPECT_FALSE(record.heard[1].playing);
    EXPECT_FALSE(sound->playing());
}

// A plain stop at 1800 goes back to the in point, 300. A stop that also closes the download
// reports 1000, the position the last play started from, and so neither the in point nor the 1800
// that was reached.
TEST_F(ScriptedSoundTest, StopRewindsUnlessItClosesTheDownload)
{
    auto& backend = loaded(false);
    sound->setInPoint(300);
    ASSERT_TRUE(sound->play(1000));
    backend.channels.back()->at = 1800;
    sound->stop();
    EXPECT_EQ(record.heard.back().type, "mediaStop");
    EXPECT_EQ(record.heard.back().position, 300);

    ASSERT_TRUE(sound->play(1000));
    backend.channels.back()->at = 1800;
    backend.refuseClose = true;  // an error of the close is ignored
    sound->stop(true);
    EXPECT_TRUE(sound->streamIsClosed());
    // The backend was asked to close once and refused, yet the stream still counts as closed and
    // the sound has stopped.
    EXPECT_EQ(backend.closes, 1);
    EXPECT_EQ(record.heard.back().position, 1000);
    EXPECT_FALSE(sound->playing());
}

TEST_F(ScriptedSoundTest, OutputSettings)
{
    loaded(false);
    ASSERT_TRUE(sound->play(0));
    sound->setMute(true);
    EXPECT_TRUE(sound->mute());
    EXPECT_EQ(sound->volume(), 0);
    struct Case {
        double set;
        double stored;
    };
    // Values are limited to the range 0 to 1, so 1.5 becomes 1 and -0.2 becomes 0. The first write
    // also ends the mute set above, and each stored value reaches the channel that is already
    // playing.
    for (const auto& c : {Case{1.5, 1}, Case{-0.2, 0}, Case{0.8, 0.8}}) {
        sound->setVolume(c.set);
        EXPECT_EQ(sound->volume(), c.stored) << c.set;
        EXPECT_FALSE(sound->mute());
        EXPECT_EQ(sound->activeChannels().front()->soundTransform().volume, c.stored);
    }
    // The channel volume is a percentage applied to the set volume: 0.8 * 50 / 100 = 0.4, and the
    // event carries this product.
    sound->setChannelVolume(50);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.4);
    EXPECT_EQ(record.heard.back().type, "volumeChange");
    EXPECT_DOUBLE_EQ(record.heard.back().volume, 0.4);
    // Muting and unmuting returns to the set volume of 0.8, not to the 0.4 that was heard just
    // before.
    sound->setMute(true);
    sound->setMute(false);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.8);
    const auto before = record.heard.size();
    // A new pan reaches the active channel, but none of the recorded event types announces it.
    sound->setPan(-1);
    EXPECT_EQ(record.heard.size(), before);
    EXPECT_EQ(sound->activeChannels().front()->soundTransform().pan, -1);
}

// Tags that cannot be read and a failed load end in the same fallback texts, each with one
// infoChange, so a listener need not tell them apart to refresh its display. After the failed
// load, the medium also counts as unavailable and play returns null.
TEST_F(ScriptedSoundTest, FailuresAndRefusedTagsLeaveTheUnavailableTexts)
{
    sound->loadMedia(false);
    auto& backend = *media.factory->sounds.back();
    backend.refuseTags = true;
    backend.tagsRead();
    EXPECT_EQ(sound->title(), "Title Unavailable");
    EXPECT_EQ(sound->artist(), "Artist Unavailable");
    EXPECT_EQ(record.count("infoChange"), 1);

    auto other = std::make_shared<ContentSound>("voice", "http://cdn.example/voice.mp3");
    SoundRecorder heard(*other);
    other->loadMedia(false);
    media.factory->sounds.back()->fail("Error #3001: Network failure. URL: http://cdn.example/voice.mp3");
    EXPECT_FALSE(other->mediaAvailable());
    EXPECT_EQ(other->title(), "Title Unavailable");
    EXPECT_EQ(other->artist(), "Artist Unavailable");
    EXPECT_EQ(heard.count("infoChange"), 1);
    EXPECT_EQ(other->play(0), nullptr);
}

// Real sounds from the test media, on the silent sink that keeps the runtime clock.
class RealSoundTest : public testing::Test {
protected:
    test::ManualClock clock;
};

TEST_F(RealSoundTest, TagsArriveAsInfoChangeAndPlayContinuesWhereThePauseStopped)
{
    auto tagged = std::make_shared<ContentSound>("tagged", platform::files::File(TestMedia::mp3Tagged()).url());
    auto plain = std::make_shared<ContentSound>("plain", platform::files::File(TestMedia::mp3Untagged()).url());
    SoundRecorder taggedHeard(*tagged);
    SoundRecorder plainHeard(*plain);
    tagged->loadMedia(false);
    plain->loadMedia(false);
    // Waits until nearly all audio of both files is decoded, so the plays below cannot run into
    // missing audio. The two frames after it leave time for a late or repeated tag event to show
    // up.
    ASSERT_TRUE(clock.runUntil([&] { return tagged->length() >= 2900 && plain->length() >= 2900; }, 10000));
    clock.advanceFrames(2);
    EXPECT_EQ(taggedHeard.count("infoChange"), 1);
    EXPECT_EQ(tagged->title(), TestMedia::MP3_TITLE);
    EXPECT_EQ(tagged->artist(), TestMedia::MP3_ARTIST);
    EXPECT_EQ(plainHeard.count("infoChange"), 0);

    ASSERT_TRUE(tagged->play(0));
    clock.advance(1000);
    // The sink runs against a clock, so the first reading gets a tolerance of 60 ms. The paused
    // position must match that reading exactly, even 500 ms later, and the resumed play may differ
    // from it by 1 ms at most.
    const uint32_t at = tagged->position();
    EXPECT_NEAR(at, 1000, 60);
    tagged->pause();
    EXPECT_EQ(tagged->position(), at);
    clock.advance(500);
    EXPECT_EQ(tagged->position(), at);
    ASSERT_TRUE(tagged->play());
    EXPECT_NEAR(tagged->position(), at, 1);

    // Two plays mix two channels, each with its own position.
    ASSERT_TRUE(plain->play(0));
    ASSERT_TRUE(plain->play(1500));
    ASSERT_EQ(plain->activeChannels().size(), 2u);
    clock.advance(400);
    EXPECT_NEAR(plain->activeChannels()[0]->position(), 400, 60);
    // The second channel started at 1500, so after 400 ms it stands near 1900 while the first
    // stands near 400.
    EXPECT_NEAR(plain->activeChannels()[1]->position(), 1900, 60);
    plain->stop();
    tagged->stop();
}

// Played in a child process that ends without the exit handlers, as the programs end: Qt Multimedia's sound
// server connection, torn down at exit while its thread still runs, aborts now and then.
TEST_F(RealSoundTest, PlaysThroughTheQtSinkOnTheNullOutput)
{
    if (std::getenv("SOUND_SERVER_FOR_TESTS") == nullptr)
        GTEST_SKIP() << "no sound server for this run";
    // In this style the child process starts the test program anew and runs this test up to the
    // exit check, instead of continuing from a fork of a process that may have threads. Whatever
    // stands before the check therefore runs in both processes, which is why the playing is only
    // defined there and not called.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Returns an empty text on success and otherwise the step that failed, so the child can print
    // the reason before it ends.
    auto play = [this] {
        platform::runtime::Services::Scoped<platform::media::IMediaFactory> factory(
            std::make_shared<platform::media::FFmpegMediaFactory>(
                platform::media::FFmpegMediaFactory::Options{platform::media::FFmpegMediaFactory::AudioOutput::DEVICE}));
        auto sound = std::make_shared<ContentSound>("tagged", platform::files::File(TestMedia::mp3Tagged()).url());
        sound->loadMedia(false);
        if (!clock.runUntil([&] { return sound->length() > 1000; }, 10000))
            return "the sound never loaded";
        if (!sound->play(0))
            return "play refused";
        // A position beyond 300 shows that the output really consumes audio, because an accepted
        // play alone would not prove it.
        const bool moved = clock.runUntil([&] { return sound->position() > 300; }, 5000);
        sound->stop(true);
        return moved ? "" : "the position stood still";
    };
    // The exit used here runs no destructors of static objects and no exit handlers, so the
    // message is flushed and the test media are removed by hand first. The empty pattern accepts
    // any error output, which leaves the exit code to decide.
    EXPECT_EXIT(
        {
            const std::string failure = play();
            std::fprintf(stderr, "%s\n", failure.c_str());
            std::fflush(stderr);
            TestMedia::removeAll();
            std::_Exit(failure.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A real MP3 over the loopback server; frames run only once the last byte is in, so the frame check
// completes the download right away, usually before the decoder has reported any audio.
class LoopbackSoundTest : public nettest::LoopbackTest {};

TEST_F(LoopbackSoundTest, BufferFullComesOnceWhenTheDownloadCompletesFirst)
{
    server().answer("GET", "/music/theme.mp3", test::fileResponse(TestMedia::mp3Untagged(), "audio/mpeg"));
    auto sound = std::make_shared<ContentSound>("theme", server().url("/music/theme.mp3"));
    SoundRecorder heard(*sound);
    sound->loadMedia(false);
    // The total must be above 0, since otherwise 0 loaded bytes of 0 would satisfy the comparison
    // before anything has arrived.
    runUntil([&] { return sound->bytesTotal() > 0 && sound->bytesLoaded() == static_cast<uint32_t>(sound->bytesTotal()); });
    clock.advanceFrames(2);  // records the byte total, then completes
    // At least one, not exactly one, because the platform's completion may already have arrived
    // beside that of the frame check.
    ASSERT_GE(heard.count("complete"), 1);
    runUntil([&] { return heard.count("mediaPlayingBufferFull") == 1 && heard.count("complete") == 2; });
    EXPECT_GT(sound->length(), 0);
    runUntil([&] { return sound->length() >= TestMedia::MP3_DURATION_MS - 100; });
    clock.advanceFrames(3);
    // The condition is never true, so this lets the full 100 ms pass and gives a surplus notice or
    // completion time to appear before the final counts.
    clock.runUntil([] { return false; }, 100);
    EXPECT_EQ(heard.count("mediaPlayingBufferFull"), 1);
    EXPECT_EQ(heard.count("complete"), 2);
    ASSERT_TRUE(sound->play(1000));
    sound->stop(true);
}
