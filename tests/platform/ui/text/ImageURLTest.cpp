/*
 * Loads pictures into an image from a loopback server and from local files, and checks what it
 * shows and which events it raises. The fixture's listeners write completions and failures as
 * strings into one list. A test sets a source, then waits until that list grows, since results
 * arrive later than the call that asked for them. The server is shared between tests, so its
 * routes, request log and connection mode are set afresh before each one.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "support/server/LoopbackServer.h"

#include "platform/core/ErrorEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/net/IPictureDecoder.h"
#include "platform/runtime/Services.h"
#include "platform/ui/Image.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;
using platform::display::BitmapData;

namespace {

// A 40 x 20 picture: red with a blue right half.
std::shared_ptr<BitmapData> picture(int width = 40, int height = 20)
{
    auto p = BitmapData::create(width, height, false, 0xFFFF0000);
    // The blue half starts at width / 2, so 40 x 20 is red for x 0 to 20 and blue for 20 to 40.
    // The two colours let a test see both scale and position.
    p->fillRect({width / 2.0, 0, width / 2.0, static_cast<double>(height)}, 0xFF0000FF);
    return p;
}

std::string pngOf(const BitmapData& pixels)
{
    const auto bytes = pixels.encodePNG();
    return {bytes.begin(), bytes.end()};
}

class ImageURLTest : public ControlsTest {
protected:
    // One server for the whole process, started on first use. Whatever a test leaves in it would
    // reach the next one without the clearing in SetUp.
    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }
    void SetUp() override
    {
        ControlsTest::SetUp();
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
        server().clearRoutes();
        server().clearRequests();
        image->addEventListener(Image::COMPLETE, [this](platform::core::Event&) { events.push_back("complete"); });
        for (const auto& type : {platform::core::ErrorEvent::IO_FAILURE, platform::core::ErrorEvent::SECURITY_FAILURE})
            image->addEventListener(type, [this](platform::core::Event& e) {
                // The cast holds because this listener is registered for the two error types
                // alone. The entry is the type, a space and the text, which is the form the
                // expected strings follow.
                events.push_back(e.type() + " " + static_cast<platform::core::ErrorEvent&>(e).text());
            });
        image->move(10, 10);
        stage->addChild(image);
    }
    void TearDown() override
    {
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        // The condition is never true, so the clock runs for the full limit and work still pending
        // has a chance to finish before the fixture goes away.
        clock.runUntil([] { return false; }, 20);
        // Does nothing when the test wrote no files and the directory was never made.
        std::filesystem::remove_all(dir);
        ControlsTest::TearDown();
    }
    // Waits for at least one more event than the list holds on entry, then advances a frame so
    // that sizes are up to date. On a timeout the assertion leaves this helper only, and the
    // calling test goes on.
    void waitForEvent()
    {
        // Counted before the deferred work runs, because that work may itself raise the event
        // being waited for.
        const std::size_t before = events.size();
        clock.runDeferred();
        ASSERT_TRUE(clock.runUntil([&] { return events.size() > before; }, 5000)) << "timed out";
        clock.advanceFrames(1);
    }
    std::string writeFile(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(dir);
        const auto path = dir / name;
        // Binary mode keeps the PNG bytes as they are. The temporary stream closes at the end of
        // the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Declared before the image, so it is destroyed after it and the decoder outlasts the image
    // that uses it.
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::shared_ptr<Image> image = std::make_shared<Image>();
    std::vector<std::string> events;
    // The process id keeps test processes running side by side out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ui-image-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ImageURLTest, APictureFromTheServerShowsOnceItHasArrived)
{
    server().answer("GET", "/thumb.png", test::Response::text(200, pngOf(*picture()), "image/png"));
    image->setWidth(80);
    image->setHeight(80);
    image->setVerticalAlign("top");
    image->setSource(server().url("/thumb.png"));
    // The clock has not run since the source was set, so the load is still open and nothing can be
    // shown yet.
    EXPECT_TRUE(image->loading());
    EXPECT_EQ(image->content(), nullptr);
    EXPECT_TRUE(events.empty());

    waitForEvent();
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_FALSE(image->loading());
    EXPECT_EQ(image->urlSource(), server().url("/thumb.png"));
    ASSERT_NE(image->bitmapSource(), nullptr);
    EXPECT_EQ(image->sourceWidth(), 40);
    EXPECT_EQ(image->sourceHeight(), 20);
    EXPECT_EQ(server().requestCount(), 1u);

    // Scaled by two into the top of the box, the band below empty.
    auto frame = stage->render();
    // The 40 x 20 picture becomes 80 x 40 at (10, 10): red for x 10 to 50, blue for 50 to 90, both
    // for y 10 to 50. Each region is inset by 2 to stay off blended edges.
    EXPECT_TRUE(test::regionIs(*frame, 12, 12, 36, 36, 0xFFFF0000));
    EXPECT_TRUE(test::regionIs(*frame, 52, 12, 36, 36, 0xFF0000FF));
    EXPECT_TRUE(test::regionIs(*frame, 12, 52, 76, 36, 0xFFFFFFFF));
}

TEST_F(ImageURLTest, AFailedLoadLeavesTheImageEmptyAndReportsIt)
{
    // The answer succeeds with status 200 but is no picture, so the failure comes from the content
    // type and not from the network.
    server().answer("GET", "/page.html", test::Response::text(200, "<html></html>", "text/html"));
    struct Case {
        std::string source;
        std::string expectedStart;
    };
    const std::vector<Case> cases{
        {server().url("/missing.png"), "ioFailure Error #3001: Network failure. URL: " + server().url("/missing.png")},
        {server().url("/page.html"), "ioFailure Error #3003: Unknown content type. URL: " + server().url("/page.html")},
        {"ftp://example.org/a.png", "ioFailure Error #3001: Unsupported URL scheme"},
        {"no address", "ioFailure Error #3001: Malformed URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Every case starts with a picture on show. Otherwise an image that was empty all along
        // would pass the checks below.
        image->setSource(picture());
        clock.advanceFrames(1);
        ASSERT_NE(image->content(), nullptr);
        // Drops whatever setting the bitmap may have raised, so the count after the wait belongs
        // to the failed load.
        events.clear();

        image->setSource(c.source);
        EXPECT_TRUE(events.empty());  // never inside the call
        EXPECT_EQ(image->content(), nullptr);
        waitForEvent();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].starts_with(c.expectedStart)) << events[0];
        EXPECT_EQ(image->content(), nullptr);
        EXPECT_EQ(image->bitmapSource(), nullptr);
        // No width was set, so the image measures its content and falls to 0 without any.
        EXPECT_EQ(image->width(), 0);
    }
}

TEST_F(ImageURLTest, LocalFilesLoadByPathAndByFileAddress)
{
    // The space in the name checks that both forms of address work with it unescaped.
    const std::string path = writeFile("shot one.png", pngOf(*picture(30, 10)));
    for (const std::string& source : {path, "file://" + path}) {
        SCOPED_TRACE(source);
        events.clear();
        image->setSource(source);
        waitForEvent();
        EXPECT_EQ(events, std::vector<std::string>{"complete"});
        EXPECT_EQ(image->width(), 30);
        EXPECT_EQ(image->height(), 10);
        EXPECT_EQ(image->urlSource(), source);
    }
    events.clear();
    image->setSource((dir / "absent.png").string());
    waitForEvent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].starts_with("ioFailure Error #3001")) << events[0];
    EXPECT_EQ(image->content(), nullptr);
}

TEST_F(ImageURLTest, ANewSourceReplacesALoadUnderWay)
{
    auto slow = test::Response::text(200, pngOf(*picture(40, 20)), "image/png");
    // Long enough for the second request to be answered first.
    slow.delayMs = 300;
    server().answer("GET", "/slow.png", slow);
    server().answer("GET", "/fast.png", test::Response::text(200, pngOf(*picture(16, 16)), "image/png"));

    image->setSource(server().url("/slow.png"));
    image->setSource(server().url("/fast.png"));
    waitForEvent();
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(image->sourceWidth(), 16);

    // The first answer, when it comes, changes nothing.
    clock.runUntil([] { return false; }, 600);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(image->sourceWidth(), 16);

    // Bitmap data set while a load runs wins as well.
    image->setSource(server().url("/slow.png"));
    auto pixels = picture(8, 8);
    image->setSource(pixels);
    EXPECT_FALSE(image->loading());
    EXPECT_EQ(image->urlSource(), "");
    clock.runUntil([] { return false; }, 600);
    // Still the one event from the fast picture: neither the bitmap nor the abandoned load has
    // added another.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(image->bitmapSource(), pixels);
}
