#include "applications/cms/controllers/CMSPopupController.h"

#include "gui/forms/ConfirmationForm.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Services.h"
#include "platform/ui/PopUpManager.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cms::ICMSApplication;
using applications::cms::controllers::CMSPopupController;
using gui::forms::ConfirmationForm;
using platform::core::Variant;
using platform::ui::PopUpManager;

namespace {

class TestController : public CMSPopupController {
public:
    using CMSPopupController::popup;
};

class CMSPopupControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        stage->addChild(root->display);
        PopUpManager::instance().setApplicationRoot(root->display);
        root->factory = factory;
    }
    void TearDown() override { PopUpManager::instance().reset(); }

    std::shared_ptr<ConfirmationForm> newForm() { return std::make_shared<ConfirmationForm>(); }
    bool onScreen(const std::shared_ptr<ConfirmationForm>& form) const { return PopUpManager::instance().isPopUp(form.get()); }
    const std::vector<std::string>& calls() const { return factory->popups->calls; }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<cmstest::ConfirmationOnlyFactory> factory =
        std::make_shared<cmstest::ConfirmationOnlyFactory>([] { return std::make_shared<ConfirmationForm>(); });
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<ICMSApplication> installed{root};
    TestController controller;
};

}  // namespace

TEST_F(CMSPopupControllerTest, ShowsTheFormOverTheRootAndItsDefaultCancelClosesIt)
{
    auto form = newForm();
    std::vector<std::string> okValues;
    form->setValue(Variant("payload"));
    controller.popup(form, [&](const Variant& value) { okValues.push_back(value.toString()); });

    EXPECT_EQ(controller.currentForm(), form);
    EXPECT_TRUE(onScreen(form));
    EXPECT_TRUE(factory->popups->lastModal);
    EXPECT_EQ(factory->popups->lastParent, root->display);

    ASSERT_TRUE(form->ok());
    form->ok()(form->value());
    EXPECT_EQ(okValues, std::vector<std::string>{"payload"});
    EXPECT_TRUE(onScreen(form)) << "the callback decides; OK alone closes nothing";

    ASSERT_TRUE(form->cancel());
    form->cancel()(form->value());
    EXPECT_EQ(controller.currentForm(), nullptr);
    EXPECT_FALSE(onScreen(form));
    EXPECT_EQ(calls(), (std::vector<std::string>{"add", "remove"}));

    controller.handleCancelAnyForm();  // nothing shown: nothing to close
    EXPECT_EQ(calls().size(), 2u);
}

TEST_F(CMSPopupControllerTest, EachPopupClosesTheFormShownBefore)
{
    auto first = newForm();
    auto second = newForm();
    int cancelled = 0;
    controller.popup(first, {});
    controller.popup(second, {}, [&](const Variant&) { ++cancelled; }, false);
    EXPECT_FALSE(onScreen(first));
    EXPECT_TRUE(onScreen(second));
    EXPECT_FALSE(factory->popups->lastModal);
    EXPECT_EQ(controller.currentForm(), second);

    second->cancel()(Variant());
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(onScreen(second)) << "a given Cancel replaces the default close";

    // The same form again is taken off and put back.
    controller.popup(second, {});
    EXPECT_TRUE(onScreen(second));
    EXPECT_EQ(calls(), (std::vector<std::string>{"add", "remove", "add", "remove", "add"}));
}

TEST_F(CMSPopupControllerTest, ControllersTrackOnlyTheirOwnFormAndTheFactoryIsReadAtEachUse)
{
    auto shared = std::dynamic_pointer_cast<ConfirmationForm>(factory->confirmationForm());
    ASSERT_EQ(shared, factory->confirmationForm());
    TestController other;
    controller.popup(shared, {});
    other.popup(shared, {});
    EXPECT_EQ(controller.currentForm(), shared);
    EXPECT_EQ(other.currentForm(), shared);
    controller.handleCancelAnyForm();
    EXPECT_FALSE(onScreen(shared)) << "whichever controller closes the shared form takes it off";
    EXPECT_EQ(other.currentForm(), shared);

    // A new factory on the root is used at once.
    auto replacement = std::make_shared<cmstest::ConfirmationOnlyFactory>([] { return std::make_shared<ConfirmationForm>(); });
    root->factory = replacement;
    EXPECT_EQ(CMSPopupController::formFactory(), replacement);
    auto form = newForm();
    controller.popup(form, {});
    EXPECT_EQ(replacement->popups->calls, std::vector<std::string>{"add"});
}

TEST_F(CMSPopupControllerTest, DefaultCancelOutlivingItsControllerDoesNothing)
{
    auto form = newForm();
    {
        TestController shortLived;
        shortLived.popup(form, {});
    }
    ASSERT_TRUE(form->cancel());
    form->cancel()(Variant());  // must not reach the destroyed controller
    EXPECT_TRUE(onScreen(form));
}

TEST(CMSPopupControllerWithoutRoot, ShowsNothingAndKeepsWorking)
{
    platform::runtime::Services::Scoped<ICMSApplication> none{nullptr};
    TestController controller;
    auto form = std::make_shared<ConfirmationForm>();
    EXPECT_EQ(CMSPopupController::formFactory(), nullptr);
    controller.popup(form, {});
    EXPECT_EQ(controller.currentForm(), form);
    controller.handleCancelAnyForm();
    EXPECT_EQ(controller.currentForm(), nullptr);
}
