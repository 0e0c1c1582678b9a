/*
 * Tests the composite surface inside a shown player: how it stacks its holders, which stream
 * counts as the shown media, where the focal marker lies, how the slide canvas is fitted, and how
 * theme filters reach the rendered pixels. Sequence elements are added to the surface directly,
 * while single images go in through the player's context. Rendered frames are compared by pixel,
 * and positions by arithmetic on the content's rectangle. Focal point tests need an initialized
 * image and a change of size to have it fitted first. Small factories and canvas doubles stand in
 * for the host application.
 */
#include "applications/cinefold/events/UpdateableFilterEvent.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/content/Stream.h"
#include "net/StreamConnection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/files/File.h"
#include "platform/ui/Group.h"
#include "riaFramework/views/ArtCanvas.h"
#include "support/riaFramework/CanvasDouble.h"

#include "applications/cinefold/player/LayeredPlayer.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cinefold::views::CompositeMediaContainer;
using kernel::content::NewContentImage;
using platform::display::geom::Point;
using playertest::ShownPlayer;

namespace {

// An image stream showing a plain picture of its own size.
std::shared_ptr<NewContentImage> pictureStream(const std::string& name, int w = 160, int h = 90,
    uint32_t argb = 0xFFFF0000)
{
    auto image = std::make_shared<NewContentImage>(name);
    // The bitmap is the image's first child; the theme colour test fetches it by that index to
    // repaint its pixels.
    image->addChild(std::make_shared<platform::display::Bitmap>(platform::display::BitmapData::create(w, h, false, argb)));
    return image;
}

// Opens the test movie from a local file. The connection is connected before the stream is built
// on it.
std::shared_ptr<kernel::content::ContentVideo> videoStream(const std::string& name)
{
    auto connection = std::make_shared<net::StreamConnection>(platform::files::File(test::media::TestMedia::mp4()).url());
    connection->connect();
    return std::make_shared<kernel::content::ContentVideo>(name, std::make_shared<kernel::content::Stream>(connection));
}

std::shared_ptr<platform::display::DisplayObject> displayOf(const std::shared_ptr<void>& stream)
{
    return std::static_pointer_cast<platform::display::DisplayObject>(stream);
}

// The marker's x and y are its top left corner. Adding half its size gives the point it marks, so
// the tests do not depend on how large the marker is.
Point markerCentre(const CompositeMediaContainer& surface)
{
    const auto& marker = surface.focalThumb();
    return Point(marker->x() + marker->width() / 2, marker->y() + marker->height() / 2);
}

}  // namespace

TEST(CompositeSurface, StacksItsHoldersUnderOneMaskStretchedToTheSurface)
{
    test::ManualClock clock;
    ShownPlayer shown(640, 360);
    auto surface = shown.surface();
    ASSERT_TRUE(surface);
    const auto& masked = surface->maskedHolder();
    ASSERT_TRUE(masked);
    // The order of the children is the order of drawing: sequence at the bottom, then single
    // media, then the slide canvas, with themes on top.
    ASSERT_EQ(masked->numChildren(), 4);
    EXPECT_EQ(masked->getChildAt(0), surface->sequenceHolder());
    EXPECT_EQ(masked->getChildAt(1), surface->mediaHolder());
    EXPECT_EQ(masked->getChildAt(2), surface->canvasSequenceHolder());
    EXPECT_EQ(masked->getChildAt(3), surface->themesHolder());
    // The masked holder and then its mask lie on top of the base surface's own children.
    EXPECT_EQ(surface->getChildIndex(masked.get()), surface->numChildren() - 2);

    // An overlay wider than the surface is clipped at its edge.
    auto overlay = std::make_shared<platform::display::Shape>();
    overlay->graphics().beginFill(0x00FF00);
    overlay->graphics().drawRect(0, 0, 790, 100);
    overlay->graphics().endFill();
    surface->themesHolder()->addChild(overlay);
    auto frame = shown.stage->render();
    // The overlay is 790 wide. At a surface width of 640 its pixel at 630 shows and the one at 700
    // is cut. At 760 the one at 700 shows, while 770 is still inside the overlay but past the
    // surface.
    EXPECT_EQ(frame->getPixel32(630, 50) & 0xFFFFFF, 0x00FF00u);
    EXPECT_NE(frame->getPixel32(700, 50) & 0xFFFFFF, 0x00FF00u);
    shown.resize(760, 360);
    frame = shown.stage->render();
    EXPECT_EQ(frame->getPixel32(700, 50) & 0xFFFFFF, 0x00FF00u);
    EXPECT_NE(frame->getPixel32(770, 50) & 0xFFFFFF, 0x00FF00u);
}

TEST(CompositeSurface, KeepsOneSequenceElementPerNameAndShowsItInPlaceOfTheSameMedia)
{
    test::ManualClock clock;
    ShownPlayer shown(640, 360);
    auto surface = shown.surface();
    auto first = pictureStream("clip");
    auto second = pictureStream("clip");
    // The first element of a name stays: a second "clip" is dropped, not swapped in, and a null
    // element is ignored.
    surface->addSeqElement(first);
    surface->addSeqElement(second);
    surface->addSeqElement(nullptr);
    EXPECT_EQ(surface->getSeqElement("clip"), first);
    ASSERT_EQ(surface->sequenceHolder()->numChildren(), 1);
    EXPECT_EQ(surface->sequenceHolder()->getChildAt(0), first);
    // Fitted to the 16:9 area by its stated size.
    EXPECT_EQ(first->width(), 640);
    // A picture of 160 by 90 is already 16:9, so both sides grow by the same factor: 640 / 160 =
    // 360 / 90 = 4.
    EXPECT_EQ(first->height(), 360);

    // The image of that name shows the sequence element and leaves the media holder empty.
    first->setVisible(false);
    // The element was hidden just before, so its being visible afterwards proves that the surface
    // turned it on. The new picture object itself is not put on display.
    shown.context().setImage(pictureStream("clip"));
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(surface->mediaHolder()->numChildren(), 0);
    // Another name goes into the media holder, at most one child.
    auto other = pictureStream("other");
    shown.context().setImage(other);
    ASSERT_EQ(surface->mediaHolder()->numChildren(), 1);
    EXPECT_EQ(surface->mediaHolder()->getChildAt(0), other);
    EXPECT_FALSE(first->visible());  // the shown image of its name was taken down
    EXPECT_FALSE(surface->message()->visible());
    // A null image takes the last media down, and the message comes back without a call to
    // checkForNoMedia.
    shown.context().setImage(nullptr);
    EXPECT_EQ(surface->mediaHolder()->numChildren(), 0);
    EXPECT_TRUE(surface->message()->visible());

    // Clearing drops the elements by name as well as from the display, so a later lookup finds
    // nothing.
    surface->clear();
    EXPECT_FALSE(surface->getSeqElement("clip"));
    EXPECT_EQ(surface->sequenceHolder()->numChildren(), 0);
}

TEST(CompositeSurface, RemovingAnElementForgetsTheShownMediaAndAlwaysEmptiesTheClip)
{
    test::ManualClock clock;
    ShownPlayer shown(640, 360);
    auto surface = shown.surface();
    auto& controller = *shown.player->controller();
    // Each removal empties the controller's clip, so a new one is given before the next. A failed
    // ASSERT in here leaves only the lambda, not the test.
    auto giveClip = [&] {
        controller.setMediaClipModel(std::make_shared<kernel::content::MediaClip>("clip"));
        ASSERT_TRUE(controller.mediaClipModel());
    };

    auto video = videoStream("movie");
    surface->addSeqElement(video);
    // With nothing else shown, an added video becomes the surface's video. Setting an image then
    // takes its place, and adding a further sequence picture does not displace that image.
    EXPECT_EQ(surface->video(), video);
    auto image = pictureStream("still");
    shown.context().setImage(image);
    EXPECT_EQ(surface->image(), image);
    EXPECT_FALSE(surface->video());
    surface->addSeqElement(pictureStream("seq"));
    EXPECT_EQ(surface->image(), image);

    giveClip();
    surface->removeElement("seq");
    EXPECT_FALSE(surface->getSeqElement("seq"));
    // The movie is the one child left in the sequence holder.
    EXPECT_EQ(surface->sequenceHolder()->numChildren(), 1);
    // The image of another name is forgotten; its display stays.
    EXPECT_FALSE(surface->image());
    EXPECT_EQ(surface->mediaHolder()->getChildAt(0), image);
    EXPECT_FALSE(controller.mediaClipModel());
    EXPECT_FALSE(controller.context()->model());

    // The shown image by its own name.
    auto shownImage = pictureStream("shown");
    shown.context().setImage(shownImage);
    giveClip();
    // Under its own name the image is both forgotten and taken off the display, unlike in the
    // removal of "seq" above.
    surface->removeElement("shown");
    EXPECT_FALSE(surface->image());
    EXPECT_EQ(surface->mediaHolder()->numChildren(), 0);
    EXPECT_FALSE(controller.mediaClipModel());

    // A name the surface does not hold.
    giveClip();
    surface->removeElement("nothing");
    // Even an unknown name empties the clip, while the sequence holder keeps its movie.
    EXPECT_FALSE(controller.mediaClipModel());
    EXPECT_EQ(surface->sequenceHolder()->numChildren(), 1);
}

TEST(CompositeSurface, AFocalPointIsPlacedInPercentOfTheContentAndFollowsResizes)
{
    test::ManualClock clock;
    ShownPlayer shown(640, 360);
    auto surface = shown.surface();
    auto image = pictureStream("still");
    // The image has to count as initialized first; otherwise a written focal point is held back
    // and no marker appears.
    image->setIsInitialized(true);
    shown.context().setImage(image);
    shown.resize(640, 360.5);  // a resize fits the image to the 16:9 area
    shown.resize(640, 360);
    ASSERT_NEAR(image->getRect(surface.get()).width, 640, 1e-6);

    EXPECT_FALSE(surface->hasFocalThumb());
    surface->setFocalPoint(Point(50, 50));
    ASSERT_TRUE(surface->hasFocalThumb());
    // The marker is the last child of the masked holder, so it is drawn above the media and the
    // themes.
    EXPECT_EQ(surface->maskedHolder()->getChildAt(surface->maskedHolder()->numChildren() - 1), surface->focalThumb());
    // The content fills the surface, so 50 percent is 640 / 2 = 320 across and 360 / 2 = 180 down.
    EXPECT_NEAR(markerCentre(*surface).x, 320, 1e-6);
    EXPECT_NEAR(markerCentre(*surface).y, 180, 1e-6);
    EXPECT_NEAR(surface->focalPoint().x, 50, 1e-6);

    // 320 x 360: the content is 320 x 180 at y 90.
    surface->setFocalPoint(Point(25, 100));
    shown.resize(320, 360);
    // The point is kept in percent and placed anew after the resize: 25 percent of 320 is 80, and
    // 100 percent of the height gives 90 + 180 = 270.
    EXPECT_NEAR(markerCentre(*surface).x, 80, 1e-6);
    EXPECT_NEAR(markerCentre(*surface).y, 270, 1e-6);
    // A written point is not limited to the content.
    surface->setFocalPoint(Point(150, -10));
    // The percentages are used as written: 150 percent of 320 is 480, and -10 percent of 180 is
    // -18, so y is 90 - 18 = 72, above the content.
    EXPECT_NEAR(markerCentre(*surface).x, 480, 1e-6);
    EXPECT_NEAR(markerCentre(*surface).y, 72, 1e-6);

    surface->removeFocalThumb();
    EXPECT_FALSE(surface->hasFocalThumb());
    EXPECT_FALSE(surface->focalThumb());
}

TEST(CompositeSurface, AFocalPointWrittenWhileTheImageLoadsWaitsForIt)
{
    test::ManualClock clock;
    ShownPlayer shown(640, 360);
    auto surface = shown.surface();
    auto image = pictureStream("still");
    shown.context().setImage(image);
    shown.resize(640, 359);
    surface->setFocalPoint(Point(10, 20));
    // The image is not initialized yet, so the point is only remembered. The marker appears as
    // soon as the flag is set.
    EXPECT_FALSE(surface->hasFocalThumb());
    image->setIsInitialized(true);
    ASSERT_TRUE(surface->hasFocalThumb());
    // The expected place is worked out from the image's actual rectangle, since a height of 359
    // does not give round numbers.
    const auto content = image->getRect(surface.get());
    EXPECT_NEAR(markerCentre(*surface).x, content.x + content.width * 0.1, 1e-6);
    EXPECT_NEAR(markerCentre(*surface).y, content.y + content.height * 0.2, 1e-6);
    // Only once.
    surface->setFocalPoint(Point(50, 50));
    image->setIsInitialized(true);
    // The remembered point is used up by the first initialization. If it were applied again, x
    // would fall back to 10.
    EXPECT_NEAR(surface->focalPoint().x, 50, 1e-6);
}

using cmstest::Workspace;

TEST(CompositeSurface, DraggingTheMarkerStaysOnTheContentAndLettingGoAnnouncesThePoint)
{
    test::ManualClock clock;
    // Letting the marker go is announced on the workspace. It is therefore made the context of an
    // application root, which is installed as a service while this test runs.
    auto root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> installed{root};
    auto workspace = std::make_shared<Workspace>();
    workspace->initialize();
    root->setContext(workspace);
    std::vector<Point> announced;
    workspace->addEventListener("focalPointChanged", [&](platform::core::Event& event) {
        auto& notice = dynamic_cast<applications::cinefold::events::UpdateableFilterEvent&>(event);
        // The lambda returns here if the event carries no point, so the dereference below is not
        // reached with an empty one.
        ASSERT_TRUE(notice.focalPoint);
        EXPECT_FALSE(notice.filter);
        announced.push_back(*notice.focalPoint);
    });

    ShownPlayer shown(640, 360);
    auto surface = shown.surface();
    auto image = pictureStream("still");
    image->setIsInitialized(true);
    shown.context().setImage(image);
    // The size is changed and then changed back because it takes a resize to fit the image to the
    // area.
    shown.resize(640, 359);
    shown.resize(640, 360);
    surface->addFocalThumb();
    test::InputInjector input(shown.stage);

    // The edges count as inside; one pixel beyond does not move the marker.
    input.press(100, 100).move(640, 360);
    EXPECT_NEAR(markerCentre(*surface).x, 640, 1e-6);
    EXPECT_NEAR(markerCentre(*surface).y, 360, 1e-6);
    // The first move is one pixel too far right and the second one too low. Both are ignored as a
    // whole: the marker does not follow the coordinate that is still inside.
    input.move(641, 200).move(300, 361);
    EXPECT_NEAR(markerCentre(*surface).x, 640, 1e-6);
    input.move(160, 90).move(700, 90);
    EXPECT_NEAR(markerCentre(*surface).x, 160, 1e-6);
    EXPECT_NEAR(markerCentre(*surface).y, 90, 1e-6);
    // The button is released outside the content, yet the last accepted point counts: 160 / 640
    // and 90 / 360 are both 25 percent. The whole drag gives one announcement.
    input.release(700, 90);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_NEAR(announced[0].x, 25, 1e-6);
    EXPECT_NEAR(announced[0].y, 25, 1e-6);

    // After letting go the window's moves no longer reach the marker.
    input.move(320, 180);
    EXPECT_NEAR(markerCentre(*surface).x, 160, 1e-6);
}

namespace {

// Tells the surface the design size of 800 by 600 and returns null for the managers, loaders and
// serializers.
class DesignFactory : public applications::cinefold::timeline::ICinefoldFactory {
public:
    std::shared_ptr<riaFramework::controllers::Controller> createController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>&, const std::shared_ptr<FrameworkFactory>&) override
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::data::SlideData> createSlideData(const std::string&, const std::string&,
        const std::string&) override
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::managers::SlideManager> slideManager() const override { return nullptr; }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> slideLoader() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Deserializer> deserializer() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Serializer> serializer() const override { return nullptr; }
    std::shared_ptr<kernel::filters::IFilterManager> filterManager() const override { return nullptr; }
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const override
    {
        return nullptr;
    }
    double canvasWidth() const override { return 800; }
    double canvasHeight() const override { return 600; }

protected:
    std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() override { return nullptr; }
    std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() override { return nullptr; }
};

// A host's slide canvas: one drawn page and a list of shown layers.
class HostCanvas : public test::CanvasDouble {
public:
    // Fills the whole design area with blue, so a rendered pixel tells whether the page covers
    // that spot.
    HostCanvas()
    {
        graphics().beginFill(0x0000FF);
        graphics().drawRect(0, 0, 800, 600);
        graphics().endFill();
    }
    std::vector<std::string> currentLayers() const override { return shown; }
    void hideAllLayers() override
    {
        shown.clear();
        // Counts the calls, so a test can tell that each sequence call hides the layers once.
        ++hides;
    }
    // Records the name and ignores both flags. Nothing is drawn differently; only the list that
    // the surface reads changes.
    void showLayer(const std::string& name, bool = false, bool = true) override { shown.push_back(name); }

    std::vector<std::string> shown;
    int hides = 0;
};

}  // namespace

TEST(CompositeSurface, TheCanvasIsScaledUniformlyAndCountsAsMediaWhileALayerShows)
{
    test::ManualClock clock;
    ShownPlayer shown(1000, 500, 1000, 500);
    auto surface = shown.surface();
    surface->setFactory(std::make_shared<DesignFactory>());
    auto canvas = std::make_shared<HostCanvas>();
    surface->addCanvasItem(canvas);
    EXPECT_EQ(canvas->parent(), surface->canvasSequenceHolder().get());
    // The scale is the smaller of 1000 / 800 = 1.25 and 500 / 600 = 0.8333, used for both axes.
    // The page fills the height, so y is 0, and x is (1000 - 666.67) / 2 = 166.67. The pixel at
    // 160 is just left of the page.
    EXPECT_NEAR(canvas->scaleX(), 0.833333, 1e-5);
    EXPECT_NEAR(canvas->scaleY(), 0.833333, 1e-5);
    EXPECT_NEAR(canvas->x(), 166.6667, 1e-4);
    EXPECT_NEAR(canvas->y(), 0, 1e-9);
    auto frame = shown.stage->render();
    EXPECT_EQ(frame->getPixel32(500, 250) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(frame->getPixel32(160, 250) & 0xFFFFFF, 0x0000FFu);

    // The blue page is already on screen, but without a shown layer the canvas does not count as
    // media.
    surface->checkForNoMedia();
    EXPECT_TRUE(surface->message()->visible());
    canvas->showLayer("");
    surface->checkForNoMedia();
    EXPECT_TRUE(surface->message()->visible());
    canvas->shown = {"drawing"};
    surface->checkForNoMedia();
    EXPECT_FALSE(surface->message()->visible());

    surface->initSequence();
    // Starting and ending a sequence each hide the layers once. That empties the list, so the
    // message shows again afterwards.
    EXPECT_EQ(canvas->hides, 1);
    surface->endSequence();
    EXPECT_EQ(canvas->hides, 2);
    surface->checkForNoMedia();
    EXPECT_TRUE(surface->message()->visible());

    // A playing sequence manager counts as media.
    auto smil = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    // Being registered is not enough: the manager counts only once it is playing.
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
    surface->checkForNoMedia();
    EXPECT_TRUE(surface->message()->visible());
    smil->setIsPlaying(true);
    surface->checkForNoMedia();
    EXPECT_FALSE(surface->message()->visible());
    // The registry is shared by the process, so a playing manager left in it would count as media
    // in later tests.
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
}

namespace {

using platform::display::filters::ColorMatrixFilter;

// Each row of five gives one channel: four weights and an amount to add. Warmth is added to red
// and the alpha row changes nothing. For 0xC04020 and warmth 40, red becomes 0.6 * 192 + 0.3 * 64
// + 0.1 * 32 + 40 = 177.6 before rounding.
std::shared_ptr<ColorMatrixFilter> themeColour(double warmth)
{
    return std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::Matrix{
        0.6, 0.3, 0.1, 0, warmth, 0.2, 0.7, 0.1, 0, 5, 0.1, 0.2, 0.5, 0, -10, 0, 0, 0, 1, 0});
}

// An opaque pixel through the filter.
uint32_t treated(const ColorMatrixFilter& filter, uint32_t argb)
{
    // Expected colours come from the same filter run on a single pixel, so the tests check when
    // and where it is applied, not its formula.
    platform::display::filters::PixelBuffer one(1, 1, argb);
    filter.apply(one);
    return one.pixels[0];
}

}  // namespace

TEST(CompositeSurface, TheThemeColourFollowsWhatTheHoldersShowFrameAfterFrame)
{
    test::ManualClock clock;
    ShownPlayer shown(640, 360, 640, 360);
    auto surface = shown.surface();
    auto clip = pictureStream("clip", 160, 90, 0xFFC04020);
    surface->addSeqElement(clip);
    auto warm = themeColour(40);
    // Both holders get the filter, so the colour applies to sequence elements and to the single
    // media alike.
    surface->sequenceHolder()->setFilters({warm});
    surface->mediaHolder()->setFilters({warm});
    auto frame = shown.stage->render();
    // The clip is enlarged to 640 by 360 and has one flat colour, so scaling does not alter the
    // pixel at the centre.
    EXPECT_EQ(frame->getPixel32(320, 180), treated(*warm, 0xFFC04020));
    // Frames that show the same keep the treated pixels instead of treating them again.
    const uint64_t reused = shown.stage->layerCache().reused();
    // The counter was read before this frame, so a higher value afterwards proves that the treated
    // pixels were taken from the cache.
    frame = shown.stage->render();
    EXPECT_GT(shown.stage->layerCache().reused(), reused);
    EXPECT_EQ(frame->getPixel32(320, 180), treated(*warm, 0xFFC04020));

    // New pixels of the clip, another colour, and the single media shown are each treated at once.
    auto picture = std::static_pointer_cast<platform::display::Bitmap>(clip->getChildAt(0))->bitmapData();
    // The pixels change inside the same bitmap, with no display object added or replaced; the kept
    // pixels must still be given up.
    picture->fillRect(picture->rect(), 0xFF2080E0);
    frame = shown.stage->render();
    EXPECT_EQ(frame->getPixel32(320, 180), treated(*warm, 0xFF2080E0));
    auto cold = themeColour(-30);
    surface->sequenceHolder()->setFilters({cold});
    surface->mediaHolder()->setFilters({cold});
    // Asking for the changes also brings the stage's frame up to date, so it is read next without
    // a call to render.
    EXPECT_FALSE(shown.stage->renderChanges().empty());
    EXPECT_EQ(shown.stage->frame()->getPixel32(320, 180), treated(*cold, 0xFF2080E0));
    shown.context().setImage(pictureStream("other", 160, 90, 0xFF60A040));  // not loaded: at the corner
    frame = shown.stage->render();
    // At its own 160 by 90 the picture covers only the corner, with (80, 45) as its centre. The
    // middle of the surface still shows the clip from the sequence holder.
    EXPECT_EQ(frame->getPixel32(80, 45), treated(*cold, 0xFF60A040));
    EXPECT_EQ(frame->getPixel32(320, 180), treated(*cold, 0xFF2080E0));
    surface->mediaHolder()->setFilters({});
    // Without a filter on the media holder the picture shows its own colour again.
    EXPECT_EQ(shown.stage->render()->getPixel32(80, 45), 0xFF60A040u);
}
