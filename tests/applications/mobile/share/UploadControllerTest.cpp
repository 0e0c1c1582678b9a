/*
 * Checks the controller that connects three buttons to the native media extension. A scripted
 * extension host records the calls and their JSON and can send status events or fail on request,
 * so no device is needed. The fixture hands the buttons to the controller before init(); a press
 * then goes through the controller to the host, and the tests look at the recorded call and at the
 * button's touch state. Time is moved by the fixture's clock, which makes the ten-second fallback
 * exact to the millisecond.
 */
#include "applications/mobile/uploader/UploadFixture.h"

#include "android/LumacutComponents.h"
#include "applications/cms/models/ExportContext.h"
#include "applications/cms/models/ICMSContextM.h"
#include "applications/cms/models/Project.h"
#include "platform/codecs/JSON.h"
#include "platform/device/NativeExtension.h"
#include "platform/device/testing/ScriptedExtensionHost.h"
#include "platform/ui/UIComponent.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"

#include <gtest/gtest.h>

namespace {

using android::LumacutComponents;
using applications::cms::models::Project;
using platform::device::testing::ScriptedExtensionHost;
using projects::cinefoldMobile::controllers::CameraUploadController;

// A workspace reduced to project and preview. It always reports that no upload is running and
// ignores attempts to change that.
class ProjectWorkspace : public applications::cms::models::ExportContext, public applications::cms::models::ICMSContextM {
public:
    std::shared_ptr<Project> currentProject() const override { return m_project; }
    void setCurrentProject(std::shared_ptr<Project> project) override { m_project = std::move(project); }
    const std::optional<platform::files::File>& currentPreview() const override { return m_preview; }
    void setCurrentPreview(std::optional<platform::files::File> file) override { m_preview = std::move(file); }
    bool isUploading() const override { return false; }
    void setIsUploading(bool) override {}

private:
    std::shared_ptr<Project> m_project;
    std::optional<platform::files::File> m_preview;
};

// Builds a project from the two meta entries that carry its id and name; the name later shows up
// in the upload action's label.
std::shared_ptr<Project> projectNamed(const std::string& name, double id)
{
    auto item = std::make_shared<applications::cms::models::CMSFile::ContentItem>();
    item->addMeta("collspaceId", id);
    item->addMeta("collspaceName", name);
    return std::make_shared<Project>(item);
}

// Owns the controller and the scripted host it talks to. LumacutComponents and the camera flag are
// static, so they are reset around each test.
class UploadControllerTest : public managertest::ManagerFixture {
protected:
    UploadControllerTest() { context = workspace; }
    void SetUp() override
    {
        ManagerFixture::SetUp();
        LumacutComponents::resetForTests();
        workspace->setCurrentProject(projectNamed("Trip", 56));
        controller.setChooseMediaButton(choose);
        controller.setPhotoCameraButton(photo);
        controller.setVideoCameraButton(video);
        controller.init();
    }
    void TearDown() override
    {
        // The controller goes first, while the component state and the base fixture it was set up
        // with are still there.
        owned.reset();
        LumacutComponents::resetForTests();
        platform::device::Camera::setSupported(false);
        ManagerFixture::TearDown();
    }
    auto media() { return scripted->context(LumacutComponents::EXTENSION_ID); }
    // Reads the first argument of the latest call, so there must have been at least one call and
    // it must have had an argument.
    std::string lastJSON() { return media()->calls().back().arguments.at(0).toString(); }

    std::shared_ptr<ProjectWorkspace> workspace = std::make_shared<ProjectWorkspace>();
    std::shared_ptr<ScriptedExtensionHost> scripted = std::make_shared<ScriptedExtensionHost>();
    // Registers the scripted host for as long as the fixture lives. It is declared after scripted,
    // which it is built from, and before owned, so the host is in place when the controller is
    // constructed.
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> host{scripted};
    std::shared_ptr<platform::ui::UIComponent> choose = std::make_shared<platform::ui::UIComponent>();
    std::shared_ptr<platform::ui::UIComponent> photo = std::make_shared<platform::ui::UIComponent>();
    std::shared_ptr<platform::ui::UIComponent> video = std::make_shared<platform::ui::UIComponent>();
    std::unique_ptr<CameraUploadController> owned = std::make_unique<CameraUploadController>();
    // Bound to the object in owned, so it must be declared after it and is not to be used once
    // TearDown has reset owned.
    CameraUploadController& controller = *owned;
};

// The label is made from the current project at the time of the press: after the switch from Trip
// to Beach the next call already names Beach, without another init().
TEST_F(UploadControllerTest, OpensTheExtensionWithTheProjectsActions)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<projects::cinefoldMobile::uploader::MobileFileUploadManager>(controller.uploadManager()));
    controller.handleChooseMedia();
    EXPECT_EQ(media()->calls().back().name, "openSelector");
    EXPECT_EQ(lastJSON(), R"({"actions":[{"action":"upload","label":"Upload to 'Trip'"},{"action":"share","label":"Style & share"}]})");
    workspace->setCurrentProject(projectNamed("Beach", 57));
    controller.handleVideoCamera();
    EXPECT_EQ(media()->calls().back().name, "captureVideo");
    EXPECT_EQ(lastJSON(), R"({"actions":[{"action":"upload","label":"Upload to 'Beach'"},{"action":"share","label":"Style & share"}]})");
    controller.handlePhotoCamera();
    EXPECT_EQ(media()->calls().back().name, "captureImage");
}

TEST_F(UploadControllerTest, CameraButtonsFollowTheCameraFlag)
{
    EXPECT_TRUE(choose->enabled());
    EXPECT_FALSE(photo->enabled());
    EXPECT_FALSE(video->enabled());
    // Changing the flag is followed by an explicit check; the buttons are compared only after
    // checkForCameraSupport() has run.
    platform::device::Camera::setSupported(true);
    controller.checkForCameraSupport();
    EXPECT_TRUE(photo->enabled());
    EXPECT_TRUE(video->enabled());
}

// A press turns off touch on the pressed button but keeps its enabled look. The started event
// brings touch back on the others as well, even on one that was switched off earlier.
TEST_F(UploadControllerTest, StartedRestoresTouchOnAllThreeButtons)
{
    platform::device::Camera::setSupported(true);
    controller.checkForCameraSupport();
    choose->setMouseEnabled(false);  // left off by an earlier press
    controller.handleVideoCamera();
    EXPECT_FALSE(video->mouseEnabled());
    EXPECT_TRUE(video->enabled());  // the enabled look stays
    EXPECT_TRUE(photo->mouseEnabled());
    media()->emitStatus("started", "");
    // The event only schedules the change; touch returns when the deferred work runs, not inside
    // the event call.
    EXPECT_FALSE(video->mouseEnabled());  // never during the call
    clock.runDeferred();
    EXPECT_TRUE(video->mouseEnabled());
    EXPECT_TRUE(choose->mouseEnabled());
}

// Covers the ways a press can end without a started event, since each of them could otherwise
// leave a button dead.
TEST_F(UploadControllerTest, TouchComesBackWhenTheExtensionFailsOrStaysSilent)
{
    // The call fails: touch comes back at once.
    media()->failCalls("openSelector");
    controller.handleChooseMedia();
    EXPECT_TRUE(choose->mouseEnabled());

    // No "started" ever: touch comes back after 10 s.
    controller.handlePhotoCamera();
    EXPECT_FALSE(photo->mouseEnabled());
    // One millisecond before the limit nothing may change; the next one makes 10000 and touch
    // returns.
    clock.advance(9999);
    EXPECT_FALSE(photo->mouseEnabled());
    clock.advance(1);
    EXPECT_TRUE(photo->mouseEnabled());

    // The extension cannot be made: caught, and touch comes back.
    LumacutComponents::resetForTests();
    // The reset above discards the existing component, so the next press has to create the
    // extension again and meets the scripted exception.
    scripted->setCreation(ScriptedExtensionHost::Creation::THROW);
    EXPECT_NO_THROW(controller.handleVideoCamera());
    EXPECT_TRUE(video->mouseEnabled());
}

// A folder set before init() is handed to the manager when that is created, and one set later is
// passed on at once. A second init() must keep the manager, or its uploads and folder would be
// lost.
TEST_F(UploadControllerTest, FolderAndSecondInit)
{
    CameraUploadController fresh;
    fresh.setFolderId(12);
    fresh.init();
    EXPECT_EQ(fresh.uploadManager()->folderId(), 12);
    fresh.setFolderId(13);
    EXPECT_EQ(fresh.uploadManager()->folderId(), 13);
    auto first = fresh.uploadManager();
    fresh.init();
    EXPECT_EQ(fresh.uploadManager(), first);
}

}  // namespace
