/*
 * Runs the themes screen end to end: a themes package is imported from the loopback server, a grey
 * picture becomes the preview, and rows and buttons are clicked on a rendered stage. The fixture
 * replaces several process-wide managers and addresses before the import, because the import and
 * the screen both work through them. Choosing a theme finishes asynchronously, so tests wait on a
 * running count of completions before they read pixels. Expected colours are computed with the
 * theme's own filters, and overlay and colour are told apart by sampling the left and right halves
 * of the picture.
 */
#include "camera/controllers/ControllerFixture.h"

#include "projects/player/TouchPlayer.h"

#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cinefold/managers/ProxyConstants.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "camera/managers/CameraAssetManager.h"
#include "camera/views/ThemesView.h"
#include "camera/views/UploadProgressView.h"
#include "fixtures/ThemesPackage.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/ProxyManager.h"
#include "kernel/content/IContentSound.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/ui/PopUpManager.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/support/RegistryScope.h"
#include "platform/core/EventTypes.h"
#include "platform/display/PictureDecoder.h"
#include "platform/files/TempFolder.h"
#include "platform/ui/List.h"
#include "platform/ui/Label.h"
#include "projects/cinefoldMobile/components/WizardButton.h"
#include "projects/cinefoldMobile/controllers/AddwellThemesController.h"
#include "projects/cinefoldMobile/models/ShareToken.h"
#include "projects/cinefoldMobile/views/ThemeItemRenderer.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"
#include "support/display/ImageCompare.h"
#include "support/media/TestMedia.h"

#include <fstream>

namespace controllertest {
namespace {

using applications::cinefold::managers::ProxyConstants;
using applications::cinefold::managers::ThemesManager;
using camera::views::ThemesView;
using fixtures::ThemesPackage;
using projects::cinefoldMobile::models::ShareToken;

// Opaque, with all three channels at 128, so a colour correction has room to move each channel up
// or down.
const uint32_t GREY = 0xFF808080;
const uint32_t RED = 0xFFFF0000;

// Fills the left opaqueWidth columns and leaves the rest transparent. With (160, 90, 80) the right
// half stays clear and whatever lies beneath shows through; with (160, 90, 160) the whole picture
// is filled.
std::string pictureBytes(int width, int height, int opaqueWidth, uint32_t argb)
{
    auto bitmap = platform::display::BitmapData::create(width, height, true, 0x00000000);
    bitmap->fillRect({0, 0, static_cast<double>(opaqueWidth), static_cast<double>(height)}, argb);
    auto png = bitmap->encodePNG();
    return std::string(png.begin(), png.end());
}

// The application on its 1280x720 stage with a themes package served by the loopback server: a share
// under way whose picture the navigation makes the active preview clip, and the THEMES slot visited.
class ThemesScreenTest : public ControllerFixture {
protected:
    void SetUp() override
    {
        // Comes first: the server, the context and the filled stack used below are its work.
        ControllerFixture::SetUp();
        stage->setSize(1280, 720);
        // Below the header, as the root places it.
        stack->setPercentWidth(100);
        stack->setPercentHeight(100);
        // The order is images, then audio; TearDown restores them by index.
        m_saved = {ProxyConstants::PROXY_CLOUDFRONT_IMAGES, ProxyConstants::PROXY_CLOUDFRONT_AUDIO};
        // Package entries name a bucket path, and these addresses decide where it is fetched. The
        // bucket's "/ovl/a.png" thus becomes "/cdn/images/ovl/a.png" on the loopback server, which
        // is answered below.
        ProxyConstants::PROXY_CLOUDFRONT_IMAGES = server().url("/cdn/images");
        ProxyConstants::PROXY_CLOUDFRONT_AUDIO = server().url("/cdn/audio");
        kernel::assets::ProxyManager::setInstance(std::make_shared<applications::cinefold::managers::MovieProxyManager>());
        kernel::assets::AssetManager::setInstance(std::make_shared<camera::managers::CameraAssetManager>());
        applications::cinefold::managers::ImageManager::setInstance(std::make_shared<applications::cinefold::managers::ImageManager>());
        // Clearing the instance makes the next getInstance() start with an empty catalogue, so
        // themes of an earlier test are gone.
        ThemesManager::setInstance(nullptr);

        server().answer("GET", "/cdn/images/ovl/a.png", test::Response::text(200, pictureBytes(160, 90, 80, RED), "image/png"));
        server().answer("GET", "/cdn/audio/m/1.mp3",
            test::Response::text(200, test::media::TestMedia::readFile(test::media::TestMedia::mp3Untagged()), "audio/mpeg"));
        ThemesPackage p;
        p.picture("RA", "ovl_a", ProxyConstants::PROXY_BUCKET_IMAGES + "/ovl/a.png", 1600, 900);
        p.sound("RM", "music_1", ProxyConstants::PROXY_BUCKET_AUDIO + "/m/1.mp3", 3150);
        // One group with two presets that differ in every way the tests look at: the first has a
        // colour, music and an overlay, the second a colour alone. The numeric names come back as
        // the themes' content item ids.
        p.setGroups({ThemesPackage::node("Warm", {
            ThemesPackage::node("40415998", {ThemesPackage::colour("20;10;-30"), ThemesPackage::part("music", "RM"),
                ThemesPackage::part("a", "RA")}),
            ThemesPackage::node("7", {ThemesPackage::colour("-40;20;0")}),
        })});
        importPackage(p);
        // Attached after the import and to the same manager, so completions counts from the end of
        // the import.
        completed = ThemesManager::getInstance().addEventListener(
            platform::core::EventTypes::COMPLETE, [this](Event&) { ++completions; });

        using Factory = foundation::applications::cms::commands::CommandFactory;
        // Registers a recorder under this command name, so a test can see which share was handed
        // over. A call without an argument is logged as null.
        appContext->commandManager()->registerCommand(Factory::create(Commands::CLEAR_PUBLISH, std::shared_ptr<void>(),
            [this](const std::optional<Variant>& argument) {
                published.push_back(argument ? argument->asNative<ShareToken>() : nullptr);
            }));

        // The bridge's part of "Style & share": the share with the thumbnail's address, the picture as the
        // preview, then the themes screen.
        share = std::make_shared<ShareToken>();
        appContext->setCurrentShare(share);
        // Starts as a text address, so that a test can tell when a bitmap has taken its place.
        appContext->setSnapshot(Variant(std::string("file:///thumbs/beach.png")));
        const auto path = folder / "beach.png";
        // Binary mode keeps the PNG bytes unchanged, and the stream closes with the statement,
        // before the file is read.
        std::ofstream(path, std::ios::binary) << pictureBytes(160, 90, 160, GREY);
        // Must precede the change of view: the screen shows the clip that is active when it is
        // visited.
        execute(Commands::UPDATE_CURRENT_PREVIEW_MODEL, Variant::native(std::make_shared<platform::files::File>(path)));
        execute(Commands::CHANGE_VIEW, LumacutCameraConstants::THEMES);
        screen = std::dynamic_pointer_cast<ThemesView>(stack->getItemAt(LumacutCameraConstants::THEMES));
        ASSERT_TRUE(screen);
        // Needs the screen, hence the assertion before it. Tests then start with the picture
        // already visible.
        waitForPicture();
    }
    void TearDown() override
    {
        // The manager outlives this fixture, and the listener refers to the fixture, so it has to
        // be removed here.
        ThemesManager::getInstance().removeEventListener(platform::core::EventTypes::COMPLETE, completed);
        ThemesManager::getInstance().cleanMusic();
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
        // Gives up the fixture's own hold on the screen before the base empties the stack.
        screen.reset();
        ControllerFixture::TearDown();
        // The catalogue stays installed: the screen's controller, which the fixture's stack keeps until the
        // fixture goes, still watches it; the next test installs a fresh one.
        applications::cinefold::managers::ImageManager::setInstance(nullptr);
        // The assets are cleared while the manager that holds them is still installed.
        kernel::assets::AssetManager::getInstance().clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        kernel::assets::ProxyManager::setInstance(nullptr);
        ProxyConstants::PROXY_CLOUDFRONT_IMAGES = m_saved[0];
        ProxyConstants::PROXY_CLOUDFRONT_AUDIO = m_saved[1];
    }

    // Returns once the catalogue is in place, so callers can use the themes straight away.
    void importPackage(const ThemesPackage& package)
    {
        server().answer("GET", "/themes.zip", test::Response::text(200, package.zip(), "application/zip"));
        std::string result;
        auto& themes = ThemesManager::getInstance();
        // Attached before loading starts, so the event cannot be missed. It writes to a local
        // variable and is therefore removed before returning.
        auto done = themes.addEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE,
            [&result](Event& e) { result = e.type(); });
        themes.loadThemesClipart(server().url("/themes.zip"));
        runUntil([&result] { return !result.empty(); });
        themes.removeEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE, done);
    }

    // Casting to a reference throws if the controller is of another class, so callers need no null
    // check. The screen must be set.
    projects::cinefoldMobile::views::MobileMediaPlayerController& playerController() const
    {
        return dynamic_cast<projects::cinefoldMobile::views::MobileMediaPlayerController&>(*screen->player()->controller());
    }
    // The picture loads asynchronously. After it is initialized, one frame and a validation bring
    // the drawing and the layout up to date, so that pixels and click positions are right.
    void waitForPicture()
    {
        runUntil([this] {
            auto image = playerController().previewImage();
            return image && image->isInitialized();
        });
        clock.advanceFrames(1);
        screen->validateNow();
    }
    // The count is the total since set-up, not the number still to come. After a second choice
    // pass 2; passing 1 would return at once and read the old picture.
    void waitForCompletion(int count)
    {
        runUntil([this, count] { return completions >= count; });
        clock.advanceFrames(1);
        screen->validateNow();
    }
    // Row 0 is "NO THEME" and row 1 the first group. A failed assertion leaves only this helper,
    // not the calling test.
    void tapRow(int index)
    {
        auto row = screen->themesList()->rendererAt(index);
        ASSERT_TRUE(row);
        click(*row);
    }
    // A point of the shown picture, as a fraction of the player's 16:9 area.
    uint32_t pixelAt(double fx, double fy)
    {
        // Renders the whole stage, so anything lying over the player is sampled too. For a player
        // 800 wide, fx 0.25 is 200 from its left edge before the shift to stage coordinates.
        auto frame = stage->render();
        auto player = screen->player();
        const auto at = player->localToGlobal({player->width() * fx, player->height() * fy});
        return frame->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // Computes the expected colour by running the theme's own filters over a single grey pixel, so
    // no result is written down by hand. An id that is not in the catalogue gives 0.
    static uint32_t treated(double id)
    {
        for (const auto& group : ThemesManager::getInstance().themes())
            for (const auto& theme : group->themes())
                if (theme->contentItemId() == id) {
                    auto pixel = platform::display::BitmapData::create(1, 1, false, GREY);
                    // Filters the pixel in place, so each filter works on the result of the one
                    // before it.
                    for (const auto& filter : theme->filter()->getFilters(0))
                        pixel->applyFilter(*pixel, pixel->rect(), {0, 0}, *filter);
                    return pixel->getPixel32(0, 0);
                }
        return 0;
    }
    // Null until the asset is in the cache, which lets a test poll it while the sound loads.
    std::shared_ptr<kernel::content::IContentSound> musicStream() const
    {
        auto asset = kernel::assets::AssetManager::getInstance().getAssetFromCache("music_1");
        return asset ? kernel::assets::AssetContent::streamAs<kernel::content::IContentSound>(asset->content()) : nullptr;
    }

    playertest::TouchStyles styles;
    test::RegistryScope registry;
    // Lets the PNG files used here be decoded into real pixels that the tests can sample.
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    filetest::TempFolder folder;
    std::shared_ptr<ThemesView> screen;
    std::shared_ptr<ShareToken> share;
    // One entry for each CLEAR_PUBLISH command, in order.
    std::vector<std::shared_ptr<ShareToken>> published;
    platform::core::Listener completed;
    int completions = 0;

private:
    std::vector<std::string> m_saved;
};

TEST_F(ThemesScreenTest, ArrivalShowsNoThemeOnThePictureAndAGroupsPresetsComeInTurn)
{
    // The navigation built the upload list first, then this screen.
    EXPECT_TRUE(std::dynamic_pointer_cast<camera::views::UploadProgressView>(stack->getItemAt(LumacutCameraConstants::UPLOAD)));
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::THEMES);
    const auto clip = applications::cinefold::data::ModelLocator::getInstance().activeClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(playerController().context()->model(), clip);
    EXPECT_EQ(clip->duration(), 10000);
    // One row for "no theme" and one for the group: its two presets share a row.
    ASSERT_EQ(screen->themesList()->dataProvider()->length(), 2);
    EXPECT_EQ(screen->themesList()->selectedIndex(), 0);
    auto none = std::dynamic_pointer_cast<projects::cinefoldMobile::views::ThemeItemRenderer>(screen->themesList()->rendererAt(0));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->labelDisplay()->text(), "NO THEME");
    // The player is 16:9 and the picture fills it untreated.
    EXPECT_NEAR(screen->player()->width() / screen->player()->height(), 16.0 / 9.0, 0.01);
    // Two points are sampled because the overlay covers only the left half. The tolerance of 3
    // allows for rounding on the way to the screen.
    EXPECT_TRUE(test::channelsNear(pixelAt(0.25, 0.25), GREY, 3));
    EXPECT_TRUE(test::channelsNear(pixelAt(0.75, 0.25), GREY, 3));

    const uint32_t first = treated(40415998);
    const uint32_t second = treated(7);
    // Guards the checks below. The presets must differ by more than 8 in some channel, so a pixel
    // within 3 of one cannot also be within 3 of the other (3 + 3 = 6).
    ASSERT_FALSE(test::channelsNear(first, second, 8));
    tapRow(1);
    waitForCompletion(1);
    EXPECT_TRUE(test::channelsNear(pixelAt(0.25, 0.25), RED, 3)) << "the overlay on the left half";
    // The overlay is transparent here, so the filtered picture shows through.
    EXPECT_TRUE(test::channelsNear(pixelAt(0.75, 0.25), first, 3));
    tapRow(0);
    // No wait is needed: the untreated picture is back as soon as the tap has been handled.
    EXPECT_TRUE(test::channelsNear(pixelAt(0.75, 0.25), GREY, 3));
    // Choosing the same group again moves on to its next preset, from 40415998 to 7.
    tapRow(1);
    waitForCompletion(2);
    EXPECT_TRUE(test::channelsNear(pixelAt(0.25, 0.25), second, 3)) << "the second preset has no overlay";
    EXPECT_TRUE(test::channelsNear(pixelAt(0.75, 0.25), second, 3));
}

TEST_F(ThemesScreenTest, NextStoresTheThemedSnapshotAndTheThemeThenOpensTheShareSlot)
{
    tapRow(1);
    waitForCompletion(1);
    const uint32_t first = treated(40415998);
    click(*screen->nextButton());

    // The cast gives null if the share holds anything but a bitmap.
    auto snapshot = share->snapshot.asNative<platform::display::BitmapData>();
    ASSERT_TRUE(snapshot);
    const auto surface = screen->player()->compositeContainer();
    EXPECT_EQ(snapshot->width(), static_cast<int>(surface->width()));
    EXPECT_EQ(snapshot->height(), static_cast<int>(surface->height()));
    // The middle, where the play button lies, shows the themed picture; the overlay is on the left.
    EXPECT_TRUE(test::channelsNear(snapshot->getPixel32(snapshot->width() / 2 + 5, snapshot->height() / 2), first, 3));
    EXPECT_TRUE(test::channelsNear(snapshot->getPixel32(snapshot->width() / 4, snapshot->height() / 4), RED, 3));
    // The context and the share must hold the same bitmap, not two equal ones.
    EXPECT_EQ(appContext->snapshot().asNative<platform::display::BitmapData>(), snapshot) << "the address is replaced";
    EXPECT_EQ(share->themeId, 40415998);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::SHARE);
    EXPECT_FALSE(playerController().mediaClipModel()) << "the preview is cleaned";
    EXPECT_TRUE(playerController().playPauseImageController()) ;

    // Back from the share screen: "No theme" again, the picture again; Next releases the first bitmap.
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::THEMES);
    // Coming back loads the picture anew, so it has to be waited for again before the next
    // snapshot.
    waitForPicture();
    EXPECT_EQ(screen->themesList()->selectedIndex(), 0);
    EXPECT_EQ(share->themeId, 40415998) << "kept until the next Next";
    // The share screen blocked the screen while it refreshed the social links.
    runUntil([] { return platform::ui::PopUpManager::instance().popUpCount() == 0; });
    click(*screen->nextButton());
    auto again = share->snapshot.asNative<platform::display::BitmapData>();
    ASSERT_TRUE(again && again->valid());
    // The test still holds a pointer to the first bitmap, so the object exists; valid() shows that
    // its pixels were released.
    EXPECT_FALSE(snapshot->valid());
    // Zero stands for no theme, matching the row selected on return.
    EXPECT_EQ(share->themeId, 0);
    EXPECT_TRUE(test::channelsNear(again->getPixel32(again->width() / 2 + 5, again->height() / 2), GREY, 3));
}

TEST_F(ThemesScreenTest, CloseAbandonsTheShareAndKeepsTheModelForALaterShow)
{
    click(*screen->closeButton());
    EXPECT_FALSE(share->active);
    // Exactly one command, carrying the same token that set-up made current, now inactive.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], share);
    EXPECT_FALSE(playerController().mediaClipModel());
    const auto clip = applications::cinefold::data::ModelLocator::getInstance().activeClip();
    // The player has let go of the clip, yet it can still be found by its logical name, which a
    // later show relies on.
    EXPECT_TRUE(kernel::dataModel::ObjectFactory::getObjectByLogicalName(clip->logicalName()));
}

TEST_F(ThemesScreenTest, AnAcceptedUploadFileLeavesThePreviewAndHidingFadesTheMusicOut)
{
    kernel::assets::AssetManager::getInstance().loadAsset("music_1");
    // The asset can be in the cache before its sound has arrived; a length above zero shows that
    // there is something to play.
    runUntil([this] { return musicStream() && musicStream()->length() > 0; });
    tapRow(1);
    waitForCompletion(1);
    // Clicks the middle of the player, where the play button lies, which starts the music along
    // with the preview.
    click(*screen->player());
    auto music = musicStream();
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->playing());

    // Sent on the context, as news of an accepted file; the preview must keep its clip.
    appContext->dispatchEvent(std::make_shared<application::fileUploader::events::FileUploadEvent>(
        application::fileUploader::events::FileUploadEvent::FILE_VALID));
    EXPECT_TRUE(playerController().mediaClipModel());

    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::HOME);
    // The fade advances with the test clock, so these frames take no real waiting. The stream was
    // fetched earlier and can still be asked after the screen is hidden.
    clock.advanceFrames(40);
    EXPECT_FALSE(music->playing());
}

}  // namespace
}  // namespace controllertest
