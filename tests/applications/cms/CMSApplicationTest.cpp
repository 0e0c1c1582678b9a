#include "applications/cms/CMSApplication.h"

#include "applications/cms/models/AbstractCMSContext.h"
#include "gui/forms/ConfirmationForm.h"
#include "platform/runtime/Services.h"
#include "applications/cms/support/TestCMSRoot.h"

#include <gtest/gtest.h>

#include <memory>

using applications::cms::CMSApplication;
using applications::cms::ICMSApplication;
using applications::cms::ICMSContext;

TEST(CMSApplication, EveryReaderFindsTheInstalledRootAndItsCurrentContext)
{
    platform::runtime::Services::Scoped<ICMSApplication> none{nullptr};
    EXPECT_EQ(CMSApplication::root(), nullptr);
    EXPECT_EQ(CMSApplication::context(), nullptr);
    EXPECT_EQ(CMSApplication::formFactory(), nullptr);

    auto root = std::make_shared<cmstest::TestCMSRoot>();
    auto factory = std::make_shared<cmstest::ConfirmationOnlyFactory>([] { return std::make_shared<gui::forms::ConfirmationForm>(); });
    root->factory = factory;
    root->values[ICMSApplication::MARKETPLACE_ID] = "cinefold";
    EXPECT_EQ(CMSApplication::setRoot(root), nullptr);
    EXPECT_EQ(CMSApplication::root(), root);
    EXPECT_EQ(CMSApplication::formFactory(), factory);
    EXPECT_EQ(root->parameter(ICMSApplication::MARKETPLACE_ID), "cinefold");
    EXPECT_EQ(root->parameter(ICMSApplication::INSTANCE_NAME), "");

    auto first = std::make_shared<ICMSContext>();
    auto second = std::make_shared<ICMSContext>();
    root->setContext(first);
    EXPECT_EQ(CMSApplication::context(), first);
    root->setContext(second);
    EXPECT_EQ(CMSApplication::context(), second);

    // Forms the application does not offer read as none.
    EXPECT_NE(factory->confirmationForm(), nullptr);
    EXPECT_EQ(factory->loginForm(), nullptr);
    EXPECT_EQ(factory->folderForm(), nullptr);
    EXPECT_EQ(factory->shareToInternetForm(), nullptr);

    EXPECT_EQ(CMSApplication::setRoot(nullptr), root);
    EXPECT_EQ(CMSApplication::context(), nullptr);
}
