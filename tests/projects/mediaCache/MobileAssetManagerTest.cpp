/*
 * Checks when MobileAssetManager loads an asset from its network address and when from its copy in
 * "proxyFiles". A first load streams while a background download stores the copy, and later loads,
 * also after restart(), read that copy. restart() builds a new manager over the same storage,
 * while the models stay in the registry. Many checks rest on the server's request count, in which
 * a streamed load and a background download count as one request each.
 */
#include "projects/mediaCache/MediaCacheFixture.h"

#include "applications/cinefold/managers/ProxyConstants.h"
#include "applications/mobile/video/ContentVideoBaseMobile.h"
#include "camera/managers/CameraAssetManager.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/ContentItemMetaConstants.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureDecoder.h"
#include "platform/runtime/Services.h"
#include "projects/cinefoldMobile/managers/MobileAssetManager.h"
#include "services/rpc/models/ContentItem.h"

#include "kernel/support/RegistryScope.h"
#include "support/scripted/ScriptedMedia.h"

using applications::cinefold::managers::ProxyConstants;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using kernel::assets::AssetObject;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;
using platform::files::File;
using projects::cinefoldMobile::managers::MobileAssetManager;

namespace {

// Encodes a real PNG, because the fixture registers the real decoder and a picture has to pass
// through it.
std::string pngOf(int width, int height, uint32_t colour)
{
    auto bytes = platform::display::BitmapData::create(width, height, false, colour)->encodePNG();
    return std::string(bytes.begin(), bytes.end());
}

class MobileAssetManagerTest : public cachetest::MediaCacheTest {
protected:
    void SetUp() override
    {
        MediaCacheTest::SetUp();
        cache = storage.path() / "proxyFiles";
        // Serves as the first start too: there is no manager to clear yet, so it just builds one.
        restart();
    }

    void TearDown() override
    {
        manager->clearAllAssets();
        // The manager goes before the base tear-down resets the storage directory it works in.
        manager.reset();
        MediaCacheTest::TearDown();
    }

    // A new manager over the same storage, as at the next start of the application.
    void restart()
    {
        if (manager)
            manager->clearAllAssets();
        // Assigning the new manager directly would construct it while the old one still existed,
        // and two managers would share the folder for a moment.
        manager.reset();
        manager = std::make_shared<MobileAssetManager>();
    }

    std::shared_ptr<kernel::contentModels::ImageModel> picture(const std::string& name)
    {
        // The model survives restart() in the registry and is reused; the asset entry belongs to
        // the manager and is added again on each call.
        auto model = ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ImageModel>(name);
        if (!model) {
            model = ObjectFactory::create<kernel::contentModels::ImageModel>("", name, "", "", "content_image");
            model->setExtension("png");
        }
        manager->addAssetWithParams(name, server().url("/pics/" + name + ".png"), "content_image");
        return model;
    }

    // Loads a picture and waits for its loaded event; returns the address it was loaded from.
    std::string loadPicture(const std::string& name)
    {
        int loaded = 0;
        auto listener = manager->addEventListener(AssetManager::eventLoadedName(name), [&](auto&) { ++loaded; });
        manager->loadAsset(name);
        // Read before any pumping, because the end of a download or the fall-back from a bad copy
        // changes the address later.
        const std::string href = manager->getAssetFromCache(name)->href();
        runUntil([&] { return loaded == 1; });
        // The listener refers to the local counter, so it has to be removed before this function
        // returns.
        manager->removeEventListener(AssetManager::eventLoadedName(name), listener);
        return href;
    }

    void waitForDownloads()
    {
        // Holds at once when nothing is running, so this is of use after the load that starts the
        // download.
        runUntil([&] { return !manager->downloadManager()->isActive(); });
    }

    std::string localUrl(const std::string& fileName) const { return File((cache / fileName).string()).url(); }

    test::RegistryScope registry;
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::filesystem::path cache;
    std::shared_ptr<MobileAssetManager> manager;
};

}  // namespace

TEST_F(MobileAssetManagerTest, APictureStreamsFirstAndIsStoredInTheBackground)
{
    const std::string png = pngOf(6, 4, 0xFF2255AA);
    test::Response slow = test::Response::text(200, png, "image/png");
    slow.slowBytes = 16;
    slow.slowIntervalMs = 10;
    // The answers are given in order: the streamed load gets the quick one, the background
    // download the slow one. At 16 bytes every 10 ms the download is still running when the second
    // load begins.
    server().answer("GET", "/pics/pic.png", {test::Response::text(200, png, "image/png"), slow});
    picture("pic");
    const std::string network = server().url("/pics/pic.png");
    // The test did not create this folder; the manager did, before any load.
    EXPECT_TRUE(std::filesystem::is_directory(cache));

    EXPECT_EQ(loadPicture("pic"), network);
    EXPECT_TRUE(manager->downloadManager()->isDownloading("pic"));
    EXPECT_EQ(loadPicture("pic"), network) << "a load during the download streams";
    waitForDownloads();
    EXPECT_TRUE(filetest::readFile((cache / "pic.png").string()) == png);
    // The load and the download; the second load reused the picture it had.
    const std::size_t requests = requestsFor("/pics/pic.png");
    EXPECT_EQ(requests, 2u);

    // The finished download has switched the asset to its copy within the same run, without a
    // restart.
    EXPECT_EQ(loadPicture("pic"), localUrl("pic.png"));
    EXPECT_EQ(requestsFor("/pics/pic.png"), requests);

    // The next start loads from the copy at once.
    restart();
    picture("pic");
    EXPECT_EQ(loadPicture("pic"), localUrl("pic.png"));
    EXPECT_EQ(requestsFor("/pics/pic.png"), requests);
}

// A copy left by an earlier start that is empty, damaged or cut short: an empty one is not used; the
// others fail to load, are deleted, and the asset goes back to its network address, where the next
// load finds it and stores it again.
TEST_F(MobileAssetManagerTest, CopiesThatCannotServeAreReplacedFromTheNetwork)
{
    const std::string png = pngOf(5, 5, 0xFF118844);
    server().answer("GET", "/pics/pic.png", test::Response::text(200, png, "image/png"));
    const std::string network = server().url("/pics/pic.png");
    struct Case {
        const char* what;
        std::string content;
        // Whether the first load tries the copy. An empty file is passed over by its size, while
        // damage shows itself when the picture is decoded.
        bool usedFirst;
    };
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"damaged", "this is no picture", true},
        {"cut short", png.substr(0, png.size() / 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be written before restart(), so that the new manager meets this content. From the
        // second round on it overwrites the valid copy that the round before left.
        filetest::writeFile((cache / "pic.png").string(), c.content);
        restart();
        picture("pic");
        const std::size_t before = requestsFor("/pics/pic.png");

        // loadPicture() returns for the damaged copies too, so the loaded event alone does not
        // prove that a picture was decoded.
        EXPECT_EQ(loadPicture("pic"), c.usedFirst ? localUrl("pic.png") : network);
        if (c.usedFirst) {
            EXPECT_TRUE(std::filesystem::exists(cache / "pic.png")) << "the fall-back waits 1 ms";
            // Fires the pending fall-back, which deletes the copy, sets the network address again
            // and marks the asset as not loaded. The reload below is therefore a real one.
            clock.advance(1);
            EXPECT_FALSE(std::filesystem::exists(cache / "pic.png"));
            EXPECT_EQ(manager->getAssetFromCache("pic")->href(), network);
            EXPECT_FALSE(manager->getAssetFromCache("pic")->isLoaded());
            EXPECT_FALSE(log->containing("Cleanup download as it's corrupted: pic").empty());
            EXPECT_EQ(loadPicture("pic"), network);
        }
        waitForDownloads();
        // An idle manager is not taken as proof of a stored copy; this waits until the file holds
        // the complete picture.
        runUntil([&] { return filetest::readFile((cache / "pic.png").string()) == png; });
        // Each case costs two requests, one for the streamed load and one for the background
        // download. Trying the bad copy costs none.
        EXPECT_EQ(requestsFor("/pics/pic.png"), before + 2);
        EXPECT_EQ(loadPicture("pic"), localUrl("pic.png"));
    }
}

TEST_F(MobileAssetManagerTest, CacheFileNamesFollowTheMediaModel)
{
    auto document = ObjectFactory::create<kernel::contentModels::ImageModel>("", "doc", "", "", "content_image");
    picture("pic");
    // The name contains its own extension on purpose. The full name "mp4clip.mp4" has "mp4" twice,
    // and replacing the first one gives "flvclip.mp4", with the ending unchanged.
    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", "mp4clip", "", "", "content_video");
    video->setExtension("mp4");
    auto item = std::make_shared<services::rpc::models::ContentItem>();
    // This entry marks the video as having an FLV proxy. The video "plain" has the same extension
    // but no such entry, and keeps "mp4".
    item->addMeta(kernel::meta::ContentItemMetaConstants::FLV_PROXY_STATUS, "1");
    video->setContentItem(item);
    auto plain = ObjectFactory::create<kernel::contentModels::VideoModel>("", "plain", "", "", "content_video");
    plain->setExtension("mp4");

    // "bare" has no model and "doc" has a model without an extension; both fall back to the
    // logical name alone.
    EXPECT_EQ(manager->getDownloadName("bare"), "bare");
    EXPECT_EQ(manager->getDownloadName("doc"), "doc");
    EXPECT_EQ(manager->getDownloadName("pic"), "pic.png");
    EXPECT_EQ(manager->getDownloadName("plain"), "plain.mp4");
    // The first occurrence of the extension gives way to "flv".
    EXPECT_EQ(manager->getDownloadName("mp4clip"), "flvclip.mp4");
}

TEST_F(MobileAssetManagerTest, AnFLVProxiedVideoStreamsAndDownloadsFromTheFLVBase)
{
    test::scripted::ScriptedMediaScope media;
    const auto savedVideo = ProxyConstants::PROXY_CLOUDFRONT_VIDEO;
    const auto savedFLV = ProxyConstants::PROXY_CLOUDFRONT_VIDEO_FLV;
    ProxyConstants::PROXY_CLOUDFRONT_VIDEO = server().url("/video");
    ProxyConstants::PROXY_CLOUDFRONT_VIDEO_FLV = server().url("/flv");
    // The route exists under the FLV base only. Switching the base keeps the rest of the address,
    // so /video/clip.mp4 becomes /flv/clip.mp4, while the stored copy is named clip.flv.
    server().answer("GET", "/flv/clip.mp4", test::Response::text(200, "flv bytes", "video/x-flv"));

    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", "clip", "", "", "content_video");
    video->setExtension("mp4");
    auto item = std::make_shared<services::rpc::models::ContentItem>();
    item->addMeta(kernel::meta::ContentItemMetaConstants::FLV_PROXY_STATUS, "1");
    video->setContentItem(item);
    manager->addAssetWithParams("clip", server().url("/video/clip.mp4"), "content_video");

    manager->loadAsset("clip");
    ASSERT_EQ(media.factory->streams.size(), 1u);
    EXPECT_EQ(media.factory->streams[0]->played, std::vector<std::string>{server().url("/flv/clip.mp4")});
    // The scripted stream does not load by itself: equal values for loaded and total stand for a
    // complete video, and the metadata supplies its duration. The two frames after it let the
    // content take notice and the asset count as loaded.
    media.factory->streams[0]->loaded = media.factory->streams[0]->total = 100;
    media.factory->streams[0]->metaData(Variant::object({{"duration", 1.0}}));
    clock.advanceFrames(2);
    ASSERT_TRUE(manager->hasAssetInCache("clip"));
    // Streaming is scripted here, but the download is a real request to the loopback server and
    // needs pumping.
    waitForDownloads();
    EXPECT_EQ(filetest::readFile((cache / "clip.flv").string()), "flv bytes");
    EXPECT_EQ(requestsFor("/video/clip.mp4"), 0u);

    ProxyConstants::PROXY_CLOUDFRONT_VIDEO = savedVideo;
    ProxyConstants::PROXY_CLOUDFRONT_VIDEO_FLV = savedFLV;
}

TEST_F(MobileAssetManagerTest, APreloadDownloadsEveryFileBeforeItLoadsOne)
{
    // Naming the type turns each literal into a string, which the concatenations in the body need.
    for (const std::string name : {"a", "b", "c"}) {
        // The letter's code becomes the blue part of the colour, so the three pictures differ: 'a'
        // is 0x61 and gives 0xFF000061.
        test::Response slow = test::Response::text(200, pngOf(4, 4, 0xFF000000u | static_cast<uint32_t>(name[0])), "image/png");
        slow.slowBytes = 10;
        // The different speeds spread out the ends of the downloads. A load that began as soon as
        // its own file was there would overlap with the slower transfers and be counted below.
        slow.slowIntervalMs = name == "a" ? 5 : name == "b" ? 15 : 30;
        server().answer("GET", "/pics/" + name + ".png", slow);
        picture(name);
    }
    std::vector<std::pair<int, int>> progress;
    manager->addEventListener(AssetManager::ASSETS_LOADING_PROGRESS, [&](platform::core::Event& event) {
        auto* basic = dynamic_cast<foundation::utils::BasicEvent*>(&event);
        auto record = basic ? basic->detail().asNative<AssetObject>() : nullptr;
        // The records that describe the download as a whole carry no logical name; records with a
        // name are left out of the list.
        if (record && record->logicalName().empty())
            progress.emplace_back(record->filesTotal(), record->fileIndex());
    });
    int loadedWhileDownloading = 0, loaded = 0, done = 0;
    for (const std::string name : {"a", "b", "c"})
        manager->addEventListener(AssetManager::eventLoadedName(name), [&](auto&) {
            ++loaded;
            if (manager->downloadManager()->isActive())
                ++loadedWhileDownloading;
        });
    manager->addEventListener(AssetManager::ASSETS_LOADED, [&](auto&) { ++done; });

    manager->preloadAssetsFromLogicalNames({"a", "b", "c"});
    EXPECT_TRUE(manager->fullDownload());
    // The address already points to the copy although its file has not arrived yet, which is why
    // loading has to wait for the downloads.
    EXPECT_EQ(manager->getAssetFromCache("a")->href(), localUrl("a.png"));
    runUntil([&] { return done == 1; });

    EXPECT_EQ(loadedWhileDownloading, 0);
    ASSERT_FALSE(progress.empty());
    std::set<int> indices;
    for (const auto& [total, index] : progress) {
        EXPECT_EQ(total, 3);
        indices.insert(index);
    }
    // A set is compared because an index may be reported several times; the order of the reports
    // is not checked.
    EXPECT_EQ(indices, (std::set<int>{0, 1, 2}));
    EXPECT_FALSE(manager->fullDownload());
    // One request for each file: the load reads what the download stored. A single load without a
    // preload costs two, as it streams and downloads.
    EXPECT_EQ(requestsFor("/pics/a.png") + requestsFor("/pics/b.png") + requestsFor("/pics/c.png"), 3u);

    // With every copy valid, a preload reports no progress and loads at once from the copies.
    restart();
    progress.clear();
    done = 0;
    for (const std::string name : {"a", "b", "c"})
        picture(name);
    manager->addEventListener(AssetManager::ASSETS_LOADED, [&](auto&) { ++done; });
    manager->preloadAssetsFromLogicalNames({"a", "b", "c"});
    // Checked before any pumping, so a transfer started for a valid copy would still be counted
    // here.
    EXPECT_EQ(manager->downloadManager()->downloadCount(), 0);
    runUntil([&] { return done == 1; });
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(manager->hasAssetInCache("c"));
    EXPECT_EQ(requestsFor("/pics/a.png") + requestsFor("/pics/b.png") + requestsFor("/pics/c.png"), 3u);
}

TEST_F(MobileAssetManagerTest, TheProcessWideManagerMakesOnlyMinimalVideos)
{
    test::scripted::ScriptedMediaScope media;
    // The file only has to exist for the check that is logged below; its one byte is no video.
    filetest::writeFile((storage.path() / "local.mp4").string(), "v");
    auto camera = std::make_shared<camera::managers::CameraAssetManager>();
    auto loop = ObjectFactory::create<kernel::contentModels::VideoModel>("", "loop", "", "", "content_video");
    // One asset is remote and has a loopable model, the other lies on disk and has no model. Both
    // have to end up with the same class of video.
    loop->setIsLoopable(true);
    camera->addAssetWithParams("loop", "http://cdn.example/loop.mp4", "content_video");
    camera->addAssetWithParams("local", File((storage.path() / "local.mp4").string()).url(), "content_video");

    auto remote = AssetContent::streamAs<applications::mobile::video::ContentVideoBaseMobile>(camera->loadAsset("loop"));
    EXPECT_TRUE(remote);
    camera->stopLoading();
    auto local = AssetContent::streamAs<applications::mobile::video::ContentVideoBaseMobile>(camera->loadAsset("local"));
    EXPECT_TRUE(local);
    // The text has to match the log line letter by letter, including the word "exits".
    EXPECT_EQ(log->containing("Does http://cdn.example/loop.mp4 exits? false").size(), 1u);
    EXPECT_EQ(log->containing("local.mp4 exits? true").size(), 1u);
    camera->clearAllAssets();
}
