#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "projects/cinefoldMobile/components/WizardButton.h"
#include "projects/cinefoldMobile/dashboard/ProjectItemRendererButton.h"
#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileFirstButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileHSliderTrackHighlightSkin.h"
#include "projects/cinefoldMobile/skins/MobileHSliderTrackSkin.h"
#include "projects/cinefoldMobile/skins/MobileLastButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileSliderThumbSkin.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::ui::ClassFactory;
using namespace projects::cinefoldMobile::skins;

std::shared_ptr<ClassFactory> picture(int w, int h, uint32_t argb)
{
    return ClassFactory::picture("picture", platform::display::BitmapData::create(w, h, true, argb));
}

template <class S>
std::shared_ptr<ClassFactory> skinOf()
{
    return std::make_shared<ClassFactory>("skin", [] { return std::make_shared<S>(); });
}

class Skins : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        stage->setColor(0x000000);
    }
    template <class C>
    std::shared_ptr<C> place(std::shared_ptr<C> component, double x, double y, double w, double h)
    {
        component->move(x, y);
        component->setWidth(w);
        component->setHeight(h);
        stage->addChild(component);
        clock.runDeferred();
        return component;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    test::InputInjector input{stage};
};

TEST_F(Skins, FirstAndLastTabsEndTheirBottomLineAtTheirOuterEdge)
{
    auto tab = [&](std::shared_ptr<ClassFactory> skin, double x, bool selected) {
        auto button = std::make_shared<platform::ui::ToggleButton>();
        button->setStyle("skinClass", skin);
        button->setSelected(selected);
        return place(button, x, 100, 100, 60);
    };
    auto first = tab(skinOf<MobileFirstButtonBarButtonSkin>(), 100, false);
    auto middle = tab(skinOf<MobileButtonBarButtonSkin>(), 203, true);
    auto last = tab(skinOf<MobileLastButtonBarButtonSkin>(), 306, false);
    EXPECT_EQ(first->getExplicitOrMeasuredHeight(), 60);
    auto frame = stage->render();
    const int bottom = 159;
    EXPECT_TRUE(test::pixelIs(*frame, 150, 130, 0xFF333333)) << "unselected: filled";
    EXPECT_TRUE(test::pixelIs(*frame, 100, bottom, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, 99, bottom, 0xFF000000)) << "the first tab's line starts at its own edge";
    EXPECT_TRUE(test::pixelIs(*frame, 202, bottom, 0xFFFFFFFF)) << "and reaches over the gap on its right";
    EXPECT_TRUE(test::pixelIs(*frame, 405, bottom, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, 406, bottom, 0xFF000000)) << "the last tab's line ends at its own edge";
    EXPECT_TRUE(test::pixelIs(*frame, 304, bottom, 0xFFFFFFFF)) << "and reaches 3 px left";
    // Selected: an outline open at the bottom, no fill.
    EXPECT_TRUE(test::pixelIs(*frame, 250, 130, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, 204, 130, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, 250, 101, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, 250, bottom, 0xFF000000));

    // Switching moves the open outline.
    middle->setSelected(false);
    last->setSelected(true);
    clock.runDeferred();
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 250, 130, 0xFF333333));
    EXPECT_TRUE(test::pixelIs(*frame, 350, 130, 0xFF000000));
}

TEST_F(Skins, SliderPartsDrawTheirLinesAndPictures)
{
    auto track = std::make_shared<platform::ui::Button>();
    track->setStyle("skinClass", skinOf<MobileHSliderTrackSkin>());
    track->setStyle("trackColor", platform::ui::StyleValue::color(0x00FF00));
    track->setStyle("trackThickness", 4);
    track->setStyle("trackPadding", 10);
    track->setStyle("icon", picture(6, 6, 0xFFFF0000));
    place(track, 100, 100, 200, 20);
    auto highlight = std::make_shared<platform::ui::Button>();
    highlight->setStyle("skinClass", skinOf<MobileHSliderTrackHighlightSkin>());
    highlight->setStyle("trackPadding", 10);
    place(highlight, 100, 200, 100, 6);
    EXPECT_EQ(highlight->skin()->measuredWidth(), 0);
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 150, 118, 0xFF00FF00)) << "along the bottom edge";
    EXPECT_TRUE(test::pixelIs(*frame, 150, 110, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, 105, 118, 0xFF000000)) << "from the padding";
    EXPECT_TRUE(test::pixelIs(*frame, 295, 118, 0xFF000000)) << "to the width less the padding";
    EXPECT_TRUE(test::pixelIs(*frame, 104, 110, 0xFFFF0000)) << "the icon 2 px left of the line, centred";
    EXPECT_TRUE(test::pixelIs(*frame, 150, 203, 0xFF33B5E5));
    EXPECT_TRUE(test::pixelIs(*frame, 105, 203, 0xFF000000));

    // The thumb measures as its normal picture and shows the over picture while hovered.
    auto thumb = std::make_shared<platform::ui::Button>();
    thumb->setStyle("skinClass", skinOf<MobileSliderThumbSkin>());
    thumb->setStyle("thumbNormalClass", picture(20, 20, 0xFFFFFFFF));
    thumb->setStyle("thumbOverClass", picture(20, 20, 0xFF0000FF));
    thumb->move(500, 100);
    stage->addChild(thumb);
    clock.runDeferred();
    EXPECT_EQ(thumb->width(), 20);
    auto& skin = dynamic_cast<MobileSliderThumbSkin&>(*thumb->skin());
    EXPECT_FALSE(skin.overPicture()) << "made on first use";
    input.move(510, 110);
    clock.runDeferred();
    ASSERT_TRUE(skin.overPicture());
    EXPECT_EQ(skin.shownPicture(), skin.overPicture());
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 510, 110, 0xFF0000FF));
    input.move(700, 300);
    clock.runDeferred();
    EXPECT_FALSE(skin.overPicture()->visible());
    EXPECT_TRUE(test::pixelIs(*stage->render(), 510, 110, 0xFFFFFFFF));
}

TEST_F(Skins, WizardButtonIsAtLeastTheWizardWidthAndTakesItsDisabledLook)
{
    auto button = std::make_shared<projects::cinefoldMobile::components::WizardButton>();
    button->setLabel("Next");
    button->move(10, 10);
    stage->addChild(button);
    clock.runDeferred();
    EXPECT_EQ(button->minWidth(), projects::cinefoldMobile::utils::LumacutCameraSettings::WIZARD_BUTTON_WIDTH);
    EXPECT_EQ(button->width(), 200);
    EXPECT_EQ(button->header(), "");
    button->setEnabled(false);
    clock.runDeferred();
    EXPECT_EQ(button->skin()->currentState(), "disabled") << "the disabled look at the next pass";
    button->setHeader("Step 2");
    EXPECT_EQ(button->header(), "Step 2");
}

// The dashboard's generic add button: the ".dashboardIcons" icon above its label, pale blue while pressed.
TEST_F(Skins, DashboardAddButtonCentresItsIconAboveItsLabel)
{
    auto& styles = platform::ui::StyleManager::instance();
    styles.declaration(".dashboardIcons")->setStyle("addProject", picture(24, 24, 0xFFFF0000));
    auto button = std::make_shared<projects::cinefoldMobile::dashboard::ProjectItemRendererButton>();
    int clicks = 0;
    button->setClickHandler([&](platform::core::Event&) { ++clicks; });
    button->setData(platform::core::Variant::object({{"name", "New project"}}));
    button->move(100, 100);
    button->setHeight(200);
    stage->addChild(button);
    clock.runDeferred();
    EXPECT_EQ(button->width(), 263);
    ASSERT_TRUE(button->iconDisplay());
    const auto icon = button->iconDisplay()->localToGlobal({0, 0});
    EXPECT_EQ(icon.x, 100 + std::round((263 - 24) / 2.0));
    EXPECT_LT(icon.y, button->labelDisplay()->localToGlobal({0, 0}).y);
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 105, 105, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(icon.x) + 12, static_cast<int>(icon.y) + 12, 0xFFFF0000));
    input.press(105, 105);
    clock.runDeferred();
    EXPECT_TRUE(test::pixelIs(*stage->render(), 105, 105, 0xFFA8DFF4));
    input.release(105, 105);
    clock.runDeferred();
    EXPECT_EQ(clicks, 1);
    styles.setStyleDeclaration(".dashboardIcons", nullptr);
}

}  // namespace
