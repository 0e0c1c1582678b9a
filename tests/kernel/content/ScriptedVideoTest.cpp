#include "kernel/content/ContentVideo.h"
#include "kernel/content/ContentVideoBase.h"
#include "kernel/content/ContentVideoLoopable.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/events/Red5StatusEvent.h"
#include "net/StreamConnection.h"
#include "platform/media/NetStatus.h"

#include "kernel/support/RegistryScope.h"
#include "support/main/ManualClock.h"
#include "support/scripted/ScriptedMedia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using kernel::content::ContentVideo;
using kernel::content::ContentVideoBase;
using kernel::content::ContentVideoLoopable;
using kernel::content::Stream;
using kernel::contentModels::VideoModel;
using kernel::events::CustomMediaEvent;
using platform::core::Variant;
using platform::media::NetStatus;

namespace {

class ScriptedVideoTest : public testing::Test {
protected:
    std::shared_ptr<Stream> makeStream(const std::string& url = "http://cdn.example/clip.mp4")
    {
        auto connection = std::make_shared<net::StreamConnection>(url);
        EXPECT_TRUE(connection->connect());
        return std::make_shared<Stream>(connection);
    }
    template <class V = ContentVideo>
    std::shared_ptr<V> makeVideo(const std::string& name = "clip")
    {
        auto video = std::make_shared<V>(name, makeStream());
        backend = media.factory->streams.back();
        for (const auto* type : {"mediaPosition", "mediaPlay", "mediaPause", "mediaStop", "mediaEnded", "complete",
                 "mediaPlayingBufferFull", "policyCheckChanged"})
            video->addEventListener(type, [this](platform::core::Event& event) {
                auto* media = dynamic_cast<CustomMediaEvent*>(&event);
                heard.emplace_back(event.type(), media ? media->position : -1);
            });
        return video;
    }
    // Loads the video and delivers metadata of `durationS` seconds with `loaded` of `total` bytes.
    void initialize(kernel::content::IContentVideo& video, double durationS, double loaded, double total, bool autoStart = false)
    {
        video.loadMedia(autoStart);
        backend->loaded = loaded;
        backend->total = total;
        backend->metaData(Variant::object({{"duration", durationS}}));
    }
    std::shared_ptr<VideoModel> model(const std::string& name)
    {
        return kernel::dataModel::ObjectFactory::create<VideoModel>("", name, "", "", "content_video");
    }

    test::ManualClock clock;
    test::RegistryScope registry;
    test::scripted::ScriptedMediaScope media;
    test::scripted::ScriptedNetStream* backend = nullptr;
    std::vector<std::pair<std::string, double>> heard;
};

}  // namespace

TEST_F(ScriptedVideoTest, SeeksOnlyIntoWhatHasArrivedAndRetriesDeferredSeeksEachFrame)
{
    auto video = makeVideo();
    initialize(*video, 60, 500, 1000);
    EXPECT_EQ(video->length(), 60000);
    EXPECT_EQ(video->bytesTotal(), 1000);
    ASSERT_DOUBLE_EQ(backend->bufferTime, 4);

    video->setPosition(20000);  // needs more than (20 + 4 + 1) / 60, about 41.7 %
    ASSERT_EQ(backend->seeks, std::vector<double>{20});
    backend->status(NetStatus::SEEK_COMPLETE);
    EXPECT_FALSE(video->isSeeking());

    video->setPosition(30000);  // needs more than about 58.3 %
    EXPECT_EQ(backend->seeks.size(), 1u);
    EXPECT_TRUE(video->isSeeking());
    backend->loaded = 583;
    clock.advanceFrames(2);
    EXPECT_EQ(backend->seeks.size(), 1u);
    backend->loaded = 584;
    clock.advanceFrames(1);
    EXPECT_EQ(backend->seeks, (std::vector<double>{20, 30}));
}

TEST_F(ScriptedVideoTest, TheSeekGuardHoldsTheRequestedPositionFor1000Ms)
{
    auto video = makeVideo();
    initialize(*video, 10, 1000, 1000);
    backend->playhead = 0.5;
    video->setPosition(4000);
    backend->playhead = 3.96;  // the stream lands on a keyframe before the target
    backend->status(NetStatus::SEEK_NOTIFY);
    clock.advance(999);
    EXPECT_EQ(video->position(), 4000u);
    EXPECT_TRUE(video->isSeeking());
    clock.advance(1);
    EXPECT_FALSE(video->isSeeking());
    EXPECT_EQ(heard.back(), (std::pair<std::string, double>{"mediaPosition", 4000}));
    EXPECT_EQ(video->position(), 3960u);
    EXPECT_EQ(video->getPosition(), 4000u);

    // Asking for the time where that seek ended changes nothing; nor does the target of a running seek.
    video->setPosition(3960);
    EXPECT_EQ(backend->seeks.size(), 1u);
    video->setPosition(7000);
    video->setPosition(7000);
    EXPECT_EQ(backend->seeks.size(), 2u);
}

TEST_F(ScriptedVideoTest, AServedExcerptAddsItsStartToEveryTime)
{
    auto excerpt = model("clip");
    excerpt->setDuration(120000);
    excerpt->setGlobalInPoint(30000);
    excerpt->setGlobalOutPoint(120000);
    auto video = makeVideo();
    initialize(*video, 90, 1000, 1000);
    EXPECT_DOUBLE_EQ(backend->bufferTime, 0.1);
    EXPECT_EQ(video->length(), 120000);
    backend->playhead = 2;
    EXPECT_EQ(video->position(), 32000u);
    video->setPosition(60000);
    EXPECT_EQ(backend->seeks, std::vector<double>{30});
}

TEST_F(ScriptedVideoTest, BufferOfALoad)
{
    struct Case {
        const char* what;
        double expectedLength;
        double globalInPoint;
        double buffer;
    };
    const Case cases[] = {
        {"an expected length below the buffer time", 3000, 0, 3},
        {"a model that uses its whole media", NAN, 0, 4},
        {"a model whose in point was never set", NAN, NAN, 4},
        {"a model that uses only part of its media", NAN, 500, 0.1},
    };
    for (const auto& c : cases) {
        test::RegistryScope fresh;
        auto m = model("clip");
        m->setDuration(8000);
        m->setGlobalOutPoint(8000);
        m->setGlobalInPoint(c.globalInPoint);
        auto video = makeVideo();
        video->loadMedia(false, c.expectedLength);
        EXPECT_DOUBLE_EQ(backend->bufferTime, c.buffer) << c.what;
        backend->playhead = 1;
        backend->metaData(Variant::object({{"duration", 8.0}}));
        const double offset = std::isnan(c.globalInPoint) ? 0 : c.globalInPoint;
        EXPECT_EQ(video->position(), 1000 + offset) << c.what;
    }
}

TEST_F(ScriptedVideoTest, APositionAskedBeforeTheMetadataIsCappedAndSoughtWhenItArrives)
{
    auto video = makeVideo();
    video->loadMedia(false);
    EXPECT_EQ(video->bytesTotal(), 2147483647);
    EXPECT_TRUE(video->playing() == false);
    video->setPosition(9000);
    EXPECT_TRUE(backend->seeks.empty());
    backend->loaded = backend->total = 1000;
    backend->metaData(Variant::object({{"duration", 5.0}}));
    EXPECT_EQ(video->getPosition(), 5000u);
    EXPECT_EQ(backend->seeks, std::vector<double>{5});
    EXPECT_TRUE(video->isSeeking());

    // A request at the start seeks to 0 without marking a seek.
    auto other = makeVideo("other");
    other->loadMedia(false);
    other->setPosition(0);
    backend->loaded = backend->total = 1000;
    backend->metaData(Variant::object({{"duration", 5.0}}));
    EXPECT_EQ(backend->seeks, std::vector<double>{0});
    EXPECT_FALSE(other->isSeeking());
}

TEST_F(ScriptedVideoTest, StatusesDriveTheFirstPlayTheEndAndCapture)
{
    auto video = makeVideo();
    EXPECT_TRUE(video->playing());  // before the first load
    std::vector<std::string> shortNames;
    video->stream()->addEventListener("status", [&](platform::core::Event& event) {
        shortNames.push_back(dynamic_cast<kernel::events::Red5StatusEvent&>(event).statusType());
    });
    initialize(*video, 4, 1000, 1000);
    backend->status(NetStatus::PLAY_START);
    EXPECT_FALSE(video->playing()) << "without autostart the first play start pauses";
    EXPECT_TRUE(video->policyCheck());
    EXPECT_TRUE(backend->videoCapture);
    auto noticed = [&] {
        return std::count_if(heard.begin(), heard.end(), [](const auto& h) { return h.first == "policyCheckChanged"; });
    };
    clock.advance(199);
    EXPECT_EQ(noticed(), 0);
    clock.advance(1);
    EXPECT_EQ(noticed(), 1);

    video->setInPoint(500);
    video->play(1500);
    backend->status(NetStatus::SEEK_COMPLETE);
    heard.clear();
    backend->status(NetStatus::PLAY_STOP);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], (std::pair<std::string, double>{"mediaPosition", 500}));
    EXPECT_EQ(heard.back(), (std::pair<std::string, double>{"mediaEnded", 500}));
    EXPECT_FALSE(video->playing());

    backend->status(NetStatus::SEEK_COMPLETE);
    backend->status(NetStatus::BUFFER_FLUSH);
    backend->status(NetStatus::RECORD_NO_ACCESS);
    EXPECT_EQ(shortNames, (std::vector<std::string>{"playStart", "playStop", "recordNoAcess"}));

    video->stop(true);
    EXPECT_TRUE(video->streamIsClosed());
    EXPECT_FALSE(backend->videoCapture);
    EXPECT_EQ(heard.back(), (std::pair<std::string, double>{"mediaStop", 500}));
    EXPECT_EQ(backend->closes, 1);
}

TEST_F(ScriptedVideoTest, ALoopingVideoCountsWholeLoopsUntilItsOutPoint)
{
    auto m = model("loop");
    m->setDuration(4000);
    auto video = makeVideo<ContentVideoLoopable>("loop");
    initialize(*video, 4, 1000, 1000, true);
    video->setPosition(9500);
    EXPECT_EQ(video->count(), 2);
    EXPECT_EQ(backend->seeks, std::vector<double>{1.5});
    backend->status(NetStatus::SEEK_COMPLETE);
    backend->playhead = 1.5;
    EXPECT_EQ(video->position(), 9500u);

    video->updatePosition(0, 10000);
    EXPECT_EQ(video->count(), 0);
    video->play(0);
    backend->status(NetStatus::SEEK_COMPLETE);
    for (int loop = 1; loop <= 2; ++loop) {
        backend->playhead = 4;
        backend->status(NetStatus::PLAY_STOP);
        EXPECT_TRUE(video->playing()) << loop;
        backend->status(NetStatus::BUFFER_FULL);
        EXPECT_EQ(video->count(), loop);
        EXPECT_EQ(backend->seeks.back(), 0);
        backend->status(NetStatus::SEEK_COMPLETE);
    }
    backend->playhead = 4;
    backend->status(NetStatus::PLAY_STOP);  // looped position 12000: past the out point
    EXPECT_FALSE(video->playing());
    EXPECT_EQ(heard.back().first, "mediaEnded");
}

TEST_F(ScriptedVideoTest, TheMinimalVideoCannotSeekAndRestartsAfterAPause)
{
    auto video = makeVideo<ContentVideoBase>();
    EXPECT_EQ(video->bytesTotal(), 2147483647);
    EXPECT_EQ(video->length(), 0);
    EXPECT_TRUE(video->streamIsClosed());
    video->loadMedia();
    EXPECT_DOUBLE_EQ(backend->bufferTime, 0.01);
    EXPECT_EQ(backend->played, std::vector<std::string>{"http://cdn.example/clip.mp4"});
    backend->loaded = backend->total = 800;
    backend->metaData(Variant::object({{"duration", 3.0}}));
    EXPECT_EQ(video->length(), 3000);
    EXPECT_EQ(video->bytesTotal(), 800);
    backend->metaData(Variant::object({{"duration", 9.0}}));
    EXPECT_EQ(video->length(), 3000);

    backend->playhead = 1.2345;
    video->setPosition(2500);
    EXPECT_TRUE(backend->seeks == std::vector<double>{0});
    EXPECT_EQ(video->position(), 1234u);

    video->stop(true);
    EXPECT_EQ(backend->pauses, 1);
    EXPECT_EQ(backend->closes, 0);
    EXPECT_FALSE(video->streamIsClosed());
    backend->status(NetStatus::PAUSE_NOTIFY);
    EXPECT_TRUE(video->streamIsClosed());
    EXPECT_EQ(heard.back().first, "mediaStop");
    heard.clear();
    video->play();  // still resetting: only announces the stop again
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, double>>{{"mediaStop", 0}}));
    backend->status(NetStatus::SEEK_NOTIFY);
    video->play();  // loads again from the beginning
    EXPECT_EQ(backend->played.size(), 2u);
    EXPECT_FALSE(video->isInitialized());
    EXPECT_EQ(video->bytesTotal(), 2147483647);
    EXPECT_EQ(video->length(), 3000);
}
