/*
 * Plays test clips from local files through a connection, a stream and a display, and paints the
 * display's current picture into box-shaped geometries. The clip helper owns the whole chain and a
 * manual clock, so playback moves only as a test runs that clock. Tests wait for a status code
 * before expecting a picture, then compare pixels or read the frame number back from the painted
 * area. The fitting arithmetic is checked on its own first, without any media.
 */
#include "platform/core/StatusEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/files/File.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStatus.h"
#include "platform/media/NetStream.h"
#include "platform/media/VideoDisplay.h"
#include "platform/vector/Geometry.h"
#include "platform/vector/VideoFill.h"

#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace core = platform::core;
namespace display = platform::display;
namespace files = platform::files;
namespace pm = platform::media;
namespace vector = platform::vector;
using display::geom::Rectangle;
using test::media::TestMedia;

namespace {

// The background of the rendered images: a pixel that still has this value was not painted by the
// fill.
constexpr uint32_t GREEN = 0xFF00FF00;

// A box-shaped geometry painted by `fill`.
std::shared_ptr<vector::Geometry> box(double x, double y, double width, double height, std::shared_ptr<vector::IFill> fill)
{
    auto geometry = std::make_shared<vector::Geometry>();
    geometry->moveTo(x, y);
    geometry->lineTo(x + width, y);
    geometry->lineTo(x + width, y + height);
    geometry->lineTo(x, y + height);
    geometry->lineTo(x, y);
    geometry->setFill(std::move(fill));
    return geometry;
}

std::shared_ptr<display::BitmapData> render(vector::Geometry& geometry, int width, int height)
{
    display::Shape shape;
    geometry.draw(shape.graphics());
    auto image = display::BitmapData::create(width, height, false, GREEN);
    image->draw(shape);
    return image;
}

// A clip playing from a local file into a display, by the test's clock.
struct PlayingClip {
    // Declared first, so it is built before the stream and display and destroyed after them.
    test::ManualClock clock;
    std::shared_ptr<pm::NetConnection> connection = std::make_shared<pm::NetConnection>();
    std::shared_ptr<pm::NetStream> stream;
    std::shared_ptr<pm::VideoDisplay> display = std::make_shared<pm::VideoDisplay>();
    std::vector<std::string> codes;

    explicit PlayingClip(const std::string& path)
    {
        connection->connect();
        stream = std::make_shared<pm::NetStream>(connection);
        // Listening starts before play(), so codes sent from the start of playback are recorded.
        // The lambda captures this, so the clip must not move.
        stream->addEventListener(pm::NetStatus::STREAM_STATUS,
            [this](core::Event& e) { codes.push_back(static_cast<core::StatusEvent&>(e).code()); });
        display->attachNetStream(stream);
        stream->play(files::File(path).url());
    }
    // Runs before the members are destroyed, so a status sent during close() still finds a valid
    // list of codes.
    ~PlayingClip() { stream->close(); }
    // Searches the codes received since construction, so it succeeds at once for one that came
    // earlier and cannot be used to wait for a second occurrence. Returns false when the limit
    // runs out.
    bool waitFor(const std::string& code)
    {
        return clock.runUntil([&] { return std::find(codes.begin(), codes.end(), code) != codes.end(); }, 10000);
    }
};

}  // namespace

TEST(VideoFill, FitsTheContentInsideTheBoxCentred)
{
    struct Case {
        double w, h;
        Rectangle box, expected;
    };
    // The scale is the smaller of the two side ratios. For 320 x 240 in 200 x 200 it is min(0.625,
    // 0.833), giving 200 x 150, and the spare 50 is split above and below, so y is 25. The third
    // case adds the box's own origin: 10 + (100 - 50) / 2 = 35. A zero side in content or box must
    // not lead to a division result that is not finite.
    const Case cases[] = {
        {320, 240, {0, 0, 200, 200}, {0, 25, 200, 150}},
        {640, 360, {0, 0, 400, 400}, {0, 87.5, 400, 225}},
        {100, 200, {10, 20, 100, 100}, {35, 20, 50, 100}},
        {50, 50, {0, 0, 100, 100}, {0, 0, 100, 100}},     // smaller content grows
        {0, 240, {0, 0, 100, 100}, {50, 50, 0, 0}},       // no content: nothing at the centre
        {320, 240, {0, 0, 0, 100}, {0, 50, 0, 0}},
    };
    for (const auto& c : cases) {
        // The cases have no names, so a failure is identified by its content and box sizes.
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{c.w, c.h, c.box.width, c.box.height}));
        auto r = vector::VideoFill::fitRect(c.w, c.h, c.box);
        EXPECT_DOUBLE_EQ(r.x, c.expected.x);
        EXPECT_DOUBLE_EQ(r.y, c.expected.y);
        EXPECT_DOUBLE_EQ(r.width, c.expected.width);
        EXPECT_DOUBLE_EQ(r.height, c.expected.height);
    }
}

TEST(VideoFill, PaintsTheCurrentFrameIntoTheAreaWithItsAspectKept)
{
    PlayingClip clip(TestMedia::mp4());
    auto fill = std::make_shared<vector::VideoFill>(clip.display);
    auto geometry = box(0, 0, 200, 200, fill);

    // Before the first picture the area is transparent.
    EXPECT_EQ(fill->currentPicture(), nullptr);
    auto blank = render(*geometry, 200, 200);
    EXPECT_EQ(blank->getPixel32(100, 100), GREEN);

    ASSERT_TRUE(clip.waitFor(pm::NetStatus::BUFFER_FULL));
    // The flag stays true until the fill is drawn; the render on the next line is what resets it.
    EXPECT_TRUE(fill->pictureChanged());
    auto first = render(*geometry, 200, 200);
    EXPECT_FALSE(fill->pictureChanged());
    // 320 x 240 in 200 x 200: 200 x 150 from y 25, nothing above or below.
    EXPECT_EQ(first->getPixel32(100, 10), GREEN);
    EXPECT_EQ(first->getPixel32(100, 190), GREEN);
    EXPECT_NE(first->getPixel32(100, 100), GREEN);
    auto picture = display::BitmapData::create(200, 150, false, GREEN);
    // Cuts out the picture without the empty bands, because the frame number is read from an image
    // that holds the picture alone.
    picture->copyPixels(*first, Rectangle(0, 25, 200, 150), {0, 0});
    EXPECT_EQ(TestMedia::frameIndex(*picture), 0);

    // The fill follows the stream: once it shows a later picture, the fill paints that one.
    for (int i = 0; i < 250 && !fill->pictureChanged(); ++i) {
        clip.clock.advance(40);
        clip.clock.runUntil([&] { return fill->pictureChanged(); }, 20);
    }
    ASSERT_TRUE(fill->pictureChanged());
    // Read before rendering and with no clock run in between, so the drawn picture is the one this
    // number belongs to.
    const int shown = TestMedia::frameIndex(*fill->currentPicture());
    EXPECT_GT(shown, 0);
    auto later = render(*geometry, 200, 200);
    picture->copyPixels(*later, Rectangle(0, 25, 200, 150), {0, 0});
    EXPECT_EQ(TestMedia::frameIndex(*picture), shown);
}

TEST(VideoFill, PaintsATallPictureBetweenEmptySides)
{
    PlayingClip clip(TestMedia::mp4Sized(64, 128, 1));
    ASSERT_TRUE(clip.waitFor(pm::NetStatus::BUFFER_FULL));
    auto geometry = box(20, 10, 100, 100, std::make_shared<vector::VideoFill>(clip.display, false));
    // The scale is min(100 / 64, 100 / 128) = 0.78125, so the picture spans x 45 to 95 and y 10 to
    // 110. Pixels at x 40 and 100 lie inside the box but beside the picture, and (46, 108) lies
    // just inside its lower left corner.
    auto image = render(*geometry, 140, 120);
    // 64 x 128 in 100 x 100 at (20, 10): 50 x 100 from x 45.
    EXPECT_EQ(image->getPixel32(40, 60), GREEN);
    EXPECT_EQ(image->getPixel32(100, 60), GREEN);
    EXPECT_NE(image->getPixel32(70, 60), GREEN);
    EXPECT_NE(image->getPixel32(46, 108), GREEN);
}
