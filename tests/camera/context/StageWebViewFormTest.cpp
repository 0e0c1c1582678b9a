/*
 * Checks where a web page sits inside a skinned form and that it is released with the form. A
 * scripted factory stands in for the device's web views, so the test can read the rectangle the
 * form gave its view and see whether the view was disposed.
 */
#include "camera/context/FormsFixture.h"

#include "platform/device/IWebViewFactory.h"
#include "platform/device/testing/ScriptedWebViewFactory.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleValue.h"
#include "projects/cinefoldMobile/forms/StageWebViewForm.h"
#include "projects/cinefoldMobile/skins/MobileFormSkin.h"

namespace contexttest {
namespace {

using projects::cinefoldMobile::forms::StageWebViewForm;
using projects::cinefoldMobile::skins::MobileFormSkin;

class StageWebViewFormTest : public FormsFixture {
protected:
    std::shared_ptr<platform::device::testing::ScriptedWebViewFactory> webViews =
        std::make_shared<platform::device::testing::ScriptedWebViewFactory>();
    // Built from the factory above, so it must stay declared after it.
    platform::runtime::Services::Scoped<platform::device::IWebViewFactory> webViewScope{webViews};
};

// Under the form skin the page starts below the description band, and keeps H - B - 90 px.
TEST_F(StageWebViewFormTest, ThePageLiesBelowTheDescriptionBandOfTheFormSkin)
{
    auto form = std::make_shared<StageWebViewForm>();
    // The skin is chosen by style before the form goes up, since the band's height is read from
    // that skin.
    form->setStyle("skinClass", platform::ui::StyleValue(std::make_shared<platform::ui::ClassFactory>(
                                    "MobileFormSkin", [] { return std::make_shared<MobileFormSkin>(); })));
    form->setType("info");
    form->setDescription(platform::core::Variant("Link your account"));
    form->setUrl("https://example.org/page");
    root->factory->popups->addPopup(form);
    clock.runDeferred();
    form->validateNow();
    // Forces a second layout pass, so the page is placed from sizes the first pass has settled.
    form->invalidateDisplayList();
    form->validateNow();

    auto* skin = dynamic_cast<MobileFormSkin*>(form->skin().get());
    ASSERT_NE(skin, nullptr);
    const double band = skin->fullHeaderHeight();
    EXPECT_GT(band, 0);
    auto view = webViews->last();
    ASSERT_NE(view, nullptr);
    const auto area = view->viewPort();
    // The band is measured inside the form but the view port in stage coordinates, hence the
    // conversion.
    const auto origin = form->localToGlobal({0, band});
    EXPECT_EQ(area.x, origin.x);
    EXPECT_EQ(area.y, origin.y);
    EXPECT_EQ(area.width, form->width());
    // With a form 700 high and a bar of 60, the page would be 700 - 60 - 90 = 550 high.
    EXPECT_EQ(area.height, form->height() - form->controlBarGroup()->getExplicitOrMeasuredHeight() - 90);

    // Off the stage the view is gone.
    root->factory->popups->removePopup(form);
    // The form lets go of its view, while the pointer taken earlier still allows the disposal to
    // be checked.
    EXPECT_EQ(form->webView(), nullptr);
    EXPECT_TRUE(view->isDisposed());
}

}  // namespace
}  // namespace contexttest
