#include "kernel/contentModels/ContentRevisionLookup.h"
#include "kernel/contentModels/FloatObstacleModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Shape.h"
#include "platform/net/PictureLoader.h"
#include "platform/runtime/Services.h"
#include "services/rpc/RPCConnectionOperations.h"

#include "kernel/support/RegistryScope.h"
#include "services/rpc/RpcConnectionFixture.h"
#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using kernel::contentModels::ThumbnailManager;
using kernel::dataModel::ObjectFactory;
using platform::display::BitmapData;
using platform::display::PictureDecoder;
using platform::net::IPictureDecoder;
using platform::runtime::Services;

namespace {

std::string bodyOf(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string pngOf(int width, int height, uint32_t colour)
{
    return bodyOf(BitmapData::create(width, height, false, colour)->encodePNG());
}

class ThumbnailManagerTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        ThumbnailManager::setInstance(nullptr);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
    }
    void TearDown() override
    {
        ThumbnailManager::setInstance(nullptr);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    ThumbnailManager& manager() { return ThumbnailManager::instance(); }
    void settle(int ms = 300) { clock.runUntil([] { return false; }, ms); }

    test::RegistryScope registry;
    Services::Scoped<IPictureDecoder> decoder{std::make_shared<PictureDecoder>()};
    std::shared_ptr<rpctest::LogRecorder> log = std::make_shared<rpctest::LogRecorder>();
};

// Vector content of a given size: its left half red, its right half green.
class VectorPicture : public platform::display::Shape, public platform::net::PictureContent {
public:
    VectorPicture(double w, double h) : m_w(w), m_h(h)
    {
        graphics().beginFill(0xFF0000);
        graphics().drawRect(0, 0, w / 2, h);
        graphics().beginFill(0x00FF00);
        graphics().drawRect(w / 2, 0, w / 2, h);
        graphics().endFill();
    }
    double width() const override { return m_w; }
    double height() const override { return m_h; }

private:
    double m_w, m_h;
};

// Stands in for a vector-picture decoder, which the platform has none of yet: "VEC <w> <h>".
class VectorDecoder : public IPictureDecoder {
public:
    std::shared_ptr<platform::net::PictureContent> decode(const platform::codecs::Bytes& bytes) override
    {
        double w = 0, h = 0;
        if (std::sscanf(std::string(bytes.begin(), bytes.end()).c_str(), "VEC %lf %lf", &w, &h) != 2)
            return nullptr;
        return std::make_shared<VectorPicture>(w, h);
    }
};

}  // namespace

TEST_F(ThumbnailManagerTest, LoadsOncePerNameAndAnnouncesTheEndOnTheLoader)
{
    server().answer("GET", "/thumbs/clip.png", test::Response::text(200, pngOf(4, 3, 0xFF336699), "image/png"));
    auto first = manager().loadThumb("clip", server().url("/thumbs/clip.png"));
    auto second = manager().loadThumb("clip", server().url("/thumbs/clip.png"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);

    int heard = 0;
    std::shared_ptr<BitmapData> seen;
    first->addEventListener("clip", [&](platform::core::Event&) {
        ++heard;
        seen = manager().getThumbByLogicalName("clip");
    });
    runUntil([&] { return heard > 0; });
    settle(100);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(server().requestCount(), 1u);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->width(), 4);
    EXPECT_EQ(seen->height(), 3);
    EXPECT_TRUE(test::pixelIs(*seen, 1, 1, 0xFF336699, 0));
    // The cache holds a copy, not the loader's picture.
    auto loaded = std::dynamic_pointer_cast<PictureDecoder::BitmapContent>(first->content());
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded->bitmapData(), seen);
    EXPECT_TRUE(log->has("2 clip " + server().url("/thumbs/clip.png")));

    EXPECT_EQ(manager().loadThumb("clip", server().url("/thumbs/clip.png")), nullptr);
    EXPECT_EQ(server().requestCount(), 1u);
}

TEST_F(ThumbnailManagerTest, FallsBackToTheContentTypeOfTheRegisteredModel)
{
    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", "clip", "Clip", "", "content_video");
    auto typePicture = BitmapData::create(2, 2);
    auto uidPicture = BitmapData::create(3, 3);
    manager().addThumbForObjectType("content_video", typePicture);
    manager().addThumbForUID("some-uid", uidPicture);
    manager().addThumb("", BitmapData::create(1, 1));  // ignored

    EXPECT_EQ(manager().getThumbByLogicalName("clip"), typePicture);
    EXPECT_EQ(manager().getThumbByUID(video->uid()), typePicture);
    EXPECT_EQ(manager().getThumbByUID("some-uid"), uidPicture);
    EXPECT_EQ(manager().getThumbByLogicalName("other"), nullptr);
    EXPECT_EQ(manager().getThumbByLogicalName(""), nullptr);
    EXPECT_EQ(manager().loadThumb("clip", server().url("/never.png")), nullptr);

    auto own = BitmapData::create(5, 5);
    manager().addThumb("clip", own);
    EXPECT_EQ(manager().getThumbByLogicalName("clip"), own);
    manager().removeThumb("clip");
    EXPECT_EQ(manager().getThumbByLogicalName("clip"), typePicture);
    settle(50);
    EXPECT_EQ(server().requestCount(), 0u);
}

TEST_F(ThumbnailManagerTest, AFailedLoadEndsLikeASuccessfulOneWithoutPicture)
{
    server().answer("GET", "/page.html", test::Response::text(200, "<html></html>", "text/html"));
    struct Case {
        std::string name, url;
    };
    for (const Case& c : {Case{"missing", server().url("/missing.png")}, Case{"page", server().url("/page.html")},
             Case{"unsendable", "ftp://bad host/x.png"}}) {
        SCOPED_TRACE(c.name);
        log->lines.clear();
        auto loader = manager().loadThumb(c.name, c.url);
        ASSERT_TRUE(loader);
        int heard = 0;
        loader->addEventListener(c.name, [&](platform::core::Event&) { ++heard; });
        clock.runDeferred();
        runUntil([&] { return heard > 0; });
        settle(50);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(manager().getThumbByLogicalName(c.name), nullptr);
        EXPECT_TRUE(log->has("6 {THUMBNAIL_LOAD_ERROR} Could not load thumbnail"));
        // The name is free for a new load.
        auto again = manager().loadThumb(c.name, c.url);
        EXPECT_TRUE(again);
        EXPECT_NE(again, loader);
        manager().cancelLoad(c.name);
    }
}

TEST_F(ThumbnailManagerTest, VectorContentFillsTheDefaultSize)
{
    Services::Scoped<IPictureDecoder> vectors{std::make_shared<VectorDecoder>()};
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{400, 300}, Case{100, 300}}) {
        std::string name = "vec" + std::to_string(int(c.width));
        SCOPED_TRACE(name);
        server().answer("GET", "/" + name, test::Response::text(200,
            "VEC " + std::to_string(int(c.width)) + " " + std::to_string(int(c.height))));
        auto loader = manager().loadThumb(name, server().url("/" + name));
        bool ended = false;
        loader->addEventListener(name, [&](platform::core::Event&) { ended = true; });
        runUntil([&] { return ended; });
        auto bitmap = manager().getThumbByLogicalName(name);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), 800);
        EXPECT_EQ(bitmap->height(), 600);
        EXPECT_FALSE(bitmap->transparent());
        // The content's halves meet at the bitmap's middle whatever its proportions.
        EXPECT_TRUE(test::pixelIs(*bitmap, 10, 10, 0xFFFF0000));
        EXPECT_TRUE(test::pixelIs(*bitmap, 398, 590, 0xFFFF0000));
        EXPECT_TRUE(test::pixelIs(*bitmap, 402, 10, 0xFF00FF00));
        EXPECT_TRUE(test::pixelIs(*bitmap, 795, 595, 0xFF00FF00));
    }
}

TEST_F(ThumbnailManagerTest, CancelEndsTheLoadAtOnceAndStoresNothingLater)
{
    test::Response late = test::Response::text(200, pngOf(2, 2, 0xFF000000), "image/png");
    late.delayMs = 200;
    server().answer("GET", "/late.png", late);

    // Before the size is known: the transfer goes on, unheeded.
    auto lateLoader = manager().loadThumb("late", server().url("/late.png"));
    int heard = 0;
    bool completed = false;
    lateLoader->addEventListener("late", [&](platform::core::Event&) { ++heard; });
    lateLoader->addEventListener("complete", [&](platform::core::Event&) { completed = true; });
    manager().cancelLoad("late");
    EXPECT_EQ(heard, 1);
    runUntil([&] { return completed; });
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(manager().getThumbByLogicalName("late"), nullptr);

}

TEST_F(ThumbnailManagerTest, CancelStopsATransferOfKnownSize)
{
    test::Response stalled = test::Response::text(200, pngOf(8, 8, 0xFF000000), "image/png");
    stalled.stallAfterBodyBytes = 10;
    server().answer("GET", "/stalled.png", stalled);
    auto stalledLoader = manager().loadThumb("stalled", server().url("/stalled.png"));
    bool stalledEnded = false;
    stalledLoader->addEventListener("stalled", [&](platform::core::Event&) { stalledEnded = true; });
    runUntil([&] { return stalledLoader->bytesLoaded() >= 10; });
    EXPECT_TRUE(stalledLoader->loading());
    manager().cancelLoad("stalled");
    EXPECT_TRUE(stalledEnded);
    EXPECT_FALSE(stalledLoader->loading());
    manager().cancelLoad("nothing");  // no load: nothing happens
    settle(200);
    EXPECT_EQ(manager().getThumbByLogicalName("stalled"), nullptr);
}

TEST_F(ThumbnailManagerTest, RemoveOnLoadServesOnlyTheWaitingParties)
{
    server().answer("GET", "/once.png", test::Response::text(200, pngOf(2, 2, 0xFFFFFFFF), "image/png"));
    manager().setRemoveThumbOnLoad(true);
    auto loader = manager().loadThumb("once", server().url("/once.png"));
    std::shared_ptr<BitmapData> inHandler;
    loader->addEventListener("once", [&](platform::core::Event&) { inHandler = manager().getThumbByLogicalName("once"); });
    runUntil([&] { return inHandler != nullptr; });
    EXPECT_EQ(manager().getThumbByLogicalName("once"), nullptr);
    auto again = manager().loadThumb("once", server().url("/once.png"));
    ASSERT_TRUE(again);
    bool ended = false;
    again->addEventListener("once", [&](platform::core::Event&) { ended = true; });
    runUntil([&] { return ended; });
    EXPECT_EQ(server().requestCount(), 2u);
}

TEST_F(ThumbnailManagerTest, TheRevisionLookupReadsTheRegistryAndTheCachedThumbnail)
{
    kernel::contentModels::ContentRevisionLookup::install();
    auto lookup = services::rpc::RPCConnectionOperations::contentRevisionLookup();
    ASSERT_TRUE(lookup);
    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", "clip", "Clip", "", "content_video");
    auto page = ObjectFactory::create<kernel::contentModels::ManifestPageModel>("", "page");

    EXPECT_EQ(lookup->getContentRevision(video->uid()).get(), static_cast<kernel::dataModel::IContentRevision*>(video.get()));
    EXPECT_EQ(lookup->getContentRevision("unknown"), nullptr);
    EXPECT_FALSE(lookup->thumbnailOf(*video));

    manager().addThumb("clip", BitmapData::create(6, 4, false, 0xFF102030));
    manager().addThumb("page", BitmapData::create(6, 4, false, 0xFF102030));
    auto thumbnail = lookup->thumbnailOf(*video);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, 6);
    EXPECT_EQ(thumbnail->height, 4);
    auto decoded = PictureDecoder().decode(thumbnail->png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 6);
    EXPECT_FALSE(lookup->thumbnailOf(*page));  // not a media model
    services::rpc::RPCConnectionOperations::setContentRevisionLookup(nullptr);
}

TEST_F(ThumbnailManagerTest, MediaModelsReadAndWriteTheirThumbnailThroughTheCache)
{
    auto image = ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic", "Picture", "", "content_image");
    EXPECT_EQ(image->thumbnailBitmapData(), nullptr);
    int changes = 0;
    image->addEventListener("change", [&](platform::core::Event&) { ++changes; });
    auto bitmap = platform::display::BitmapData::create(4, 3);
    image->setThumbnailBitmapData(bitmap);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager().getThumbByLogicalName("pic"), bitmap);
    EXPECT_EQ(image->thumbnailBitmapData(), bitmap);
}

TEST(FloatObstacleModel, FitsItsShownSizeToAContainer)
{
    kernel::contentModels::FloatObstacleModel shown("uid");
    shown.setOrgWidth(400);
    shown.setOrgHeight(200);
    shown.setWidth(50);
    shown.setHeight(200);  // shown height equals the own height: back to the own size
    shown.relToGlobal(1000, 800);
    EXPECT_EQ(shown.width(), 400);
    EXPECT_EQ(shown.height(), 200);

    shown.setRelWidth(50);  // half of a 1000 wide container, proportions kept for a floating model
    shown.setFloat("left");
    shown.relToGlobal(1000, 800);
    EXPECT_DOUBLE_EQ(shown.width(), 500);
    EXPECT_DOUBLE_EQ(shown.height(), 250);

    kernel::contentModels::FloatObstacleModel unsized("other");  // no own size: the target width only
    unsized.setRelWidth(25);
    unsized.relToGlobal(800, 600);
    EXPECT_DOUBLE_EQ(unsized.width(), 200);
    EXPECT_TRUE(std::isnan(unsized.height()));
}
