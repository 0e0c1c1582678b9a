/*
 * Plays small test clips through a NetStream, from disk and from a loopback server, and checks the
 * status codes, the playhead and the frame on show. Most tests follow one path: a StreamFixture
 * starts the clip, waitFor holds until the buffer is full, and advance() then moves virtual time,
 * which drives the playhead. runUntil waits for background work without moving that time, so
 * positions can be checked exactly. The expected frames follow from 25 frames a second, counted
 * from 0.
 */
#include "MediaFixture.h"

#include "platform/core/Error.h"
#include "support/server/LoopbackServer.h"

#include <set>

using platform::media::NetStatus;
using test::media::TestMedia;

namespace {

using mediatest::StreamFixture;

TEST(NetStream, PlaysALocalClipByTheRuntimeClock)
{
    StreamFixture f;
    f.stream->play(platform::files::File(TestMedia::mp4()).url());
    ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL)) << ::testing::PrintToString(f.codes);
    EXPECT_EQ(f.codes.front(), NetStatus::PLAY_START);
    EXPECT_NEAR(f.metaDuration, 4.0, 0.05);
    EXPECT_EQ(f.display->videoWidth(), 320);
    EXPECT_EQ(f.display->videoHeight(), 240);
    EXPECT_EQ(f.shownFrame(), 0);

    f.clock.advance(1000);
    EXPECT_DOUBLE_EQ(f.stream->time(), 1.0);
    EXPECT_EQ(f.shownFrame(), 25);
    f.clock.advance(1000);
    EXPECT_EQ(f.shownFrame(), 50);

    // The end: the buffer flushes, then playback stops with the playhead at the duration.
    f.clock.runUntil([&] { return f.saw(NetStatus::BUFFER_FLUSH); }, 10000);
    // From 2.0 s this would reach 4.5 s, past the end, yet the playhead must stay at 4.0 s and the
    // last of the 100 frames, number 99, must stay on show.
    f.clock.advance(2500);
    EXPECT_TRUE(f.saw(NetStatus::PLAY_STOP)) << ::testing::PrintToString(f.codes);
    EXPECT_NEAR(f.stream->time(), 4.0, 0.05);
    EXPECT_EQ(f.shownFrame(), 99);
}

TEST(NetStream, SeeksToTheKeyframeAtOrBeforeTheTargetAndPausesTheClock)
{
    StreamFixture f;
    f.stream->play(platform::files::File(TestMedia::mp4()).url());
    ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL));

    // 2.5 s falls on frame 62, between keyframes. The stream goes back to keyframe 50 and reports
    // 2.0 s, the place it landed on and not the one asked for.
    f.stream->seek(2.5);
    ASSERT_TRUE(f.waitFor(NetStatus::SEEK_COMPLETE));
    EXPECT_TRUE(f.saw(NetStatus::SEEK_NOTIFY));
    EXPECT_DOUBLE_EQ(f.stream->time(), 2.0);
    EXPECT_EQ(f.shownFrame(), 50);

    f.stream->pause();
    // Deferred work runs before the pause notice is looked for, while the notice of resume() below
    // is expected as soon as that call returns.
    f.clock.runDeferred();
    EXPECT_TRUE(f.saw(NetStatus::PAUSE_NOTIFY));
    f.clock.advance(800);
    EXPECT_DOUBLE_EQ(f.stream->time(), 2.0);
    EXPECT_EQ(f.shownFrame(), 50);

    f.stream->resume();
    EXPECT_TRUE(f.saw(NetStatus::UNPAUSE_NOTIFY));
    // 400 ms are 10 frames, so 50 becomes 60. Had the 800 ms of the pause counted, frame 80 would
    // show.
    f.clock.advance(400);
    EXPECT_EQ(f.shownFrame(), 60);
    // The buffer filled again after the seek.
    EXPECT_EQ(std::count(f.codes.begin(), f.codes.end(), NetStatus::BUFFER_FULL), 2);

    f.stream->seek(30);
    EXPECT_TRUE(f.saw(NetStatus::SEEK_INVALID_TIME));
}

TEST(NetStream, PlaysClipsOfNarrowAndOddWidthsToTheEnd)
{
    // Neither width is a multiple of 16 (426 is 26 * 16 + 10), so a row doesn't end on a block
    // boundary.
    for (auto [width, height] : {std::pair{2, 2}, std::pair{426, 240}}) {
        SCOPED_TRACE(width);
        StreamFixture f;
        f.stream->play(platform::files::File(TestMedia::mp4Sized(width, height, 2)).url());
        ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL)) << ::testing::PrintToString(f.codes);
        EXPECT_EQ(f.display->videoWidth(), width);
        EXPECT_EQ(f.display->videoHeight(), height);
        // The number of rounds is bounded, so a stream that never stops fails at the assertion
        // below and doesn't hang the run.
        for (int i = 0; i < 10 && !f.saw(NetStatus::PLAY_STOP); ++i) {
            f.clock.runUntil([&] { return f.saw(NetStatus::BUFFER_FLUSH); }, 1000);
            f.clock.advance(500);
        }
        ASSERT_TRUE(f.saw(NetStatus::PLAY_STOP)) << ::testing::PrintToString(f.codes);
        EXPECT_NEAR(f.stream->time(), 2.0, 0.05);
        // The frame number is read from marks across the picture, which need at least a pixel for
        // each bit. The clip 2 pixels wide can't carry them, so it is checked by its time alone.
        if (width >= TestMedia::FRAME_BITS) {
            EXPECT_EQ(f.shownFrame(), 49);
        }
    }
}

TEST(NetStream, PlaysEveryContainerOverHTTPAndCountsItsBytes)
{
    mediatest::MediaServer server;
    struct Case {
        std::string path;
        std::string file;
    };
    for (const auto& c : {Case{"/moov-first.mp4", TestMedia::mp4()}, Case{"/moov-last.mp4", TestMedia::mp4MoovAtEnd()},
             Case{"/clip.flv", TestMedia::flv()}}) {
        SCOPED_TRACE(c.path);
        auto body = TestMedia::readFile(c.file);
        auto response = test::Response::text(200, body, "video/mp4");
        // The body is sent slowly, so that the byte count has to grow while the clip is already
        // open.
        response.slowBytes = 32 * 1024;
        response.slowIntervalMs = 5;
        server.answer("GET", c.path, response);
        StreamFixture f;
        f.stream->play(server.url(c.path));
        ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL)) << ::testing::PrintToString(f.codes);
        EXPECT_EQ(f.stream->bytesTotal(), double(body.size()));
        // Virtual time stands still during this wait, so the playhead is still at the start when
        // the clock moves by 1230 ms. That gives 30.75 frames for the MP4s and (1.230 - 0.023) *
        // 25 = 30.2 for the FLV, frame 30 in both cases.
        ASSERT_TRUE(f.clock.runUntil([&] { return f.stream->bytesLoaded() == double(body.size()); }, 10000));
        // The FLV's picture starts 23 ms after its sound, where its muxer put it: frame 30 at 1.223 s.
        f.clock.advance(1230);
        EXPECT_EQ(f.shownFrame(), 30);
    }
}

TEST(NetStream, StopsTheClockWhenTheDownloadStalls)
{
    mediatest::MediaServer server;
    auto body = TestMedia::readFile(TestMedia::mp4());
    auto response = test::Response::text(200, body, "video/mp4");
    // This clip has its moov box in front, so the half that arrives can be decoded without the
    // rest.
    response.stallAfterBodyBytes = body.size() / 2;
    server.answer("GET", "/stalled.mp4", response);
    StreamFixture f;
    f.stream->play(server.url("/stalled.mp4"));
    ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL));
    ASSERT_TRUE(f.clock.runUntil([&] { return f.stream->bytesLoaded() == double(body.size() / 2); }, 10000));
    // Four seconds would play the whole clip. With half of its bytes the stream must run dry on
    // the way, and report an empty buffer rather than the end.
    f.clock.advance(4000);
    EXPECT_TRUE(f.saw(NetStatus::BUFFER_EMPTY)) << ::testing::PrintToString(f.codes);
    EXPECT_FALSE(f.saw(NetStatus::PLAY_STOP));
    double stalledAt = f.stream->time();
    int frame = f.shownFrame();
    // The bounds are wide because half of the bytes needn't hold half of the frames.
    EXPECT_GT(frame, 10);
    EXPECT_LT(frame, 99);
    f.clock.advance(1000);
    EXPECT_DOUBLE_EQ(f.stream->time(), stalledAt);
    EXPECT_EQ(f.shownFrame(), frame);
}

TEST(NetStream, ReportsAMissingMediumAsStreamNotFound)
{
    mediatest::MediaServer server;
    server.answer("GET", "/gone.mp4", test::Response::notFound());
    for (const std::string url : {server.url("/gone.mp4"), std::string("file:///nonexistent/clip.mp4")}) {
        SCOPED_TRACE(url);
        StreamFixture f;
        f.stream->play(url);
        ASSERT_TRUE(f.waitFor(NetStatus::STREAM_NOT_FOUND));
        EXPECT_FALSE(f.saw(NetStatus::PLAY_START));
    }
}

TEST(NetStream, RefusesCaptureWhileForbidden)
{
    StreamFixture f;
    f.stream->play(platform::files::File(TestMedia::mp4()).url());
    ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL));
    f.stream->setCaptureAllowed(false, false);
    auto picture = platform::display::BitmapData::create(320, 240);
    try {
        picture->draw(*f.display);
        // FAIL() returns from the test, so the checks below aren't reached if the drawing went
        // through.
        FAIL() << "drawing a forbidden video succeeded";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.errorID(), 3004);
    }
    // Lifting the ban works on the running stream: the picture can be read again without another
    // play().
    f.stream->setCaptureAllowed(true, true);
    EXPECT_EQ(f.shownFrame(), 0);
    EXPECT_EQ(f.stream->currentFrame()->getPixel32(10, 200) >> 24, 0xFFu);

    // A display of another size scales the picture; clear() forgets it.
    auto small = std::make_shared<platform::media::VideoDisplay>(160, 120);
    small->attachNetStream(f.stream);
    auto half = platform::display::BitmapData::create(160, 120, false, 0xFF00FF00);
    half->draw(*small);
    EXPECT_EQ(TestMedia::frameIndex(*half), 0);
    small->attachNetStream(nullptr);
    small->clear();
    // The green fill shows whether anything was drawn. The cleared display must leave it alone,
    // and getPixel gives it without its alpha, so 0xFF00FF00 reads as 0x00FF00.
    auto blank = platform::display::BitmapData::create(160, 120, false, 0xFF00FF00);
    blank->draw(*small);
    EXPECT_EQ(blank->getPixel(80, 60), 0x00FF00u);
}

TEST(NetStream, ScaledPicturesAreFilteredOnlyWithSmoothing)
{
    StreamFixture f;
    f.stream->play(platform::files::File(TestMedia::mp4()).url());
    ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL));
    f.clock.advance(1000);  // frame 25: marks 0000011001, so the row has edges
    // 320 / 97 is about 3.3, so the edges of the marks fall between the pixels of the smaller
    // picture, where filtering has something to blend.
    auto display = std::make_shared<platform::media::VideoDisplay>(97, 73);
    display->attachNetStream(f.stream);
    // Distinct grey levels along the middle of the mark row.
    auto levels = [&](bool smooth) {
        display->setSmoothing(smooth);
        auto picture = platform::display::BitmapData::create(97, 73, false, 0xFF00FF00);
        picture->draw(*display);
        std::set<uint32_t> seen;
        for (int x = 0; x < 97; ++x)
            seen.insert(picture->getPixel(x, 4) & 0xFF);
        return seen.size();
    };
    // Unfiltered pixels are picked from the source and show few levels; filtered ones mix both
    // sides of an edge and add greys between them.
    std::size_t sharp = levels(false);
    std::size_t smooth = levels(true);
    EXPECT_LE(sharp, 4u);
    EXPECT_GT(smooth, sharp);
}

TEST(NetStream, AListenerMayDropTheStreamInsideAnyStatus)
{
    for (const auto& code : {NetStatus::PLAY_START, NetStatus::BUFFER_FULL, NetStatus::BUFFER_FLUSH,
             NetStatus::PLAY_STOP}) {
        SCOPED_TRACE(code);
        test::ManualClock clock;
        auto connection = std::make_shared<platform::media::NetConnection>();
        connection->connect();
        // Made without the fixture, so that the listener can let go of the test's own pointer to
        // the stream.
        auto stream = std::make_shared<platform::media::NetStream>(connection);
        bool dropped = false;
        stream->addEventListener(NetStatus::STREAM_STATUS, [&](platform::core::Event& e) {
            // `dropped` also guards the pointer: once it has been reset, a repeat of the same
            // status must not get as far as close().
            if (static_cast<platform::core::StatusEvent&>(e).code() != code || dropped)
                return;
            dropped = true;
            stream->close();
            stream.reset();
        });
        stream->play(platform::files::File(TestMedia::mp4()).url());
        // Play on until the status comes; afterwards nothing more may reach the dropped stream.
        for (int i = 0; i < 20 && !dropped; ++i)
            if (!clock.runUntil([&] { return dropped; }, 300))
                clock.advance(500);
        ASSERT_TRUE(dropped);
        // No expectation follows. The extra time gives late callbacks a chance to run, and the
        // test passes if they do no harm.
        clock.advance(500);
        clock.runUntil([] { return false; }, 100);
    }
}

TEST(NetConnection, ConnectsOnlyInProgressiveMode)
{
    test::ManualClock clock;
    auto connection = std::make_shared<platform::media::NetConnection>();
    // A stream needs a connection that is already connected, so construction throws here, before
    // connect() has been called.
    EXPECT_THROW(platform::media::NetStream{connection}, platform::Error);
    EXPECT_THROW(connection->connect("rtmp://media.example/app"), platform::Error);
    std::vector<std::string> codes;
    connection->addEventListener(NetStatus::STREAM_STATUS, [&](platform::core::Event& e) {
        codes.push_back(static_cast<platform::core::StatusEvent&>(e).code());
    });
    connection->connect();
    EXPECT_TRUE(connection->connected());
    // connect() changes the state at once but leaves the event to the deferred queue, so the
    // listener has heard nothing until runDeferred().
    EXPECT_TRUE(codes.empty());
    clock.runDeferred();
    EXPECT_EQ(codes, std::vector<std::string>{NetStatus::CONNECT_SUCCESS});
    connection->close();
    EXPECT_FALSE(connection->connected());
}

}  // namespace
