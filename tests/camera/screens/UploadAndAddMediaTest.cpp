#include "camera/screens/ScreensFixture.h"

#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/FileReferenceTicketList.h"
#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cms/models/Project.h"
#include "applications/mobile/views/MobileFileUploadProgress.h"
#include "applications/mobile/views/MobileUploadButtonsView.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/factories/CameraViewFactory.h"
#include "camera/models/CMSContext.h"
#include "camera/views/AddMediaView.h"
#include "camera/views/StorageView.h"
#include "camera/views/UploadProgressItemRenderer.h"
#include "camera/views/UploadProgressView.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "projects/cinefoldMobile/utils/Commands.h"

namespace screenstest {
namespace {

using application::fileUploader::FileInfo;
using application::fileUploader::FileReferenceTicket;
using application::fileUploader::FileReferenceTicketList;
using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::events::FileUploadEvent;
using camera::views::UploadProgressItemRenderer;
using platform::core::Variant;
using projects::cinefoldMobile::utils::Commands;

class RecordingTracker : public foundation::applications::cms::logging::IEventTracker {
public:
    explicit RecordingTracker(std::vector<std::string>& order) : m_order(order) {}
    void track(const std::string& category, const std::string& eventType, const Variant& details) override
    {
        m_order.push_back(category + "/" + eventType + (details.isUndefined() ? "" : " with fields"));
    }

private:
    std::vector<std::string>& m_order;
};

// The upload list and add-media screens with the application's context; the commands they run are
// recorded.
class UploadScreens : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        context->initialize();
        root->setContext(context);
        using Factory = foundation::applications::cms::commands::CommandFactory;
        for (const auto& name : {Commands::CHANGE_VIEW, Commands::CHOOSE_MEDIA, Commands::PHOTO_CAMERA, Commands::VIDEO_CAMERA})
            context->commandManager()->registerCommand(
                Factory::create(name, std::shared_ptr<void>(), [this, name](const std::optional<Variant>& argument) {
                    commands.push_back(name + (argument ? ":" + argument->toString() : ""));
                }));
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(std::make_shared<RecordingTracker>(order));
    }
    void TearDown() override
    {
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        FileUploadConstants::restoreDefaults();
        ScreensFixture::TearDown();
    }

    template <class Screen>
    std::shared_ptr<Screen> show(int slot)
    {
        auto screen = std::dynamic_pointer_cast<Screen>(camera::factories::CameraViewFactory().createView(slot));
        EXPECT_TRUE(screen);
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        root->group->addElement(screen);
        clock.runDeferred();
        return screen;
    }
    std::shared_ptr<FileReferenceTicket> entry(const std::string& name)
    {
        auto info = std::make_shared<FileInfo>(name, 2048);
        info->setSizeLabel("2 KB");
        auto ticket = std::make_shared<FileReferenceTicket>(info);
        ticket->setName(name);
        ticket->setStatus(FileUploadConstants::CAPTION_QUEUED);
        return ticket;
    }

    std::shared_ptr<camera::models::CMSContext> context = std::make_shared<camera::models::CMSContext>();
    std::vector<std::string> commands;
    std::vector<std::string> order;
};

TEST_F(UploadScreens, RowsFollowTheirEntriesAndTheTitleTheProject)
{
    auto screen = show<camera::views::UploadProgressView>(projects::cinefoldMobile::utils::LumacutCameraConstants::UPLOAD);
    EXPECT_EQ(FileUploadConstants::CAPTION_QUEUED, "Queued") << "the list wrote the status texts";
    EXPECT_EQ(FileUploadConstants::CAPTION_UPLOADING_FILE, "Uploading");
    EXPECT_EQ(FileUploadConstants::IO_ERROR, "Network error");
    EXPECT_EQ(screen->titleLabel()->text(), "") << "no project yet: no bare placeholder";
    EXPECT_EQ(screen->uploadMoreButton()->label(), "Upload more");
    auto& list = *screen->uploadProgress();
    EXPECT_EQ(list.dataProvider()->size(), 0u);

    // The uploader's queue, handed over and then grown.
    auto queue = std::make_shared<FileReferenceTicketList>();
    auto first = entry("beach.mp4");
    queue->items.push_back(first);
    list.setUploadList(queue);
    auto second = entry("dunes.jpg");
    queue->items.push_back(second);
    queue->refresh();
    clock.runDeferred();
    ASSERT_EQ(list.dataGroup()->numRenderers(), 2);
    auto& row = dynamic_cast<UploadProgressItemRenderer&>(*list.rendererAt(0));
    EXPECT_EQ(row.height(), 60);
    EXPECT_EQ(row.nameLabel()->text(), "beach.mp4");
    EXPECT_EQ(row.sizeLabel()->text(), "2 KB");
    EXPECT_EQ(row.stateLabel()->text(), "Queued");
    EXPECT_TRUE(row.cancelButton()->enabled());
    EXPECT_EQ(list.rendererAt(1)->y() - list.rendererAt(0)->y(), 70) << "rows 10 px apart";

    first->setStatus(FileUploadConstants::CAPTION_UPLOADING_FILE);
    first->setUploadProgress(37.9);
    clock.runDeferred();
    EXPECT_EQ(row.stateLabel()->text(), "Uploading (37%)");
    EXPECT_NEAR(row.progressWidth(), 0.379 * row.backgroundWidth(), 0.01);
    EXPECT_EQ(row.progressColor(), 0xDFDFDFu);
    EXPECT_EQ(row.backgroundWidth(), row.width() - row.cancelButton()->width() - 10);
    EXPECT_EQ(row.cancelButton()->height(), 56);

    // Fully uploaded and back in the queue: the upload colour underneath, the queued text, no cancel.
    first->setUploadProgress(100);
    first->setIsCancelable(false);
    first->setStatus(FileUploadConstants::CAPTION_QUEUED);
    clock.runDeferred();
    EXPECT_EQ(row.backgroundColor(), 0xDFDFDFu);
    EXPECT_EQ(row.stateLabel()->text(), "Queued");
    EXPECT_FALSE(row.cancelButton()->enabled());

    first->setStatus(FileUploadConstants::CAPTION_FINISHED_FILE);
    clock.runDeferred();
    EXPECT_EQ(row.backgroundColor(), 0x739B67u);
    EXPECT_EQ(row.progressWidth(), 0);
    EXPECT_EQ(row.stateLabel()->text(), "Done");
    auto frame = stage->render();
    const auto inside = row.localToGlobal({20, 30});
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(inside.x), static_cast<int>(inside.y), 0xFF739B67, 3));

    // An I/O error colours the bar; cancelling sends the usage event before the entry's "cancel".
    auto& other = dynamic_cast<UploadProgressItemRenderer&>(*list.rendererAt(1));
    second->setStatus(FileUploadConstants::IO_ERROR);
    EXPECT_EQ(other.progressColor(), 0xE3C9C8u);
    EXPECT_EQ(other.stateLabel()->text(), "Network error");
    second->addEventListener(FileUploadEvent::CANCEL, [this](platform::core::Event&) { order.push_back("cancel"); });
    tap(*other.cancelButton());
    EXPECT_EQ(order, (std::vector<std::string>{"AddMedia/Cancel", "cancel"}));

    // The title names the current project, and nothing without one.
    auto project = std::make_shared<applications::cms::models::Project>();
    project->setCollaborationSpaceName("Trip");
    context->setCurrentProject(project);
    EXPECT_EQ(screen->titleLabel()->text(), "Uploads to Trip");
    context->setCurrentProject(nullptr);
    EXPECT_EQ(screen->titleLabel()->text(), "");

    tap(*screen->uploadMoreButton());
    EXPECT_EQ(commands, (std::vector<std::string>{"changeView:2"}));
}

TEST_F(UploadScreens, AddMediaButtonsRunTheirCommandsAndTheGaugeShowsTheLevel)
{
    auto screen = show<camera::views::AddMediaView>(projects::cinefoldMobile::utils::LumacutCameraConstants::ADD_MEDIA);
    auto& buttons = *screen->uploadButtonsView();
    // Three equal buttons side by side, 20 px apart.
    const double w = buttons.chooseMediaButton()->width();
    EXPECT_GT(w, 300);
    EXPECT_NEAR(buttons.photoCameraButton()->width(), w, 1);
    EXPECT_NEAR(buttons.photoCameraButton()->x() - buttons.chooseMediaButton()->x(), w + 20, 1);
    for (const auto& button : {buttons.chooseMediaButton(), buttons.photoCameraButton(), buttons.videoCameraButton()})
        tap(*button);
    EXPECT_EQ(commands, (std::vector<std::string>{"chooseMedia", "pictureCamera", "videoCamera"}));

    // The storage figure becomes the gauge's level; the label reads it in percent.
    struct Case {
        double percent;
        double level;
        std::string label;
    };
    auto& gauge = *screen->storageView();
    for (const auto& c : {Case{0.456, 0.005, "0.5% used"}, Case{0.96, 0.01, "1% used"}, Case{37.9, 0.37, "37% used"},
             Case{150, 1, "100% used"}, Case{-20, 0, "0% used"}}) {
        gauge.setUsedSpace(c.percent);
        EXPECT_NEAR(gauge.percentage(), c.level, 1e-12) << c.percent;
        EXPECT_EQ(gauge.label()->text(), c.label) << c.percent;
    }
    gauge.setPercentage(0.4567);
    EXPECT_EQ(gauge.storageInfo(), "45.67% used");
}

// The gauge shows its fill picture from the bottom up to the level and the full picture only when full.
TEST_F(UploadScreens, GaugeRevealsTheFillFromTheBottom)
{
    auto picture = [](uint32_t argb) {
        auto pixels = platform::display::BitmapData::create(40, 100, true, argb);
        return platform::ui::ClassFactory::picture("gauge", pixels);
    };
    auto gauge = std::make_shared<camera::views::StorageView>();
    gauge->setStyle("backgroundImage", picture(0xFF0000FF));
    gauge->setStyle("maskImage", picture(0xFF00FF00));
    gauge->setStyle("fullImage", picture(0xFFFF0000));
    gauge->move(100, 100);
    gauge->setWidth(200);
    gauge->setHeight(50);
    root->group->addChild(gauge);
    clock.runDeferred();
    gauge->setPercentage(0.5);
    clock.runDeferred();
    auto frame = stage->render();
    // Scaled to the gauge's height (50 of 100), centred: 20 px wide at x 190; the lower half is filled.
    EXPECT_TRUE(test::pixelIs(*frame, 200, 110, 0xFF0000FF));
    EXPECT_TRUE(test::pixelIs(*frame, 200, 140, 0xFF00FF00));
    EXPECT_TRUE(test::pixelIs(*frame, 185, 140, 0xFF000000)) << "nothing left of the centred picture";
    gauge->setPercentage(1.5);
    EXPECT_EQ(gauge->percentage(), 1);
    EXPECT_FALSE(gauge->fillPicture()->visible());
    EXPECT_TRUE(gauge->fullPicture()->visible());
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 200, 110, 0xFFFF0000));
}

}  // namespace
}  // namespace screenstest
