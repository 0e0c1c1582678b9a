/*
 * Takes ShapeAssetLoader through good, unknown, broken, refused, timed-out and cancelled loads,
 * and checks which events come, in what order, and which picture ends up in the content. Bound
 * ties a shape, a view and a loader to a logical name, under which the tests register assets with
 * the fixture's manager. record() collects the events of shape and loader in one list and must be
 * called before load(), since some loads report before it returns. Loads that need the server are
 * pumped with runUntil; the others are checked at once.
 */
#include "riaFramework/utils/ShapeAssetLoader.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/events/ShapeEvent.h"

#include "riaFramework/views/assets/AssetViewFixture.h"
#include "support/display/ImageCompare.h"
#include "support/media/TestMedia.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include <gtest/gtest.h>

using assetviews::AssetViewTest;
using platform::display::Bitmap;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::ShapeAssetLoader;

namespace {

// What a shape reported, in order.
struct Reports {
    // One list for both senders, so the order between the loader's event and the shape's can be
    // checked.
    std::vector<std::string> events;
    // Weak, because the shape's listener owns this record: a strong pointer to a view built on the
    // same shape could keep them all alive.
    std::weak_ptr<riaFramework::views::shapes::IShapeView> view;
};

// The listeners capture the shared pointer by value, so the record lives as long as either of
// them, even if the caller drops its own.
std::shared_ptr<Reports> record(riaFramework::data::IShape& shape, ShapeAssetLoader& loader)
{
    auto reports = std::make_shared<Reports>();
    shape.addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [reports](platform::core::Event& event) {
        reports->events.push_back(event.type());
        // The cast is unchecked, so this listener belongs only on an event type that is sent as a
        // ShapeEvent.
        reports->view = static_cast<ShapeEvent&>(event).shapeView;
    });
    loader.addEventListener(ShapeAssetLoader::COMPLETE, [reports](platform::core::Event& event) {
        reports->events.push_back(event.type());
    });
    return reports;
}

// Null stands for three cases: no content, content without children, or a first child that is not
// a Bitmap, such as a movie.
std::shared_ptr<Bitmap> shownBitmap(const ShapeAssetLoader& loader)
{
    if (!loader.content() || loader.content()->numChildren() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<Bitmap>(loader.content()->getChildAt(0));
}

struct Bound {
    std::shared_ptr<riaFramework::data::ShapeImage> shape = std::make_shared<riaFramework::data::ShapeImage>(0, 0, 50, 50);
    // Members are initialised in declaration order, so the shape has to stay above the view that
    // is built from it.
    std::shared_ptr<test::ShapeViewDouble> view = std::make_shared<test::ShapeViewDouble>(shape);
    std::shared_ptr<ShapeAssetLoader> loader = std::make_shared<ShapeAssetLoader>();
    explicit Bound(const std::string& logicalName)
    {
        shape->setLogicalName(logicalName);
        loader->setView(view);
    }
};

}  // namespace

TEST_F(AssetViewTest, ALoadedPictureArrivesInContentThenTheShapeHearsOfItWithTheView)
{
    serve("pic", "/pics/a.png", assetviews::toText(assetviews::pngBytes(8, 6, 0xFF3366CC)), "image/png");
    Bound bound("pic");
    auto reports = record(*bound.shape, *bound.loader);

    bound.loader->load();
    EXPECT_TRUE(bound.shape->isLoadingAsset());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_TRUE(bound.loader->content()->name().rfind("instance", 0) == 0);
    // The wait stops at the first report, yet both events are expected next, so the shape's event
    // has to follow the loader's without more pumping.
    runUntil([&] { return !reports->events.empty(); });

    EXPECT_EQ(reports->events, (std::vector<std::string>{"complete", "shapeAssetAdded"}));
    EXPECT_EQ(reports->view.lock(), bound.view);
    EXPECT_FALSE(bound.shape->isLoadingAsset());
    auto bitmap = shownBitmap(*bound.loader);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(test::pixelIs(*bitmap->bitmapData(), 2, 2, 0xFF3366CC));
}

TEST_F(AssetViewTest, AnUnknownNameReportsBeforeLoadReturnsAndACallbackStandsInForTheEvent)
{
    Bound bound("nowhere");
    auto reports = record(*bound.shape, *bound.loader);
    bound.loader->load();
    // There is nothing to fetch, so the report comes inside load(), without the loader's COMPLETE.
    EXPECT_EQ(reports->events, std::vector<std::string>{"shapeAssetAdded"});
    EXPECT_FALSE(bound.shape->isLoadingAsset());
    EXPECT_EQ(bound.loader->content()->numChildren(), 0);

    int called = 0;
    bound.shape->setCallback([&] { ++called; });
    bound.loader->load();
    EXPECT_EQ(called, 1);
    // The count stays at 1 from the first load: with a callback set, the shape's event is not sent
    // again.
    EXPECT_EQ(reports->events.size(), 1u);
}

TEST_F(AssetViewTest, ACharactersSpriteIsNamedAfterItsMoodAndTwoShapesOfOneNameHearTheirOwnLoads)
{
    serve("guy", "/pics/guy.png", assetviews::toText(assetviews::pngBytes(4, 4, 0xFF00FF00)), "image/png");
    auto character = std::make_shared<riaFramework::data::ShapeCharacter>(0, 0, 10, 10);
    character->setLogicalName("guy");
    character->setFrameLabel("happy");
    auto view = std::make_shared<test::ShapeViewDouble>(character);
    auto loader = std::make_shared<ShapeAssetLoader>();
    loader->setView(view);
    auto reports = record(*character, *loader);
    // Both shapes use the same asset name, so one fetched asset has to serve two loaders.
    Bound other("guy");
    auto otherReports = record(*other.shape, *other.loader);

    loader->load();
    other.loader->load();
    EXPECT_EQ(loader->content()->name().rfind("happy_", 0), 0u);
    // Each record needs its own two events; if only one loader were told of the finished asset,
    // the wait could not be met.
    runUntil([&] { return reports->events.size() == 2 && otherReports->events.size() == 2; });
    EXPECT_TRUE(shownBitmap(*loader));
    EXPECT_TRUE(shownBitmap(*other.loader));
}

TEST_F(AssetViewTest, BadMediaShowTheNotAvailablePictureAndTheLoadStillEnds)
{
    // Starts as a valid 2 x 2 PNG whose header is then overwritten.
    std::string tooWide = assetviews::toText(assetviews::pngBytes(2, 2, 0xFF123456));
    {
        // The header declares 8192 x 1, with its checksum made good.
        auto put = [&](std::size_t at, uint32_t value) {
            // PNG numbers are stored high byte first: 8192 becomes 00 00 20 00.
            for (int i = 0; i < 4; ++i)
                tooWide[at + i] = char(value >> (24 - 8 * i));
        };
        // The signature takes 8 bytes and the chunk's length and type 4 each, so the width is at
        // 16 and the height at 20.
        put(16, 8192);
        put(20, 1);
        // CRC-32 over the chunk type and its 13 data bytes, offsets 12 to 28, stored inverted at
        // 29. With a stale checksum the file could be rejected as corrupt, and the size limit
        // would go untested.
        uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 12; i < 29; ++i) {
            crc ^= uint8_t(tooWide[i]);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        put(29, ~crc);
    }
    // The manifest names two frames but only the first is packed.
    const std::string missingFrames
        = assetviews::movieFile(R"({"frames": ["f/1.png", "f/2.png"], "labels": [{"name": "a", "frame": 1}]})",
            {{"f/1.png", assetviews::pngBytes(4, 4, 0xFF0000FF)}});
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* type;
    };
    // The truncated video and the random bytes are announced as image/png, so the declared type
    // alone must not decide the result.
    const std::vector<Case> cases{{"404", 404, "not here", "text/plain"},
        {"html error page", 200, test::media::TestMedia::readFile(test::media::TestMedia::htmlErrorPage()), "text/html"},
        {"truncated mp4", 200, test::media::TestMedia::readFile(test::media::TestMedia::truncatedMp4()), "image/png"},
        {"random bytes", 200, test::media::TestMedia::readFile(test::media::TestMedia::randomBytes()), "image/png"},
        {"above the bitmap limits", 200, tooWide, "image/png"},
        {"movie naming missing frames", 200, missingFrames, "application/zip"}};
    auto missing = notAvailable();
    // Without this check, a null picture would make the comparison at the end of the loop
    // meaningless.
    ASSERT_TRUE(missing);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name and path for each case keeps an earlier result in the manager from answering
        // for it.
        const std::string name = "bad" + std::to_string(++n);
        serve(name, "/bad/" + name, c.body, c.type, c.status);
        Bound bound(name);
        auto reports = record(*bound.shape, *bound.loader);
        bound.loader->load();
        runUntil([&] { return !reports->events.empty() && reports->events.back() == "shapeAssetAdded"; });
        // A failed medium still brings COMPLETE, because a picture is shown in its place; an
        // unknown name brings the shape's event alone.
        EXPECT_EQ(reports->events, (std::vector<std::string>{"complete", "shapeAssetAdded"}));
        EXPECT_FALSE(bound.shape->isLoadingAsset());
        auto bitmap = shownBitmap(*bound.loader);
        ASSERT_TRUE(bitmap);
        // Compares pointers: the shared not-available picture itself must be shown, not a similar
        // one.
        EXPECT_EQ(bitmap->bitmapData(), missing);
    }
}

TEST_F(AssetViewTest, AddressesOtherThanHttpOrRelativeAreNeverFetchedAndTheLogLeavesTheQueryOut)
{
    EXPECT_TRUE(ShapeAssetLoader::isLoadableAddress("http://host/a.png"));
    EXPECT_TRUE(ShapeAssetLoader::isLoadableAddress("HTTPS://host/a.png"));
    // The colon after the question mark belongs to the query and must not be taken for the end of
    // a scheme.
    EXPECT_TRUE(ShapeAssetLoader::isLoadableAddress("media/a.png?x=1:2"));
    EXPECT_TRUE(ShapeAssetLoader::isLoadableAddress("/media/a.png"));
    // Both the query and the fragment are cut off.
    EXPECT_EQ(ShapeAssetLoader::addressForLog("http://h/a.png?token=s3cret#x"), "http://h/a.png");

    auto missing = notAvailable();
    int n = 0;
    for (const char* address : {"file:///etc/passwd?token=s3cret", "ftp://127.0.0.1/a.png?token=s3cret",
             "data:image/png;base64,AAAA?token=s3cret", "javascript:alert(1)?token=s3cret"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(ShapeAssetLoader::isLoadableAddress(address));
        const std::string name = "odd" + std::to_string(++n);
        manager->addAsset(std::make_shared<kernel::assets::AssetObject>(name, "", "content_image"));
        // The address is put straight on the cached asset, so the loader meets it exactly as
        // written.
        manager->getAssetFromCache(name)->setHref(address);
        Bound bound(name);
        auto reports = record(*bound.shape, *bound.loader);
        bound.loader->load();
        // Nothing is pumped between load() and this check, so the refusal has to report both
        // events before load() returns.
        EXPECT_EQ(reports->events, (std::vector<std::string>{"complete", "shapeAssetAdded"}));
        auto bitmap = shownBitmap(*bound.loader);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->bitmapData(), missing);
    }
    EXPECT_FALSE(manager->isLoading());
    // One line for each of the four addresses, and the check below shows that none of them carries
    // the token.
    EXPECT_EQ(log->containing("Media address not loaded").size(), 4u);
    EXPECT_TRUE(log->containing("s3cret").empty());
}

TEST_F(AssetViewTest, AnAssetManagerTimeOutOrAnEmptiedQueueEndsTheLoadAsAnError)
{
    // The server sends 1500 of 5000 bytes and then stalls, so this load can neither finish nor
    // fail by itself.
    test::Response stalled = test::Response::text(200, std::string(5000, 'x'), "image/png");
    stalled.stallAfterBodyBytes = 1500;
    server().answer("GET", "/pics/slow.png", stalled);
    manager->addAssetWithParams("slow", server().url("/pics/slow.png?token=s3cret"), "content_image");
    serve("next", "/pics/next.png", assetviews::toText(assetviews::pngBytes(2, 2, 0xFF00FF00)), "image/png");
    Bound slow("slow");
    Bound next("next");
    auto slowReports = record(*slow.shape, *slow.loader);
    auto nextReports = record(*next.shape, *next.loader);

    slow.loader->load();
    next.loader->load();
    auto asset = manager->getAssetFromCache("slow");
    // The clock is moved by hand, so the test first waits until the transfer is really stuck with
    // its 1500 bytes in.
    runUntil([&] { return asset->bytesLoaded() >= 1500; });
    // Pins the limit from both sides: at 19999 nothing is reported, and one more step to 20000
    // ends the load.
    clock.advance(19999);
    EXPECT_TRUE(slowReports->events.empty());
    clock.advance(1);
    // The second load has to finish as well, which shows that an abandoned one does not block
    // those after it.
    runUntil([&] { return !slowReports->events.empty() && nextReports->events.size() == 2; });
    EXPECT_EQ(slowReports->events, std::vector<std::string>{"shapeAssetAdded"});
    EXPECT_FALSE(slow.shape->isLoadingAsset());
    EXPECT_EQ(log->containing("logicalTitle: slow, reason: abandoned").size(), 1u);
    for (const auto& line : log->containing("abandoned"))
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;

    // Loads that the manager drops from its queue end too.
    test::Response stalledAgain = stalled;
    server().answer("GET", "/pics/slow2.png", stalledAgain);
    manager->addAssetWithParams("slow2", server().url("/pics/slow2.png"), "content_image");
    Bound first("slow2");
    Bound second("next");
    auto firstReports = record(*first.shape, *first.loader);
    auto secondReports = record(*second.shape, *second.loader);
    first.loader->load();
    second.loader->load();
    manager->stopLoading();
    // Both loads must end inside stopLoading(), as nothing is pumped before these checks: the
    // stalled one and the one started after it, each without COMPLETE.
    EXPECT_EQ(firstReports->events, std::vector<std::string>{"shapeAssetAdded"});
    EXPECT_EQ(secondReports->events, std::vector<std::string>{"shapeAssetAdded"});
}
