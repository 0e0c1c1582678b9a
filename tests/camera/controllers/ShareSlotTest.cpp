#include "camera/controllers/ControllerFixture.h"

#include "camera/views/ShareView.h"

namespace controllertest {
namespace {

// The application's navigation builds the share screen at the first visit of its slot and keeps it.
TEST_F(ControllerFixture, FirstShareVisitBuildsTheShareScreenOnce)
{
    EXPECT_EQ(stack->getItemAt(LumacutCameraConstants::SHARE)->name(), LumacutCameraConstants::DUMMY_VIEW_NAME);
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::SHARE);
    auto share = std::dynamic_pointer_cast<camera::views::ShareView>(stack->getItemAt(LumacutCameraConstants::SHARE));
    ASSERT_TRUE(share);
    EXPECT_EQ(stack->selectedIndex(), LumacutCameraConstants::SHARE);
    ASSERT_TRUE(share->option(camera::views::ShareView::YOUTUBE));
    // The options follow the application's own links.
    EXPECT_EQ(share->option(camera::views::ShareView::YOUTUBE)->connection(), appContext->youtube());
    EXPECT_EQ(share->option(camera::views::ShareView::TWITTER)->connection(), appContext->twitter());

    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::HOME);
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::SHARE);
    EXPECT_EQ(stack->getItemAt(LumacutCameraConstants::SHARE), share);
}

}  // namespace
}  // namespace controllertest
