/*
 * Puts the mobile skins on host components and checks what they measure, place, colour and draw. A
 * host receives its skin class through the skinClass style, joins a stage and is run for a frame
 * or two, after which the skin is fetched from the host and cast to its own type. Where a change
 * to the host needs a commit, the test advances the ManualClock before reading the skin again. The
 * mapping from button state to picture style is also tested directly, without a stage.
 */
#include "support/main/ManualClock.h"
#include "support/display/InputInjector.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cms/loading/Loading.h"
#include "foundation/MatrixTransformer.h"
#include "gui/forms/Form.h"
#include "projects/cinefoldMobile/components/IWorkingButton.h"
#include "projects/cinefoldMobile/skins/IconButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileFormSkin.h"
#include "projects/cinefoldMobile/skins/WizardButtonSkin.h"
#include "projects/cinefoldMobile/components/IWizardButton.h"
#include "projects/cinefoldMobile/skins/MobileLoadingSkin.h"
#include "gui/controls/PreloadingAnimatedSprite.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleableTextField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace camerabase {
namespace {

using projects::cinefoldMobile::skins::IconButtonSkin;
using projects::cinefoldMobile::skins::MobileFormSkin;
using projects::cinefoldMobile::skins::MobileLoadingSkin;

// A button with a working flag, standing in for a real host of the icon skin. The skin is not told
// the new value; it is only invalidated, and the change shows after the next commit.
class TestWorkingButton : public platform::ui::Button, public projects::cinefoldMobile::components::IWorkingButton {
public:
    bool working() const override { return m_working; }
    void setWorking(bool value) override
    {
        // Stored before the skin is invalidated, so the commit sees the new value. An unchanged
        // value invalidates as well, which lets a test ask for a second start.
        m_working = value;
        // The flag may be set before the button has a skin.
        if (skin())
            skin()->invalidateProperties();
    }

private:
    bool m_working = false;
};

template <class T>
std::shared_ptr<platform::ui::ClassFactory> factoryOf(const std::string& name)
{
    // The lambda builds a new object on each call, so two hosts never share one skin through this
    // factory. The type needs a default constructor.
    return std::make_shared<platform::ui::ClassFactory>(name, [] { return std::make_shared<T>(); });
}

double degreesOf(const platform::display::DisplayObject& object)
{
    // Reads the angle from the matrix that is actually applied, independently of the skin's own
    // turnAngle counter, so the two can be compared.
    return foundation::MatrixTransformer::getRotation(object.matrix());
}

class IconButtonSkinTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The styles and the size are set before the button joins the stage, so the first frame
        // already builds and lays out the skin with its icon.
        button->setStyle("skinClass", factoryOf<IconButtonSkin>("IconButtonSkin"));
        button->setStyle("icon", platform::ui::ClassFactory::picture("icon", platform::display::BitmapData::create(20, 10)));
        button->setStyle("width", 60);
        button->setStyle("height", 60);
        button->setWidth(60);
        button->setHeight(60);
        stage->addChild(button);
        clock.advanceFrames(1);
    }
    // Usable once SetUp has run its frame and the button has a skin. A skin of another class makes
    // the reference cast throw, which fails the test.
    IconButtonSkin& skin() { return dynamic_cast<IconButtonSkin&>(*button->skin()); }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(400, 300);
    std::shared_ptr<TestWorkingButton> button = std::make_shared<TestWorkingButton>();
};

TEST_F(IconButtonSkinTest, TurnsOneDegreePerFrameWhileWorkingAndEndsUpright)
{
    // A fatal check, because the icon is dereferenced in the lines below.
    ASSERT_TRUE(skin().iconDisplay());
    auto icon = skin().iconDisplay();
    EXPECT_EQ(icon->x(), 20);  // centred: (60 - 20) / 2
    // The picture is 20 by 10, so vertically this is (60 - 10) / 2.
    EXPECT_EQ(icon->y(), 25);

    button->setWorking(true);
    clock.advanceFrames(1);  // the commit starts the turn
    button->setWorking(true);  // a second start does not double the speed
    // The frame that starts the turn may already have moved the icon, so the 90 frames are
    // measured as a difference. At double speed it would be 180.
    const double before = skin().turnAngle();
    clock.advanceFrames(90);
    EXPECT_DOUBLE_EQ(skin().turnAngle() - before, 90);
    // The matrix may report a negative angle. Adding 360 and taking the remainder brings both
    // sides into the same range: -90 becomes 270.
    EXPECT_NEAR(std::fmod(degreesOf(*icon) + 360, 360), std::fmod(skin().turnAngle(), 360), 1e-6);
    // Turned about its own centre: the centre stays at the skin's centre.
    auto centre = icon->matrix().transformPoint({10, 5});
    EXPECT_NEAR(centre.x, 30, 1e-6);
    EXPECT_NEAR(centre.y, 30, 1e-6);

    button->setWorking(false);
    clock.advanceFrames(2);
    EXPECT_FALSE(skin().spinning());
    EXPECT_EQ(skin().turnAngle(), 0);
    EXPECT_NEAR(degreesOf(*icon), 0, 1e-9);
    const double after = skin().turnAngle();
    // Ten more frames show that the turning has really stopped, not merely that the angle was set
    // to zero once.
    clock.advanceFrames(10);
    EXPECT_EQ(skin().turnAngle(), after);
}

TEST_F(IconButtonSkinTest, ADisabledButtonIsDrawnFaded)
{
    EXPECT_EQ(skin().alpha(), 1);
    button->setEnabled(false);
    clock.advanceFrames(1);
    EXPECT_DOUBLE_EQ(skin().alpha(), IconButtonSkin::DISABLED_ALPHA);
    button->setEnabled(true);
    // The opacity returns to exactly 1, so fading must not build up over repeated changes.
    clock.advanceFrames(1);
    EXPECT_EQ(skin().alpha(), 1);
}

TEST(IconButtonSkin, WithoutIconTheLabelIsCentredVertically)
{
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(400, 300);
    auto button = std::make_shared<platform::ui::Button>();
    button->setStyle("skinClass", factoryOf<IconButtonSkin>("IconButtonSkin"));
    // The size is given only as styles, and the skin reports these values as its measured size.
    button->setStyle("width", 80);
    button->setStyle("height", 60);
    button->setLabel("Upload");
    stage->addChild(button);
    clock.advanceFrames(2);
    auto& skin = dynamic_cast<IconButtonSkin&>(*button->skin());
    EXPECT_FALSE(skin.iconDisplay());
    EXPECT_EQ(skin.measuredWidth(), 80);
    EXPECT_EQ(skin.measuredHeight(), 60);
    auto& label = *skin.labelDisplay();
    // The skin centres the label's height less 4, not the full height, and rounds the position
    // down. With a text height of 17, (60 - 17) / 2 = 21.5 gives 21.
    const double textHeight = label.height() - 4;
    // Keeps a label without any height from passing, since the formula below would hold for it
    // too.
    EXPECT_GT(textHeight, 0);
    EXPECT_EQ(label.y(), std::floor((60 - textHeight) / 2));
}

class FormSkinTest : public testing::Test {
protected:
    void SetUp() override
    {
        form->setStyle("skinClass", factoryOf<MobileFormSkin>("MobileFormSkin"));
        // Only the width is fixed; the height is left to the skin, which is what the measuring
        // test needs.
        form->setWidth(600);
        stage->addChild(form);
        clock.advanceFrames(1);
    }
    MobileFormSkin& skin() { return dynamic_cast<MobileFormSkin&>(*form->skin()); }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<gui::forms::Form> form = std::make_shared<gui::forms::Form>();
};

TEST_F(FormSkinTest, BandColourAndTextFollowTheType)
{
    struct Case {
        std::string type;
        uint32_t band;
        uint32_t text;
    };
    // One form passes through all the types in turn, so each must fully replace the colours of the
    // one before. The type "none" still has a band colour, but shows no band.
    for (const Case& c : {Case{"info", 0x99CC00, 0x333333}, Case{"error", 0xCC0000, 0xFFFFFF},
             Case{"warning", 0xFFBB33, 0x333333}, Case{"none", 0xEFEFEF, 0x333333}}) {
        form->setType(c.type);
        // Set for "none" as well, so the missing band there comes from the type and not from an
        // empty description.
        form->setDescription(platform::core::Variant("Something happened"));
        clock.advanceFrames(2);
        EXPECT_EQ(skin().descriptionColor(), c.band) << c.type;
        EXPECT_EQ(skin().descriptionTextColor(), c.text) << c.type;
        EXPECT_EQ(skin().hasDescription(), c.type != "none") << c.type;
        EXPECT_EQ(skin().fullHeaderHeight() > 0, c.type != "none") << c.type;
    }
}

TEST_F(FormSkinTest, ErrorDescriptionTakesTheStyleColourWhenOneIsSet)
{
    form->setType("error");
    // This colour differs from the error type's usual band and text colours, so finding it on the
    // text shows that the style was used.
    form->setStyle("descriptionColor", platform::ui::StyleValue::color(0x112233));
    form->setDescription(platform::core::Variant("Failed"));
    clock.advanceFrames(2);
    EXPECT_EQ(skin().descriptionText()->getStyle("color").toColor(), 0x112233u);
}

TEST_F(FormSkinTest, MeasuresContentPaddingsFooterAndBand)
{
    using Settings = applications::cinefold::gui::Settings;
    form->setShowFooter(false);
    // A type alone opens no band; that takes a description too, as the second half of the test
    // shows.
    form->setType("info");
    clock.advanceFrames(2);
    auto content = form->contentGroup();
    const double contentHeight = content->preferredHeight();
    // No description, no footer: the content and twice the vertical padding.
    EXPECT_EQ(skin().measuredHeight(), contentHeight + 2 * Settings::FORM_VPADDING);
    EXPECT_EQ(form->measuredHeight(), skin().measuredHeight());

    form->setDescription(platform::core::Variant("Read this"));
    clock.advanceFrames(2);
    // The content height measured earlier is reused: the description adds exactly the header
    // height and leaves content and paddings alone.
    EXPECT_EQ(skin().measuredHeight(), contentHeight + 2 * Settings::FORM_VPADDING + skin().fullHeaderHeight());
}

TEST_F(FormSkinTest, PaddingStylesBelowZeroFallBackToTheSettings)
{
    using Settings = applications::cinefold::gui::Settings;
    // Only values below zero count as unset; 0 is a real padding and is kept. No frame runs
    // between writing and reading, so hPadding() has to be up to date as soon as the style
    // changes.
    form->setStyle("hPadding", -5);
    EXPECT_EQ(skin().hPadding(), Settings::FORM_HPADDING);
    form->setStyle("hPadding", 0);
    EXPECT_EQ(skin().hPadding(), 0);
    form->clearStyle("hPadding");
    EXPECT_EQ(skin().hPadding(), Settings::FORM_HPADDING);
}

TEST(MobileLoadingSkin, IsFourHundredByOneHundredTwentyAndShowsANewTitleAtOnce)
{
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(1280, 720);
    auto loading = std::make_shared<applications::cms::loading::Loading>();
    loading->setStyle("skinClass", factoryOf<MobileLoadingSkin>("MobileLoadingSkin"));
    // The first title is set before any skin exists and the later one while the skin is showing,
    // so both ways of reaching the label are covered.
    loading->setLoadingTitle("Loading");
    stage->addChild(loading);
    clock.advanceFrames(1);
    auto& skin = dynamic_cast<MobileLoadingSkin&>(*loading->skin());
    EXPECT_EQ(skin.measuredWidth(), 400);
    EXPECT_EQ(skin.measuredHeight(), 120);
    EXPECT_EQ(skin.labelDisplay()->text(), "Loading");
    loading->setLoadingTitle("Signing in");
    clock.advanceFrames(1);
    EXPECT_EQ(skin.labelDisplay()->text(), "Signing in");
    EXPECT_TRUE(skin.preloader()->turning());
}

TEST(MobileLoadingSkin, DrawsALightPanelBehindSpinnerAndTitle)
{
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(600, 300);
    auto loading = std::make_shared<applications::cms::loading::Loading>();
    loading->setStyle("skinClass", factoryOf<MobileLoadingSkin>("MobileLoadingSkin"));
    loading->setLoadingTitle("Loading");
    // At 400 by 120 the panel covers x from 100 to 500 and y from 90 to 210. The point 480, 100 is
    // inside near the top right corner, and 50, 50 is outside.
    loading->move(100, 90);
    stage->addChild(loading);
    clock.advanceFrames(2);
    auto image = platform::display::BitmapData::create(600, 300, false, 0x12161C);
    image->draw(*stage);
    // Inside the panel, clear of spinner and title; and outside it.
    const uint32_t inside = image->getPixel(100 + 380, 90 + 10);
    // The mask keeps the lowest colour byte. The dark background has 0x1C there, so a value above
    // 0xC0 can only come from something light drawn over it.
    EXPECT_GT(inside & 0xFF, 0xC0u) << std::hex << inside;
    EXPECT_EQ(image->getPixel(50, 50), 0x12161Cu);
}

}  // namespace
}  // namespace camerabase

namespace camerabase {
namespace {

TEST(MobileButtonSkin, PicturesFollowTheState)
{
    using projects::cinefoldMobile::skins::MobileButtonSkin;
    struct Case {
        std::string state;
        bool hasOver;
        std::string border;
        std::string icon;
    };
    // "over" uses its own picture only when the button has one and otherwise falls back to the up
    // picture. The selected states look like "down", and "disabled" has its own border but keeps
    // the normal icon.
    for (const Case& c : {Case{"up", false, "skinUp", "icon"}, Case{"over", false, "skinUp", "icon"},
             Case{"over", true, "skinOver", "icon"}, Case{"down", false, "skinDown", "iconDown"},
             Case{"upAndSelected", false, "skinDown", "iconDown"}, Case{"downAndSelected", false, "skinDown", "iconDown"},
             Case{"disabled", false, "skinDisabled", "icon"}}) {
        EXPECT_EQ(MobileButtonSkin::borderStyleFor(c.state, c.hasOver), c.border) << c.state;
        EXPECT_EQ(MobileButtonSkin::iconStyleFor(c.state), c.icon) << c.state;
    }
}

TEST(MobileButtonSkin, MeasuresAsItsUpPicture)
{
    using projects::cinefoldMobile::skins::MobileButtonSkin;
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(400, 300);
    auto button = std::make_shared<platform::ui::Button>();
    button->setStyle("skinClass", factoryOf<MobileButtonSkin>("MobileButtonSkin"));
    button->setStyle("skinUp", platform::ui::ClassFactory::picture("up", platform::display::BitmapData::create(120, 44)));
    button->setStyle("skinDown", platform::ui::ClassFactory::picture("down", platform::display::BitmapData::create(120, 44)));
    button->setLabel("Go");
    stage->addChild(button);
    clock.advanceFrames(2);
    auto& skin = dynamic_cast<MobileButtonSkin&>(*button->skin());
    // The size comes from the 120 by 44 picture, although the button has a label and was given no
    // size.
    EXPECT_EQ(skin.measuredWidth(), 120);
    EXPECT_EQ(skin.measuredHeight(), 44);
    EXPECT_EQ(skin.borderStyle(), "skinUp");
    EXPECT_TRUE(skin.border());
}

class TestWizardButton : public platform::ui::Button, public projects::cinefoldMobile::components::IWizardButton {
public:
    const std::string& header() const override { return m_header; }
    // Does not invalidate the skin, so the header is set before the button joins the stage.
    void setHeader(std::string value) { m_header = std::move(value); }
    void setEnabled(bool value) override
    {
        // The base class takes the new value first, so the skin finds it when it commits after the
        // invalidation.
        Button::setEnabled(value);
        if (skin())
            skin()->invalidateProperties();
    }

private:
    std::string m_header;
};

TEST(WizardButtonSkin, BandAndLineWithAndWithoutHeader)
{
    using projects::cinefoldMobile::skins::WizardButtonSkin;
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(800, 300);
    for (const std::string header : {"", "Step 1"}) {
        auto button = std::make_shared<TestWizardButton>();
        button->setStyle("skinClass", factoryOf<WizardButtonSkin>("WizardButtonSkin"));
        button->setHeader(header);
        button->setLabel("Next");
        button->setWidth(200);
        button->setHeight(70);
        stage->addChild(button);
        clock.advanceFrames(2);
        auto& skin = dynamic_cast<WizardButtonSkin&>(*button->skin());
        EXPECT_EQ(skin.measuredHeight(), 70) << header;
        // The line sits at the very top without a header and at 34 with one, leaving room for the
        // header above it.
        EXPECT_EQ(skin.lineY(), header.empty() ? 0 : 34) << header;
        EXPECT_EQ(skin.bandHeight(), 0) << header;

        test::InputInjector input(stage);
        // The middle of the 200 by 70 button. The band has no height until this press.
        input.press(100, 35);
        clock.advanceFrames(2);
        EXPECT_TRUE(skin.pressed()) << header;
        // In both cases the band starts below the line and reaches the bottom edge: 2 + 68 and 37
        // + 33 both make 70.
        EXPECT_EQ(skin.bandTop(), header.empty() ? 2 : 37) << header;
        EXPECT_EQ(skin.bandHeight(), header.empty() ? 68 : 33) << header;
        // Ends the press before the button is disabled, so the opacity is checked on a button that
        // is no longer held.
        input.release(100, 35);

        button->setEnabled(false);
        clock.advanceFrames(2);
        EXPECT_DOUBLE_EQ(skin.alpha(), 0.3) << header;
        // The next button takes the same place on the stage, so this one must go or both would lie
        // under the same press point.
        stage->removeChild(button);
    }
}

}  // namespace
}  // namespace camerabase
