/*
 * Runs the asset manager against a test HTTP server with prepared answers and checks targets,
 * events, log lines and request counts. Loading is asynchronous: loadAsset returns a target at
 * once and the content arrives later, so tests set up the answer, the record and the listeners
 * first, then pump runUntil until an expected event is counted. Time-outs run on a clock that the
 * tests move by hand. The asset table and the queue are shared between manager instances, which
 * one test shows by building a second manager. The tests on duplicating display objects and on
 * extensions need no download.
 */
#include "kernel/assets/AssetManagerFixture.h"

#include "kernel/assets/GIFSprite.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/ErrorEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/net/HTTPLoaderBase.h"
#include "platform/ui/ClassFactory.h"
#include "platform/xml/XMLDocument.h"


using assettest::AssetManagerTest;
using assettest::pngOf;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using kernel::assets::AssetObject;
using platform::core::Variant;
using platform::display::Bitmap;
using platform::display::DisplayObjectContainer;
using platform::display::Sprite;

namespace {

// Gives null when the target is no container, when the container is empty and when its first child
// is no bitmap, so callers assert the result before they use it.
std::shared_ptr<Bitmap> firstBitmap(const Variant& target)
{
    auto container = AssetContent::displayAs<DisplayObjectContainer>(target);
    if (!container || container->numChildren() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<Bitmap>(container->getChildAt(0));
}

}  // namespace

TEST_F(AssetManagerTest, APictureAskedForTwiceIsDownloadedOnceAndSharesItsPixels)
{
    server().answer("GET", "/pics/a.png", test::Response::text(200, pngOf(8, 6, 0xFF3366CC), "image/png"));
    manager->addAssetWithParams("pic", server().url("/pics/a.png"), "content_image");
    auto loaded = countLoaded("pic");

    Variant first = manager->loadAsset("pic");
    // Asked for before the first request has finished. The second request joins the same download
    // but gets a target of its own, and the loaded event comes once for each target, hence the
    // wait for a count of 2.
    Variant second = manager->loadAsset("pic", false, 40, 30);
    runUntil([&] { return loaded->count == 2; });

    EXPECT_EQ(requestsFor("/pics/a.png"), 1u);
    EXPECT_EQ(test::findHeader(server().request(0).headers, "Cache-Control"), "no-cache, must-revalidate");
    auto one = firstBitmap(first);
    auto two = firstBitmap(second);
    ASSERT_TRUE(one && two);
    // This compares pointers, not pixels: both bitmaps show one shared BitmapData, so a change
    // made to it through one target would appear in the other.
    EXPECT_EQ(one->bitmapData(), two->bitmapData());
    EXPECT_TRUE(two->smoothing());
    EXPECT_EQ(two->bitmapData()->getPixel32(1, 1), 0xFF3366CCu);
    // The 8 by 6 picture fills the requested 40 by 30, a factor of five on both axes.
    EXPECT_DOUBLE_EQ(AssetContent::display(second)->width(), 40);
    EXPECT_DOUBLE_EQ(AssetContent::display(second)->height(), 30);
    auto asset = manager->getAssetFromCache("pic");
    EXPECT_TRUE(asset->isLoaded());
    EXPECT_EQ(manager->unloadedAssets(), 0);
    EXPECT_FALSE(manager->isLoading());
}

TEST_F(AssetManagerTest, AMissingPictureShowsThePlaceholderAndReportsTheEventTextBehindTheUrl)
{
    server().answer("GET", "/pics/missing.png", test::Response::notFound());
    const std::string url = server().url("/pics/missing.png");
    manager->addAssetWithParams("gone", url, "content_image");
    // The loaded event fires for a failed picture too, because the placeholder takes its place.
    // Waiting for it therefore works here, while the failure itself shows in the status and in the
    // error event.
    auto loaded = countLoaded("gone");
    std::vector<std::string> errors;
    manager->addEventListener(AssetManager::ASSETS_LOADING_ERROR, [&](platform::core::Event& event) {
        errors.push_back(dynamic_cast<platform::core::ErrorEvent&>(event).text());
    });

    Variant target = manager->loadAsset("gone", false, 100, 75);
    runUntil([&] { return loaded->count == 1; });

    auto placeholder = firstBitmap(target);
    ASSERT_TRUE(placeholder);
    // The same picture is fetched from the resources by bundle, name and locale, so the pointer
    // comparison below proves that the placeholder is the shared resource and not a copy.
    auto expected = platform::resources::ResourceManager::getInstance().getPicture(
        "CommonAssets", "imgImageNotAvailable", "no_NO");
    ASSERT_TRUE(expected);
    EXPECT_EQ(placeholder->bitmapData(), expected);
    EXPECT_EQ(expected->width(), 200);
    EXPECT_EQ(expected->height(), 150);
    // The bitmap keeps its own width of 200, while the target around it measures 100. The
    // requested size is thus applied outside the bitmap: 100 by 75 is half of 200 by 150.
    EXPECT_DOUBLE_EQ(placeholder->width(), 200);
    EXPECT_DOUBLE_EQ(AssetContent::display(target)->width(), 100);
    EXPECT_EQ(manager->getAssetFromCache("gone")->status(), AssetObject::STATUS_NOT_FOUND);

    // The address appears twice, and nothing separates its first occurrence from "Error #3001".
    // The text has to match exactly as it is joined here.
    const std::string coded = "{ASSET_LOAD_ERROR} Could not load asset with url: " + url
                              + "Error #3001: Network failure. URL: " + url;
    EXPECT_EQ(log->containing("{ASSET_LOAD_ERROR}").size(), 1u);
    EXPECT_FALSE(log->containing(coded).empty()) << testing::PrintToString(log->lines);
    // One string serves two checks: the log line is this text with "6 " in front, and the error
    // event carries it bare.
    const std::string warning = "Error loading: " + url + ", logicalTitle: gone, reason: ioFailure";
    EXPECT_TRUE(log->has("6 " + warning)) << testing::PrintToString(log->lines);
    EXPECT_EQ(errors, std::vector<std::string>{warning});
    // Nothing but these two lines tells of the failure: no client identity goes to the log.
    EXPECT_TRUE(log->containing("2 ").empty()) << testing::PrintToString(log->lines);

    // Asked again, the picture is tried and reported again.
    loaded->count = 0;
    // A direct request downloads again even though the record is marked as not found. Preloads
    // differ, as APreloadOfARecordNotFoundIsNotTriedAgainAndRaisesNoErrorEvent shows.
    manager->loadAsset("gone");
    runUntil([&] { return loaded->count == 1; });
    EXPECT_EQ(requestsFor("/pics/missing.png"), 2u);
    EXPECT_EQ(errors.size(), 2u);
    // That log line belongs to a preload that passes over a record already marked as not found.
    EXPECT_TRUE(log->containing("Retry loading failed").empty());
}

TEST_F(AssetManagerTest, AStallBelow2000BytesTimesOutClosesTheStalledConnectionAndStartsTheNextEntry)
{
    test::Response stalled = test::Response::text(200, std::string(5000, 'x'), "application/octet-stream");
    // The server sends 1500 of the 5000 body bytes and then goes quiet, which leaves the load
    // under the 2000 byte mark.
    stalled.stallAfterBodyBytes = 1500;
    server().answer("GET", "/docs/slow.xml", stalled);
    server().answer("GET", "/pics/next.png", test::Response::text(200, pngOf(2, 2, 0xFF00FF00), "image/png"));
    manager->addAssetWithParams("slow", server().url("/docs/slow.xml"), "content_document");
    manager->addAssetWithParams("next", server().url("/pics/next.png"), "content_image");
    auto nextLoaded = countLoaded("next");
    auto slowLoaded = countLoaded("slow");
    int errors = 0;
    manager->addEventListener(AssetManager::ASSETS_LOADING_ERROR, [&](platform::core::Event&) { ++errors; });

    // Closed connections are compared with the count at this point, so earlier ones do not disturb
    // the check.
    const std::size_t closedBefore = server().stalledConnectionsClosedByPeer();
    manager->loadAsset("slow");
    manager->loadAsset("next");
    auto slow = manager->getAssetFromCache("slow");
    // The bytes must have arrived before the clock moves; otherwise the time-out would hit a load
    // that had not yet reached its stall.
    runUntil([&] { return slow->bytesLoaded() >= 1500; });
    // The limit is met exactly: at 19999 ms the load still runs and blocks the next entry, and the
    // one further millisecond makes 20000 and ends it.
    clock.advance(19999);
    EXPECT_EQ(slow->status(), AssetObject::STATUS_LOADING);
    EXPECT_EQ(requestsFor("/pics/next.png"), 0u);

    clock.advance(1);
    EXPECT_EQ(slow->status(), AssetObject::STATUS_TIME_OUT);
    EXPECT_TRUE(log->has("6 Error loading " + slow->href() + " Time out!"));
    EXPECT_TRUE(clock.runUntil([&] { return server().stalledConnectionsClosedByPeer() == closedBefore + 1; }, 5000))
        << "the stalled download stays open";
    runUntil([&] { return nextLoaded->count == 1; });
    // A time-out raises neither the loaded event nor the error event. It can be seen in the status
    // and the log line, and in the next entry starting.
    EXPECT_EQ(slowLoaded->count, 0);
    EXPECT_EQ(errors, 0);
}

TEST_F(AssetManagerTest, ALoadPast2000BytesOutlivesTheAssetTimeOutButNotAStall)
{
    test::Response stalled = test::Response::text(200, std::string(5000, 'x'), "application/octet-stream");
    // With 2500 bytes received the load is past the 2000 byte mark, so the 20000 ms limit of the
    // previous test no longer ends it.
    stalled.stallAfterBodyBytes = 2500;
    server().answer("GET", "/docs/slow.xml", stalled);
    manager->addAssetWithParams("slow", server().url("/docs/slow.xml"), "content_document");
    const std::size_t closedBefore = server().stalledConnectionsClosedByPeer();
    manager->loadAsset("slow");
    auto slow = manager->getAssetFromCache("slow");
    runUntil([&] { return slow->bytesLoaded() >= 2500; });
    // Well past the asset's own time-out, within the idle time-out that ends every request.
    clock.advance(30000);
    EXPECT_EQ(slow->status(), AssetObject::STATUS_LOADING);
    EXPECT_TRUE(manager->isLoading());
    // A closed connection reaches the server with some delay. Without this wait the unchanged
    // count could be read too early and prove nothing.
    settle(100);
    EXPECT_EQ(server().stalledConnectionsClosedByPeer(), closedBefore);
    // A load in which nothing moves still ends.
    clock.advance(platform::net::HTTPLoaderBase::defaultIdleTimeout());
    // The wait is itself the check: the status has to leave loading, and the test does not fix
    // which status follows.
    runUntil([&] { return slow->status() != AssetObject::STATUS_LOADING; });
}

TEST_F(AssetManagerTest, PreloadsCountTheirEntriesAndAnnounceTheRun)
{
    std::vector<std::string> heard;
    for (const auto* type : {"startLoadingAssets", "assetsLoaded"})
        manager->addEventListener(type, [&heard](platform::core::Event& event) { heard.push_back(event.type()); });
    manager->preloadAllAssets();
    // With nothing registered the run ends inside the call. The end is announced without a start,
    // so listeners must not count on the two events coming in pairs.
    EXPECT_EQ(heard, std::vector<std::string>{"assetsLoaded"});

    heard.clear();
    server().answer("GET", "/docs/a.xml", test::Response::text(200, "<a>1</a>", "text/xml"));
    server().answer("GET", "/docs/b.xml", test::Response::text(200, "<b>2</b>", "text/xml"));
    manager->addAssetWithParams("a", server().url("/docs/a.xml"), "content_document");
    manager->addAssetWithParams("b", server().url("/docs/b.xml"), "content_document");
    std::vector<std::pair<int32_t, int32_t>> indices;
    manager->addEventListener(AssetManager::ASSETS_LOADING_PROGRESS, [&](platform::core::Event& event) {
        // The progress event carries the asset record itself as a native object, so its index and
        // total are read while the run is still going on.
        auto asset = dynamic_cast<foundation::utils::BasicEvent&>(event).detail().asNative<AssetObject>();
        indices.emplace_back(asset->fileIndex(), asset->filesTotal());
    });
    // "a" is listed twice but queued once, so the total is 2 and not 3.
    manager->preloadAssetsFromLogicalNames({"a", "b", "a"});
    EXPECT_EQ(manager->filesTotal(), 2);
    runUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard, (std::vector<std::string>{"startLoadingAssets", "assetsLoaded"}));
    ASSERT_FALSE(indices.empty());
    // File indices start at 1: the run goes from 1 of 2 to 2 of 2.
    EXPECT_EQ(indices.front(), (std::pair<int32_t, int32_t>{1, 2}));
    EXPECT_EQ(indices.back(), (std::pair<int32_t, int32_t>{2, 2}));
    EXPECT_TRUE(manager->hasAssetInCache("a"));
    EXPECT_TRUE(manager->hasAssetInCache("b"));
    // The total belongs to the run and falls back to 0 when the run ends, so it has to be read
    // during the run.
    EXPECT_EQ(manager->filesTotal(), 0);
    Variant document = manager->loadAsset("b");
    ASSERT_TRUE(document.isXML());
    // A document that is already loaded comes back as its own root element. One still on its way
    // comes inside a "root" element, as the test on appended documents shows.
    EXPECT_EQ(document.asXML()->toString(), "<b>2</b>");
}

TEST_F(AssetManagerTest, APreloadOfARecordNotFoundIsNotTriedAgainAndRaisesNoErrorEvent)
{
    server().answer("GET", "/docs/x.xml", test::Response::notFound());
    manager->addAssetWithParams("x", server().url("/docs/x.xml"), "content_document");
    int errors = 0;
    manager->addEventListener(AssetManager::ASSETS_LOADING_ERROR, [&](platform::core::Event&) { ++errors; });
    int runs = 0;
    manager->addEventListener(AssetManager::ASSETS_LOADED, [&](platform::core::Event&) { ++runs; });
    manager->preloadAllAssets();
    runUntil([&] { return runs == 1; });
    // The first run does ask the server and reports the failure once, and it still ends with the
    // loaded event for the run.
    EXPECT_EQ(errors, 1);
    manager->preloadAllAssets();
    runUntil([&] { return runs == 2; });
    // The second run ends as well, but without a new request or error event. All it leaves is one
    // "Retry loading failed" line in the log.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(requestsFor("/docs/x.xml"), 1u);
    EXPECT_EQ(log->containing("Retry loading failed").size(), 1u);
}

TEST_F(AssetManagerTest, DocumentsAreAppendedToTheirElementOnceLoaded)
{
    server().answer("GET", "/docs/d.xml", test::Response::text(200, "<doc><item>one</item></doc>", "text/xml"));
    manager->addAssetWithParams("d", server().url("/docs/d.xml"), "content_document");
    auto loaded = countLoaded("d");
    // The caller gets an empty "root" element at once and can keep it, because the document is
    // later added to this same object.
    Variant element = manager->loadAsset("d");
    ASSERT_TRUE(element.isXML());
    EXPECT_EQ(element.asXML()->toString(), "<root/>");
    runUntil([&] { return loaded->count == 1; });
    EXPECT_EQ(element.asXML()->toString(), "<root><doc><item>one</item></doc></root>");
    // The record keeps the raw bytes, not the parsed tree.
    EXPECT_TRUE(manager->getAssetFromCache("d")->content().isBytes());
}

TEST_F(AssetManagerTest, ConstructingAnyManagerEmptiesTheSharedTableAndQueue)
{
    // Nothing contacts this address: the record is gone before it is first requested.
    manager->addAssetWithParams("kept", "http://127.0.0.1:1/a.png", "content_image");
    // Construction alone is enough to empty the table that the first manager also reads, so a
    // second manager must not be created while records or queued loads are still needed.
    auto other = std::make_shared<AssetManager>();
    EXPECT_EQ(manager->getAssetFromCache("kept"), nullptr);
    EXPECT_FALSE(manager->hasQueue());
    int stopped = 0;
    other->addEventListener(AssetManager::ASSETS_LOADING_STOPPED, [&](platform::core::Event&) { ++stopped; });
    other->stopLoading();
    // The stop is announced even though the queue was already empty.
    EXPECT_EQ(stopped, 1);
    // A name that is not in the table yields a null value and no target.
    EXPECT_EQ(manager->loadAsset("kept"), Variant(nullptr));
}

TEST_F(AssetManagerTest, TheLoadedEventFallsBackToTheTargetsDisplayName)
{
    server().answer("GET", "/pics/n.png", test::Response::text(200, pngOf(2, 2, 0xFFFF0000), "image/png"));
    manager->addAssetWithParams("named", server().url("/pics/n.png"), "content_image");
    auto target = std::make_shared<Sprite>();
    target->setName("slot");
    // Nothing in this test listens under "named" yet, so the loaded event goes out under the
    // target's display name "slot".
    auto bySlot = countLoaded("slot");
    manager->loadAsset("named", false, AssetManager::NaN, AssetManager::NaN, AssetContent::of(std::shared_ptr<platform::display::DisplayObject>(target)));
    runUntil([&] { return bySlot->count == 1; });
    EXPECT_EQ(AssetContent::display(bySlot->detail), target);

    // Added only after the first load on purpose. With a listener under the logical name the event
    // uses that name, and the display name is no longer tried.
    auto byName = countLoaded("named");
    manager->loadAsset("named", false, AssetManager::NaN, AssetManager::NaN, AssetContent::of(std::shared_ptr<platform::display::DisplayObject>(target)));
    runUntil([&] { return byName->count == 1; });
    // Leaves time for a stray second "slot" event to arrive before its absence is checked.
    settle(50);
    EXPECT_EQ(bySlot->count, 1);
}

TEST_F(AssetManagerTest, GIFPicturesGoToTheByteLoaderAndArriveInANewContainer)
{
    AssetManager::VISTREL_GIF_HACK = true;
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "anim", "", "", "content_image");
    // The mime type is set on the model called "anim", which the manager finds by logical name.
    model->setMimeType("image/gif");
    // These bytes are no valid GIF. They are only compared with what the sprite holds, so nothing
    // here depends on decoding.
    const std::string gif = "GIF89a-not-decoded";
    server().answer("GET", "/pics/anim.gif", test::Response::text(200, gif, "image/gif"));
    manager->addAssetWithParams("anim", server().url("/pics/anim.gif"), "content_image");
    auto loaded = countLoaded("anim");
    Variant target = manager->loadAsset("anim");
    runUntil([&] { return loaded->count == 1; });
    // The picture has to be taken from the event's detail. The target returned by loadAsset is a
    // different container and stays empty, as the last check confirms.
    auto holder = AssetContent::displayAs<DisplayObjectContainer>(loaded->detail);
    ASSERT_TRUE(holder);
    EXPECT_NE(holder, AssetContent::display(target));
    auto sprite = std::dynamic_pointer_cast<kernel::assets::GIFSprite>(holder->getChildAt(0));
    ASSERT_TRUE(sprite && sprite->data());
    EXPECT_EQ(std::string(sprite->data()->begin(), sprite->data()->end()), gif);
    EXPECT_EQ(AssetContent::displayAs<DisplayObjectContainer>(target)->numChildren(), 0);
}

TEST_F(AssetManagerTest, ABuiltInTransitionPictureIsFinishedWithoutDownload)
{
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "wipe", "", "", "content_image");
    model->setTransition("wipeLeft");
    manager->addAssetWithParams("wipe", server().url("/pics/wipe.png"), "content_image");
    auto loaded = countLoaded("wipe");
    Variant target = manager->loadAsset("wipe");
    // The event fires inside loadAsset, with no waiting, so a listener added after the call would
    // miss it.
    EXPECT_EQ(loaded->count, 1);
    EXPECT_EQ(AssetContent::displayAs<DisplayObjectContainer>(target)->numChildren(), 0);
    EXPECT_EQ(manager->getAssetFromCache("wipe")->status(), AssetObject::STATUS_FINISHED);
    // Gives a wrongly started download time to reach the server, so that the count of 0 means
    // something.
    settle(50);
    EXPECT_EQ(server().requestCount(), 0u);
}

TEST(AssetManagerUtilities, DuplicatesADisplayObjectOfARegisteredClassWithItsTransform)
{
    EXPECT_EQ(AssetManager::duplicateDisplayObject(nullptr), nullptr);
    auto original = std::make_shared<Sprite>();
    original->setX(12);
    original->setScaleY(2);
    original->setCacheAsBitmap(true);
    const std::string className(original->className());
    // The class registry is shared by the whole process. The test registers the class only if it
    // is absent and undoes only its own registration.
    const bool registered = platform::ui::ClassFactory::isRegistered(className);
    if (!registered)
        platform::ui::ClassFactory::registerClass(className, [] { return std::make_shared<Sprite>(); });
    auto copy = AssetManager::duplicateDisplayObject(original);
    // This comes before the assertions because a failed ASSERT_TRUE leaves the function at once
    // and would leave the class registered for later tests.
    if (!registered)
        platform::ui::ClassFactory::unregisterClass(className);
    ASSERT_TRUE(std::dynamic_pointer_cast<Sprite>(copy));
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->x(), 12);
    EXPECT_EQ(copy->scaleY(), 2);
    EXPECT_TRUE(copy->cacheAsBitmap());

    // Has a class name of its own that is never registered, so the result is null and not a copy.
    struct Unknown : Sprite {
        PLATFORM_CLASS_NAME("test::UnknownSprite", Sprite)
    };
    EXPECT_EQ(AssetManager::duplicateDisplayObject(std::make_shared<Unknown>()), nullptr);
}

TEST_F(AssetManagerTest, ExtensionOfTheModelUnderALogicalName)
{
    EXPECT_EQ(AssetManager::getExtension("nobody"), std::nullopt);
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "shot", "", "", "content_image");
    model->setMediaURL("http://cdn.example/shots/shot.v2.jpeg");
    // The text after the last dot counts, so "shot.v2.jpeg" gives ".jpeg" and not ".v2.jpeg".
    EXPECT_EQ(AssetManager::getExtension("shot"), ".jpeg");
    model->setExtension("png");
    // An extension set on the model wins over the one in the address, and the missing dot is put
    // in front.
    EXPECT_EQ(AssetManager::getExtension("shot"), ".png");
    // The second argument names an extension to pass over: "png" rules out the model's own, and
    // the address supplies ".jpeg".
    EXPECT_EQ(AssetManager::getExtension("shot", "png"), ".jpeg");
}
