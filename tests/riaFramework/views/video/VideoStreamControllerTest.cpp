/*
 * Loads clips from a local test server through a view and its controller, and checks playing,
 * seeking and stopping against the shape's in and out points. A typical test serves the media,
 * builds a model and a shape, hands the shape to a view, takes the controller from it and pumps
 * until the video is initialised. The points are milliseconds, while the stream's playhead and the
 * bar's position are seconds. Requests made before the video is ready are kept and carried out
 * later, so several tests call the controller before the first pump.
 */
#include "VideoTestSupport.h"

#include "kernel/assets/AssetManager.h"

using namespace videotest;
using kernel::events::CustomMediaEvent;
using test::media::TestMedia;

TEST(ShapeViewVideoController, PseudoStreamingQueryCarriesTheRangeInMilliseconds)
{
    struct Case {
        uint32_t in, out, duration;
        bool loopable;
        std::string query;
    };
    // An end is named only where it cuts something off: an in point of 0 and an out point equal to
    // the duration are left out. A loopable excerpt that runs to the very end is asked for whole,
    // even with an in point of 5000, but with an out point of 8000 it carries both ends.
    const Case cases[] = {
        {5000, 8000, 20000, false, "?startTime=5000&endTime=8000"},
        {0, 8000, 20000, false, "?endTime=8000"},
        {0, 20000, 20000, false, ""},
        {5000, 20000, 20000, false, "?startTime=5000"},
        {5000, 20000, 20000, true, ""},
        {5000, 8000, 20000, true, "?startTime=5000&endTime=8000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShapeViewVideoController::pseudoStreamingQuery(c.in, c.out, c.duration, c.loopable), c.query)
            << c.in << " " << c.out << " " << c.loopable;
}

TEST_F(VideoViewTest, PlaysAnExcerptOfAnMP4WithoutMovingTheShapesPoints)
{
    // The server serves the excerpt from 1000 to 3000: a 2 s clip whose time 0 is the in point.
    serve("/media/clip.mp4", TestMedia::mp4Sized(TestMedia::WIDTH, TestMedia::HEIGHT, 2));
    auto video = model("/media/clip.mp4", 4000, "content_video_h264");
    auto shape = videoShape(video);
    // The flag and both points are set before the view gets the shape, because the first request
    // already carries them.
    shape->setUsePseudoStreaming(true);
    shape->setInPoint(1000);
    shape->setOutPoint(3000);
    auto v = view(shape);
    auto controller = controllerOf(*v);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(pump([&] { return controller->videoInitialized(); })) << ::testing::PrintToString(log->lines);
    ASSERT_GE(server.requestCount(), 1u);
    EXPECT_EQ(server.request(0).target, "/media/clip.mp4?startTime=1000&endTime=3000");
    EXPECT_EQ(shape->inPoint(), 1000u);
    EXPECT_EQ(shape->outPoint(), 3000u);
    // The clip's own time starts at 0, so this offset turns it into the time of the whole media.
    EXPECT_EQ(controller->streamOffset(), 1000u);
    EXPECT_FALSE(shape->isLoadingAsset());
    EXPECT_EQ(assetsAdded, 1);
    // The finished load must leave no cursor behind in the cursor manager.
    EXPECT_EQ(platform::ui::CursorManager::instance().cursorCount(), 0);

    // The bar counts in the media's own time.
    ASSERT_TRUE(v->player());
    // The bar starts at the in point, 1 second, and its total is the model's 4000 ms, not the 2
    // seconds of the clip it received.
    EXPECT_EQ(v->player()->time(), "00:01/00:04");
    controller->play();
    // One second into the excerpt plus the offset of 1000 ms is 2 seconds of the media, which the
    // bar and the position reports must both show.
    ASSERT_TRUE(pump([&] { return controller->videoStream()->playheadTime() >= 1.0; }));
    EXPECT_EQ(v->player()->time(), "00:02/00:04");
    EXPECT_TRUE(sawMedia(CustomMediaEvent::MEDIA_PLAY));
    EXPECT_GE(positions.back(), 2000);

    // Through the out point the bar rewinds to the in point: a position report, then "mediaStop".
    ASSERT_TRUE(pump([&] { return sawMedia(CustomMediaEvent::MEDIA_STOP); }));
    ASSERT_GE(media.size(), 2u);
    // Looks at the last entry but one, as the order matters: the rewound position is reported
    // before the stop.
    EXPECT_EQ(media[media.size() - 2], CustomMediaEvent::MEDIA_POSITION);
    EXPECT_DOUBLE_EQ(v->player()->position(), 1.0);
    EXPECT_FALSE(v->player()->playState());
    // The points stay as stored: a save writes what the author set.
    EXPECT_EQ(shape->inPoint(), 1000u);
    EXPECT_EQ(shape->outPoint(), 3000u);
}

TEST_F(VideoViewTest, RepeatsTheInitialSeekAtMostThreeTimesOnAKeyframeStream)
{
    // Keyframes every second: an in point between them can never be reached within 40 ms.
    serve("/media/clip.mp4", TestMedia::mp4());
    struct Case {
        uint32_t in;
        int retries;
        double landed;
    };
    // 1000 lies on a keyframe, so the first seek arrives and needs no repeat. For 1500 each seek
    // lands on 1.0, which is 500 ms short; after three repeats that place is accepted.
    for (const auto& c : {Case{1000, 0, 1.0}, Case{1500, 3, 1.0}}) {
        SCOPED_TRACE(c.in);
        auto shape = videoShape(model("/media/clip.mp4"));
        shape->setInPoint(c.in);
        auto v = view(shape);
        auto controller = controllerOf(*v);
        ASSERT_TRUE(pump([&] { return controller->videoInitialized(); }));
        EXPECT_EQ(controller->initialSeekRetries(), c.retries);
        EXPECT_DOUBLE_EQ(controller->videoStream()->playheadTime(), c.landed);
        // The out point was not set: it becomes the model's duration.
        EXPECT_EQ(shape->outPoint(), 4000u);
        // The video rests at 1.0 in both cases, but the shape keeps the in point it was given,
        // even when that is 1500.
        EXPECT_EQ(shape->inPoint(), c.in);
        // It plays from where it landed.
        controller->play();
        ASSERT_TRUE(pump([&] { return controller->videoStream()->playheadTime() >= 2.0; }));
        EXPECT_TRUE(controller->isPlaying());
        // The controller is stopped and its view taken off the canvas before the next case starts
        // a new pair.
        controller->stop(true);
        canvas->removeChild(v);
    }
}

TEST_F(VideoViewTest, WithoutABarRestsOnTheOutPointThenRewinds)
{
    serve("/media/clip.mp4", TestMedia::mp4());
    auto shape = videoShape(model("/media/clip.mp4"));
    shape->setOutPoint(1000);
    auto v = std::make_shared<ShapeViewVideo>();
    // hidePlayer() has to come before setShape(), so the view is put together by hand here and not
    // with the fixture's view().
    v->hidePlayer();
    canvas->addChild(v);
    v->setShape(shape);
    auto controller = controllerOf(*v);
    ASSERT_TRUE(pump([&] { return controller->videoInitialized(); }));
    EXPECT_FALSE(v->player());

    // play() before the fill is carried out after it; pause() before then drops it.
    controller->play();
    // 0.96 is the out point of 1 second less one frame of 40 ms. Without the playhead condition,
    // the wait could also end on a video that has not played at all.
    ASSERT_TRUE(pump([&] { return !controller->isPlaying() && controller->videoStream()->playheadTime() >= 0.96; }));
    ASSERT_TRUE(pump([&] { return !controller->videoStream()->isSeeking(); }));
    // Once the seek has ended, the playhead may be one 40 ms frame off, with a little room for
    // rounding.
    EXPECT_NEAR(controller->videoStream()->playheadTime(), 1.0, 0.041);
    controller->play();  // within 40 ms of the out point: a stop, which rewinds
    ASSERT_TRUE(pump([&] { return !controller->videoStream()->isSeeking(); }));
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_DOUBLE_EQ(controller->videoStream()->playheadTime(), 0);
    // From the in point there is room to play again, so this second call starts the video where
    // the one before only rewound it.
    controller->play();
    EXPECT_TRUE(controller->isPlaying());
}

TEST_F(VideoViewTest, SeeksByTimeFromTheInPointCappedAtTheOutPoint)
{
    serve("/media/clip.mp4", TestMedia::mp4());
    auto shape = videoShape(model("/media/clip.mp4"));
    shape->setInPoint(1000);
    shape->setOutPoint(2000);
    auto v = view(shape);
    auto controller = controllerOf(*v);
    int seeks = 0;
    // Attached before the first seek is asked for, so the one that waits for the video is counted
    // as well.
    controller->addEventListener(ShapeViewVideoController::SEEK_COMPLETED, [&](platform::core::Event&) { ++seeks; });
    // The time counts from the in point: 1000 + 3000 is 4000, which is cut back to the out point
    // at 2000.
    controller->setPlayhead(3000);  // remembered until the fill
    ASSERT_TRUE(pump([&] { return seeks == 1; }));
    EXPECT_DOUBLE_EQ(controller->videoStream()->playheadTime(), 2.0);
    // 1000 + 1000 is 2000, where the playhead already stands. The notice goes out inside the call,
    // so the count is right without pumping.
    controller->setPlayhead(1000);  // already there: at once
    EXPECT_EQ(seeks, 2);
}

TEST_F(VideoViewTest, BadMediaShowsTheNotAvailablePictureAndEndsTheLoad)
{
    auto page = TestMedia::htmlErrorPage();
    server.answer("GET", "/media/gone.mp4", test::Response::notFound());
    server.answer("GET", "/media/page.mp4", test::Response::text(200, TestMedia::readFile(page), "text/html"));
    server.answer("GET", "/media/random.mp4", test::Response::text(200, TestMedia::readFile(TestMedia::randomBytes()), "video/mp4"));
    struct Case {
        std::string url;
        bool requested;
        bool notFound;
    };
    // The first three reach the server and fail there in different ways: not found, a page where a
    // video was expected, and bytes that are no video. The last three are turned down before any
    // request because of their scheme or because they are empty.
    const Case cases[] = {
        {"/media/gone.mp4?token=s3cret", true, true},
        {"/media/page.mp4?token=s3cret", true, false},
        {"/media/random.mp4", true, false},
        {"file:///etc/passwd", false, false},
        {"ftp://127.0.0.1/clip.mp4", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The server, the log and the asset count are shared by all the cases, so each one starts
        // them afresh.
        server.clearRequests();
        log->lines.clear();
        assetsAdded = 0;
        auto shape = videoShape(model(c.url));
        auto v = view(shape);
        auto controller = controllerOf(*v);
        // Waits for both: the picture has replaced the video, and the shape no longer counts as
        // loading.
        ASSERT_TRUE(pump([&] { return v->overrideVideo() && !shape->isLoadingAsset(); }))
            << ::testing::PrintToString(log->lines);
        EXPECT_NE(v->image(), nullptr);
        EXPECT_EQ(v->imageWrapper()->parent(), v.get());
        EXPECT_GE(assetsAdded, 1);
        EXPECT_EQ(server.requestCount() > 0, c.requested);
        // Only the server's not found answer sets this flag. Content that cannot be played fails
        // without it.
        EXPECT_EQ(controller->notFound(), c.notFound);
        EXPECT_FALSE(controller->videoInitialized());
        EXPECT_EQ(platform::ui::CursorManager::instance().cursorCount(), 0);
        // A bar stands over the picture, and no line names the address's query.
        EXPECT_TRUE(v->player());
        for (const auto& line : log->lines)
            EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        if (!c.notFound && !c.url.empty()) {
            // A path that starts with a slash gets the server's address in front, and everything
            // from the question mark on is cut off. An address without a query is kept whole,
            // because find() then returns npos and substr() takes everything.
            const std::string expected = "{SHAPE_VIDEO_LOAD_ERROR} Could not load asset with url: " +
                (c.url.rfind("/", 0) == 0 ? server.baseUrl() : "") + c.url.substr(0, c.url.find('?'));
            EXPECT_TRUE(std::any_of(log->lines.begin(), log->lines.end(),
                [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
                << ::testing::PrintToString(log->lines);
        }
        canvas->removeChild(v);
    }
}

TEST_F(VideoViewTest, ATruncatedMP4PlaysToWhereItsDataEndsAndStops)
{
    // The file breaks off partway through its data, so the stream can never reach the out point at
    // 4 seconds. The end of the data has to trigger the stop.
    serve("/media/cut.mp4", TestMedia::truncatedMp4());
    auto shape = videoShape(model("/media/cut.mp4"));
    auto v = view(shape);
    auto controller = controllerOf(*v);
    // Its index and first pictures arrive: the load ends with the video in the shape.
    ASSERT_TRUE(pump([&] { return controller->videoInitialized(); }));
    EXPECT_FALSE(shape->isLoadingAsset());
    EXPECT_EQ(assetsAdded, 1);
    EXPECT_EQ(platform::ui::CursorManager::instance().cursorCount(), 0);
    controller->play();
    // The pictures end long before the out point (4 s): the bar still rewinds and stops.
    ASSERT_TRUE(pump([&] { return sawMedia(CustomMediaEvent::MEDIA_STOP); }, 6000));
    ASSERT_TRUE(pump([&] { return !controller->videoStream()->isSeeking(); }));
    // Back at the in point of 0, with room for one frame of 40 ms.
    EXPECT_LT(controller->videoStream()->playheadTime(), 0.05);
    EXPECT_FALSE(v->player()->playState());
}

TEST_F(VideoViewTest, RequestsBeforeTheFillAreCarriedOutAfterIt)
{
    serve("/media/clip.mp4", TestMedia::mp4());
    // play() before the video is ready plays once it is; a pause() before then cancels it.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        auto shape = videoShape(model("/media/clip.mp4"));
        auto v = view(shape);
        auto controller = controllerOf(*v);
        // Called before the first pump, so the video cannot be ready yet and the request has to be
        // remembered.
        controller->play();
        if (cancel)
            controller->pause();
        ASSERT_TRUE(pump([&] { return controller->videoInitialized(); }));
        EXPECT_EQ(controller->isPlaying(), !cancel);
        if (!cancel) {
            // A change of the in point stops the video.
            ASSERT_TRUE(pump([&] { return controller->videoStream()->playheadTime() > 0.3; }));
            shape->setInPoint(200);
            // Nothing is pumped after setInPoint(), so the stop and its event have to happen
            // within that call.
            EXPECT_FALSE(controller->isPlaying());
            EXPECT_EQ(media.back(), kernel::events::CustomMediaEvent::MEDIA_STOP);
        }
        canvas->removeChild(v);
    }
}

TEST_F(VideoViewTest, AStopWhileDownloadingThrowsTheDownloadAway)
{
    auto response = test::Response::text(200, TestMedia::readFile(TestMedia::mp4()), "video/mp4");
    // Half of the body arrives and then the server stalls. That is enough to initialise the video,
    // while the download stays open for the stop to interrupt.
    response.stallAfterBodyBytes = response.body.size() / 2;
    server.answer("GET", "/media/slow.mp4", response);
    auto png = platform::display::BitmapData::create(64, 48, false, 0xFF00FF00)->encodePNG();
    server.answer("GET", "/thumbs/slow.png", test::Response::text(200, std::string(png.begin(), png.end()), "image/png"));
    auto video = model("/media/slow.mp4");
    // Only the address is given here and the thumbnail flag is not set; the check after the stop
    // shows that the stop turns the flag on.
    video->setThumbnailURL(server.url("/thumbs/slow.png"));
    auto shape = videoShape(video);
    auto v = view(shape);
    auto first = controllerOf(*v);
    ASSERT_TRUE(pump([&] { return first->videoInitialized(); }));
    ASSERT_TRUE(first->isLoadingVideo());
    v->stop();
    // The test's own pointer keeps the old controller alive, so it can be seen to have let go of
    // its stream after the view replaced it.
    EXPECT_EQ(first->videoStream(), nullptr);
    // The view is back at its thumbnail with a new controller.
    EXPECT_TRUE(shape->useThumbnail());
    ASSERT_TRUE(v->controller());
    // The cast brings both pointers to the interface type, so that the comparison is about the
    // object itself.
    EXPECT_NE(v->controller(), std::static_pointer_cast<riaFramework::controllers::IShapeViewVideoController>(first));
    ASSERT_TRUE(pump([&] { return v->image() != nullptr; }));
    // Going back to the thumbnail is not a failure, so the view must not count it as an override.
    EXPECT_FALSE(v->overrideVideo());
}
