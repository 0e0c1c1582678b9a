/*
 * Checks a single item renderer without a container: its measured size, when it redraws, the
 * colours of its states, how it takes data and how it loads, fits and passes on thumbnails. Tiles
 * are put on a small Stage and validated by the ManualClock; looks are judged from pixels of the
 * rendered frame. Pictures are written as PNG files into a directory per process and loaded
 * through file URLs. Object factory, thumbnail manager and host name are shared state, so the
 * fixture clears them before and after each test.
 */
#include "gui/controls/UIBitmap.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "gui/controls/itemRenderers/SequenceItemRenderer.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/net/PictureLoader.h"
#include "platform/runtime/Services.h"

#include "../containers/ContainerTestSupport.h"
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

using gui::controls::itemRenderers::AbstractItemRenderer;
using gui::controls::itemRenderers::SequenceItemRenderer;
using kernel::contentModels::ImageModel;
using kernel::contentModels::ThumbnailManager;
using kernel::dataModel::DataItem;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;
using platform::display::BitmapData;
using platform::display::Stage;
using containertest::Clip;

namespace {

// Counts the redraws of a tile.
class CountingTile : public SequenceItemRenderer {
public:
    // Counts calls of drawBackground, which stand for redraws because the override passes each one
    // on to the real drawing.
    int redraws = 0;

protected:
    void drawBackground(double width, double height) override
    {
        ++redraws;
        SequenceItemRenderer::drawBackground(width, height);
    }
};

class ItemRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ObjectFactory::clearAllObjects();
        ThumbnailManager::setInstance(nullptr);
        AbstractItemRenderer::hostName.clear();
        // The process id keeps test programs that run at the same time out of each other's files.
        m_dir = std::filesystem::temp_directory_path() / ("item-renderer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        AbstractItemRenderer::hostName.clear();
        ThumbnailManager::setInstance(nullptr);
        ObjectFactory::clearAllObjects();
        std::filesystem::remove_all(m_dir);
    }

    std::string writePng(const std::string& name, int width, int height, uint32_t argb)
    {
        const auto bytes = BitmapData::create(width, height, false, argb)->encodePNG();
        std::ofstream out(m_dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return "file://" + (m_dir / name).string();
    }
    // The closing slash is needed because the host name is put directly before a relative name
    // such as "thumb.png".
    std::string dirUrl() const { return "file://" + m_dir.string() + "/"; }

    template <class Tile = SequenceItemRenderer>
    std::shared_ptr<Tile> tileOnStage(double x = 10, double y = 10)
    {
        auto tile = std::make_shared<Tile>();
        tile->move(x, y);
        stage->addChild(tile);
        // Runs creation, measuring and the first drawing, so a CountingTile comes back with one
        // redraw. Styles needed from the start must be set before the tile is on the stage, and
        // such tests build the tile themselves.
        clock.runDeferred();
        return tile;
    }
    std::shared_ptr<ImageModel> model(const std::string& name)
    {
        return ObjectFactory::create<ImageModel>("", name, name, "", "content_image");
    }
    static Variant itemOf(const std::shared_ptr<kernel::dataModel::IBaseObject>& object)
    {
        return Variant::native(std::make_shared<DataItem>(nullptr, object));
    }
    void waitForLoad(const AbstractItemRenderer& tile)
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on after a timeout.
        ASSERT_TRUE(clock.runUntil([&] { return tile.loaded(); }, 5000)) << "the load did not end";
    }

    test::ManualClock clock;
    // Kept as a member so that the scoped registration of the picture decoder spans the whole
    // test.
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(300, 200);
    std::filesystem::path m_dir;
};

}  // namespace

TEST_F(ItemRendererTest, MeasuresThumbnailPlusBorderFromStylesWithUnsetDifferentFromZero)
{
    // The size is the thumbnail plus the border on both sides: 72 + 2 = 74 and 54 + 2 = 56 by
    // default. A border of 0 counts as set and gives 72 x 54. Fractions are cut before adding, so
    // 2.9 becomes 2 and 100.7 becomes 100, which gives 100 + 4 = 104 and 40 + 4 = 44.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, double>> styles;
        double width, height;
    } cases[] = {
        {"no styles", {}, 74, 56},
        {"border 0", {{"borderWidth", 0}}, 72, 54},
        {"fractions cut", {{"borderWidth", 2.9}, {"thumbnailWidth", 100.7}, {"thumbnailHeight", 40.2}}, 104, 44},
        {"title height not added", {{"titleHeight", 30}}, 74, 56},
    };
    for (const auto& c : cases) {
        auto tile = std::make_shared<SequenceItemRenderer>();
        for (const auto& [name, value] : c.styles)
            tile->setStyle(name, value);
        stage->addChild(tile);
        clock.runDeferred();
        EXPECT_EQ(tile->measuredWidth(), c.width) << c.name;
        EXPECT_EQ(tile->measuredHeight(), c.height) << c.name;
        stage->removeChild(tile);
    }
}

TEST_F(ItemRendererTest, RedrawsOnlyOnSizeChangeOrForcedAndSelectingTheSameValueForcesNothing)
{
    auto tile = tileOnStage<CountingTile>();
    EXPECT_EQ(tile->redraws, 1);
    // An ordinary invalidation does run the validation, but with unchanged size and no force the
    // drawing is skipped.
    tile->invalidateDisplayList();
    clock.runDeferred();
    EXPECT_EQ(tile->redraws, 1) << "same size, no force";

    // The tile starts unselected, so this sets the value it already has. Only the change to true
    // below forces a redraw.
    tile->setSelected(false);
    clock.runDeferred();
    EXPECT_EQ(tile->redraws, 1);
    tile->setSelected(true);
    clock.runDeferred();
    EXPECT_EQ(tile->redraws, 2);
    tile->setSelected(true);
    clock.runDeferred();
    EXPECT_EQ(tile->redraws, 2);

    tile->forceInvaldation();
    clock.runDeferred();
    EXPECT_EQ(tile->redraws, 3);
    tile->setActualSize(80, 60);
    clock.runDeferred();
    EXPECT_EQ(tile->redraws, 4);
}

TEST_F(ItemRendererTest, DrawsBackgroundInsideTheBorderByState)
{
    auto tile = tileOnStage(10, 10);
    // The tile has been validated already, so the border pixels below are still those of a 1 px
    // border.
    tile->setStyle("borderWidth", 2);  // read once: stays 1
    auto clip = std::make_shared<Clip>("c");
    tile->setData(itemOf(clip));
    clock.runDeferred();

    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 10, 10, 0xFF0000FF)) << "border";
    // The tile covers 74 x 56 px from (10, 10), so its last pixel is (10 + 73, 10 + 55) = (83,
    // 65), and (84, 66) is the first one diagonally outside.
    EXPECT_TRUE(test::pixelIs(*frame, 83, 65, 0xFF0000FF)) << "border at the far corner";
    EXPECT_TRUE(test::regionIs(*frame, 11, 11, 72, 54, 0xFF555555)) << "background";
    EXPECT_TRUE(test::pixelIs(*frame, 84, 66, 0xFFFFFFFF)) << "outside the tile";

    test::InputInjector input(stage);
    input.rollOver(40, 40);
    clock.runDeferred();
    EXPECT_TRUE(tile->hovered());
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 40, 40, 0xFF666666));
    EXPECT_TRUE(test::pixelIs(*frame, 10, 30, 0xFF00FF00));

    // Clip only stores the flag and tells the tile nothing, so the redraw has to be forced. The
    // pointer is still over the tile, which shows that the selected look wins over the hovered
    // one.
    clip->setSelected(true);  // the data's flag shows as selected
    tile->forceInvaldation();
    clock.runDeferred();
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 40, 40, 0xFF888888));
    EXPECT_TRUE(test::pixelIs(*frame, 10, 30, 0xFFFF0000));

    clip->setSelected(false);
    // No forced redraw is needed this time: leaving the tile triggers one, and it picks up the
    // cleared flag as well.
    input.rollOver(200, 150);
    clock.runDeferred();
    EXPECT_FALSE(tile->hovered());
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 40, 40, 0xFF555555));
    EXPECT_TRUE(test::pixelIs(*frame, 10, 30, 0xFF0000FF));
}

TEST_F(ItemRendererTest, RollingOverWithAButtonHeldChangesNothing)
{
    auto tile = tileOnStage<CountingTile>(10, 10);
    test::InputInjector input(stage);
    // The button goes down on empty stage and the pointer then enters the tile while held, as it
    // would when something is dragged across.
    input.press(200, 150).move(40, 40);
    clock.runDeferred();
    EXPECT_FALSE(tile->hovered());
    EXPECT_EQ(tile->redraws, 1);
}

TEST_F(ItemRendererTest, AMobileTileInstallsNoHoverListeners)
{
    // Answers true for isMobile() before the tile is created on the stage, so that its setup
    // already sees a mobile tile.
    class MobileTile : public SequenceItemRenderer {
    protected:
        bool isMobile() const override { return true; }
    };
    auto tile = tileOnStage<MobileTile>(10, 10);
    test::InputInjector input(stage);
    input.rollOver(40, 40);
    EXPECT_FALSE(tile->hovered());
}

TEST_F(ItemRendererTest, StylesSetToZeroAreUsedAndOpacityBelowOneIsNone)
{
    auto tile = std::make_shared<SequenceItemRenderer>();
    tile->setStyle("backgroundColor", 0);
    // The opacity is cut to a whole number, so 0.9 becomes 0 and the white stage shows through the
    // border.
    tile->setStyle("borderAlpha", 0.9);
    // With a border of 4 px the pixel (11, 11) lies inside it; at the default of 1 px it would
    // already belong to the background.
    tile->setStyle("borderWidth", 4);
    tile->move(10, 10);
    stage->addChild(tile);
    clock.runDeferred();
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 40, 40, 0xFF000000)) << "background 0 is black, not the default";
    EXPECT_TRUE(test::pixelIs(*frame, 11, 11, 0xFFFFFFFF)) << "border drawn fully transparent";
}

TEST_F(ItemRendererTest, DataItemsAreUnwrappedAndEveryNewDataClearsTheLoadedFlag)
{
    auto tile = tileOnStage();
    int changes = 0;
    tile->addEventListener(AbstractItemRenderer::DATA_CHANGE, [&](platform::core::Event&) { ++changes; });
    auto clip = std::make_shared<Clip>("one");
    tile->setData(itemOf(clip));
    EXPECT_EQ(tile->dataObject(), clip);
    // -1 means that no index has been given yet, either by the data or from outside.
    EXPECT_EQ(tile->itemIndex(), -1);
    tile->setItemIndex(3);
    EXPECT_EQ(tile->itemIndex(), 3) << "a clip without an index of its own takes the list's";
    tile->setData(Variant("plain"));
    EXPECT_EQ(tile->data().toString(), "plain");
    // A plain value is kept as data but is no object, so the previous clip must not linger here.
    EXPECT_EQ(tile->dataObject(), nullptr);
    // One notice for each setData call; setting the index raises none.
    EXPECT_EQ(changes, 2);
}

TEST_F(ItemRendererTest, HostNameIsPutBeforeRelativeUrlsOnly)
{
    struct Case {
        const char* name;
        bool withHost;
        std::string url;
        bool picture;  // the file was found
    };
    const std::string absolute = writePng("thumb.png", 8, 4, 0xFFCC0000);
    // The file is 8 px wide and the substitute bitmap 72, so the width tells whether the address
    // led to the picture. Without a host the bare name finds nothing, and the model gets the
    // substitute in the default background colour.
    const Case cases[] = {
        {"relative name gets the host", true, "thumb.png", true},
        {"a URL with a scheme stays", true, absolute, true},
        {"a URL holding the host stays", true, dirUrl() + "thumb.png", true},
        {"no host: used unchanged", false, "thumb.png", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        AbstractItemRenderer::hostName = c.withHost ? dirUrl() : "";
        // The objects are not cleared between cases, so each takes a new name and starts with a
        // model that has no thumbnail.
        const std::string name = "clip" + std::to_string(n++);
        auto media = model(name);
        auto tile = tileOnStage();
        tile->setData(itemOf(media));
        tile->loadImage(c.url);
        waitForLoad(*tile);
        // The picture is read from the model and not from the tile, because the load stores its
        // result there.
        auto thumb = media->thumbnailBitmapData();
        ASSERT_TRUE(thumb) << c.name;
        if (c.picture) {
            EXPECT_EQ(thumb->width(), 8) << c.name;
            EXPECT_TRUE(test::pixelIs(*thumb, 1, 1, 0xFFCC0000)) << c.name;
        } else {
            EXPECT_EQ(thumb->width(), 72) << c.name;
            EXPECT_EQ(thumb->height(), 54) << c.name;
            EXPECT_TRUE(test::pixelIs(*thumb, 1, 1, 0xFF555555)) << c.name;
        }
        stage->removeChild(tile);
    }
}

TEST_F(ItemRendererTest, LoadsOneThumbnailInItsLifeAndKeepsAModelsThumbnail)
{
    const std::string red = writePng("red.png", 6, 6, 0xFFFF0000);
    const std::string green = writePng("green.png", 6, 6, 0xFF00FF00);
    auto media = model("clip");
    auto tile = tileOnStage();
    tile->setData(itemOf(media));
    tile->loadImage(red);
    waitForLoad(*tile);
    EXPECT_EQ(tile->loader(), nullptr);
    EXPECT_TRUE(test::pixelIs(*media->thumbnailBitmapData(), 0, 0, 0xFFFF0000));
    // The tile shows the cached thumbnail.
    auto shown = tile->thumbnail();
    ASSERT_TRUE(shown);
    // The very same bitmap object is expected, so tile and model share the pixels instead of
    // holding a copy each.
    EXPECT_EQ(shown->bitmapData(), media->thumbnailBitmapData());

    tile->loadImage(green);  // ignored
    // Still true because the ignored call starts nothing; a new load would have to clear the flag.
    EXPECT_TRUE(tile->loaded());
    // The condition can never hold, so this only lets time pass and gives a wrongly started second
    // load the chance to show up.
    clock.runUntil([] { return false; }, 50);
    EXPECT_TRUE(test::pixelIs(*media->thumbnailBitmapData(), 0, 0, 0xFFFF0000));

    // A model that already has a thumbnail keeps it.
    auto other = model("other");
    auto kept = BitmapData::create(3, 3, false, 0xFF0000FF);
    other->setThumbnailBitmapData(kept);
    // A new tile is needed, since the first one has used up its single load. This load does run to
    // its end, but the picture is not put over the one the model already has.
    auto second = tileOnStage();
    second->setData(itemOf(other));
    second->loadImage(green);
    waitForLoad(*second);
    EXPECT_EQ(other->thumbnailBitmapData(), kept);
}

TEST_F(ItemRendererTest, AFailedOrUnrequestableLoadGivesTheModelABackgroundColouredBitmap)
{
    // The first address can be requested but leads to no file; the second has a scheme for which
    // no request is made. Both must end as loaded, or waitForLoad would time out.
    for (const std::string& url : {dirUrl() + "missing.png", std::string("ftp://nowhere/x.png")}) {
        ObjectFactory::clearAllObjects();
        ThumbnailManager::setInstance(nullptr);
        auto media = model("clip");
        auto tile = std::make_shared<SequenceItemRenderer>();
        // Set before the tile is on the stage, since styles are read once. The colour has no alpha
        // part, and the bitmap comes out opaque, as 0xFF123456.
        tile->setStyle("backgroundColor", 0x123456);
        stage->addChild(tile);
        clock.runDeferred();
        tile->setData(itemOf(media));
        tile->loadImage(url);
        waitForLoad(*tile);
        auto thumb = media->thumbnailBitmapData();
        ASSERT_TRUE(thumb) << url;
        EXPECT_EQ(thumb->width(), 72);
        EXPECT_EQ(thumb->height(), 54);
        EXPECT_FALSE(thumb->transparent());
        // (71, 53) is the last pixel of the 72 x 54 bitmap, so the colour has to reach the far
        // corner.
        EXPECT_TRUE(test::pixelIs(*thumb, 71, 53, 0xFF123456)) << url;
        EXPECT_EQ(tile->loader(), nullptr);
        stage->removeChild(tile);
    }
}

TEST_F(ItemRendererTest, ThumbnailsAreFittedIntoTheAreaAboveTheTitleAndCentred)
{
    // The free area is 72 x 34 inside a border of 1. 200 x 50 is scaled by 72 / 200 = 0.36 to 72 x
    // 18 and set at y = 1 + (34 - 18) / 2 = 9. 10 x 40 is limited by its height, 34 / 40 = 0.85,
    // which makes it 8.5 wide at x = 1 + (72 - 8.5) / 2 = 32.75.
    struct Case {
        int width, height;
        double shownWidth, shownHeight, x, y;
    } cases[] = {{200, 50, 72, 18, 1, 9}, {34, 34, 34, 34, 20, 1}, {10, 40, 8.5, 34, 32.75, 1}};
    auto tile = tileOnStage();
    for (const auto& c : cases) {
        // One tile takes all three pictures in turn, so each new one has to replace the size and
        // position of the last.
        tile->setThumbBitmap(BitmapData::create(c.width, c.height, false, 0xFF00FF00));
        auto shown = tile->thumbnail();
        ASSERT_TRUE(shown);
        EXPECT_DOUBLE_EQ(shown->width(), c.shownWidth) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(shown->height(), c.shownHeight) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(shown->x(), c.x) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(shown->y(), c.y) << c.width << "x" << c.height;
    }
    clock.runDeferred();
    auto frame = stage->render();  // the last picture, 10 px right and down of the tile's origin
    // The last picture covers x from 32.75 to 41.25 within the tile, so 36 falls on it and 20 on
    // the background at its left.
    EXPECT_TRUE(test::pixelIs(*frame, 10 + 36, 10 + 20, 0xFF00FF00));
    EXPECT_TRUE(test::pixelIs(*frame, 10 + 20, 10 + 20, 0xFF555555));
}

TEST_F(ItemRendererTest, DragImageOfASelectedTileShowsTheUnselectedLook)
{
    auto tile = tileOnStage();
    tile->setSelected(true);
    clock.runDeferred();
    // The picture is taken without running the clock, so the unselected look has to be drawn
    // within the call itself.
    auto image = tile->createProxy();
    ASSERT_TRUE(image);
    auto pixels = image->bitmapData();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 74);
    EXPECT_EQ(pixels->height(), 56);
    EXPECT_TRUE(test::pixelIs(*pixels, 30, 30, 0xFF555555)) << "unselected background";
    EXPECT_TRUE(test::pixelIs(*pixels, 0, 30, 0xFF0000FF)) << "unselected border";
    EXPECT_EQ(image->pixelSnapping(), platform::display::Bitmap::SNAP_NEVER);

    // The tile must come out of createProxy() as selected as before, in its flag and, after the
    // next validation, in its drawn look.
    EXPECT_TRUE(tile->selected());
    clock.runDeferred();
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 40, 40, 0xFF888888)) << "selected again";
}
