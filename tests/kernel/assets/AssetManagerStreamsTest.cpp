/*
 * Tests how the asset manager loads sounds, videos and pictures when scripted media stands in for
 * real playback. A test registers a logical name, asks for a load or preload, then acts the
 * media's part itself by calling fail, progress, complete or metaData on the newest scripted
 * player. The manager works through one load at a time, so the order of these calls decides when
 * the next entry starts. Results are read from the shared record, from the manager's current
 * content and from what the scripted players noted.
 */
#include "kernel/assets/AssetManagerFixture.h"

#include "kernel/content/ContentSound.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/ContentVideoLoopable.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/media/NetStatus.h"

#include "support/scripted/ScriptedMedia.h"

using assettest::AssetManagerTest;
using assettest::pngOf;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using kernel::assets::AssetObject;
using kernel::content::ContentSound;
using kernel::content::ContentVideo;
using platform::core::Variant;

namespace {

class AssetManagerStreamsTest : public AssetManagerTest {
protected:
    // As a member of the derived fixture it is built after the base fixture's members and
    // destroyed before them, and it is in place before SetUp and the test body run.
    test::scripted::ScriptedMediaScope media;
};

}  // namespace

TEST_F(AssetManagerStreamsTest, AFailedSoundIsBuiltAnewOnTheNextRequest)
{
    manager->addAssetWithParams("theme", "http://cdn.example/theme.mp3", "content_sound");
    auto first = AssetContent::streamAs<ContentSound>(manager->loadAsset("theme", true));
    ASSERT_TRUE(first);
    EXPECT_EQ(manager->contentSound(), std::dynamic_pointer_cast<kernel::content::IContentSound>(first));
    EXPECT_EQ(manager->loadingLogicalName(), "theme");
    ASSERT_EQ(media.factory->sounds.size(), 1u);
    media.factory->sounds.back()->fail("Error #3001: Network failure. URL: http://cdn.example/theme.mp3");
    // The record is held across both requests, so the later checks on asset show that the second
    // load reuses this record and does not register a new one.
    auto asset = manager->getAssetFromCache("theme");
    EXPECT_EQ(asset->status(), AssetObject::STATUS_NOT_FOUND);
    EXPECT_EQ(manager->contentSound(), nullptr);
    EXPECT_FALSE(manager->isLoading());

    auto second = AssetContent::streamAs<ContentSound>(manager->loadAsset("theme", true));
    ASSERT_TRUE(second);
    // The failed stream is still held in first, so its address cannot be reused and a different
    // pointer proves a different stream.
    EXPECT_NE(second, first);
    ASSERT_EQ(media.factory->sounds.size(), 2u);
    EXPECT_EQ(media.factory->sounds.back()->loads, std::vector<std::string>{"http://cdn.example/theme.mp3"});
    // The content is swapped along with the stream: the record now holds the second sound,
    // compared by identity through the same interface type.
    EXPECT_EQ(asset->content().identity(), AssetContent::of(std::shared_ptr<kernel::content::IContentStream>(second)).identity());

    // Once it loads it is served as it is.
    media.factory->sounds.back()->progress(100, 100, 3000);
    media.factory->sounds.back()->complete();
    EXPECT_TRUE(asset->isLoaded());
    // A finished sound is handed out again instead of being rebuilt, so the factory still counts
    // two sounds. Only the failure earlier made a second one necessary.
    EXPECT_EQ(AssetContent::streamAs<ContentSound>(manager->loadAsset("theme")), second);
    EXPECT_EQ(media.factory->sounds.size(), 2u);
}

TEST_F(AssetManagerStreamsTest, StoppingAndClearingStreams)
{
    manager->addAssetWithParams("a", "http://cdn.example/a.mp4", "content_video");
    manager->addAssetWithParams("b", "http://cdn.example/b.mp4", "content_video");
    manager->addAssetWithParams("pic", "http://cdn.example/p.png", "content_image");
    auto a = AssetContent::streamAs<ContentVideo>(manager->loadAsset("a"));
    auto b = AssetContent::streamAs<ContentVideo>(manager->loadAsset("b"));
    ASSERT_TRUE(a && b);
    ASSERT_EQ(media.factory->streams.size(), 2u);
    // Scripted streams are listed in the order of the requests: index 0 belongs to a, index 1 to
    // b. Both exist at once, but b has been told to play nothing yet.
    auto* aPlayer = media.factory->streams[0];
    EXPECT_EQ(aPlayer->played.size(), 1u);
    EXPECT_TRUE(media.factory->streams[1]->played.empty()) << "one load at a time";

    // Stopping the stream being loaded closes it, forgets its content and starts the next entry.
    manager->stopStream(a);
    EXPECT_EQ(aPlayer->closes, 1);
    EXPECT_TRUE(manager->getAssetFromCache("a")->content().isNull());
    EXPECT_EQ(media.factory->streams[1]->played.size(), 1u);
    EXPECT_EQ(manager->loadingLogicalName(), "b");

    // A stream that is neither loading nor current is left alone.
    manager->stopStream(a);
    EXPECT_EQ(aPlayer->closes, 1);

    // Clearing the loading record stops its stream through the same path.
    manager->clearAsset("b");
    auto bRecord = manager->getAssetFromCache("b");
    // Clearing keeps the record in the table and sets its status back to added, so the name can
    // still be requested later.
    EXPECT_EQ(bRecord->status(), AssetObject::STATUS_ADDED);
    EXPECT_EQ(media.factory->streams[1]->closes, 1);
    EXPECT_FALSE(manager->isLoading());

    // Unused assets of the named types lose their content; kept names and other types stay.
    auto c = AssetContent::streamAs<ContentVideo>(manager->loadAsset("a"));
    // Both counters have to be equal before the frames run: 100 of 100 bytes is what lets the load
    // count as finished.
    media.factory->streams.back()->loaded = media.factory->streams.back()->total = 100;
    media.factory->streams.back()->metaData(Variant::object({{"duration", 1.0}}));
    clock.advanceFrames(2);  // the first frame records the byte total, the next finds it all there
    EXPECT_TRUE(manager->hasAssetInCache("a"));
    // The first list names assets to keep, the second the types to clear. "a" is a content_video
    // and is not kept, so it loses its content; "pic" is named as kept and is also of another
    // type.
    manager->clearUnusedAssets({"pic"}, {"content_video"});
    EXPECT_FALSE(manager->hasAssetInCache("a"));
    // The record itself survives the clearing and can still be looked up; hasAssetInCache is false
    // because nothing loaded is left in it.
    EXPECT_TRUE(manager->getAssetFromCache("a")->content().isNull());
    EXPECT_EQ(media.factory->streams.back()->closes, 1);
}

TEST_F(AssetManagerStreamsTest, PreloadedVideosOfLoopableModelsLoop)
{
    // The model is never passed to the manager. The two meet through the logical name "loop", and
    // the model's loopable flag turns a plain content_video request into a ContentVideoLoopable.
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "loop", "", "", "content_video");
    model->setIsLoopable(true);
    model->setDuration(4000);
    manager->addAssetWithParams("loop", "http://cdn.example/loop.mp4", "content_video");
    manager->preloadAssetsFromLogicalNames({"loop"});
    auto video = AssetContent::streamAs<kernel::content::ContentVideoLoopable>(manager->getAssetFromCache("loop")->content());
    ASSERT_TRUE(video);
    EXPECT_EQ(manager->contentVideo(), std::dynamic_pointer_cast<kernel::content::IContentVideo>(video));
    // The 4000 comes from the model's duration, since the scripted stream has sent no metadata by
    // then.
    EXPECT_EQ(video->sourceDuration(), 4000u);
    EXPECT_EQ(media.factory->streams.back()->played, std::vector<std::string>{"http://cdn.example/loop.mp4"});
}

TEST_F(AssetManagerStreamsTest, MoviePicturesLoadAsDataOnly)
{
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "fx", "", "", "content_image");
    // A transition that is a movie path is downloaded, unlike a built-in one such as "wipeLeft",
    // which AssetManagerTest sees finished without a request.
    model->setTransition("transitions/fade.swf");
    auto context = std::make_shared<kernel::assets::LoaderContext>();
    // The context asks for code import, yet the log line checked below says that the movie is
    // loaded as data only.
    context->allowCodeImport = true;
    AssetManager::LOADER_CONTEXT = context;
    // The answer is labelled as a Flash movie while its body is a PNG picture, and the load still
    // reports itself as loaded.
    server().answer("GET", "/fx/fade.swf", test::Response::text(200, pngOf(4, 4, 0xFF112233), "application/x-shockwave-flash"));
    manager->addAssetWithParams("fx", server().url("/fx/fade.swf"), "content_image");
    auto loaded = countLoaded("fx");
    manager->loadAsset("fx");
    runUntil([&] { return loaded->count == 1; });
    // LOADER_CONTEXT is static and outlives this test, so it is reset before the checks.
    AssetManager::LOADER_CONTEXT.reset();
    EXPECT_EQ(log->containing("is loaded as data only").size(), 1u);
    EXPECT_EQ(requestsFor("/fx/fade.swf"), 1u);
}

TEST_F(AssetManagerStreamsTest, ListenersPreloadsByModelAndStoppingEveryStream)
{
    auto sound = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>("", "music", "", "", "content_sound");
    manager->addAssetWithParams("music", "http://cdn.example/music.mp3", "content_sound");
    manager->addAssetWithParams("clip", "http://cdn.example/clip.mp4", "content_video");
    manager->setTimeOutDuration(0);

    // A preload by model: the sound's entry gets a new stream, which becomes the record's content.
    int started = 0;
    manager->addEventListener(AssetManager::ASSETS_START_LOADING, [&](platform::core::Event&) { ++started; });
    // The list mixes an object carrying a logicalName with a bare uid. No model answers to the
    // uid, and that entry does not keep the music from loading.
    manager->preloadAssetsFromList({Variant::object({{"logicalName", "music"}}), Variant("no-such-uid")}, true);
    EXPECT_EQ(started, 0) << "a quiet list preload";
    auto music = AssetContent::streamAs<ContentSound>(manager->getAssetFromCache("music")->content());
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->checkForPolicyFile());
    EXPECT_EQ(manager->loadingLogicalName(), "music");
    // One minute is three times the 20000 ms after which AssetManagerTest sees a stalled document
    // time out.
    clock.advance(60000);
    EXPECT_TRUE(manager->isLoading()) << "no time-out when its duration is 0";

    int heard = 0;
    platform::core::Variant detail;
    // The two NaN values leave width and height unset. The clip is asked for while the music is
    // still loading, so its stream plays only after the sound completes below.
    auto video = manager->loadAssetWithListener("clip", false, AssetManager::NaN, AssetManager::NaN,
        platform::core::Listener::of([&](platform::core::Event& event) {
            ++heard;
            detail = dynamic_cast<foundation::utils::BasicEvent&>(event).detail();
        }));
    auto& soundPlayer = *media.factory->sounds.back();
    soundPlayer.progress(100, 100, 3000);
    soundPlayer.complete();
    ASSERT_EQ(media.factory->streams.size(), 1u);
    auto* videoPlayer = media.factory->streams.back();
    EXPECT_EQ(videoPlayer->played.size(), 1u);
    videoPlayer->loaded = videoPlayer->total = 100;
    videoPlayer->metaData(Variant::object({{"duration", 1.0}}));
    clock.advanceFrames(2);
    EXPECT_EQ(heard, 1);
    // The listener receives the very object that loadAssetWithListener returned, so a caller may
    // match event and request by identity.
    EXPECT_EQ(detail.identity(), video.identity());

    // With the queue empty every stream stops: the video closes, the playing sound stops without closing.
    ASSERT_TRUE(music->play(0));
    manager->stopAllStreams();
    EXPECT_EQ(videoPlayer->closes, 1);
    // play(0) returned true just before, so a false here comes from stopAllStreams and not from a
    // sound that never started.
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(music->streamIsClosed());
}
