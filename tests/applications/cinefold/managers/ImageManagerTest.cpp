/*
 * Checks how pictures named by content models get into display targets. A request looks up the
 * model by the target's name, the asset manager loads the address and raises "loaded_" plus that
 * name, and the image manager then sizes the target and raises ASSET_LOADED on it. Model and
 * server answer are prepared before the request. Both managers are shared instances, so listeners
 * that capture a test's locals have to be removed before the test ends.
 */
#include "applications/cinefold/managers/ThemesFixture.h"

#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/transitions/types/SWFTransition.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/ITransitionManager.h"
#include "platform/display/Bitmap.h"
#include "platform/media/GIFPlayer.h"
#include "platform/ui/ClassFactory.h"
#include "applications/cinefold/managers/RecordingTransitionManager.h"
#include "support/display/GIFWriter.h"

using kernel::content::NewContentImage;
using kernel::contentModels::ImageModel;
using themestest::ImageManager;

namespace {

const uint32_t RED = 0xFFFF0000;

class ImageManagerTest : public themestest::ThemesFixture {
protected:
    // The missing picture is a static setting; left in place, it would change how later tests
    // treat unknown names.
    void TearDown() override
    {
        applications::cinefold::gui::Settings::IMAGE_NOT_AVAILABLE.reset();
        ThemesFixture::TearDown();
    }

    // A picture model whose content XML names its bucket address; width or height below 0: no size stated.
    std::shared_ptr<ImageModel> picture(const std::string& name, double width, double height, const std::string& path)
    {
        // The factory makes the model findable by name. That is why many tests drop the returned
        // pointer and give their target nothing but the same name.
        auto model = kernel::dataModel::ObjectFactory::create<ImageModel>("", name, name, "", "content_image");
        // Name and path go into the XML unescaped, so they must not contain characters such as &
        // or <.
        std::string xml = "<image><logicalTitle>" + name + "</logicalTitle><URL>" + imageBucket(path) + "</URL>";
        // The width alone decides whether the two tags are written, and fractions are cut off.
        if (width >= 0)
            xml += "<width>" + std::to_string(static_cast<int>(width)) + "</width><height>"
                + std::to_string(static_cast<int>(height)) + "</height>";
        model->setData(platform::core::Variant(xml + "</image>"));
        // Marks the content as arrived. Without this the manager keeps the target waiting, as the
        // "pending" model further down shows.
        model->setContentLoaded(true);
        return model;
    }

    // Counts "assetLoaded" on a target.
    struct Counted {
        std::shared_ptr<NewContentImage> image;
        // Shared, so the listener and every copy of this struct count in the same place, even
        // after the struct has moved into a vector.
        std::shared_ptr<int> loaded = std::make_shared<int>(0);
    };
    Counted target(const std::string& name)
    {
        Counted counted{std::make_shared<NewContentImage>(name)};
        // The listener captures the counter alone. Capturing the whole struct would make the image
        // own a listener that owns the image, and neither would be freed.
        auto loaded = counted.loaded;
        counted.image->addEventListener(ImageManager::ASSET_LOADED, [loaded](platform::core::Event&) { ++*loaded; });
        return counted;
    }

    // Compares the full path as the server sees it: a picture at "/p/comic.png" is requested as
    // "/cdn/images/p/comic.png".
    std::size_t requestsFor(const std::string& path) const
    {
        std::size_t count = 0;
        for (const auto& request : server().requests())
            if (request.path == path)
                ++count;
        return count;
    }

    ImageManager& images() { return ImageManager::getInstance(); }
};

// The smaller of the two scales wins. For 1600 x 900 in a box of 520 x 400 these are 0.325 and
// 0.444, so the target becomes 520 x 292.5. The size stated by the model counts, not the 160 x 90
// pixels of the file.
TEST_F(ImageManagerTest, PicturesAreFittedIntoTheBoxByTheSizeTheirModelStates)
{
    picture("wide", 1600, 900, "/p/wide.png");
    picture("square", -1, -1, "/p/square.png");
    servePicture("/p/wide.png", themestest::pictureBytes(160, 90, 160, RED));
    servePicture("/p/square.png", themestest::pictureBytes(400, 400, 400, RED));

    for (const std::string name : {"wide", "square"}) {
        auto t = target(name);
        images().loadAssetToImage(t.image, 520, 400);
        // Loading from the server never completes inside the request, so a listener added right
        // after it would still be in time.
        EXPECT_EQ(*t.loaded, 0);
        runUntil([&] { return *t.loaded == 1; });
        // A model without a size counts as 800 x 450, so the square picture is stretched.
        EXPECT_NEAR(t.image->width(), 520, 0.01) << name;
        EXPECT_NEAR(t.image->height(), 292.5, 0.01) << name;
        EXPECT_TRUE(t.image->isInitialized());
        EXPECT_EQ(t.image->numChildren(), 1);
        EXPECT_EQ(images().waitingFor(name), 0u);
    }
}

TEST_F(ImageManagerTest, ABatchEndsOnceAfterItsLastPicture)
{
    std::vector<themestest::ImageManager::TargetPtr> batch;
    std::vector<Counted> counted;
    for (const std::string name : {"a", "b", "c"}) {
        picture(name, 320, 180, "/p/" + name + ".png");
        servePicture("/p/" + name + ".png", themestest::pictureBytes(32, 18, 32, RED));
        counted.push_back(target(name));
        batch.push_back(counted.back().image);
    }
    std::vector<int> loadedWhenDone;
    auto done = images().addEventListener(ImageManager::ASSETS_LOADED, [&](platform::core::Event&) {
        // Adds up the deliveries at the moment the batch event arrives: 3 means every target had
        // its picture first, and a single entry means the event came once.
        loadedWhenDone.push_back(*counted[0].loaded + *counted[1].loaded + *counted[2].loaded);
    });

    images().loadAssetsToImages({}, 100, 100);  // an empty batch raises nothing
    images().loadAssetsToImages(batch, 320, 180);
    runUntil([&] { return !loadedWhenDone.empty(); });
    // Lets more time pass so that a second batch event would show up.
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(loadedWhenDone, std::vector<int>{3});
    for (const auto& c : counted)
        EXPECT_EQ(*c.loaded, 1);
    // The listener refers to locals of this test, while the manager lives on.
    images().removeEventListener(ImageManager::ASSETS_LOADED, done);
}

// One load serves both targets, and the last one to ask is served first. Each keeps its own box:
// 1600 x 900 becomes 160 wide in the first and 320 wide in the second.
TEST_F(ImageManagerTest, TargetsOfOneNameAreServedNewestFirstEachInItsOwnBox)
{
    picture("shared", 1600, 900, "/p/shared.png");
    servePicture("/p/shared.png", themestest::pictureBytes(16, 9, 16, RED));
    auto first = target("shared");
    auto second = target("shared");
    std::vector<std::string> order;
    first.image->addEventListener(ImageManager::ASSET_LOADED, [&](platform::core::Event&) {
        order.push_back("first " + std::to_string(static_cast<int>(first.image->width())));
    });
    second.image->addEventListener(ImageManager::ASSET_LOADED, [&](platform::core::Event&) {
        order.push_back("second " + std::to_string(static_cast<int>(second.image->width())));
    });
    images().loadAssetToImage(first.image, 160, 400);
    images().loadAssetToImage(second.image, 320, 400);
    auto& assets = kernel::assets::AssetManager::getInstance();
    // The manager listens for the asset only while a target waits for it; after the delivery the
    // listener is gone.
    EXPECT_TRUE(assets.hasEventListener("loaded_shared"));

    runUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"second 320", "first 160"}));
    EXPECT_FALSE(assets.hasEventListener("loaded_shared"));

    // A second delivery keeps the picture shown and only resizes the target.
    auto shown = first.image->getChildAt(0);
    // The same target asks again in a larger box. The child must stay the same object, so that a
    // picture on show is resized and not replaced.
    images().loadAssetToImage(first.image, 480, 400);
    runUntil([&] { return *first.loaded == 2; });
    EXPECT_EQ(first.image->numChildren(), 1);
    EXPECT_EQ(first.image->getChildAt(0), shown);
    EXPECT_NEAR(first.image->width(), 480, 0.01);
}

// A screen that asks again once its surface is laid out: the size asked last holds, and the target is
// served once.
TEST_F(ImageManagerTest, ATargetAskedAgainBeforeItsPictureArrivesGetsTheLastSize)
{
    picture("again", 1600, 900, "/p/again.png");
    servePicture("/p/again.png", themestest::pictureBytes(16, 9, 16, RED));
    auto t = target("again");
    images().loadAssetToImage(t.image, 0, 0);
    images().loadAssetToImage(t.image, 640, 400);
    // Asking twice leaves one entry for the target: the new size replaces the old one.
    EXPECT_EQ(images().waitingFor("again"), 1u);
    runUntil([&] { return *t.loaded == 1; });
    clock.runUntil([] { return false; }, 100);
    EXPECT_EQ(*t.loaded, 1);
    EXPECT_NEAR(t.image->width(), 640, 0.01);
    // 640 / 1600 is a scale of 0.4, and 900 * 0.4 = 360. The earlier box of 0 x 0 has no effect.
    EXPECT_NEAR(t.image->height(), 360, 0.01);
    EXPECT_EQ(images().waitingFor("again"), 0u);
}

// A GIF is delivered in two stages: its bytes arrive, then a player reads them in a later pass.
// The target is reported as loaded only after the second, when there is a frame to show.
TEST_F(ImageManagerTest, AnAnimatedGIFArrivesAsAPlayerAfterItsFirstFrame)
{
    // A static switch, so it has to be set before the picture is requested.
    kernel::assets::AssetManager::VISTREL_GIF_HACK = true;
    picture("anim", 320, 180, "/p/anim.gif");
    const auto gif = test::GIFWriter(32, 18, {0xFF0000, 0x00FF00, 0, 0}).filled(0, 100).filled(1, 100).bytes();
    servePicture("/p/anim.gif", std::string(gif.begin(), gif.end()), "image/gif");
    auto t = target("anim");
    bool framesShownOnDelivery = false;
    t.image->addEventListener(ImageManager::ASSET_LOADED, [&](platform::core::Event&) {
        auto player = std::dynamic_pointer_cast<platform::media::GIFPlayer>(t.image->getChildAt(0));
        // Looked up inside the event, because checking later would not tell whether the frame was
        // there on delivery.
        framesShownOnDelivery = player && player->currentFrame() >= 1;
    });
    bool gifArrived = false;
    auto& assets = kernel::assets::AssetManager::getInstance();
    // A listener of the test's own marks the moment the bytes arrive, which is the gap between the
    // two stages.
    auto seen = assets.addEventListener("loaded_anim", [&](platform::core::Event&) { gifArrived = true; });
    images().loadAssetToImage(t.image, 640, 360);
    runUntil([&] { return gifArrived; });
    assets.removeEventListener("loaded_anim", seen);
    EXPECT_EQ(*t.loaded, 0);  // the player reads its bytes in a later pass
    clock.runDeferred();
    EXPECT_EQ(*t.loaded, 1);
    EXPECT_TRUE(framesShownOnDelivery);
    auto player = std::dynamic_pointer_cast<platform::media::GIFPlayer>(t.image->getChildAt(0));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name(), "anim");
    EXPECT_NEAR(t.image->width(), 640, 0.01);
}

// Stops loading after the bytes have arrived but before the player has read them. The stop empties
// the waiting list, and the pass still to come must not fill the target.
TEST_F(ImageManagerTest, AStopWhileAGIFDecodesDeliversNothing)
{
    kernel::assets::AssetManager::VISTREL_GIF_HACK = true;
    picture("anim", 320, 180, "/p/anim.gif");
    const auto gif = test::GIFWriter(32, 18, {0xFF0000, 0x00FF00, 0, 0}).filled(0, 100).bytes();
    servePicture("/p/anim.gif", std::string(gif.begin(), gif.end()), "image/gif");
    auto t = target("anim");
    bool gifArrived = false;
    auto& assets = kernel::assets::AssetManager::getInstance();
    auto seen = assets.addEventListener("loaded_anim", [&](platform::core::Event&) { gifArrived = true; });
    images().loadAssetToImage(t.image, 640, 360);
    runUntil([&] { return gifArrived; });
    assets.stopLoading();  // the player reads its bytes in a later pass
    EXPECT_EQ(images().waitingFor("anim"), 0u);
    clock.runDeferred();
    // Gives the player time in which a late frame could still arrive.
    clock.advance(200);
    EXPECT_EQ(*t.loaded, 0);
    EXPECT_EQ(t.image->numChildren(), 0);
    assets.removeEventListener("loaded_anim", seen);
}

// A failed picture still counts as done; otherwise one bad file would keep its whole batch from
// ending. The target gets its event but no child, and it stays uninitialised.
TEST_F(ImageManagerTest, AnUnreadableGIFCompletesItsTargetWithoutAPicture)
{
    kernel::assets::AssetManager::VISTREL_GIF_HACK = true;
    picture("broken", 320, 180, "/p/broken.gif");
    // The signature is right but the rest is no GIF data, so the failure shows only when the
    // player reads the bytes.
    servePicture("/p/broken.gif", "GIF89a but nothing after", "image/gif");
    auto t = target("broken");
    bool done = false;
    auto batch = images().addEventListener(ImageManager::ASSETS_LOADED, [&](platform::core::Event&) { done = true; });
    bool bytesArrived = false;
    auto& assets = kernel::assets::AssetManager::getInstance();
    auto seen = assets.addEventListener("loaded_broken", [&](platform::core::Event&) { bytesArrived = true; });
    // Requested as a batch of one, because the batch event is part of what is checked.
    images().loadAssetsToImages({t.image}, 640, 360);
    runUntil([&] { return bytesArrived; });
    assets.removeEventListener("loaded_broken", seen);
    EXPECT_EQ(*t.loaded, 0);
    clock.runDeferred();
    EXPECT_EQ(*t.loaded, 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(t.image->numChildren(), 0);
    EXPECT_FALSE(t.image->isInitialized());
    images().removeEventListener(ImageManager::ASSETS_LOADED, batch);
}

// Without a missing picture the target goes on waiting for its name. With one it is completed at
// once, inside the request.
TEST_F(ImageManagerTest, ANameWithoutAssetGetsTheMissingPictureOnlyWhenOneIsSet)
{
    auto waiting = target("unknown");
    images().loadAssetToImage(waiting.image, 520, 400);
    EXPECT_EQ(*waiting.loaded, 0);
    EXPECT_EQ(images().waitingFor("unknown"), 1u);

    auto pixels = platform::display::BitmapData::create(40, 30, false, 0xFF00FF00);
    applications::cinefold::gui::Settings::IMAGE_NOT_AVAILABLE = platform::ui::ClassFactory::picture("missing", pixels);
    auto missing = target("unknown2");
    images().loadAssetToImage(missing.image, 520, 400);
    EXPECT_EQ(*missing.loaded, 1);  // inside the request
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::Bitmap>(missing.image->getChildAt(0)));
    EXPECT_NEAR(missing.image->width(), 520, 0.01);
    // The target is already finished, so nothing may stay behind listening for the asset.
    EXPECT_FALSE(kernel::assets::AssetManager::getInstance().hasEventListener("loaded_unknown2"));

    // A model whose content has not arrived yet waits for it even with a missing picture set.
    auto pending = kernel::dataModel::ObjectFactory::create<ImageModel>("", "pending", "", "", "content_image");
    auto later = target("pending");
    images().loadAssetToImage(later.image, 520, 400);
    EXPECT_EQ(*later.loaded, 0);
}

// An imported picture takes precedence over the address in the model and is delivered inside the
// request. The target shows the very bitmap that was registered.
TEST_F(ImageManagerTest, ImportedComicPicturesAreShownWithoutLoading)
{
    using applications::cinefold::controls::comiqoImporter::ComiqoImports;
    picture("comic", 400, 300, "/p/comic.png");
    auto bitmap = std::make_shared<platform::display::Bitmap>(platform::display::BitmapData::create(400, 300, false, RED));
    ComiqoImports::addImage("comic", bitmap);
    auto t = target("comic");
    images().loadAssetToImage(t.image, 200, 200);
    // The imports are shared between tests. Removing the picture right away does no harm, since
    // the target already has it.
    ComiqoImports::removeImage("comic");
    EXPECT_EQ(*t.loaded, 1);
    EXPECT_EQ(t.image->getChildAt(0), bitmap);
    EXPECT_NEAR(t.image->width(), 200, 0.01);
    // The scale is 200 / 400 = 0.5, so the height is 300 * 0.5 = 150.
    EXPECT_NEAR(t.image->height(), 150, 0.01);
    // Leaves time for a load started by mistake to reach the server before the requests are
    // counted.
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(requestsFor("/cdn/images/p/comic.png"), 0u);
}

// Three loads of one asset show when a hand-over happens: none without a transition manager, one
// when there is a manager and the animation is not yet loaded, and none after that.
TEST_F(ImageManagerTest, AnAnimatedTransitionPictureGoesToTheTransitionManagerUntilItsAnimationHasLoaded)
{
    using applications::cinefold::transitions::TransitionRegistry;
    using applications::cinefold::transitions::types::SWFTransition;
    auto transitions = std::make_shared<themestest::RecordingTransitionManager>();
    auto model = picture("fx", 320, 180, "/p/fade.swf");
    model->setTransition("transitions/fade.swf");
    servePicture("/p/fade.swf", themestest::pictureBytes(32, 18, 32, RED), "application/x-shockwave-flash");
    auto effect = std::make_shared<SWFTransition>();
    // The effect is registered under the asset's name, which connects the picture with its
    // transition.
    TransitionRegistry::instance().registerTransition("fx", effect);

    // Takes a new target each time and waits for its event, so every load has finished before the
    // next step changes anything.
    auto loadOnce = [&] {
        auto t = target("fx");
        images().loadAssetToImage(t.image, 320, 180);
        runUntil([&] { return *t.loaded == 1; });
    };
    loadOnce();  // no transition manager: nothing handed over
    images().setTransitionManager(transitions);
    loadOnce();
    EXPECT_EQ(transitions->handed, std::vector<std::string>{"loaded_fx holder"});
    // From here on the effect counts as having its animation.
    effect->registerSWF({});
    loadOnce();  // a loaded animation is not handed over again
    EXPECT_EQ(transitions->handed.size(), 1u);
    // The registry is shared, so the effect is taken out again for the tests that follow.
    TransitionRegistry::instance().unregisterTransition("fx");
}

}  // namespace
