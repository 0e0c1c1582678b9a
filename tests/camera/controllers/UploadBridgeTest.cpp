#include "camera/controllers/ControllerFixture.h"

#include "android/LumacutComponents.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "camera/managers/CameraUploadManager.h"
#include "camera/views/AddMediaView.h"
#include "applications/mobile/views/MobileUploadButtonsView.h"
#include "platform/files/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"
#include "projects/cinefoldMobile/managers/ISaveManager.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"

#include <fstream>

namespace controllertest {
namespace {

using android::LumacutComponents;
using application::fileUploader::events::FileUploadEvent;
using platform::files::File;
using projects::cinefoldMobile::models::ShareToken;

// The application controller with its bridge, signed in with one project, the picker opened once so
// that the extension's reports reach the application.
class UploadBridgeTest : public ControllerFixture {
protected:
    void SetUp() override
    {
        LumacutComponents::resetForTests();
        ControllerFixture::SetUp();
        auto project = projectMap(56, "Trip");
        project.asObject().set("collspaceProductionsFolderId", 1560.0);
        signIn(Variant::list({project}));
        ASSERT_TRUE(appContext->currentProject());
        uploads()->addEventListener(FileUploadEvent::FILE_SELECTED, [this](Event&) {
            selectedAt.push_back(controller->changeViewManager()->selectedSlot());
        });
        controller->uploadController()->handleChooseMedia();
        clock.runDeferred();
    }
    void TearDown() override
    {
        platform::ui::PopUpManager::instance().reset();
        ControllerFixture::TearDown();
        LumacutComponents::resetForTests();
        projects::cinefoldMobile::managers::SaveManagers::factory() = nullptr;
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
    }

    std::shared_ptr<projects::cinefoldMobile::uploader::MobileFileUploadManager> uploads()
    {
        return std::dynamic_pointer_cast<projects::cinefoldMobile::uploader::MobileFileUploadManager>(
            controller->uploadController()->uploadManager());
    }
    std::string make(const std::string& name)
    {
        const std::string path = folder / name;
        std::ofstream(path, std::ios::binary) << std::string(200, 'm');
        return path;
    }
    void report(const std::string& code, const std::string& level)
    {
        scripted->context(LumacutComponents::EXTENSION_ID)->emitStatus(code, level);
        clock.runDeferred();
        clock.runDeferred();
    }
    int slot() const { return controller->changeViewManager()->selectedSlot(); }
    std::vector<std::string> queued()
    {
        std::vector<std::string> names;
        for (const auto& file : uploads()->selectedFiles())
            names.push_back(file->name());
        return names;
    }
    std::shared_ptr<projects::cinefoldMobile::forms::NotificationForm> trimming()
    {
        auto bridge = std::dynamic_pointer_cast<camera::managers::CameraUploadManager>(controller->uploadBridge());
        return bridge ? bridge->trimmingNotice() : nullptr;
    }
    bool shown(const platform::display::DisplayObject* form) const
    {
        return form && platform::ui::PopUpManager::instance().isPopUp(form);
    }

    filetest::TempFolder folder;
    std::vector<int> selectedAt;
};

TEST_F(UploadBridgeTest, TheApplicationHasOneBridgeWithItsCommands)
{
    ASSERT_TRUE(std::dynamic_pointer_cast<camera::managers::CameraUploadManager>(controller->uploadBridge()));
    auto bridge = std::static_pointer_cast<camera::managers::CameraUploadManager>(controller->uploadBridge());
    EXPECT_EQ(bridge->uploadController(), controller->uploadController());
    EXPECT_EQ(bridge->context(), appContext);
    // The publish chain can make its one-clip save.
    EXPECT_TRUE(projects::cinefoldMobile::managers::SaveManagers::factory());

    // The command "upload" queues one file, as a plain upload.
    const auto path = make("beach.jpg");
    execute(Commands::UPLOAD, Variant(path));
    EXPECT_EQ(queued(), std::vector<std::string>{"beach.jpg"});
    EXPECT_FALSE(uploads()->publishFor(File(path)));
    ASSERT_TRUE(bridge->currentFile());
    EXPECT_EQ(bridge->currentFile()->nativePath(), path);

    // The command "share" takes the file's name and the thumbnail in one record.
    const auto thumb = make("beach_thumb.jpg");
    execute(Commands::SHARE, Variant::object({{"name", "beach.jpg"}, {"thumbnail", thumb}}));
    ASSERT_TRUE(appContext->currentShare());
    EXPECT_EQ(appContext->currentShare()->name, "beach.jpg");
    EXPECT_EQ(appContext->snapshot().toString(), File(thumb).url());
    EXPECT_EQ(slot(), LumacutCameraConstants::THEMES);
}

TEST_F(UploadBridgeTest, UploadReportShowsTheListThenQueuesTheFile)
{
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::ADD_MEDIA);
    const auto path = make("clip.mp4");
    report("upload", R"({"path":")" + path + R"("})");
    EXPECT_EQ(slot(), LumacutCameraConstants::UPLOAD);
    EXPECT_EQ(selectedAt, std::vector<int>{LumacutCameraConstants::UPLOAD});  // the list was up first
    EXPECT_EQ(queued(), std::vector<std::string>{"clip.mp4"});
    EXPECT_FALSE(uploads()->publishFor(File(path)));
    EXPECT_FALSE(trimming());

    // Several paths go in one hand-over and leave the current file as it was.
    auto bridge = std::static_pointer_cast<camera::managers::CameraUploadManager>(controller->uploadBridge());
    report("upload", R"({"paths":[")" + make("a.jpg") + R"(",")" + make("b.jpg") + R"("]})");
    EXPECT_EQ(bridge->currentFile()->nativePath(), path);
}

TEST_F(UploadBridgeTest, TrimmingNoticeStaysUntilTheTrimmedFileArrives)
{
    struct Case {
        const char* level;
    };
    // No path, or a report that is not JSON at all: the extension trims first.
    for (const Case& c : {Case{"{}"}, Case{"trimming in progress"}}) {
        execute(Commands::CHANGE_VIEW, LumacutCameraConstants::ADD_MEDIA);
        report("upload", c.level);
        EXPECT_EQ(slot(), LumacutCameraConstants::UPLOAD) << c.level;
        auto notice = trimming();
        ASSERT_TRUE(notice) << c.level;
        EXPECT_TRUE(shown(notice.get())) << c.level;
        EXPECT_TRUE(platform::ui::PopUpManager::instance().isModal(notice.get()));
        EXPECT_EQ(notice->title(), "Trimming");
        EXPECT_EQ(notice->messageText()->text(),
            "Your video is being trimmed before uploading in order to save time and bandwidth. "
            "Upload will start immediatly after that.");
        EXPECT_EQ(notice->width(), 500);
        EXPECT_FALSE(notice->okButton()->enabled());
        // Centred over the 1280x720 stage.
        EXPECT_NEAR(notice->x() + notice->width() / 2, 640, 1);
        EXPECT_NEAR(notice->y() + notice->height() / 2, 360, 1);
        EXPECT_TRUE(queued().empty());

        const auto trimmed = make(std::string("trimmed") + (c.level[0] == '{' ? "1" : "2") + ".mp4");
        report("trimmed", R"({"path":")" + trimmed + R"("})");
        EXPECT_FALSE(shown(notice.get()));
        ASSERT_FALSE(queued().empty());
        EXPECT_EQ(queued().back(), File(trimmed).name());
        EXPECT_FALSE(uploads()->publishFor(File(trimmed)));
        uploads()->cancelAll();
        uploads()->clear();
        clock.runDeferred();
    }
    // The same notice serves every time; left alone it closes itself after five seconds.
    auto notice = trimming();
    report("upload", "{}");
    EXPECT_EQ(trimming(), notice);
    EXPECT_TRUE(shown(notice.get()));
    clock.advance(5000);
    clock.runDeferred();
    EXPECT_FALSE(shown(notice.get()));
    // A trimmed report removes nothing more.
    report("trimmed", R"({"path":")" + make("late.mp4") + R"("})");
    EXPECT_FALSE(shown(notice.get()));
}

TEST_F(UploadBridgeTest, ShareWithATrimmedCopyStartsTheRequestAndQueuesItLater)
{
    auto& timeline = applications::cinefold::data::ModelLocator::getInstance();
    const auto thumb = make("clip_thumb.jpg");
    const auto original = make("long.mp4");
    report("share", R"({"thumbPath":")" + thumb + R"(","origPath":")" + original + R"("})");

    auto token = appContext->currentShare();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->name, "long.mp4");
    EXPECT_EQ(token->projectFolderId, 1560);
    EXPECT_TRUE(token->active);
    EXPECT_FALSE(token->enabled);
    ASSERT_TRUE(appContext->currentPreview());
    EXPECT_EQ(appContext->currentPreview()->nativePath(), thumb);
    ASSERT_TRUE(timeline.activeClip());
    EXPECT_EQ(timeline.activeClip()->logicalName(), "clip_thumb.jpg");
    EXPECT_EQ(timeline.activeClip()->duration(), 10000);
    EXPECT_EQ(appContext->snapshot().toString(), File(thumb).url());
    EXPECT_EQ(slot(), LumacutCameraConstants::THEMES);
    EXPECT_TRUE(queued().empty());

    // The trimmed copy is the share's file: queued and registered, with the themes screen in front.
    const auto trimmed = make("long_trim.mp4");
    report("trimmed", R"({"path":")" + trimmed + R"("})");
    EXPECT_EQ(queued(), std::vector<std::string>{"long_trim.mp4"});
    EXPECT_EQ(uploads()->publishFor(File(trimmed)), token);
    EXPECT_EQ(slot(), LumacutCameraConstants::THEMES);
    EXPECT_FALSE(trimming());

    // Close on the themes screen: the list shows and the request is over.
    token->active = false;
    execute(Commands::CLEAR_PUBLISH, Variant::native(token));
    EXPECT_FALSE(appContext->currentShare());
    EXPECT_EQ(slot(), LumacutCameraConstants::UPLOAD);

    // A trimmed file after the request ended is a plain upload.
    const auto after = make("after_trim.mp4");
    report("trimmed", R"({"path":")" + after + R"("})");
    EXPECT_EQ(queued().back(), "after_trim.mp4");
    EXPECT_FALSE(uploads()->publishFor(File(after)));
}

TEST_F(UploadBridgeTest, ShareReportsByTheirFields)
{
    // With a path: the request starts and the file is queued and registered at once.
    const auto picture = make("beach.jpg");
    report("share", R"({"thumbPath":")" + make("beach_thumb.jpg") + R"(","path":")" + picture + R"("})");
    auto token = appContext->currentShare();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->name, "beach.jpg");
    EXPECT_EQ(queued(), std::vector<std::string>{"beach.jpg"});
    EXPECT_EQ(uploads()->publishFor(File(picture)), token);
    EXPECT_EQ(slot(), LumacutCameraConstants::THEMES);  // a file picked during a share keeps the screen

    // A thumbnail alone: nothing happens.
    report("share", R"({"thumbPath":")" + make("other_thumb.jpg") + R"("})");
    EXPECT_EQ(appContext->currentShare(), token);
    EXPECT_EQ(queued().size(), 1u);

    // No thumbnail: an upload report, with the switch to the list.
    appContext->setCurrentShare(nullptr);
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::ADD_MEDIA);
    const auto plain = make("plain.jpg");
    report("share", R"({"path":")" + plain + R"("})");
    EXPECT_EQ(slot(), LumacutCameraConstants::UPLOAD);
    EXPECT_EQ(queued().back(), "plain.jpg");
    EXPECT_FALSE(uploads()->publishFor(File(plain)));
    EXPECT_FALSE(appContext->currentShare());

    // A later share takes the project that is current then; not JSON: handled as an upload.
    report("share", "not json");
    EXPECT_TRUE(shown(trimming().get()));
    EXPECT_FALSE(appContext->currentShare());
}

TEST_F(UploadBridgeTest, RefusedFileNoticeOnlyAfterASingleFile)
{
    auto notice = std::make_shared<projects::cinefoldMobile::forms::NotificationForm>();
    mobileRoot->forms->notification = notice;
    // Within a first batch nothing is shown.
    report("upload", R"({"paths":[")" + make("notes.xyz") + R"("]})");
    EXPECT_FALSE(notice->stage());

    report("upload", R"({"path":")" + make("notes2.xyz") + R"("})");
    ASSERT_TRUE(notice->stage());
    EXPECT_EQ(notice->title(), "*NotEnoughSpaceTitle*");
    EXPECT_FALSE(notice->messageText()->text().empty());
    EXPECT_TRUE(notice->useAutoClose());
    clock.advance(5000);
    clock.runDeferred();
    EXPECT_FALSE(notice->stage());
}

TEST_F(UploadBridgeTest, TheTappedButtonTakesTapsAgainWhenTheExtensionFailsOrStaysSilent)
{
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::ADD_MEDIA);
    stack->validateNow();
    auto screen = std::dynamic_pointer_cast<camera::views::AddMediaView>(stack->getItemAt(LumacutCameraConstants::ADD_MEDIA));
    ASSERT_TRUE(screen);
    auto library = screen->uploadButtonsView()->chooseMediaButton();
    auto media = scripted->context(LumacutComponents::EXTENSION_ID);
    const auto opened = [&] {
        return std::count_if(media->calls().begin(), media->calls().end(), [](auto& call) { return call.name == "openSelector"; });
    };
    const auto before = opened();

    // The picker opens and reports "started": taps come back with the report.
    click(*library);
    EXPECT_EQ(opened(), before + 1);
    EXPECT_FALSE(library->mouseEnabled());
    click(*library);
    EXPECT_EQ(opened(), before + 1);  // not taken while the extension opens
    media->emitStatus("started", "{}");
    clock.runDeferred();
    clock.runDeferred();
    EXPECT_TRUE(library->mouseEnabled());

    // The call fails: taps come back at once.
    media->failCalls("openSelector");
    click(*library);
    EXPECT_EQ(opened(), before + 2);
    EXPECT_TRUE(library->mouseEnabled());

    // The extension never reports "started": taps come back after the time-out.
    auto silent = std::make_shared<platform::device::testing::ScriptedExtensionHost>();
    LumacutComponents::resetForTests();
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> quiet{silent};
    click(*library);
    EXPECT_EQ(silent->context(LumacutComponents::EXTENSION_ID)->calls().size(), 1u);
    EXPECT_FALSE(library->mouseEnabled());
    clock.advance(projects::cinefoldMobile::controllers::UploadController::STARTED_TIMEOUT_MS - 1);
    EXPECT_FALSE(library->mouseEnabled());
    clock.advance(1);
    EXPECT_TRUE(library->mouseEnabled());
    click(*library);
    EXPECT_EQ(silent->context(LumacutComponents::EXTENSION_ID)->calls().size(), 2u);
    LumacutComponents::resetForTests();
}

}  // namespace
}  // namespace controllertest
