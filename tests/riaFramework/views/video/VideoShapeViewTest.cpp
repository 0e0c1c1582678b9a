/*
 * Checks where the video shape view puts its bar, centre button, letterbox and effects, and which
 * picture it shows when no video does. The layout tests use shapes that load nothing, so their
 * views can be measured at once. The loading tests serve a clip or a thumbnail from a local test
 * server and pump until the view or its controller reports the awaited state. The choice between
 * thumbnail, video and the not available picture runs through the shape's thumbnail flag and the
 * view's override flag, so the tests read those along with the picture.
 */
#include "VideoTestSupport.h"

#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "riaFramework/factories/ShapeViewVideoControllerFactory.h"
#include "support/display/InputInjector.h"

#include <cmath>

using namespace videotest;
using test::media::TestMedia;

namespace {

// A rotation matrix holds the cosine in a and the sine in b, so atan2 gives the angle back between
// -180 and 180 degrees, whatever the object's position.
double angleOf(const platform::display::DisplayObject& object)
{
    const auto m = object.matrix();
    return std::atan2(m.b, m.a) * 180 / M_PI;
}

}  // namespace

class VideoLayoutTest : public VideoViewTest {
protected:
    // A view whose shape loads no video: it counts as initialised with its bar at once.
    std::shared_ptr<ShapeViewVideo> still(double w, double h, double rotation = 0)
    {
        auto shape = videoShape(model("/media/none.mp4"), w, h, 10, 20);
        // Has to be set before view() hands the shape over, or the view would start loading an
        // address that the server has no answer for.
        shape->setLoadVideo(false);
        if (rotation != 0)
            shape->setRotation(rotation);
        return view(shape);
    }
};

TEST_F(VideoLayoutTest, TheBarLiesAlongTheLowestEdgeTurnedByAtMost45Degrees)
{
    struct Case {
        double rotation;
        bool turned;
        double angle;
    };
    // The expected angle is the rotation less the nearest multiple of 90: 100 gives 10, -60 gives
    // 30 and 46 gives -44. When that multiple is an odd one, the lowest edge is one of the shape's
    // 100 long sides and the bar counts as turned.
    for (const auto& c : {Case{0, false, 0}, Case{100, true, 10}, Case{180, false, 0}, Case{-60, true, 30},
             Case{46, true, -44}, Case{30, false, 30}}) {
        SCOPED_TRACE(c.rotation);
        auto v = still(200, 100, c.rotation);
        ASSERT_TRUE(v->player());
        EXPECT_EQ(v->playerTurned(), c.turned);
        EXPECT_NEAR(angleOf(*v->player()), c.angle, 1e-9);
        // Its length is the side it lies along, its height the bar's.
        auto drawn = v->player()->graphics().bounds(false);
        ASSERT_TRUE(drawn);
        EXPECT_NEAR(drawn->width, c.turned ? 100 : 200, 1e-9);
        EXPECT_NEAR(drawn->height, 25, 1e-9);
        // Removed so that the views of earlier cases do not pile up on the canvas.
        canvas->removeChild(v);
    }
    // Unturned, it lies along the bottom of the box.
    auto v = still(200, 100);
    EXPECT_DOUBLE_EQ(v->player()->x(), 10);
    EXPECT_DOUBLE_EQ(v->player()->y(), 20 + 100 - 25);
}

TEST_F(VideoLayoutTest, TheCentreButtonIsSizedFromTheShapeAndTheBar)
{
    auto v = still(200, 100);
    ASSERT_TRUE(v->centerPlayButton());
    EXPECT_TRUE(v->centerPlayButton()->visible());
    // The bar takes 25 of the height of 100, and the button is half of the remaining 75. It is
    // centred in that space: (200 - 37.5) / 2 = 81.25 across and (75 - 37.5) / 2 = 18.75 down.
    EXPECT_DOUBLE_EQ(v->centerPlayButton()->width(), 37.5);
    EXPECT_DOUBLE_EQ(v->centerPlayButton()->x(), 10 + 81.25);
    EXPECT_DOUBLE_EQ(v->centerPlayButton()->y(), 20 + 18.75);

    auto small = still(40, 30);
    // Only 5 remain above the bar here. Half of that is too small for a button, so it gets no
    // width at all.
    EXPECT_DOUBLE_EQ(small->centerPlayButton()->width(), 0);

    // Hover mode with the pointer away: the bar hides and the button stands in, raised from 8 to 10.
    auto narrow = still(16, 100);
    // In this shape the width is the tighter side, and half of 16 is the 8 that gets raised.
    narrow->setCurrentMode(false);
    EXPECT_FALSE(narrow->player()->visible());
    EXPECT_TRUE(narrow->centerPlayButton()->visible());
    EXPECT_DOUBLE_EQ(narrow->centerPlayButton()->width(), 10);
}

TEST_F(VideoLayoutTest, HoverModeShowsTheBarUnderThePointerAndKeepsTheNoticesFromTheCanvas)
{
    int canvasNotices = 0;
    for (const auto& type : {platform::display::PointerEvent::POINTER_OVER, platform::display::PointerEvent::POINTER_OUT})
        canvas->addEventListener(type, [&](platform::core::Event& e) {
            // The canvas may hear about itself; only notices that come up from something inside it
            // are counted. The cast makes both sides pointers of the same type for the comparison.
            if (e.target() != static_cast<platform::core::IEventDispatcher*>(canvas.get()))
                ++canvasNotices;
        });
    canvas->graphics().beginFill(0xFFFFFF);
    canvas->graphics().drawRect(0, 0, 200, 150);
    auto v = still(120, 80);
    v->setCurrentMode(false);
    EXPECT_FALSE(v->player()->visible());
    test::InputInjector input(stage);
    // The shape covers 10 to 130 across and 20 to 100 down, so this puts the pointer on the canvas
    // beside it. The count is cleared afterwards, so that only crossing the shape's edge is
    // measured.
    input.move(5, 5);
    canvasNotices = 0;
    input.move(60, 50);  // over the shape
    EXPECT_TRUE(v->player()->visible());
    input.move(190, 140);  // out again
    EXPECT_FALSE(v->player()->visible());
    EXPECT_TRUE(v->centerPlayButton()->visible());
    EXPECT_EQ(canvasNotices, 0);
}

TEST_F(VideoLayoutTest, LetterboxBarsFillWhatTheFrameLeaves)
{
    auto wide = model("/media/none.mp4");
    // A picture of 640 by 360 fitted into 400 by 400 is 400 wide and 225 high, which leaves 87.5
    // above and below it. The bounds still span the full 400, because they enclose both bars.
    wide->floatObstacleModel().setOrgWidth(640);
    wide->floatObstacleModel().setOrgHeight(360);
    auto shape = videoShape(wide, 400, 400, 0, 0);
    shape->setLoadVideo(false);
    auto v = view(shape);
    ASSERT_EQ(v->paddingShape()->parent(), v.get());
    auto bars = v->paddingShape()->graphics().bounds(false);
    ASSERT_TRUE(bars);
    EXPECT_DOUBLE_EQ(bars->width, 400);
    EXPECT_DOUBLE_EQ(bars->height, 400);
    // Drawn: black above 87.5 and below 312.5, nothing at the sides of the frame.
    auto image = platform::display::BitmapData::create(400, 400, false, 0xFFFFFFFF);
    image->draw(*v->paddingShape());
    EXPECT_EQ(image->getPixel(200, 80), 0x000000u);
    EXPECT_EQ(image->getPixel(200, 320), 0x000000u);
    EXPECT_EQ(image->getPixel(2, 200), 0xFFFFFFu);
    EXPECT_EQ(image->getPixel(200, 200), 0xFFFFFFu);

    // A frame that leaves at most 1 px on every side draws none.
    shape->setWidth(161);
    shape->setHeight(91);
    viewtest::ViewTest::update(shape);
    EXPECT_EQ(v->paddingShape()->parent(), nullptr);
}

TEST_F(VideoLayoutTest, EffectsGoOnTheBackingRectangleNotOnThePicture)
{
    auto v = still(100, 80);
    v->videoShape()->setEffects({2});
    viewtest::ViewTest::update(v->videoShape());
    EXPECT_TRUE(v->filters().empty());
    // The child at index 0 lies under all the others, so the one filter works behind the picture
    // and the view itself carries none.
    ASSERT_EQ(v->getChildAt(0)->filters().size(), 1u);
    ASSERT_TRUE(v->filtersShape());
    EXPECT_DOUBLE_EQ(v->filtersShape()->width(), 100);
}

TEST_F(VideoViewTest, ShowsTheVideoFramesInTheShapeAndASharedControllerGivesNoBar)
{
    serve("/media/clip.mp4", TestMedia::mp4());
    auto video = model("/media/clip.mp4");
    auto shape = videoShape(video, 160, 120, 20, 10);
    shape->setInPoint(1000);
    auto v = view(shape);
    auto controller = controllerOf(*v);
    ASSERT_TRUE(pump([&] { return controller->videoInitialized(); }));
    clock.runDeferred();
    v->draw();
    auto picture = platform::display::BitmapData::create(160, 120, false, 0xFFFFFFFF);
    picture->draw(*v, platform::display::geom::Matrix(1, 0, 0, 1, -20, -10));
    // The in point is 1000 ms, and at 40 ms a frame that is frame 25. The matrix above moves the
    // shape's corner at (20, 10) to the bitmap's corner, so the frame is read without an offset.
    EXPECT_EQ(TestMedia::frameIndex(*picture), 25);

    // The canvas shows the shape in a second view on the first view's controller.
    shape->setCreateController(false);
    auto second = std::make_shared<ShapeViewVideo>();
    second->hidePlayer();
    canvas->addChild(second);
    second->setShape(shape);
    second->setController(v->controller());
    shape->setCreateController(true);
    EXPECT_FALSE(second->player());
    EXPECT_FALSE(second->centerPlayButton());
    EXPECT_EQ(second->controller(), v->controller());
    // Sharing does not move the controller over: it still belongs to the first view.
    EXPECT_EQ(controller->videoView(), v);
}

TEST_F(VideoViewTest, ShowsTheThumbnailUntilTheVideoIsWanted)
{
    serve("/media/clip.mp4", TestMedia::mp4());
    auto png = platform::display::BitmapData::create(64, 48, false, 0xFF00FF00);
    server.answer("GET", "/thumbs/clip.png", test::Response::text(200, [&] { auto b = png->encodePNG(); return std::string(b.begin(), b.end()); }(), "image/png"));
    auto video = model("/media/clip.mp4");
    video->setThumbnailURL(server.url("/thumbs/clip.png"));
    auto shape = videoShape(video);
    shape->setUseThumbnail(true);
    auto v = view(shape);
    // The picture is fetched from the server, so it is there only after pumping.
    ASSERT_TRUE(pump([&] { return v->image() != nullptr; }));
    EXPECT_FALSE(v->overrideVideo());
    EXPECT_FALSE(shape->isLoadingAsset());
    EXPECT_TRUE(video->thumbnailBitmapData());
    // The thumbnail came; the video did not.
    for (const auto& request : server.requests())
        EXPECT_NE(request.path, "/media/clip.mp4");

    // Play: the thumbnail goes, the video loads and replaces it.
    auto controller = controllerOf(*v);
    // play() is what makes the video wanted: it starts the load and is carried out once the video
    // is ready, with no second call.
    controller->play();
    ASSERT_TRUE(pump([&] { return controller->videoInitialized() && controller->isPlaying(); }));
    EXPECT_FALSE(shape->useThumbnail());
    EXPECT_EQ(v->imageWrapper(), nullptr);
}

TEST_F(VideoViewTest, AnEmptyOrHostOnlyAddressShowsTheNotAvailablePictureUnderABar)
{
    for (const std::string url : {std::string(), server.baseUrl()}) {
        SCOPED_TRACE(url);
        assetsAdded = 0;
        auto shape = videoShape(model(url));
        auto v = view(shape);
        // Checked without pumping: such an address is turned down as soon as the view gets the
        // shape, and the request count below confirms that the server was not asked.
        EXPECT_TRUE(v->overrideVideo());
        ASSERT_TRUE(v->image());
        ASSERT_TRUE(v->player());
        // The bar stands above the picture.
        EXPECT_GT(v->getChildIndex(v->player().get()), v->getChildIndex(v->imageWrapper().get()));
        EXPECT_EQ(assetsAdded, 2);
        EXPECT_EQ(server.requestCount(), 0u);
        canvas->removeChild(v);
    }
}

TEST_F(VideoViewTest, ANotFoundVideoIsLoadedAgainWhenTheOverrideIsCleared)
{
    server.answer("GET", "/media/late.mp4", test::Response::notFound());
    auto shape = videoShape(model("/media/late.mp4"));
    auto v = view(shape);
    auto controller = controllerOf(*v);
    ASSERT_TRUE(pump([&] { return controller->notFound(); }));
    EXPECT_TRUE(v->overrideVideo());

    // The preview player retries: the video is there now.
    serve("/media/late.mp4", TestMedia::mp4());
    // The override is cleared first and the thumbnail flag second; the load is awaited only after
    // both.
    v->setOverrideVideo(false);
    shape->setUseThumbnail(false);
    ASSERT_TRUE(pump([&] { return controller->videoInitialized(); }));
    EXPECT_FALSE(controller->notFound());
    EXPECT_EQ(v->imageWrapper(), nullptr);
}

TEST_F(VideoViewTest, AThumbnailAddressOffTheWebIsNotLoaded)
{
    serve("/media/clip.mp4", TestMedia::mp4());
    auto video = model("/media/clip.mp4");
    // The scheme alone rules this address out. A loader that accepted it would read a local file
    // and send no request, which is why the image is checked as well as the request count.
    video->setThumbnailURL("file:///etc/hosts");
    auto shape = videoShape(video);
    shape->setUseThumbnail(true);
    auto v = view(shape);
    ASSERT_TRUE(pump([&] { return !shape->isLoadingAsset(); }));
    // The failed thumbnail leaves the view initialised without a picture, and nothing was fetched.
    EXPECT_EQ(v->image(), nullptr);
    EXPECT_EQ(assetsAdded, 1);
    // This count covers the clip too: a thumbnail that fails does not make the view fetch the
    // video in its place.
    EXPECT_EQ(server.requestCount(), 0u);
}
