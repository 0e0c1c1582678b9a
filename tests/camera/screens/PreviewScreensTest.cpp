/*
 * Checks the preview and trim screens on a real context: how the player is sized, when a clip is
 * loaded or dropped, how trim handles snap and seek, what an upload hands over and which buttons
 * appear. The active clip is global state that a screen picks up when it is added, so tests set up
 * model and clip first and then add the screen. Handle moves go as percentages into the trim
 * context, from where the controller adjusts the clip's in and out points and seeks the stream
 * after a delay. Most timing runs on the fixture's clock, which the tests advance by hand.
 */
#include "camera/screens/ScreensFixture.h"

#include "android/LumacutComponents.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"
#include "applications/cinefold/controllers/PlayPauseImageController.h"
#include "camera/models/CMSContext.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentGraphic.h"
#include "kernel/content/MediaController.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/support/RegistryScope.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "platform/device/testing/ScriptedExtensionHost.h"
#include "platform/files/File.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "kernel/content/Stream.h"
#include "support/media/TestMedia.h"
#include "platform/ui/Label.h"
#include "platform/ui/Spacer.h"
#include "projects/cinefoldMobile/events/PreviewEvent.h"
#include "projects/cinefoldMobile/factories/ViewFactory.h"
#include "projects/cinefoldMobile/models/TrimToken.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/ICSTrimMediaPlayerController.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"
#include "projects/cinefoldMobile/views/PreviewView.h"
#include "projects/cinefoldMobile/views/PreviewViewBase.h"
#include "projects/cinefoldMobile/views/PreviewViewForm.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayer.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayerContext.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayerController.h"

namespace screenstest {
namespace {

using kernel::syncronization::KeyframeManager;
using platform::core::Variant;
using projects::cinefoldMobile::models::TrimToken;
using projects::cinefoldMobile::utils::Commands;
using projects::cinefoldMobile::views::CustomNavigatorContent;
using projects::cinefoldMobile::views::PreviewView;
using projects::cinefoldMobile::views::TrimMediaPlayerController;

// A preview screen whose touch player lies alone in a group of a size the test sets, at 16:9.
class GroupedPreview : public projects::cinefoldMobile::views::PreviewViewBase {
public:
    std::shared_ptr<platform::ui::Group> group = std::make_shared<platform::ui::Group>();

    void createChildren() override
    {
        PreviewViewBase::createChildren();
        auto player = std::make_shared<projects::cinefoldMobile::views::MobileMediaPlayer>();
        player->initializeController();
        setMediaPlayer(player);
        group->addElement(player);
        // From here on the base fits the player into this group, so a test only has to resize the
        // group and validate.
        watchMediaPlayerContainer(group);
        addElement(group);
    }
    double playerAspectRatio() const override { return 16.0 / 9.0; }
};

// The preview screens on the application's context, with the commands they run recorded, a fresh asset
// manager and object registry, and a device extension that reports the platform version.
class PreviewScreens : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        // The asset manager is a process-wide instance; a new one keeps assets added by one test
        // out of the next.
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        android::LumacutComponents::resetForTests();
        // Answered before the context is initialized, so a version is available from the start; a
        // test that needs another one calls this again before it builds its player.
        version("3.2");
        context->initialize();
        root->setContext(context);
        using Factory = foundation::applications::cms::commands::CommandFactory;
        for (const auto& name : {Commands::CHANGE_VIEW, Commands::UPLOAD})
            context->commandManager()->registerCommand(
                Factory::create(name, std::shared_ptr<void>(), [this, name](const std::optional<Variant>& argument) {
                    // A trim token is a native object without useful text, so it is kept in its
                    // own vector and only the command's name is recorded. A plain argument is
                    // appended instead, as in "changeView:-1".
                    if (auto token = argument ? argument->asNative<TrimToken>() : nullptr)
                        tokens.push_back(token);
                    commands.push_back(name + (argument && !argument->isNative() ? ":" + argument->toString() : ""));
                }));
    }
    void TearDown() override
    {
        // The active clip, the keyframe table, the components and the asset manager are all global
        // and would otherwise leak into the next test.
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
        KeyframeManager::times.reset();
        android::LumacutComponents::resetForTests();
        kernel::assets::AssetManager::setInstance(nullptr);
        ScreensFixture::TearDown();
    }
    void version(const std::string& text)
    {
        scripted->context(android::LumacutComponents::EXTENSION_ID)->answer("getAndroidVersion", Variant(text));
    }
    std::shared_ptr<kernel::content::MediaClip> activeImage(const std::string& name)
    {
        // The returned model is not kept because the registry holds it; the clip names it by its
        // logical name. The clip's own id gets the suffix "_clip", which is the entry that
        // cleaning the preview removes.
        kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name, name, "", "content_image");
        auto clip = std::make_shared<kernel::content::MediaClip>(name, name + "_clip");
        clip->setDuration(10000);
        clip->setOutPoint(10000);
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(clip);
        return clip;
    }

    std::shared_ptr<camera::models::CMSContext> context = std::make_shared<camera::models::CMSContext>();
    std::shared_ptr<platform::device::testing::ScriptedExtensionHost> scripted =
        std::make_shared<platform::device::testing::ScriptedExtensionHost>();
    // Has to follow the scripted host, since members are initialized in the order of declaration
    // and this one is built from it.
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> host{scripted};
    test::RegistryScope registry;
    std::vector<std::string> commands;
    std::vector<std::shared_ptr<TrimToken>> tokens;
};

TEST_F(PreviewScreens, ThePlayerIsTheLargestBoxOfItsRatioInsideItsGroup)
{
    auto screen = CustomNavigatorContent::create<GroupedPreview>();
    root->group->addElement(screen);
    clock.runDeferred();
    struct Case {
        double w, h, playerW, playerH;
    };
    // The tighter side decides. In 1000x400 the height does: 400 * 16 / 9 = 711.1. In 640x720 it
    // is the width: 640 * 9 / 16 = 360. The last group has the ratio itself and is filled. The
    // tolerance covers the rounding of 711.11 to 711.1.
    for (const auto& c : {Case{1000, 400, 711.1, 400}, Case{640, 720, 640, 360}, Case{1600, 900, 1600, 900}}) {
        screen->group->setWidth(c.w);
        screen->group->setHeight(c.h);
        screen->validateNow();
        EXPECT_NEAR(screen->mediaPlayer()->width(), c.playerW, 0.05) << c.w << "x" << c.h;
        EXPECT_NEAR(screen->mediaPlayer()->height(), c.playerH, 0.05) << c.w << "x" << c.h;
    }
}

TEST_F(PreviewScreens, ShowingTwiceLoadsTheActiveClipOnceAndACleanRequestEmptiesThePlayer)
{
    auto screen = CustomNavigatorContent::create<GroupedPreview>();
    screen->group->setWidth(640);
    screen->group->setHeight(360);
    // Without an active clip nothing is shown.
    root->group->addElement(screen);
    clock.runDeferred();
    auto& player = *screen->mediaPlayer();
    EXPECT_FALSE(player.controller()->mediaClipModel());
    // The handler captures this local by reference, so it has to be removed before the test
    // returns.
    int loads = 0;
    auto counted = player.controller()->context()->addEventListener(gui::controls::MediaPlayerEvent::UPDATE,
        [&loads](platform::core::Event&) { ++loads; });
    auto overlay = std::dynamic_pointer_cast<applications::cinefold::controllers::PlayPauseImageController>(
        dynamic_cast<applications::cinefold::views::SimpleCompositeMediaPlayerController&>(*player.controller())
            .playPauseImageController());
    ASSERT_TRUE(overlay);

    auto clip = activeImage("pic");
    // Taking the screen off and adding it again is what counts as showing it; setting the active
    // clip alone is not relied on to load it.
    root->group->removeElement(screen);
    root->group->addElement(screen);
    clock.runDeferred();
    // One load may raise more than one update, so the count after the first show becomes the
    // baseline instead of an assumed 1.
    const int firstShow = loads;
    EXPECT_GT(firstShow, 0);
    EXPECT_EQ(player.controller()->context()->model(), clip);
    EXPECT_TRUE(overlay->added());
    root->group->removeElement(screen);
    root->group->addElement(screen);
    clock.runDeferred();
    EXPECT_EQ(loads, firstShow) << "the same clip is not loaded again";

    // "clean" empties the player and drops the clip's registry entry; the model stays.
    kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic_clip", "other", "", "content_image");
    context->dispatchEvent(std::make_shared<projects::cinefoldMobile::events::PreviewEvent>(
        projects::cinefoldMobile::events::PreviewEvent::CLEAN));
    EXPECT_FALSE(player.controller()->mediaClipModel());
    EXPECT_FALSE(overlay->added());
    EXPECT_FALSE(kernel::dataModel::ObjectFactory::getObject("pic_clip"));
    EXPECT_TRUE(kernel::dataModel::ObjectFactory::getObjectByLogicalName("pic"));
    root->group->removeElement(screen);
    root->group->addElement(screen);
    clock.runDeferred();
    // The clip is the same one that was skipped on the second show; cleaning also makes the screen
    // forget what it had loaded, so it loads again.
    EXPECT_GT(loads, firstShow) << "shown afresh";
    EXPECT_EQ(player.controller()->context()->model(), clip);

    // An accepted upload file cleans the base's preview too.
    context->dispatchEvent(std::make_shared<application::fileUploader::events::FileUploadEvent>(
        application::fileUploader::events::FileUploadEvent::FILE_VALID));
    EXPECT_FALSE(player.controller()->mediaClipModel());
    player.controller()->context()->removeEventListener(gui::controls::MediaPlayerEvent::UPDATE, counted);
}

// The trim screen with a video of 6000 ms whose keyframes lie at 0, 2000 and 4000 ms, trimmed to start at
// 1000 ms; the clock stream stands in for the decoded picture.
class TrimScreen : public PreviewScreens {
protected:
    // Shows the clip at its full 6000 ms and then swaps in a media controller over a plain stream,
    // so a seek can be read from the stream's position without decoding a video.
    void showTrim()
    {
        showVideo("movie", 6000, 6000, {0, 2000, 4000});
        ASSERT_EQ(controller().context()->model(), clip);
        stream = std::make_shared<kernel::content::ContentGraphic>("movie");
        stream->updatePosition(0, 30000);
        // Comes after the screen has loaded the clip, because the controller it replaces belongs
        // to that loaded state.
        controller().setController(std::make_shared<kernel::content::MediaController>(clip, stream));
    }
    // A video model with its keyframes, its clip of `clipLength` ms trimmed to start at 1000 ms as the
    // active clip, and the trim screen showing it.
    void showVideo(const std::string& name, double duration, double clipLength, std::vector<int32_t> keyframes)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", name, name, "", "content_video");
        model->setDuration(duration);
        model->setProxy(false);
        model->setTimes(std::move(keyframes));
        clip = std::make_shared<kernel::content::MediaClip>(name, name + "_clip");
        clip->setDuration(clipLength);
        clip->setOutPoint(clipLength);
        clip->setInPoint(1000);
        // Must precede adding the screen, which reads the active clip when it is shown.
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(clip);
        screen = CustomNavigatorContent::create<PreviewView>();
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        root->group->addElement(screen);
        clock.runDeferred();
    }
    // Valid only after the screen has been created by showVideo; the pointers are not checked on
    // the way.
    TrimMediaPlayerController& controller() const { return *screen->trimPlayer()->trimController(); }
    projects::cinefoldMobile::views::TrimMediaPlayerContext& trimContext() const
    {
        return *controller().trimContext();
    }
    // Converts milliseconds to a percentage of 6000, so 1800 becomes 30. It fits only clips of
    // that length; the test with a 4000 ms clip sets its percentage directly.
    void moveIn(uint32_t ms) { trimContext().setPercentageInPoint(ms * 100.0 / 6000); }
    void moveOut(uint32_t ms) { trimContext().setPercentageOutPoint(ms * 100.0 / 6000); }

    std::shared_ptr<PreviewView> screen;
    std::shared_ptr<kernel::content::MediaClip> clip;
    std::shared_ptr<kernel::content::ContentGraphic> stream;
};

TEST_F(TrimScreen, HandleMovesSnapToKeyframesOnlyPastHalfWayAndThePlayheadFollows)
{
    showTrim();
    ASSERT_TRUE(KeyframeManager::times);
    struct Case {
        uint32_t moved, kept;
    };
    // Half way is measured from the current in point to the keyframe beyond the handle. From 1000
    // towards 2000 it is 1500, so 1800 snaps and 1400 falls back. Towards 4000 it is 2500, so 3000
    // snaps and 2400 falls back to 1000, which need not be a keyframe.
    for (const auto& c : {Case{1800, 2000}, Case{1400, 1000}, Case{3000, 4000}, Case{2400, 1000}}) {
        // Both the clip and the handle return to 1000, because the point kept by the previous case
        // would shift the half-way mark.
        clip->setInPoint(1000);
        trimContext().setPercentageInPoint(1000 * 100.0 / 6000);
        moveIn(c.moved);
        EXPECT_EQ(clip->inPoint(), c.kept) << c.moved;
        EXPECT_NEAR(trimContext().percentageInPoint(), c.kept * 100.0 / 6000, 1e-9) << "the handle shows the kept point";
        EXPECT_NEAR(trimContext().oldPlayhead(), trimContext().percentageInPoint(), 1e-9);
    }

    // The out point the same way, never at or below the in point.
    clip->setInPoint(1000);
    // Moving back from 6000, the keyframe before 3000 is 2000 and half way to it is 4000. The
    // handle has passed that mark, so the out point becomes 2000.
    moveOut(3000);
    EXPECT_EQ(clip->outPoint(), 2000u);
    EXPECT_NEAR(trimContext().oldPlayhead(), 2000 * 100.0 / 6000, 1e-9);
    moveOut(1200);
    EXPECT_EQ(clip->outPoint(), 2000u) << "the keyframe before 1200 is below the in point";

    // Without a keyframe table the handle's millisecond is taken; an in point at the out point is refused.
    KeyframeManager::times.reset();
    moveIn(1800);
    EXPECT_EQ(clip->inPoint(), 1800u);
    // The out point is 2000 by now, so 6000 lies beyond it. The refused move also puts the handle
    // back: 1800 of 6000 is 30 percent.
    moveIn(6000);
    EXPECT_EQ(clip->inPoint(), 1800u);
    EXPECT_NEAR(trimContext().percentageInPoint(), 30, 1e-9);
}

TEST_F(TrimScreen, MovesWithin100MsSeekOnceToThePointMovedLast)
{
    showTrim();
    // Starts from 500, a position that no snap can produce, so any seek would show.
    stream->updatePosition(500, 30000);
    moveIn(1800);
    clock.advance(60);
    // The first move has set the in point to 2000, so 3000 lies exactly half way to 4000, and that
    // is enough to snap forward.
    moveIn(3000);
    // The clock is now at 120 ms, past the 100 ms of the first move. That no seek has happened
    // shows that the second move restarted the wait; it now ends at 60 + 100 = 160 ms.
    clock.advance(60);
    EXPECT_EQ(stream->position(), 500u) << "no seek while the handle moves";
    clock.advance(39);
    EXPECT_EQ(stream->position(), 500u);
    clock.advance(1);
    EXPECT_EQ(stream->position(), 4000u);
    EXPECT_EQ(controller().trimSeekPosition(), 4000);
    clock.advance(500);
    EXPECT_EQ(stream->position(), 4000u) << "one seek";
}

TEST_F(TrimScreen, ThePlatformVersionChoosesTheController)
{
    // The version is read when the controller is initialized, so it has to be answered before that
    // call.
    version("4.1.2");
    auto newer = std::make_shared<projects::cinefoldMobile::views::TrimMediaPlayer>();
    newer->initializeController();
    EXPECT_TRUE(dynamic_cast<projects::cinefoldMobile::views::ICSTrimMediaPlayerController*>(newer->controller().get()));
    version("2.3");
    auto older = std::make_shared<projects::cinefoldMobile::views::TrimMediaPlayer>();
    older->initializeController();
    EXPECT_FALSE(dynamic_cast<projects::cinefoldMobile::views::ICSTrimMediaPlayerController*>(older->controller().get()));
    EXPECT_TRUE(older->trimController());
}

TEST_F(TrimScreen, UploadHandsTheTrimOnClosesAndCleansUp)
{
    showTrim();
    struct Case {
        bool trimEnabled;
        uint32_t in, out;
        bool enabled;
    };
    // A trim is handed on only if it is enabled and really cuts something. The first case has
    // points but is switched off, the second is switched on but spans the whole clip from 0 to
    // 6000, and only the third meets both conditions.
    for (const auto& c : {Case{false, 1000, 4000, false}, Case{true, 0, 6000, false}, Case{true, 1000, 4000, true}}) {
        trimContext().setTrimEnabled(c.trimEnabled);
        trimContext().setPlaybackEnabled(true);
        clip->setInPoint(c.in);
        clip->setOutPoint(c.out);
        // The upload in the previous turn emptied the player, so the clip is loaded again; the
        // first turn still has it from showTrim.
        if (!controller().mediaClipModel())
            screen->previewMedia();
        commands.clear();
        tokens.clear();
        tap(*screen->uploadButton());
        ASSERT_EQ(tokens.size(), 1u);
        const auto& token = *tokens[0];
        EXPECT_EQ(token.enabled, c.enabled) << c.trimEnabled << " " << c.in;
        EXPECT_EQ(token.trimIn, c.enabled ? c.in : 0u);
        EXPECT_EQ(token.trimOut, c.enabled ? c.out : 0u);
        // A token without a trim carries NaN as its duration. NaN is unequal even to itself, so it
        // needs isnan rather than a comparison.
        EXPECT_EQ(std::isnan(token.duration), !c.enabled);
        if (c.enabled) {
            // The whole clip's length, not the 3000 ms between the two points.
            EXPECT_EQ(token.duration, 6000);
        }
        // The upload goes out before the view changes, and the order in the vector proves it.
        EXPECT_EQ(commands, (std::vector<std::string>{"upload", "changeView:-1"}));
        EXPECT_FALSE(controller().mediaClipModel()) << "cleaned";
        // Cleaning switches both flags off, which is why each turn sets them anew.
        EXPECT_FALSE(trimContext().trimEnabled());
        EXPECT_FALSE(trimContext().playbackEnabled());
    }
}

TEST_F(TrimScreen, OnTheNewerPlatformTrimsAndPausesReturnToTheInPointUnderTheCover)
{
    version("4.0.4");
    // Added before the clip is shown and under the same name as its model, so the player finds a
    // real file to decode.
    kernel::assets::AssetManager::getInstance().addAssetWithParams(
        "real", platform::files::File(test::media::TestMedia::mp4()).url(), "content_video");
    showVideo("real", test::media::TestMedia::DURATION_MS, 4000, {0, 1000, 2000, 3000, 4000});
    auto* ics = dynamic_cast<projects::cinefoldMobile::views::ICSTrimMediaPlayerController*>(&controller());
    ASSERT_TRUE(ics);
    auto video = ics->previewVideo();
    ASSERT_TRUE(video);
    auto& context = *controller().context();
    // Alternates between advancing the clock and letting outstanding work run, because decoding
    // does not finish through clock steps alone. It advances by at most 400 * 40 ms = 16 s, and
    // the final check lets a condition met in the last turn still count.
    auto runFor = [&](std::function<bool()> done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            clock.advance(40);
            clock.runUntil(done, 10);
        }
        return done();
    };

    // The first play fills the buffer and ends, at its flush, paused at the in point under the cover.
    ASSERT_TRUE(runFor([&] { return video->isInitialized() && context.playState() == "State_Pause"; }));
    EXPECT_EQ(video->getPosition(), 1000u);
    ASSERT_TRUE(ics->cover());
    auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(video);
    EXPECT_EQ(ics->cover()->parent(), display->parent());
    // One index above the video in the same parent means that the cover is drawn directly over it.
    EXPECT_EQ(ics->cover()->parent()->getChildIndex(ics->cover().get()), display->parent()->getChildIndex(display.get()) + 1);
    EXPECT_DOUBLE_EQ(ics->cover()->width(), display->width());
    EXPECT_DOUBLE_EQ(ics->cover()->alpha(), 1);

    // A trim of the out point still shows the in point.
    trimContext().setPercentageOutPoint(75);
    EXPECT_EQ(clip->outPoint(), 3000u);
    // Lets the 100 ms seek delay elapse; the condition that is never true then gives the seek time
    // to finish, so the position below is the settled one.
    clock.advance(100);
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(video->getPosition(), 1000u);
    EXPECT_DOUBLE_EQ(ics->cover()->alpha(), 1);

    // Playing starts from the in point into a 4 s buffer; the cover goes 100 ms after the flush report.
    ics->play(true);
    EXPECT_DOUBLE_EQ(video->stream()->bufferTime(), 4);
    // Waits for the cover to be gone, as the picture appears only some time after play was called.
    ASSERT_TRUE(runFor([&] { return ics->cover()->alpha() == 0; }));
    EXPECT_EQ(context.playState(), "State_Play");
}

TEST_F(PreviewScreens, TheScreenRowAndTheFormCarryTheirButtons)
{
    // The captions are set before any view is created, since the buttons take their labels while
    // the children are built.
    captions->texts["Back"] = "Back";
    captions->texts["Upload"] = "Upload";
    captions->texts["Reset"] = "Reset";
    captions->texts["Done"] = "Done";
    captions->texts["TrimTitle"] = "Trim your clip";
    captions->texts["TrimMessage"] = "Drag the handles";
    auto screen = CustomNavigatorContent::create<PreviewView>();
    screen->setPercentWidth(100);
    screen->setPercentHeight(100);
    root->group->addElement(screen);
    clock.runDeferred();
    ASSERT_EQ(screen->buttonsGroup()->numElements(), 3);
    EXPECT_EQ(screen->buttonsGroup()->getElementAt(0), screen->backButton());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Spacer>(screen->buttonsGroup()->getElementAt(1)));
    EXPECT_EQ(screen->buttonsGroup()->getElementAt(2), screen->uploadButton());
    EXPECT_EQ(screen->backButton()->label(), "Back");
    // A label set after the children were built changes nothing.
    screen->setUploadButtonLabel("Later");
    screen->validateNow();
    EXPECT_EQ(screen->uploadButton()->label(), "Upload");
    // Back sends only the view change; nothing is uploaded.
    tap(*screen->backButton());
    EXPECT_EQ(commands, (std::vector<std::string>{"changeView:-1"}));
    // Taken off before the form is added, so only one preview is on the stage at a time.
    root->group->removeElement(screen);

    projects::cinefoldMobile::factories::ViewFactory factory;
    auto form = std::dynamic_pointer_cast<projects::cinefoldMobile::views::PreviewViewForm>(factory.previewForm());
    ASSERT_TRUE(form);
    EXPECT_EQ(factory.previewForm(), form) << "made once";
    form->setWidth(800);
    form->setHeight(700);
    root->group->addElement(form);
    clock.runDeferred();
    form->validateNow();
    auto& inner = *form->previewView();
    ASSERT_TRUE(inner.resetButton());
    // Inside the form a reset button leads the row, and the labels differ from the screen's:
    // "Cancel" and "Done" appear although captions for "Back" and "Upload" are set.
    EXPECT_EQ(inner.buttonsGroup()->getElementAt(0), inner.resetButton());
    EXPECT_EQ(inner.resetButton()->label(), "Reset");
    EXPECT_EQ(inner.backButton()->label(), "Cancel");
    EXPECT_EQ(inner.uploadButton()->label(), "Done");
    EXPECT_EQ(form->titleLabel()->text(), "Trim your clip");
    EXPECT_EQ(form->messageLabel()->text(), "Drag the handles");
    // The preview brings its own buttons, so the form's own pair may be either absent or
    // invisible; both satisfy the check.
    EXPECT_FALSE(form->okButton() && form->okButton()->visible());
    EXPECT_FALSE(form->cancelButton() && form->cancelButton()->visible());
    // 40 less than the form's width of 800, the same for the preview and the title.
    EXPECT_DOUBLE_EQ(inner.width(), 760);
    EXPECT_DOUBLE_EQ(form->titleLabel()->width(), 760);
    root->group->removeElement(form);
}

}  // namespace
}  // namespace screenstest
