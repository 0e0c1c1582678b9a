#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/ContentVideoBase.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/events/Red5StatusEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "net/StreamConnection.h"
#include "platform/core/ErrorEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"

#include "kernel/support/RegistryScope.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"
#include "support/server/Files.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using kernel::content::ContentVideo;
using kernel::events::CustomMediaEvent;
using test::media::TestMedia;

namespace {

// Events of a video as they came, with the byte total the video reported at each.
struct VideoRecorder {
    struct Heard {
        std::string type;
        double position;
        double duration;
        int32_t bytesTotal;
        uint32_t bytesLoaded;
    };
    std::vector<Heard> heard;
    std::vector<std::string> statuses;
    std::vector<std::string> failures;

    void listen(kernel::content::IContentVideo& video)
    {
        for (const auto* type : {"mediaPosition", "mediaPlay", "mediaPause", "mediaStop", "mediaEnded", "volumeChange",
                 "mediaPlayingBufferFull", "complete", "metaDataLoaded"})
            video.addEventListener(type, [this, &video](platform::core::Event& event) {
                auto* media = dynamic_cast<CustomMediaEvent*>(&event);
                heard.push_back({event.type(), media ? media->position : -1, media ? media->duration : -1,
                    video.bytesTotal(), video.bytesLoaded()});
            });
        video.addEventListener("ioFailure", [this](platform::core::Event& event) {
            failures.push_back(dynamic_cast<platform::core::ErrorEvent&>(event).text());
        });
        video.stream()->addEventListener("status", [this](platform::core::Event& event) {
            statuses.push_back(dynamic_cast<kernel::events::Red5StatusEvent&>(event).statusType());
        });
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& h : heard)
            out.push_back(h.type);
        return out;
    }
    bool saw(const std::string& type) const
    {
        for (const auto& h : heard)
            if (h.type == type)
                return true;
        return false;
    }
    bool sawStatus(const std::string& type) const
    {
        return std::find(statuses.begin(), statuses.end(), type) != statuses.end();
    }
};

// Listens to every video it makes from the moment it is made.
class RecordingAssetManager : public AssetManager {
public:
    VideoRecorder record;

protected:
    std::shared_ptr<kernel::content::IContentVideo> createContentVideo(bool loopable, const std::string& logicalName,
        const std::shared_ptr<kernel::content::Stream>& stream, double width, double height) override
    {
        auto video = AssetManager::createContentVideo(loopable, logicalName, stream, width, height);
        record.listen(*video);
        return video;
    }
};

int shownFrame(platform::display::DisplayObject& display)
{
    auto picture = platform::display::BitmapData::create(320, 240, false, 0xFF00FF00);
    picture->draw(display);
    return TestMedia::frameIndex(*picture);
}

class RealVideoTest : public testing::Test {
protected:
    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }
    void SetUp() override
    {
        platform::files::File::setApplicationStorageDirectory(TestMedia::storageFolder("video-store"));
        server().clearRoutes();
        manager = std::make_shared<AssetManager>();
    }
    void TearDown() override
    {
        manager->clearAllAssets();
        kernel::syncronization::KeyframeManager::times.reset();
        platform::files::File::setApplicationStorageDirectory("");
    }
    void serveSlowly(const std::string& path)
    {
        body = TestMedia::readFile(TestMedia::mp4());
        server().answer("GET", path, test::fileResponse(TestMedia::mp4(), "video/mp4", 16 * 1024, 5));
    }

    // Frames pass while the stream buffers; its clock starts only once the buffer is full.
    bool waitForBufferFull(const ContentVideo& video, const VideoRecorder& record)
    {
        for (int i = 0; i < 200 && !(video.isInitialized() && record.sawStatus("bufferFull")); ++i) {
            clock.runUntil([&] { return record.sawStatus("bufferFull"); }, 50);
            if (!record.sawStatus("bufferFull"))
                clock.advanceFrames(1);
        }
        return video.isInitialized() && record.sawStatus("bufferFull");
    }

    test::ManualClock clock;
    test::RegistryScope registry;
    std::shared_ptr<AssetManager> manager;
    std::string body;
};

}  // namespace

TEST_F(RealVideoTest, AProgressivePlayThroughTheAssetManager)
{
    serveSlowly("/media/clip.mp4");
    auto recording = std::make_shared<RecordingAssetManager>();
    manager = recording;
    manager->addAssetWithParams("clip", server().url("/media/clip.mp4"), "content_video");
    int loaded = 0;
    manager->addEventListener(AssetManager::eventLoadedName("clip"), [&](platform::core::Event&) { ++loaded; });
    auto& record = recording->record;

    auto video = AssetContent::streamAs<ContentVideo>(manager->loadAsset("clip", true));
    ASSERT_TRUE(video);
    EXPECT_EQ(manager->contentVideo(), std::dynamic_pointer_cast<kernel::content::IContentVideo>(video));
    EXPECT_EQ(manager->loadingLogicalName(), "clip");
    EXPECT_EQ(record.types(), (std::vector<std::string>{"mediaPosition", "volumeChange"}));
    EXPECT_EQ(video->bytesTotal(), 2147483647);

    ASSERT_TRUE(waitForBufferFull(*video, record))
        << testing::PrintToString(record.statuses) << " " << testing::PrintToString(record.types());
    // The stream starts playing, then its metadata tells the length and the byte total.
    const auto types = record.types();
    const std::vector<std::string> expected{"mediaPosition", "volumeChange", "mediaPlay", "metaDataLoaded"};
    ASSERT_GE(types.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(types.begin(), types.begin() + 4), expected) << testing::PrintToString(types);
    EXPECT_EQ(record.heard[2].bytesTotal, 2147483647);
    EXPECT_EQ(record.heard[3].bytesTotal, static_cast<int32_t>(body.size()));
    EXPECT_EQ(video->length(), 4000);
    EXPECT_TRUE(video->playing());
    EXPECT_EQ(video->position(), 0u);

    ASSERT_TRUE(clock.runUntil([&] { return video->bytesLoaded() == body.size(); }, 20000));
    clock.advance(1000);
    EXPECT_EQ(shownFrame(*video), 25);
    EXPECT_NEAR(video->position(), 1000, 1);

    // Once the last byte is in, the per-frame check announces the full buffer and the completion, and
    // the load is done.
    auto at = [&](const std::string& type) {
        for (std::size_t i = 4; i < record.heard.size(); ++i)
            if (record.heard[i].type == type && record.heard[i].bytesLoaded == body.size())
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at("mediaPlayingBufferFull"), 0) << testing::PrintToString(record.types());
    ASSERT_GE(at("complete"), 0) << testing::PrintToString(record.types());
    EXPECT_LT(at("mediaPlayingBufferFull"), at("complete"));
    for (const auto& h : record.heard)
        if (h.type == "complete")
            EXPECT_EQ(h.bytesLoaded, body.size()) << "completion before the last byte";
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(manager->hasAssetInCache("clip"));
    EXPECT_FALSE(manager->isLoading());
    video->stop(true);
}

TEST_F(RealVideoTest, APauseSnapsToTheKeyframeBeforeIt)
{
    auto connection = std::make_shared<net::StreamConnection>(platform::files::File(TestMedia::mp4()).url());
    connection->connect();
    auto video = std::make_shared<ContentVideo>("clip", std::make_shared<kernel::content::Stream>(connection));
    VideoRecorder record;
    record.listen(*video);
    video->loadMedia(true);
    ASSERT_TRUE(waitForBufferFull(*video, record));
    kernel::syncronization::KeyframeManager::times = std::vector<int32_t>{0, 1000, 2000, 3000, 4000};

    clock.advance(2500);
    EXPECT_EQ(shownFrame(*video), 62);
    video->pause();
    ASSERT_FALSE(record.heard.empty());
    EXPECT_EQ(record.heard.back().type, "mediaPause");
    EXPECT_EQ(record.heard.back().position, 2000);
    EXPECT_EQ(video->getPosition(), 2000u);
    ASSERT_TRUE(clock.runUntil([&] { return !video->isSeeking(); }, 10000));
    EXPECT_EQ(shownFrame(*video), 50);
    EXPECT_EQ(video->position(), 2000u);
    clock.advance(500);
    EXPECT_EQ(shownFrame(*video), 50);

    video->play();
    clock.advance(400);
    EXPECT_EQ(shownFrame(*video), 60);
    video->stop(true);
}

TEST_F(RealVideoTest, AMissingVideoReportsItsAddressAndIsQueuedAgainOnTheNextRequest)
{
    server().answer("GET", "/media/gone.mp4", test::Response::notFound());
    const std::string url = server().url("/media/gone.mp4");
    manager->addAssetWithParams("gone", url, "content_video");
    auto video = AssetContent::streamAs<ContentVideo>(manager->loadAsset("gone"));
    ASSERT_TRUE(video);
    VideoRecorder record;
    record.listen(*video);
    ASSERT_TRUE(clock.runUntil([&] { return !record.failures.empty(); }, 10000));
    EXPECT_EQ(record.failures, std::vector<std::string>{"Error loading video. File not found: " + url});
    EXPECT_TRUE(video->notFound());
    auto asset = manager->getAssetFromCache("gone");
    EXPECT_EQ(asset->status(), kernel::assets::AssetObject::STATUS_NOT_FOUND);
    EXPECT_EQ(manager->contentVideo(), nullptr);

    // The same stream is asked to load again.
    auto again = AssetContent::streamAs<ContentVideo>(manager->loadAsset("gone"));
    EXPECT_EQ(again, video);
    EXPECT_FALSE(video->notFound());
    ASSERT_TRUE(clock.runUntil([&] { return record.failures.size() == 2; }, 10000));
}
