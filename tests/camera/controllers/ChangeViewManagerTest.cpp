/*
 * Checks how navigation swaps screens in a stack that starts out full of placeholders. Most cases
 * send commands through the fixture's controller; the themes case drives a second navigation
 * object over the same stack, whose factory logs what it was asked to build. Results are read from
 * three shared places: the stack, the application context and the fixture's change counter and
 * event log. The counter runs from set-up onwards, so cases that use it take a baseline first and
 * compare differences. The preview cases also write to the process-wide timeline.
 */
#include "camera/controllers/ControllerFixture.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/mobile/views/MobileFileUploadProgress.h"
#include "applications/mobile/views/MobileUploadButtonsView.h"
#include "camera/views/AddMediaView.h"
#include "camera/views/StorageView.h"
#include "camera/views/UploadProgressView.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "platform/files/TempFolder.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/models/ShareToken.h"

#include <fstream>

namespace controllertest {
namespace {

using camera::managers::ChangeViewManager;
using projects::cinefoldMobile::views::CustomNavigatorContent;

// Makes a plain named screen for every slot, and counts what it made.
class NamedViewFactory : public projects::cinefoldMobile::factories::ViewFactory {
public:
    // The slot number goes into the name, so slot 1 gives "screen1" and a screen found in the
    // stack shows which slot it was built for.
    projects::cinefoldMobile::views::CustomNavigatorContentPtr createView(int slot) override
    {
        auto view = CustomNavigatorContent::create<CustomNavigatorContent>();
        view->setName("screen" + std::to_string(slot));
        made.push_back(slot);
        return view;
    }
    // Slots in the order they were asked for, with a repeat if one is built twice. Comparing the
    // whole vector therefore checks the order and the absence of a second build together.
    std::vector<int> made;
};

class ChangeViewManagerTest : public ControllerFixture {
protected:
    // Takes a Variant rather than an int so that values which are no slot can be sent down the
    // same path.
    void changeView(const Variant& slot) { execute(Commands::CHANGE_VIEW, slot); }
    // Reads what the slot holds now. Before the first visit that is the placeholder, so fetch it
    // again after a visit.
    std::shared_ptr<platform::ui::UIComponent> screen(int slot) const { return stack->getItemAt(slot); }
    // Carries just an id and a name; its user looks only at whether the context still holds a
    // project.
    std::shared_ptr<applications::cms::models::Project> project()
    {
        auto item = std::make_shared<applications::cms::models::CMSFile::ContentItem>();
        item->addMeta("collspaceId", 56.0);
        item->addMeta("collspaceName", "holiday");
        return std::make_shared<applications::cms::models::Project>(item);
    }
    // A navigation of its own over the same stack, with plain screens for every slot.
    std::shared_ptr<ChangeViewManager> namedNavigation()
    {
        // Shares the controller's context and upload controller, and hands over the fixture's own
        // factory so that names->made can be read afterwards.
        return projects::cinefoldMobile::managers::ChangeViewManager::create<ChangeViewManager>(
            appContext, names, controller->uploadController());
    }
    std::shared_ptr<NamedViewFactory> names = std::make_shared<NamedViewFactory>();
};

TEST_F(ChangeViewManagerTest, FirstVisitBuildsTheScreenAndHandsItsPartsToTheUploadController)
{
    changeView(LumacutCameraConstants::ADD_MEDIA);
    // The cast is the real check: a placeholder still in the slot would give null, and the
    // assertion stops before it is dereferenced.
    auto addMedia = std::dynamic_pointer_cast<camera::views::AddMediaView>(screen(LumacutCameraConstants::ADD_MEDIA));
    ASSERT_TRUE(addMedia);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::ADD_MEDIA);
    auto upload = controller->uploadController();
    ASSERT_TRUE(addMedia->uploadButtonsView());
    // Pointers are compared, not properties: the upload controller must hold the very buttons that
    // are on the screen.
    EXPECT_EQ(upload->chooseMediaButton(), addMedia->uploadButtonsView()->chooseMediaButton());
    EXPECT_EQ(upload->photoCameraButton(), addMedia->uploadButtonsView()->photoCameraButton());
    EXPECT_EQ(upload->videoCameraButton(), addMedia->uploadButtonsView()->videoCameraButton());
    EXPECT_EQ(upload->storageView(), std::static_pointer_cast<applications::mobile::views::IMobileStorageView>(addMedia->storageView()));
    // Without a camera only the library button works.
    EXPECT_TRUE(upload->chooseMediaButton()->enabled());
    EXPECT_FALSE(upload->photoCameraButton()->enabled());

    changeView(LumacutCameraConstants::UPLOAD);
    auto list = std::dynamic_pointer_cast<camera::views::UploadProgressView>(screen(LumacutCameraConstants::UPLOAD));
    ASSERT_TRUE(list);
    EXPECT_EQ(upload->fileUploadProgress(),
        std::static_pointer_cast<applications::mobile::views::IMobileFileUploadProgress>(list->uploadProgress()));

    // Later visits select the screen built first.
    changeView(LumacutCameraConstants::HOME);
    // HOME comes in between because a request for the slot already selected does nothing, and
    // would not count as a second visit.
    changeView(LumacutCameraConstants::ADD_MEDIA);
    EXPECT_EQ(screen(LumacutCameraConstants::ADD_MEDIA), addMedia);
    // INVITE was never visited, so it still has its placeholder: visiting other slots does not
    // build this one.
    EXPECT_EQ(screen(LumacutCameraConstants::INVITE)->name(), LumacutCameraConstants::DUMMY_VIEW_NAME);
}

TEST_F(ChangeViewManagerTest, HomeForgetsTheProjectButTheSelectedSlotChangesNothing)
{
    // HOME has to be selected before the project is set, so that the next request for HOME is one
    // for the current slot.
    changeView(LumacutCameraConstants::HOME);
    appContext->setCurrentProject(project());
    // The baseline and the cleared log leave only the steps below to be compared.
    const int changes = stackChanges;
    seen.clear();
    changeView(LumacutCameraConstants::HOME);
    EXPECT_EQ(stackChanges, changes);
    EXPECT_TRUE(appContext->currentProject());

    changeView(LumacutCameraConstants::INVITE);
    EXPECT_TRUE(appContext->currentProject());
    changeView(LumacutCameraConstants::HOME);
    EXPECT_EQ(appContext->currentProject(), nullptr);
    // The exact comparison also shows that the visit to INVITE logged nothing, nor did the
    // repeated request for HOME.
    EXPECT_EQ(seen, std::vector<std::string>{"projectChanged"});
    // One change for INVITE and one for HOME; the repeated request added none.
    EXPECT_EQ(stackChanges, changes + 2);
}

TEST_F(ChangeViewManagerTest, ArgumentsThatAreNoSlotChangeNothing)
{
    changeView(LumacutCameraConstants::HOME);
    const int changes = stackChanges;
    // In turn: an empty value, a digit held as text, a fraction, a number past the last slot and a
    // negative one. The text "2" must not be converted into slot 2.
    for (const Variant& argument : {Variant(), Variant("2"), Variant(2.5), Variant(9.0), Variant(-7.0)})
        changeView(argument);
    EXPECT_EQ(stackChanges, changes);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::HOME);
}

TEST_F(ChangeViewManagerTest, FirstThemesVisitBuildsAndSelectsTheUploadListFirst)
{
    auto navigation = namedNavigation();
    const int changes = stackChanges;
    navigation->handleChangeView(LumacutCameraConstants::THEMES);
    // The factory is asked for THEMES first and for UPLOAD while that visit is still being
    // handled. Selection runs the other way round: UPLOAD, then THEMES, which makes the two
    // changes counted below.
    EXPECT_EQ(names->made, (std::vector<int>{LumacutCameraConstants::THEMES, LumacutCameraConstants::UPLOAD}));
    EXPECT_EQ(stackChanges, changes + 2);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::THEMES);
    EXPECT_EQ(screen(LumacutCameraConstants::UPLOAD)->name(), "screen1");

    // Once the list exists, THEMES is one change.
    navigation->handleChangeView(LumacutCameraConstants::HOME);
    navigation->handleChangeView(LumacutCameraConstants::THEMES);
    // Two changes from the first visit, one for HOME and one for THEMES make four. The factory
    // gains HOME alone, as the other two screens are reused.
    EXPECT_EQ(stackChanges, changes + 4);
    EXPECT_EQ(names->made, (std::vector<int>{LumacutCameraConstants::THEMES, LumacutCameraConstants::UPLOAD,
                               LumacutCameraConstants::HOME}));
}

TEST_F(ChangeViewManagerTest, PreviewModelFollowsTheFilesKind)
{
    filetest::TempFolder folder;
    // One byte of text is enough, since the kind is judged by the name and not by the content.
    // Calling it again with the same name rewrites the same path, so the addresses match.
    auto make = [&](const std::string& name) {
        auto path = folder / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is used.
        std::ofstream(path) << "x";
        return platform::files::File(path);
    };
    auto& timeline = applications::cinefold::data::ModelLocator::getInstance();

    // Both spellings of the extension must count as a video.
    for (const std::string name : {"clip.MP4", "clip.mp4"}) {
        const auto file = make(name);
        execute(Commands::UPDATE_CURRENT_PREVIEW_MODEL, Variant::native(std::make_shared<platform::files::File>(file)));
        ASSERT_TRUE(appContext->currentPreview());
        EXPECT_EQ(appContext->currentPreview()->nativePath(), file.nativePath());
        auto clip = timeline.activeClip();
        ASSERT_TRUE(clip);
        // The logical name keeps the extension, while the label drops it: "clip.MP4" is labelled
        // "clip".
        EXPECT_EQ(clip->logicalName(), name);
        EXPECT_EQ(clip->label(), "clip");
        EXPECT_EQ(clip->layerType(), "VIDEO_LAYER");
    }
    // Calling the handler directly gives access to the model it returns, which the command does
    // not hand back.
    auto model = controller->changeViewManager()->handleUpdateCurrentModel(make("clip.MP4"));
    ASSERT_TRUE(std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model));
    EXPECT_EQ(model->contentType(), "content_video");
    EXPECT_EQ(model->title(), "clip");
    EXPECT_EQ(model->extension(), "MP4");
    EXPECT_EQ(model->mediaURL(), make("clip.MP4").url());
    EXPECT_TRUE(model->contentParsed());

    auto picture = controller->changeViewManager()->handleUpdateCurrentModel(make("beach.JPG"));
    ASSERT_TRUE(std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(picture));
    // A picture gets a fixed duration of 10000, and its out point has the same value.
    EXPECT_EQ(timeline.activeClip()->duration(), 10000);
    EXPECT_EQ(timeline.activeClip()->outPoint(), 10000u);

    // Another kind of file is not previewed; no file drops the preview.
    EXPECT_EQ(controller->changeViewManager()->handleUpdateCurrentModel(make("notes.txt")), nullptr);
    // The preview is checked after this call, so it is the missing file that is shown to clear it.
    EXPECT_EQ(controller->changeViewManager()->handleUpdateCurrentModel(std::nullopt), nullptr);
    EXPECT_FALSE(appContext->currentPreview());
    // The timeline outlives the test, so the clip must not be left active for the next one.
    timeline.setActiveClip(nullptr);
}

TEST_F(ChangeViewManagerTest, CancelledPreviewIsDroppedUnlessAShareIsUnderWay)
{
    int cleans = 0;
    appContext->addEventListener("clean", [&](Event&) { ++cleans; });
    auto navigation = controller->changeViewManager();
    // The file need not exist; what matters is whether the context still holds it.
    appContext->setCurrentPreview(platform::files::File("/tmp/clip.mp4"));
    appContext->setCurrentShare(std::make_shared<projects::cinefoldMobile::models::ShareToken>());
    // With a share set, the cancel still navigates to HOME but leaves the preview and sends no
    // "clean".
    navigation->cancelPreview(LumacutCameraConstants::HOME);
    EXPECT_TRUE(appContext->currentPreview());
    EXPECT_EQ(cleans, 0);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::HOME);

    appContext->setCurrentShare(nullptr);
    // HOME is already selected by now, so dropping the preview does not depend on the slot
    // changing.
    navigation->cancelPreview(LumacutCameraConstants::HOME);
    EXPECT_FALSE(appContext->currentPreview());
    EXPECT_EQ(cleans, 1);
}

}  // namespace
}  // namespace controllertest
