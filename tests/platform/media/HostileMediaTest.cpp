#include "MediaFixture.h"

#include "support/server/LoopbackServer.h"

using platform::media::NetStatus;
using test::media::TestMedia;

namespace {

using mediatest::StreamFixture;

// Media that name other files or addresses, and media larger than we decode: each fails with a clear
// failure event, and nothing but the one medium is ever read.
TEST(HostileMedia, MediaNamingOtherFilesOrAddressesFailWithoutReachingThem)
{
    mediatest::MediaServer server;
    server.answer("GET", "/secret.ts", test::Response::text(200, TestMedia::readFile(TestMedia::mp4()), "video/mp2t"));
    const std::string secretURL = server.url("/secret.ts");
    const std::string localClip = TestMedia::mp4();
    struct Case {
        std::string name;
        std::string body;
    };
    const Case cases[] = {
        {"playlist naming an address", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\n" + secretURL + "\n#EXT-X-ENDLIST\n"},
        {"playlist naming a file", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nfile://" + localClip + "\n#EXT-X-ENDLIST\n"},
        {"concatenation script", "ffconcat version 1.0\nfile '" + localClip + "'\nfile '" + secretURL + "'\n"},
        {"session description", "v=0\no=- 0 0 IN IP4 127.0.0.1\ns=clip\nc=IN IP4 127.0.0.1\nt=0 0\n"
                                "m=video 5004 RTP/AVP 96\na=rtpmap:96 H264/90000\n"},
        {"HTML error page", TestMedia::readFile(TestMedia::htmlErrorPage())},
        {"random bytes", TestMedia::readFile(TestMedia::randomBytes())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.answer("GET", "/medium", test::Response::text(200, c.body, "video/mp4"));
        StreamFixture f;
        f.stream->play(server.url("/medium"));
        ASSERT_TRUE(f.waitFor(NetStatus::PLAY_FAILED)) << ::testing::PrintToString(f.codes);
        EXPECT_FALSE(f.saw(NetStatus::PLAY_START));
        ASSERT_EQ(f.failures.size(), 1u);
        EXPECT_EQ(f.failures[0].rfind("Error #3001: Unreadable medium: ", 0), 0u) << f.failures[0];
        EXPECT_NE(f.failures[0].find(server.url("/medium")), std::string::npos) << f.failures[0];
        EXPECT_EQ(server.requests().size(), 1u);
        for (const auto& request : server.requests())
            EXPECT_EQ(request.target, "/medium");
    }
}

TEST(HostileMedia, RefusesPicturesLargerThanItDecodes)
{
    StreamFixture f;
    f.stream->play(platform::files::File(TestMedia::mp4Sized(4112, 16, 0.2)).url());
    ASSERT_TRUE(f.waitFor(NetStatus::PLAY_FAILED)) << ::testing::PrintToString(f.codes);
    ASSERT_EQ(f.failures.size(), 1u);
    EXPECT_NE(f.failures[0].find("picture too large"), std::string::npos) << f.failures[0];
}

// A truncated file, and a download that breaks off half way: what arrived plays, and playback ends
// showing the last picture that came.
TEST(HostileMedia, ATruncatedClipPlaysWhatItHasAndEnds)
{
    mediatest::MediaServer server;
    auto body = TestMedia::readFile(TestMedia::mp4());
    auto broken = test::Response::text(200, body, "video/mp4");
    broken.dropAfterBodyBytes = body.size() / 2;
    server.answer("GET", "/broken.mp4", broken);
    for (const auto& url : {platform::files::File(TestMedia::truncatedMp4()).url(), server.url("/broken.mp4")}) {
        SCOPED_TRACE(url);
        StreamFixture f;
        f.stream->play(url);
        ASSERT_TRUE(f.waitFor(NetStatus::BUFFER_FULL)) << ::testing::PrintToString(f.codes);
        for (int i = 0; i < 10 && !f.saw(NetStatus::PLAY_STOP); ++i) {
            f.clock.runUntil([&] { return f.saw(NetStatus::BUFFER_FLUSH); }, 1000);
            f.clock.advance(1000);
        }
        ASSERT_TRUE(f.saw(NetStatus::PLAY_STOP)) << ::testing::PrintToString(f.codes);
        int last = f.shownFrame();
        EXPECT_GT(last, 10);
        EXPECT_LT(last, 90);
        // The end is the end of the last picture, or of the sound that came with it when that lasts longer.
        EXPECT_GE(f.stream->time(), (last + 1) / 25.0 - 1e-6);
        EXPECT_LT(f.stream->time(), (last + 1) / 25.0 + 0.1);
        if (url == server.url("/broken.mp4")) {
            ASSERT_EQ(f.failures.size(), 1u);
            EXPECT_EQ(f.failures[0].rfind("Error #3001: ", 0), 0u) << f.failures[0];
        }
    }
}

TEST(HostileMedia, RefusesADownloadLargerThanTheStoreAllows)
{
    mediatest::MediaServer server;
    auto body = TestMedia::readFile(TestMedia::mp4());
    auto huge = test::Response::text(200, body, "video/mp4");
    huge.headers.push_back({"Content-Length", "3000000000"});
    huge.stallAfterBodyBytes = body.size();
    server.answer("GET", "/huge.mp4", huge);
    StreamFixture f;
    f.stream->play(server.url("/huge.mp4"));
    ASSERT_TRUE(f.waitFor(NetStatus::PLAY_FAILED)) << ::testing::PrintToString(f.codes);
    ASSERT_EQ(f.failures.size(), 1u);
    EXPECT_EQ(f.failures[0], "Error #3001: The medium is larger than the store allows. URL: " + server.url("/huge.mp4"));
    EXPECT_EQ(f.stream->bytesLoaded(), 0);
}

}  // namespace
