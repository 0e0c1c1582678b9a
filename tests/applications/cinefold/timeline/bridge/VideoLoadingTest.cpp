/*
 * Loads videos from a loopback HTTP server through the video manager and checks the events and
 * progress values it dispatches. The fixture points the model loader at the server and records the
 * manager's events; each test then registers its media answers, creates models, builds a layer of
 * shapes with the same names and starts the load. Waiting goes through a helper that alternates
 * running the clock's pending work with advancing it. The manager instance and the host name are
 * shared beyond one test, so the fixture resets both when it ends.
 */
#include "applications/cinefold/timeline/bridge/BridgeFixture.h"

#include "applications/cinefold/managers/timeline/SVGVideoManager.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/VideoModel.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/runtime/Services.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"
#include "support/media/TestMedia.h"
#include "support/server/LoopbackServer.h"

namespace bridgetest {
namespace {

using applications::cinefold::managers::SVGVideoManager;
using test::media::TestMedia;

// Video shapes on a graphics layer that shows thumbnails, their media and thumbnails on the loopback server.
class VideoLoadingTest : public BridgeTest {
protected:
    VideoLoadingTest()
    {
        // The media and thumbnail URLs in these tests are bare paths such as "/a.mp4", so the
        // loader needs the server's base URL as its host name.
        kernel::contentModels::ContentModelLoader::setHostName(server.baseUrl());
        auto png = platform::display::BitmapData::create(8, 8, true, 0xFF336699)->encodePNG();
        server.answer("GET", "/thumb.png", test::Response::text(200, std::string(png.begin(), png.end()), "image/png"));
        // The old instance is dropped before listeners are added, so the recorders sit on the same
        // instance that the tests fetch later.
        SVGVideoManager::setInstance(nullptr);
        auto& videos = SVGVideoManager::getInstance();
        // Start and end share one list, so a comparison with it checks their order as well as
        // their number.
        for (const auto* type : {&SVGVideoManager::SVG_VIDEOS_START_LOADING, &SVGVideoManager::SVG_VIDEOS_LOADED})
            videos.addEventListener(*type, [this](platform::core::Event& event) { events.push_back(event.type()); });
        videos.addEventListener(SVGVideoManager::SVG_VIDEOS_LOADING_PROGRESS, [this](platform::core::Event& event) {
            progress.push_back(static_cast<foundation::utils::BasicEvent&>(event).detail().get("value").asNumber());
        });
    }
    ~VideoLoadingTest() override
    {
        // The listeners capture this fixture, so the manager is let go in the destructor body,
        // while the lists they write to still exist.
        SVGVideoManager::setInstance(nullptr);
        bridge->removeAllLayers();
        server.setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        // The condition is never true, so this runs to its limit of 20 and leaves open requests
        // time to end now that the server refuses connections.
        clock.runUntil([] { return false; }, 20);
        kernel::contentModels::ContentModelLoader::setHostName("");
    }

    // A video model served at the path, with the shared thumbnail.
    void video(const std::string& name, const std::string& path)
    {
        // The cast relies on the type "content_video" yielding a VideoModel, whose setters are
        // needed below.
        auto made = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(
            kernel::contentModels::ContentModelLoader::createMediaModel("content_video", name, "clip"));
        made->setProxy(false);
        made->setMediaURL(path);
        made->setDuration(TestMedia::DURATION_MS);
        made->setThumbnailURL("/thumb.png");
        made->floatObstacleModel().setOrgWidth(TestMedia::WIDTH);
        made->floatObstacleModel().setOrgHeight(TestMedia::HEIGHT);
        models.push_back(made);
    }
    // A graphics clip whose thumbnail layer holds a video shape of each name.
    MediaClipPtr thumbnailLayer(const std::vector<std::string>& names)
    {
        auto drawn = clip("drawing", "G");
        // The layer is created under the clip's uid and populated under the same uid, which is
        // also the key the tests use to find its views and layer.
        bridge->createLayer("drawing", drawn->uid(), "G", true, false);
        std::vector<std::shared_ptr<riaFramework::data::IShape>> shapes;
        for (const auto& name : names) {
            auto shape = std::make_shared<riaFramework::data::ShapeVideo>();
            shape->setWidth(160);
            shape->setHeight(120);
            // The logical name is what ties a shape to its model, so it must equal a name already
            // given to video().
            shape->setLogicalName(name);
            shapes.push_back(shape);
        }
        factory->slideLoader()->populateSlideWithShapes(bridge->currentSlide(), shapes, drawn->uid());
        return drawn;
    }
    bool pump(const std::function<bool()>& done, double maxMs = 15000)
    {
        // The limit counts advanced clock time: the default 15000 allows 375 turns of 40. Each
        // turn first gives pending work up to 25 to meet the condition.
        for (double ms = 0; ms < maxMs; ms += 40) {
            if (done())
                return true;
            clock.runUntil(done, 25);
            clock.advance(40);
        }
        // A last check counts a condition that was met only by the final advance.
        return done();
    }

    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    test::LoopbackServer server;
    std::vector<std::string> events;
    std::vector<double> progress;
};

// One video arrives whole and counts 1, the other stops after a quarter of its bytes, so progress
// settles near (0.25 + 1) / 2 = 0.625 and the load stays open.
TEST_F(VideoLoadingTest, ProgressCountsLoadedVideosWholeAndTheOthersByTheirBytes)
{
    const std::string& whole = TestMedia::mp4();
    // This holds the file's bytes, not its path as above, because their number sets both the cut
    // and the expected value.
    const std::string stalled = TestMedia::readFile(TestMedia::mp4MoovAtEnd());
    auto quarter = test::Response::text(200, stalled, "video/mp4");
    quarter.stallAfterBodyBytes = stalled.size() / 4;
    server.answer("GET", "/whole.mp4", test::Response::text(200, TestMedia::readFile(whole), "video/mp4"));
    server.answer("GET", "/stalled.mp4", quarter);
    video("whole", "/whole.mp4");
    video("stalled", "/stalled.mp4");
    auto drawn = thumbnailLayer({"whole", "stalled"});
    for (const auto& view : canvas->getVideosFromLayer(drawn->uid()))
        ASSERT_TRUE(std::dynamic_pointer_cast<riaFramework::data::ShapeVideo>(view->shape())->useThumbnail());

    auto& videos = SVGVideoManager::getInstance();
    videos.loadVideosByClips({drawn});
    // Nothing has pumped the clock yet, so the start event and the first progress value of 0 must
    // come from within the load call itself.
    EXPECT_EQ(events, std::vector<std::string>{"svgVideosStartLoading"});
    EXPECT_EQ(progress, std::vector<double>{0});
    EXPECT_TRUE(videos.isLoading());
    EXPECT_FALSE(canvas->layers().at(drawn->uid())->useThumbnails());

    // The inner division is on integers, as in the stall setting, so the rounding matches: 1002
    // bytes would stop at 250, giving 250 / 1002 and not exactly 0.25.
    const double expected = (static_cast<double>(stalled.size() / 4) / stalled.size() + 1) / 2;
    EXPECT_TRUE(pump([&] { return !progress.empty() && std::abs(progress.back() - expected) < 1e-9; }))
        << "last progress " << progress.back();
    EXPECT_TRUE(videos.isLoading());
    EXPECT_EQ(events, std::vector<std::string>{"svgVideosStartLoading"});
}

TEST_F(VideoLoadingTest, TheLoadEndsAndItsTimerStopsWhenTheLastVideoIsIn)
{
    server.answer("GET", "/a.mp4", test::Response::text(200, TestMedia::readFile(TestMedia::mp4()), "video/mp4"));
    video("a", "/a.mp4");
    video("b", "/a.mp4");
    auto drawn = thumbnailLayer({"a", "b"});


    auto& videos = SVGVideoManager::getInstance();
    videos.loadVideosByClips({drawn});
    ASSERT_TRUE(pump([&] { return !videos.isLoading(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"svgVideosStartLoading", "svgVideosLoaded"}));
    for (double value : progress) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
    }
    // A timer that still ran would add progress values during the next 2000, so an unchanged count
    // shows that it stopped.
    const auto ticks = progress.size();
    clock.advance(2000);
    EXPECT_EQ(progress.size(), ticks);
}

}  // namespace
}  // namespace bridgetest
