/*
 * Follows a picture from its model to the screen: content handed over, fetched with a known model,
 * or fetched after its description. The helper records shape and view events in order of arrival,
 * which lets tests check both the count and the sequence of reports. A load ends with one asset
 * report, including loads that fail, whereas handed content gives none. Loading tests pump until
 * that report comes and then compare geometry and pixels; GIF tests must also run the clock's
 * deferred work, or the report would not arrive.
 */
#include "riaFramework/views/shapes/ShapeViewImage.h"

#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/GIFPlayer.h"
#include "platform/media/MovieClip.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/ShapeEvent.h"
#include "services/rpc/utils/CommonServlets.h"

#include "riaFramework/views/assets/AssetViewFixture.h"
#include "support/display/GIFWriter.h"
#include "support/display/ImageCompare.h"
#include "support/media/TestMedia.h"
#include "support/riaFramework/InteractionDoubles.h"

#include <gtest/gtest.h>

using assetviews::AssetViewTest;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Sprite;
using riaFramework::data::ShapeImage;
using riaFramework::events::ShapeEvent;
using riaFramework::views::shapes::ShapeViewImage;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// Builds a shape and view and starts the load in its constructor, so whatever affects loading has
// to be passed in as an argument. The listeners capture this, so the object must not be moved or
// copied while events can arrive.
struct Picture {
    std::shared_ptr<ShapeImage> shape;
    std::shared_ptr<ShapeViewImage> view = std::make_shared<ShapeViewImage>();
    std::vector<std::string> events;

    Picture(double x, double y, double width, double height, const std::string& logicalName,
        std::shared_ptr<Sprite> handed = nullptr, bool updateGIFXY = false)
        : shape(std::make_shared<ShapeImage>(x, y, width, height))
    {
        shape->setLogicalName(logicalName);
        shape->setTempContent(std::move(handed));
        // All listeners are attached before setShape, because a name without an asset is reported
        // from inside that call.
        for (const auto& type : {ShapeEvent::SHAPE_ASSET_ADDED, ShapeEvent::SHAPE_MODEL_LOADED})
            shape->addEventListener(type, [this](platform::core::Event& event) { events.push_back(event.type()); });
        view->addEventListener(ShapeViewImage::GIFLOADED, [this](platform::core::Event& event) {
            events.push_back(event.type());
        });
        // Set before setShape so that it already holds when the GIF's size becomes known and the
        // position is worked out.
        view->setUpdateGIFXY(updateGIFXY);
        shape->setGraphicsTargets({view});
        view->setShape(shape);
    }

    int count(const std::string& type) const { return int(std::count(events.begin(), events.end(), type)); }

    std::shared_ptr<BitmapData> render(int width = 200, int height = 200) const
    {
        auto image = BitmapData::create(width, height, true, 0);
        image->draw(*view);
        return image;
    }
};

// The shape receives content inside a sprite, and the view's content is what that sprite holds: a
// wrapped bitmap comes back from content() as a Bitmap.
std::shared_ptr<Sprite> holding(std::shared_ptr<platform::display::DisplayObject> content)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::move(content));
    return sprite;
}

// A registered image model that needs no fetch.
void imageModel(const std::string& logicalName, const std::string& mimeType)
{
    // The call's result is used just to set the MIME type; later the model is found by its logical
    // name. That type decides whether the view takes the GIF path.
    auto model = kernel::contentModels::ContentModelLoader::createMediaModel("content_image", logicalName, "");
    model->setMimeType(mimeType);
}

class ImageViewTest : public AssetViewTest {
protected:
    void TearDown() override
    {
        // The servlet address and the replacement flag are global state. They are put back even
        // when a test stops early at a failed assertion, so later tests do not inherit them.
        services::rpc::utils::CommonServlets::init("", "");
        ShapeViewImage::USE_BITMAP_REPLACEMENT = false;
        AssetViewTest::TearDown();
    }
};

}  // namespace

TEST(ShapeViewImage, HandedOverContentIsPlacedTurnedAndMirroredInsideItsBorderWithoutALoad)
{
    imageModel("handed", "image/png");
    Picture picture(50, 50, 80, 40, "handed", holding(std::make_shared<Bitmap>(assetviews::halves(40, 20, RED, BLUE))));
    picture.shape->setStroke(std::make_shared<platform::vector::SolidStroke>(0, 1, 2));
    picture.shape->dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
    EXPECT_TRUE(picture.events.empty());  // no load, no report
    ASSERT_TRUE(picture.view->content());
    EXPECT_EQ(picture.view->getChildAt(0), picture.view->holder());
    // The original width remains the bitmap's 40 although the shape is 80 wide.
    EXPECT_DOUBLE_EQ(picture.shape->orgWidth(), 40);
    const auto& border = *picture.view->borderModel();
    EXPECT_DOUBLE_EQ(border.x(), 49);
    EXPECT_DOUBLE_EQ(border.width(), 81);
    EXPECT_EQ(border.stroke(), picture.shape->stroke());
    auto image = picture.render();
    EXPECT_TRUE(test::regionIs(*image, 52, 52, 36, 36, RED));  // 40 x 20 scaled into 80 x 40
    EXPECT_TRUE(test::regionIs(*image, 92, 52, 36, 36, BLUE));
    // A line of weight 2 centred on x 49 covers x 48 to 50, so pixel 48 is black.
    EXPECT_TRUE(test::pixelIs(*image, 48, 70, 0xFF000000));  // the border's line

    picture.shape->setRotation(90);
    picture.shape->setIsHorizontalFlip(true);
    picture.shape->dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
    image = picture.render();
    // The box turns about its centre (90, 70) and then covers x 70 to 110 and y 30 to 110. That is
    // why (60, 70), formerly red, is empty.
    EXPECT_TRUE(test::pixelIs(*image, 90, 100, RED));  // mirrored: red on the right, then turned down
    EXPECT_TRUE(test::pixelIs(*image, 90, 40, BLUE));
    EXPECT_TRUE(test::pixelIs(*image, 60, 70, 0));
}

TEST(ShapeViewImage, UpdatesBeforeAnyContentChangeNothingAndBitmapReplacementCapsTheWidth)
{
    imageModel("unregistered", "image/png");
    // The name has a model but no asset behind it, so the report is already recorded when the
    // constructor returns.
    Picture empty(0, 0, 50, 50, "unregistered");
    EXPECT_EQ(empty.count("shapeAssetAdded"), 1);  // no asset: reported at once
    empty.shape->setOpacity(0.5);
    empty.shape->dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
    // Opacity 0.5 is not applied while there is no content; the view's alpha stays 1.
    EXPECT_DOUBLE_EQ(empty.view->alpha(), 1);
    EXPECT_FALSE(empty.view->content());

    imageModel("wide", "image/png");
    Picture plain(0, 0, 2000, 1000, "wide", holding(std::make_shared<Bitmap>(assetviews::halves(20, 10, RED, BLUE))));
    EXPECT_DOUBLE_EQ(plain.shape->width(), 2000);
    // The static flag is on just while the second picture is built. The same input then gives 1600
    // x 800 in place of 2000 x 1000: the width is capped and the height follows in proportion.
    ShapeViewImage::USE_BITMAP_REPLACEMENT = true;
    Picture capped(0, 0, 2000, 1000, "wide", holding(std::make_shared<Bitmap>(assetviews::halves(20, 10, RED, BLUE))));
    ShapeViewImage::USE_BITMAP_REPLACEMENT = false;
    EXPECT_DOUBLE_EQ(capped.shape->width(), 1600);
    EXPECT_DOUBLE_EQ(capped.shape->height(), 800);

    // Swapped for a snapshot on a parent, and back.
    auto parent = std::make_shared<Sprite>();
    parent->addChild(capped.view);
    capped.view->switchToBitmap();
    EXPECT_TRUE(capped.view->isBitmapUsed());
    // In the 1600 wide snapshot the red half ends at x 800, so x 400 must be red.
    EXPECT_TRUE(test::pixelIs(*capped.render(1600, 800), 400, 400, RED));
    capped.view->switchFromBitmap();
    EXPECT_FALSE(capped.view->isBitmapUsed());
}

TEST(ShapeViewImage, AShapeWithActionsGetsATransparentHitAreaOverItsVectorArt)
{
    // Two small squares in opposite corners: the middle of the art is empty.
    auto art = [] {
        auto squares = std::make_shared<Sprite>();
        squares->graphics().beginFill(0xFF0000);
        squares->graphics().drawRect(0, 0, 5, 5);
        squares->graphics().drawRect(35, 15, 5, 5);
        squares->graphics().endFill();
        return holding(holding(squares));
    };
    imageModel("art", "image/png");
    Picture without(0, 0, 40, 20, "art", art());
    ASSERT_TRUE(without.view->content());
    // Vector art is hit only where something is drawn, and (20, 10) lies between the squares. This
    // is the counterpart that gives the later positive check its meaning.
    EXPECT_FALSE(without.view->content()->hitTestLocal(20, 10));

    // The shape is set up by hand here because its actions must be present before setShape, and
    // the helper calls that in its constructor.
    auto shape = std::make_shared<ShapeImage>(0, 0, 40, 20);
    shape->setLogicalName("art");
    shape->setTempContent(art());
    shape->setActions({std::make_shared<riaFramework::interaction::Action>(6, 2)});
    auto view = std::make_shared<ShapeViewImage>();
    view->setShape(shape);
    ASSERT_TRUE(view->content());
    EXPECT_TRUE(view->content()->hitTestLocal(20, 10));
    EXPECT_TRUE(test::pixelIs(*[&] {
        auto image = BitmapData::create(50, 30, true, 0);
        image->draw(*view);
        return image;
    }(), 20, 10, 0));  // the hit area is not seen
}

TEST(ShapeViewImage, APaintedOnPictureGetsItsLoadedLookBackOnlyUnderAnInteraction)
{
    imageModel("painted", "image/png");
    Picture picture(0, 0, 40, 20, "painted", holding(std::make_shared<Bitmap>(assetviews::halves(40, 20, RED, BLUE))));
    auto shown = std::dynamic_pointer_cast<Bitmap>(picture.view->content());
    ASSERT_TRUE(shown);
    // Showing a copy is what makes restoring possible: painting alters the shown pixels while the
    // shape keeps the loaded ones.
    EXPECT_NE(shown->bitmapData(), picture.shape->originalBitmapData());  // a copy is shown
    // The bitmap data is asked for at each call, so painting goes to whatever the view shows at
    // that moment.
    auto paint = [&] { shown->bitmapData()->fillRect({0, 0, 40, 20}, 0xFF00FF00); };

    paint();
    picture.view->restoreImageBitmapData();  // no interaction: left painted
    EXPECT_TRUE(test::pixelIs(*picture.render(), 5, 10, 0xFF00FF00));

    // The sole difference from the first attempt is the interaction; the same call now brings red
    // and blue back.
    picture.shape->setInteraction(std::make_shared<test::InteractionDouble>());
    picture.view->restoreImageBitmapData();
    auto image = picture.render();
    EXPECT_TRUE(test::pixelIs(*image, 5, 10, RED));
    EXPECT_TRUE(test::pixelIs(*image, 35, 10, BLUE));
    // Restoring must not hand out the original pixels themselves, or the next painting would
    // destroy them.
    EXPECT_TRUE(test::pixelIs(*picture.shape->originalBitmapData(), 5, 10, RED));  // the loaded pixels stay
}

TEST_F(ImageViewTest, APictureWithoutAModelFetchesItsDescriptionThenLoadsThePicture)
{
    // The servlet address is pointed at the test server first, and both answers are registered
    // before the picture is built, since its constructor sends the first request. No model is
    // registered for "pic", and this makes the view ask for the description.
    services::rpc::utils::CommonServlets::init(server().url("/servlet/"), "");
    server().answer("GET", "/pics/p.png", test::Response::text(200, assetviews::toText(assetviews::pngBytes(40, 20, RED)), "image/png"));
    const std::string description = "<image><logicalTitle>pic</logicalTitle><mimeType>image/png</mimeType><URL>"
                                    + server().url("/pics/p.png") + "</URL><width>40</width><height>20</height></image>";
    server().answer("GET", "/servlet/content/xml", test::Response::text(200, description, "text/xml"));

    Picture picture(10, 10, 80, 40, "pic");
    EXPECT_TRUE(picture.shape->isLoadingAsset());
    runUntil([&] { return picture.count("shapeAssetAdded") == 1; });

    // A fatal check, because front() on the next line needs at least one request. The description
    // must be the first request, as the picture's address is read from it.
    ASSERT_EQ(requestsFor("/servlet/content/xml"), 1u);
    EXPECT_NE(server().requests().front().target.find("logicalName=pic"), std::string::npos);
    EXPECT_EQ(picture.events.front(), "shapeModelLoaded");
    EXPECT_TRUE(picture.shape->modelLoaded());
    EXPECT_FALSE(picture.shape->isLoadingAsset());
    EXPECT_TRUE(picture.shape->originalBitmapData());
    EXPECT_TRUE(test::regionIs(*picture.render(), 12, 12, 76, 36, RED));
}

TEST_F(ImageViewTest, AnotherLogicalNameShowsTheNewPictureOnly)
{
    serve("one", "/pics/one.png", assetviews::toText(assetviews::pngBytes(20, 20, RED)), "image/png");
    serve("two", "/pics/two.png", assetviews::toText(assetviews::pngBytes(20, 20, BLUE)), "image/png");
    imageModel("one", "image/png");
    imageModel("two", "image/png");
    Picture picture(0, 0, 40, 40, "one");
    runUntil([&] { return picture.count("shapeAssetAdded") == 1; });
    EXPECT_TRUE(test::pixelIs(*picture.render(), 20, 20, RED));

    picture.view->changeLogicalName("two");
    // The old content goes at once, not when the new picture arrives, so the view is empty in
    // between.
    EXPECT_FALSE(picture.view->content());
    // The count is cumulative: the first picture gave one report, so the second load is complete
    // at 2.
    runUntil([&] { return picture.count("shapeAssetAdded") == 2; });
    // One child shows that the old picture was not left underneath the new one.
    EXPECT_EQ(picture.view->holder()->numChildren(), 1);
    EXPECT_TRUE(test::pixelIs(*picture.render(), 20, 20, BLUE));
    EXPECT_EQ(picture.shape->logicalName(), "two");
}

TEST_F(ImageViewTest, ADroppedGIFIsCentredOnTheDropPointAndAnimates)
{
    kernel::assets::AssetManager::VISTREL_GIF_HACK = true;
    const auto gif = test::GIFWriter(200, 100, {0xFF0000, 0x0000FF}).filled(0, 100).filled(1, 100).bytes();
    serve("anim", "/pics/anim.gif", assetviews::toText(gif), "image/gif");
    imageModel("anim", "image/gif");

    // The shape has no size and its position is the drop point. With the GIF measuring 200 x 100
    // the corner becomes (300 - 200 / 2, 300 - 100 / 2) = (200, 250).
    Picture picture(300, 300, 0, 0, "anim", nullptr, true);
    runUntil([&] {
        // The deferred work has to be run inside the condition, because the GIF's loading goes on
        // through it and may queue more between two rounds.
        clock.runDeferred();
        return picture.count("shapeAssetAdded") == 1;
    });
    EXPECT_EQ(picture.events, (std::vector<std::string>{"loaded", "shapeAssetAdded"}));
    EXPECT_EQ(picture.view->content(), picture.view->player());
    EXPECT_DOUBLE_EQ(picture.shape->width(), 200);
    EXPECT_DOUBLE_EQ(picture.shape->height(), 100);
    EXPECT_DOUBLE_EQ(picture.shape->x(), 200);
    EXPECT_DOUBLE_EQ(picture.shape->y(), 250);
    EXPECT_FALSE(picture.shape->isLoadingAsset());

    // Which of the two frames is showing at this point is not assumed; the expected colours are
    // derived from it. With two frames, one step must give the other colour.
    const int first = picture.view->player()->currentFrame();
    auto image = picture.render(500, 500);
    EXPECT_TRUE(test::regionIs(*image, 205, 255, 190, 90, first == 1 ? RED : BLUE));
    clock.advance(100);
    EXPECT_NE(picture.view->player()->currentFrame(), first);
    image = picture.render(500, 500);
    EXPECT_TRUE(test::regionIs(*image, 205, 255, 190, 90, first == 1 ? BLUE : RED));
}

TEST_F(ImageViewTest, BadPicturesAndGIFsShowTheNotAvailablePictureAndReportOnce)
{
    kernel::assets::AssetManager::VISTREL_GIF_HACK = true;
    // The expected placeholder is fetched first and checked fatally, because every case below
    // reads its size and pixels.
    auto missing = notAvailable();
    ASSERT_TRUE(missing);
    struct Case {
        const char* name;
        const char* mimeType;
        int status;
        std::string body;
    };
    const std::vector<Case> cases{{"missing picture", "image/png", 404, "gone"},
        {"html picture", "image/png", 200, test::media::TestMedia::readFile(test::media::TestMedia::htmlErrorPage())},
        {"missing GIF", "image/gif", 404, "gone"},
        {"random GIF", "image/gif", 200, test::media::TestMedia::readFile(test::media::TestMedia::randomBytes())},
        {"truncated GIF", "image/gif", 200, test::media::TestMedia::readFile(test::media::TestMedia::truncatedMp4())}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "bad" + std::to_string(++n);
        // A new name for each case gives it its own model and address, so an earlier result cannot
        // answer a later one. The served content type is the same throughout; the model's MIME
        // type is what separates pictures from GIFs.
        serve(name, "/bad/" + name, c.body, "application/octet-stream", c.status);
        imageModel(name, c.mimeType);
        Picture picture(0, 0, 100, 75, name);
        runUntil([&] {
            clock.runDeferred();
            return picture.count("shapeAssetAdded") == 1;
        });
        // The first report has already ended the wait. Pumping and running deferred work once more
        // gives a second report the chance to appear before the count is checked.
        settle();
        clock.runDeferred();
        EXPECT_EQ(picture.count("shapeAssetAdded"), 1);
        EXPECT_FALSE(picture.shape->isLoadingAsset());
        auto shown = std::dynamic_pointer_cast<Bitmap>(picture.view->content());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->bitmapData()->width(), missing->width());
        EXPECT_EQ(shown->bitmapData()->getPixel32(100, 75), missing->getPixel32(100, 75));
        // The placeholder fills the shape's box.
        auto image = picture.render();
        EXPECT_TRUE(test::pixelIs(*image, 50, 37, missing->getPixel32(100, 75), 24));
        // The shape ends at x 100, so a placeholder drawn at its natural size or in the wrong
        // place could show up here.
        EXPECT_TRUE(test::pixelIs(*image, 150, 37, 0));
    }
}
