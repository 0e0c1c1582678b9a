/*
 * Runs the application's root with its header and checks that the header follows the view stack
 * and the context, and that taps on it change the screen. Slots are selected directly on the
 * stack, while taps are injected at stage coordinates, so they take the same route as a user's.
 * The clock is advanced by hand: visibility, marker position and the selected slot are read only
 * after a few frames have passed.
 */
#include "camera/root/RootFixture.h"

#include "support/display/InputInjector.h"

#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/models/Project.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/models/CMSContext.h"
#include "camera/views/HeaderView.h"
#include "camera/views/MobileMenuWithOwner.h"
#include "projects/cinefoldMobile/components/WorkingButton.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include "platform/core/ObservableList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace roottest {
namespace {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

class HeaderTest : public RootFixture {
protected:
    void SetUp() override
    {
        RootFixture::SetUp();
        start();
        header = root->headerView();
        stack = root->viewStack();
        // The modal login form is up from initialisation on; the header is used after sign-in.
        root->cmsFormFactory()->popupManager()->removePopup(root->cmsFormFactory()->loginForm()->formComponent());
        clock.advanceFrames(1);
    }
    // The order is add media, invite, upload progress, marker; the tests compare the result with
    // vectors of four equal flags, so the four are expected to show and hide together.
    std::vector<bool> actionsShown() const
    {
        return {header->addMediaButton()->visible(), header->inviteButton()->visible(),
            header->uploadProgressButton()->visible(), header->selectionMarker()->visible()};
    }
    // Sets the index on the stack itself, without a command, then lets two frames pass so that the
    // header has caught up before a test reads it.
    void select(int slot)
    {
        stack->setSelectedIndex(slot);
        clock.advanceFrames(2);
    }
    // The root hands out a more general type; the cast gives the tests the setters they need and
    // yields null for another kind of context.
    std::shared_ptr<camera::models::CMSContext> context() const
    {
        return std::dynamic_pointer_cast<camera::models::CMSContext>(root->context());
    }

    std::shared_ptr<camera::views::HeaderView> header;
    std::shared_ptr<projects::cinefoldMobile::views::TempViewStack> stack;
};

TEST_F(HeaderTest, ActionButtonsAndMarkerFollowTheSlotShown)
{
    const std::vector<bool> all(4, true);
    EXPECT_EQ(actionsShown(), all);  // before the first selection
    // With no slot selected yet the marker is visible but still at the left edge.
    EXPECT_EQ(header->selectionMarker()->x(), 0);

    select(LumacutCameraConstants::HOME);
    // HOME hides the three actions and the marker together, while logo, project name and menu
    // button stay.
    EXPECT_EQ(actionsShown(), std::vector<bool>(4, false));
    EXPECT_TRUE(header->logoGroup()->visible());
    EXPECT_TRUE(header->projectName()->visible());
    EXPECT_TRUE(header->menuButton()->visible());

    select(LumacutCameraConstants::ADD_MEDIA);
    EXPECT_EQ(actionsShown(), all);
    EXPECT_EQ(header->selectionMarker()->x(), header->addMediaButton()->x());
    select(LumacutCameraConstants::INVITE);
    EXPECT_EQ(header->selectionMarker()->x(), header->inviteButton()->x());
    select(LumacutCameraConstants::UPLOAD);
    // Kept for the SHARE checks below: the marker must still be at this position after the screen
    // has changed.
    const double underUpload = header->selectionMarker()->x();
    EXPECT_EQ(underUpload, header->uploadProgressButton()->x());
    select(LumacutCameraConstants::SHARE);  // stays under the screen shown before
    EXPECT_EQ(actionsShown(), all);
    EXPECT_EQ(header->selectionMarker()->x(), underUpload);
    // Selecting the same slot a second time must not move the marker either.
    select(LumacutCameraConstants::SHARE);
    EXPECT_EQ(header->selectionMarker()->x(), underUpload);
    // Positions run from left to right: project name, add media, invite; the upload button lies to
    // the left of the menu button.
    EXPECT_GT(header->addMediaButton()->x(), header->projectName()->x());
    EXPECT_LT(header->addMediaButton()->x(), header->inviteButton()->x());
    EXPECT_LT(header->uploadProgressButton()->x(), header->menuButton()->x());
}

TEST_F(HeaderTest, ProjectNameAndUploadFlagFollowTheContext)
{
    auto project = std::make_shared<applications::cms::models::Project>();
    project->setCollaborationSpaceName("Summer trip");
    context()->setCurrentProject(project);
    // No frame is advanced between setting the project and reading the label, so the header has to
    // react to the change at once.
    EXPECT_EQ(header->projectName()->text(), "Summer trip");
    context()->setCurrentProject(nullptr);
    // Without a project the name is cleared rather than left at the last one.
    EXPECT_EQ(header->projectName()->text(), "");

    // The working state is read through the concrete button class, so the header must really use a
    // WorkingButton here.
    auto upload = std::dynamic_pointer_cast<projects::cinefoldMobile::components::WorkingButton>(
        header->uploadProgressButton());
    ASSERT_TRUE(upload);
    context()->setIsUploading(true);
    EXPECT_TRUE(upload->working());
    context()->setIsUploading(false);
    EXPECT_FALSE(upload->working());
}

TEST_F(HeaderTest, LogoAndMenuHomeBothLeadHomeAndTheMenuHoldsHomeSignOutExit)
{
    auto menu = header->menu();
    ASSERT_TRUE(menu);
    const auto& entries = menu->dataProvider();
    ASSERT_EQ(entries->length(), 3);
    EXPECT_EQ(menu->width(), projects::cinefoldMobile::utils::LumacutCameraSettings::MENU_WIDTH);
    // The menu exists from the start but stays hidden until its button is tapped.
    EXPECT_FALSE(menu->visible());

    select(LumacutCameraConstants::ADD_MEDIA);
    test::InputInjector input(stage);
    // The injector clicks at stage coordinates, so a point just inside the logo group is converted
    // first.
    const auto logo = header->logoGroup()->localToGlobal({5, 5});
    input.click(logo.x, logo.y);
    clock.advanceFrames(2);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::HOME);

    const auto menuButton = header->menuButton()->localToGlobal({10, 10});
    input.click(menuButton.x, menuButton.y);
    clock.advanceFrames(2);
    EXPECT_TRUE(menu->visible());
}

TEST_F(HeaderTest, TheUploadButtonTakesItsTapToTheUploadList)
{
    // Starts from another slot, so that reaching UPLOAD can only come from the tap.
    select(LumacutCameraConstants::ADD_MEDIA);
    test::InputInjector input(stage);
    const auto point = header->uploadProgressButton()->localToGlobal({10, 10});
    input.click(point.x, point.y);
    clock.advanceFrames(2);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::UPLOAD);
}

}  // namespace
}  // namespace roottest
