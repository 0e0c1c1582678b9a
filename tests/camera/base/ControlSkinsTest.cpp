/*
 * Renders the mobile control skins on an off-screen stage and checks their layout, child order and
 * pixels. Styles are set first, then `place` puts the control on the stage and runs two frames,
 * after which the skin can be cast to its class and inspected. Plain colours stand in for artwork,
 * so a pixel tells which picture or layer is showing. Some styles and settings are global, and the
 * tests that change them put them back. The last test builds no controls but checks that the
 * shipped style sheet leads to the same skins.
 */
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "applications/cinefold/controllers/ExportToken.h"
#include "applications/cinefold/gui/Settings.h"
#include "gui/forms/Form.h"
#include "projects/cinefoldMobile/skins/ExportFormSkin.h"
#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileButtonBarSkin.h"
#include "projects/cinefoldMobile/skins/MobileCheckBoxSkin.h"
#include "projects/cinefoldMobile/skins/MobileFirstButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileHSliderSkin.h"
#include "projects/cinefoldMobile/skins/MobileLastButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileTextInputSkin.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"

#include "platform/core/ObservableList.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HSlider.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinnableContainer.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>

namespace camerabase {
namespace {

using platform::ui::ClassFactory;
using namespace projects::cinefoldMobile::skins;

// Gives a factory for a picture of one solid colour. The top byte of `argb` is the opacity, so
// 0xFF400000 is an opaque dark red that a pixel check can match exactly.
std::shared_ptr<ClassFactory> picture(int w, int h, uint32_t argb)
{
    return ClassFactory::picture("picture", platform::display::BitmapData::create(w, h, true, argb));
}

// Wraps a skin class as a value for the "skinClass" style; each call of the factory's function
// makes a new skin, so controls don't share one.
template <class S>
std::shared_ptr<ClassFactory> skinOf()
{
    return std::make_shared<ClassFactory>("skin", [] { return std::make_shared<S>(); });
}

// Bits 16 to 23 hold red: 0xFF400000 gives 0x40.
uint8_t red(uint32_t argb)
{
    return static_cast<uint8_t>((argb >> 16) & 0xFF);
}

class ControlSkins : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so labels are not measured
        // without their fonts.
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        // On black, a pixel that nothing covers reads 0xFF000000, and a faded colour is simply
        // scaled down.
        stage->setColor(0x000000);
    }
    // Sets the position before the control joins the stage, then runs two frames. Callers set
    // their styles beforehand and read skin() and sizes afterwards.
    template <class C>
    std::shared_ptr<C> place(std::shared_ptr<C> component, double x, double y)
    {
        component->move(x, y);
        stage->addChild(component);
        clock.advanceFrames(2);
        return component;
    }

    test::ManualClock clock;
    // Must stay above `input`, which is initialized from it.
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    test::InputInjector input{stage};
};

TEST_F(ControlSkins, CheckBoxShowsTheBoxPictureOfItsStateAndFadesWhenDisabled)
{
    auto box = std::make_shared<platform::ui::CheckBox>();
    box->setStyle("skinClass", skinOf<MobileCheckBoxSkin>());
    box->setStyle("iconUncheckedUp", picture(20, 20, 0xFF400000));
    box->setStyle("iconUncheckedDown", picture(20, 20, 0xFF800000));
    box->setStyle("iconCheckedUp", picture(20, 20, 0xFFC00000));
    box->setStyle("iconCheckedDown", picture(20, 20, 0xFFFF0000));
    box->setLabel("Remember me");
    place(box, 100, 100);
    auto& skin = dynamic_cast<MobileCheckBoxSkin&>(*box->skin());
    // The box sits at its own height within the skin, so its y is added to the control's 100 to
    // get stage pixels.
    const int boxY = 100 + static_cast<int>(skin.boxDisplay()->y());

    // The picture alone, with no tick over it and no background around it.
    auto frame = stage->render();
    EXPECT_TRUE(test::regionIs(*frame, 100, boxY, 20, 20, 0xFF400000));
    EXPECT_TRUE(test::pixelIs(*frame, 122, boxY + 10, 0xFF000000)) << "between box and label the stage shows";
    EXPECT_EQ(skin.labelDisplay()->x(), 20 + MobileCheckBoxSkin::LABEL_GAP) << "the label's place without an icon";

    // A press alone changes the picture; the selection changes on the release. The two press and
    // release pairs below therefore pass through all four pictures and end unchecked.
    input.press(110, boxY + 10);
    clock.advanceFrames(2);
    EXPECT_TRUE(test::regionIs(*stage->render(), 100, boxY, 20, 20, 0xFF800000)) << "pressed";
    input.release(110, boxY + 10);
    clock.advanceFrames(2);
    ASSERT_TRUE(box->selected());
    EXPECT_TRUE(test::regionIs(*stage->render(), 100, boxY, 20, 20, 0xFFC00000)) << "checked";
    input.press(110, boxY + 10);
    clock.advanceFrames(2);
    EXPECT_TRUE(test::regionIs(*stage->render(), 100, boxY, 20, 20, 0xFFFF0000)) << "checked and pressed";
    input.release(110, boxY + 10);
    clock.advanceFrames(2);
    EXPECT_FALSE(box->selected());

    box->setEnabled(false);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(skin.alpha(), 0.7);
    EXPECT_DOUBLE_EQ(skin.boxDisplay()->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(skin.labelDisplay()->alpha(), 0.7);
    // The box is unchecked again, so its red starts at 0x40, or 64. The alphas of the skin and of
    // the box inside it multiply: 64 * 0.7 * 0.7 is about 31, well within the bounds of 16 and 64.
    const uint32_t faded = stage->render()->getPixel32(110, boxY + 10);
    EXPECT_LT(red(faded), 0x40);
    EXPECT_GT(red(faded), 0x10);
    // Enabling must restore full opacity, not just stop further fading.
    box->setEnabled(true);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(skin.alpha(), 1);
    EXPECT_DOUBLE_EQ(skin.labelDisplay()->alpha(), 1);
}

TEST_F(ControlSkins, CheckBoxIconStandsBetweenTheBoxAndTheLabel)
{
    auto box = std::make_shared<platform::ui::CheckBox>();
    box->setStyle("skinClass", skinOf<MobileCheckBoxSkin>());
    box->setStyle("iconUncheckedUp", picture(20, 20, 0xFF400000));
    box->setStyle("icon", picture(30, 10, 0xFF00FF00));
    box->setLabel("Facebook");
    box->setWidth(300);
    place(box, 100, 100);
    auto& skin = dynamic_cast<MobileCheckBoxSkin&>(*box->skin());
    ASSERT_TRUE(skin.iconDisplay());
    // The icon takes the place the label has without one, and the label moves right by the icon's
    // width of 30 and a gap of 10.
    const double labelLeft = 20 + MobileCheckBoxSkin::LABEL_GAP;
    EXPECT_EQ(skin.iconDisplay()->x(), labelLeft);
    EXPECT_EQ(skin.labelDisplay()->x(), labelLeft + 30 + 10);
    // The label starts at labelLeft + 40 and ends 4 pixels past the control's width of 300, which
    // comes to 244 less LABEL_GAP.
    EXPECT_EQ(skin.labelDisplay()->width(), 300 - (labelLeft + 40) + 4);
    auto frame = stage->render();
    const int iconY = 100 + static_cast<int>(skin.iconDisplay()->y());
    // The 10 pixel high icon is centred on the control and rounded to whole pixels; a height of 45
    // would give 17.5, so 18.
    EXPECT_EQ(iconY, 100 + static_cast<int>(std::round((box->height() - 10) / 2)));
    EXPECT_TRUE(test::regionIs(*frame, 100 + static_cast<int>(labelLeft), iconY, 30, 10, 0xFF00FF00));

    // Added once: another commit leaves one icon.
    const int children = skin.numChildren();
    box->setLabel("Twitter");
    clock.advanceFrames(2);
    EXPECT_EQ(skin.numChildren(), children);
}

TEST_F(ControlSkins, TextInputDrawsItsBorderPictureUnderTheText)
{
    auto& styles = platform::ui::StyleManager::instance();
    // This declaration belongs to the shared StyleManager, not to the control, so it would reach
    // other tests if it stayed.
    auto declaration = styles.declaration("MobileTextInputSkin");
    // The picture is only 10 by 10, so the probes at x 101 and x 398 both find blue only if it is
    // stretched over the 300 pixel wide input.
    declaration->setStyle(MobileTextInputSkin::BORDER_STYLE, picture(10, 10, 0xFF0000FF));
    // This local hides the fixture's `input`, so the injector can't be used by that name in this
    // test.
    auto input = std::make_shared<platform::ui::TextInput>();
    input->setStyle("skinClass", skinOf<MobileTextInputSkin>());
    input->setStyle("color", platform::ui::StyleValue::color(0xFFFFFF));
    input->setWidth(300);
    input->setText("MMMMMMMM");
    place(input, 100, 100);
    // Cleared only after `place`, because the skin needs the style while it is being set up.
    styles.clearStyleDeclaration("MobileTextInputSkin");

    auto& skin = dynamic_cast<MobileTextInputSkin&>(*input->skin());
    ASSERT_TRUE(skin.border());
    // Children are drawn in index order, so the last index is the topmost.
    EXPECT_EQ(skin.getChildIndex(skin.textDisplay().get()), skin.numChildren() - 1) << "the text on top";
    auto frame = stage->render();
    const int height = static_cast<int>(input->height());
    // The picture fills the input, and the white text shows over it.
    EXPECT_TRUE(test::pixelIs(*frame, 398, 100 + height / 2, 0xFF0000FF));
    EXPECT_TRUE(test::pixelIs(*frame, 101, 101, 0xFF0000FF));
    EXPECT_GT(test::countPixels(*frame, 0xFFFFFFFF, 60), 10);
}

TEST_F(ControlSkins, ButtonBarGivesItsButtonsTheTabSkinsThreePixelsApart)
{
    auto bar = std::make_shared<platform::ui::ButtonBar>();
    bar->setStyle("skinClass", skinOf<MobileButtonBarSkin>());
    bar->setDataProvider(std::make_shared<platform::core::ObservableList>(
        std::vector<platform::core::Variant>{"Contacts", "E-mail", "Users", "More"}));
    bar->setRequireSelection(true);
    place(bar, 100, 100);
    ASSERT_EQ(bar->numButtons(), 4);
    EXPECT_TRUE(dynamic_cast<MobileFirstButtonBarButtonSkin*>(bar->buttonAt(0)->skin().get()));
    // The class name is compared because a dynamic_cast would also accept a class derived from the
    // middle skin.
    for (int i : {1, 2})
        EXPECT_EQ(std::string(bar->buttonAt(i)->skin()->classInfo().shortName()), "MobileButtonBarButtonSkin");
    EXPECT_TRUE(dynamic_cast<MobileLastButtonBarButtonSkin*>(bar->buttonAt(3)->skin().get()));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(bar->buttonAt(i)->x(), bar->buttonAt(i - 1)->x() + bar->buttonAt(i - 1)->width() + 3) << i;
    EXPECT_EQ(bar->height(), 60);

    // The gap shows the stage, while the unselected tabs' bottom line runs across it.
    auto second = bar->buttonAt(1);
    // The gap covers the three pixels left of the second button, from x - 3 to x - 1, and this is
    // the middle one. Adding 3 to it lands one pixel inside the button.
    const int gapX = 100 + static_cast<int>(second->x()) - 2;
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, gapX, 130, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, gapX + 3, 130, 0xFF333333));
    // The gap between the second and third tabs. Row 159 is the last row of a bar that starts at
    // 100 and is 60 high.
    const int thirdGap = 100 + static_cast<int>(bar->buttonAt(2)->x()) - 2;
    EXPECT_TRUE(test::pixelIs(*frame, thirdGap, 159, 0xFFFFFFFF));

    // Bar styles naming other button skins win.
    auto other = std::make_shared<platform::ui::ButtonBar>();
    // Only the first button's skin is named here, so the last one must still get the skin that the
    // bar skin supplies.
    other->setStyle(platform::ui::ButtonBar::FIRST_BUTTON_SKIN, skinOf<MobileButtonBarButtonSkin>());
    other->setStyle("skinClass", skinOf<MobileButtonBarSkin>());
    other->setDataProvider(std::make_shared<platform::core::ObservableList>(
        std::vector<platform::core::Variant>{"A", "B"}));
    place(other, 100, 300);
    EXPECT_FALSE(dynamic_cast<MobileFirstButtonBarButtonSkin*>(other->buttonAt(0)->skin().get()));
    EXPECT_TRUE(dynamic_cast<MobileLastButtonBarButtonSkin*>(other->buttonAt(1)->skin().get()));
}

// Adds a slider with fixed numbers: value 5 of 0 to 10 puts the thumb near the middle of 300
// pixels, which leaves track visible on both sides of it.
class SliderSkin : public ControlSkins {
protected:
    std::shared_ptr<platform::ui::HSlider> slider(bool highlight)
    {
        auto s = std::make_shared<platform::ui::HSlider>();
        s->setStyle("skinClass", skinOf<MobileHSliderSkin>());
        // Without the highlight the style is left unset instead of being set to false, so the test
        // covers the default.
        if (highlight)
            s->setStyle("showtrackHighlight", true);
        s->setStyle("trackThickness", 4);
        s->setStyle("trackColor", platform::ui::StyleValue::color(0x00FF00));
        s->setMinimum(0);
        s->setMaximum(10);
        s->setValue(5);
        s->setWidth(300);
        s->setHeight(30);
        return s;
    }
};

TEST_F(SliderSkin, HighlightOnlyUnderTheStyle)
{
    auto plain = place(slider(false), 100, 100);
    auto lit = place(slider(true), 100, 200);
    auto& plainSkin = dynamic_cast<MobileHSliderSkin&>(*plain->skin());
    auto& litSkin = dynamic_cast<MobileHSliderSkin&>(*lit->skin());
    EXPECT_FALSE(plainSkin.trackHighlight());
    EXPECT_FALSE(plainSkin.findPart(platform::ui::HSlider::TRACK_HIGHLIGHT));
    ASSERT_TRUE(litSkin.trackHighlight());
    // The highlight is drawn directly over the track and below the thumb; any other order would
    // hide it or cover the thumb.
    EXPECT_EQ(litSkin.getChildIndex(litSkin.trackHighlight().get()), litSkin.getChildIndex(litSkin.track().get()) + 1);
    EXPECT_LT(litSkin.getChildIndex(litSkin.trackHighlight().get()), litSkin.getChildIndex(litSkin.thumb().get()));

    // The track takes the slider's style; the highlight sits on it, filled up to the thumb's centre.
    auto track = litSkin.track();
    auto highlight = litSkin.trackHighlight();
    EXPECT_EQ(track->height(), 4);
    EXPECT_EQ(highlight->y(), track->y());
    EXPECT_EQ(highlight->height(), track->height());
    auto thumb = litSkin.thumb();
    // The highlight starts at the track's left edge, so its width is the thumb's centre less the
    // track's x. Half a pixel is allowed for rounding.
    EXPECT_NEAR(highlight->width(), thumb->x() + thumb->width() / 2 - track->x(), 0.5);

    auto frame = stage->render();
    // The lowest row of the track. At x 110 and x 390 the probes are 10 pixels in from either end,
    // well clear of the thumb in the middle.
    const int lineY = static_cast<int>(track->y() + track->height() - 1);
    EXPECT_TRUE(test::pixelIs(*frame, 110, 100 + lineY, 0xFF00FF00)) << "no highlight: the track shows";
    EXPECT_TRUE(test::pixelIs(*frame, 110, 200 + lineY, 0xFF33B5E5)) << "the highlight over the track";
    EXPECT_TRUE(test::pixelIs(*frame, 390, 200 + lineY, 0xFF00FF00)) << "right of the thumb the track";
    // Row 101 is one pixel below the slider's top edge and above the track, so the background
    // shows there.
    EXPECT_TRUE(test::pixelIs(*frame, 110, 101, 0xFFEEEEEE)) << "the default background";
}

TEST_F(SliderSkin, MeasuresLaysOutAndFades)
{
    auto s = slider(false);
    s->setStyle("backgroundColor", platform::ui::StyleValue::color(0x112233));
    // A fully opaque background lets the pixel check expect the exact colour that was set.
    s->setStyle("backgroundAlpha", 1);
    place(s, 100, 100);
    auto& skin = dynamic_cast<MobileHSliderSkin&>(*s->skin());
    auto track = skin.track();
    auto thumb = skin.thumb();
    EXPECT_EQ(skin.measuredWidth(), track->preferredWidth());
    EXPECT_EQ(skin.measuredHeight(), std::max(track->preferredHeight(), thumb->preferredHeight()));
    EXPECT_EQ(skin.measuredMinWidth(), thumb->preferredWidth());
    // The skin lays out in the tallest of thumb, track and the 30 pixels asked for, so a thumb
    // higher than 30 sets the height.
    const double height = std::max({thumb->height(), track->height(), 30.0});
    // The thumb is centred and then moved down by one pixel, while the track is only centred. At a
    // height of 30 the 4 pixel track stands at (30 - 4) / 2 = 13.
    EXPECT_EQ(thumb->y(), std::max(0.0, std::round((height - thumb->height()) / 2)) + 1);
    EXPECT_EQ(track->y(), std::max(0.0, std::round((height - track->height()) / 2)));
    EXPECT_EQ(track->width(), 300);
    EXPECT_TRUE(test::pixelIs(*stage->render(), 110, 101, 0xFF112233));

    s->setEnabled(false);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(skin.alpha(), 0.5);
    // Half of 0x112233 over black: 17, 34 and 51 become 8.5, 17 and 25.5, or 0x09, 0x11 and 0x1A
    // after rounding up. The last argument leaves room for rounding differences.
    EXPECT_TRUE(test::pixelIs(*stage->render(), 110, 101, 0xFF09111A, 3));
    s->setEnabled(true);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(skin.alpha(), 1);
}

// Adds a form with the export skin at a known player size. The player's size and the frame picture
// live in global state, so they are set for each test and undone after it.
class ExportSkin : public ControlSkins {
protected:
    void SetUp() override
    {
        ControlSkins::SetUp();
        // Saved before the two assignments below overwrite them; TearDown writes these values
        // back.
        width = Settings::MEDIA_PLAYER_WIDTH;
        height = Settings::MEDIA_PLAYER_HEIGHT;
        Settings::MEDIA_PLAYER_WIDTH = 520;
        Settings::MEDIA_PLAYER_HEIGHT = 272;
        platform::ui::StyleManager::instance().declaration("ExportFormSkin")->setStyle(
            ExportFormSkin::FRAME_STYLE, picture(514, 282, 0xFF808080));
    }
    void TearDown() override
    {
        Settings::MEDIA_PLAYER_WIDTH = width;
        Settings::MEDIA_PLAYER_HEIGHT = height;
        platform::ui::StyleManager::instance().clearStyleDeclaration("ExportFormSkin");
    }
    // The destination travels inside the form's value, in the token, and not as a style. An empty
    // string makes a token with no destination at all.
    std::shared_ptr<gui::forms::Form> form(const std::string& destination)
    {
        auto f = std::make_shared<gui::forms::Form>();
        f->setStyle("skinClass", skinOf<ExportFormSkin>());
        // The style's name is the destination followed by "LargeIcon", and only youtube has one
        // here.
        f->setStyle("youtubeLargeIcon", picture(100, 60, 0xFFFF0000));
        auto token = std::make_shared<applications::cinefold::controllers::ExportToken>("Movie", 12);
        if (!destination.empty())
            token->addDestination(destination, true);
        f->setValue(platform::core::Variant::native(token));
        // Placed at y 80, a form of 1280 by 640 reaches exactly to the right and bottom edges of
        // the 1280 by 720 stage.
        f->setWidth(1280);
        f->setHeight(640);
        return f;
    }
    using Settings = applications::cinefold::gui::Settings;
    double width = 0;
    double height = 0;
};

TEST_F(ExportSkin, ScalesItsFrameToThePlayerAndShowsTheDestinationIcon)
{
    auto f = place(form("youtube"), 0, 80);
    auto& skin = dynamic_cast<ExportFormSkin&>(*f->skin());
    ASSERT_TRUE(skin.frame());
    // The 514 by 282 picture is scaled to the player's width of 520 and to a height of 242, which
    // is 30 less than the player's 272.
    EXPECT_DOUBLE_EQ(skin.frame()->width(), 514 * 520.0 / 514);
    EXPECT_DOUBLE_EQ(skin.frame()->height(), 282 * 242.0 / 282);
    // The player stands at the right edge: 1280 - 520 gives 760, and the icon's x below is counted
    // from there.
    EXPECT_EQ(skin.frame()->x(), 1280 - 520);
    EXPECT_EQ(skin.getChildIndex(skin.frame().get()), 1) << "over the background, under everything else";

    EXPECT_EQ(skin.destinationStyle(), "youtubeLargeIcon");
    ASSERT_TRUE(skin.destinationPicture());
    EXPECT_EQ(skin.getChildIndex(skin.destinationPicture().get()), skin.numChildren() - 1);
    EXPECT_EQ(skin.destinationPicture()->x(), 1280 - 520 + 210);
    EXPECT_EQ(skin.destinationPicture()->y(), 106 - 15);
    EXPECT_EQ(skin.contentGroup()->x(), 40);
    EXPECT_EQ(skin.contentGroup()->y(), -15);
    EXPECT_EQ(skin.contentGroup()->width(), 420);
    EXPECT_EQ(skin.contentGroup()->height(), 640 - 80);

    // Stage rows are the form's rows plus 80, as the form was placed at y 80. Row 300 of the form
    // is below the 272 pixel high player, and row 250 is still within it.
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 10, 400, 0xFF131313)) << "the column left of the player";
    EXPECT_TRUE(test::pixelIs(*frame, 1000, 80 + 300, 0xFF131313)) << "below the player";
    // The band begins HEADER_HEIGHT above the form's own top, so it is drawn outside the form's
    // bounds. The two probes stand 2 pixels to either side of its upper edge.
    EXPECT_TRUE(test::pixelIs(*frame, 1000, 80 - static_cast<int>(Settings::HEADER_HEIGHT) + 2, 0xFF131313))
        << "the band under the header";
    EXPECT_TRUE(test::pixelIs(*frame, 1000, 80 - static_cast<int>(Settings::HEADER_HEIGHT) - 2, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, 1000, 80 + 250, 0xFF000000)) << "the player's rectangle stays open";
    // The icon covers x 970 to 1069 and, with the form's 80 added to its y of 91, rows 171 to 230.
    // The probe at 1010, 200 falls inside it.
    EXPECT_TRUE(test::pixelIs(*frame, 1280 - 520 + 250, 80 + 120, 0xFFFF0000)) << "the destination icon";
}

TEST_F(ExportSkin, NoDestinationOrNoFormLeavesThePictureEmpty)
{
    // The first entry before a comma is taken, and whatever follows its "=" is dropped.
    EXPECT_EQ(ExportFormSkin::firstDestination("youtube=private,vimeo"), "youtube");
    EXPECT_EQ(ExportFormSkin::firstDestination("vimeo,youtube=private"), "vimeo");
    EXPECT_EQ(ExportFormSkin::firstDestination(""), "");

    auto empty = place(form(""), 0, 80);
    EXPECT_FALSE(dynamic_cast<ExportFormSkin&>(*empty->skin()).destinationPicture());
    // Removed before the next form is placed at the same spot.
    stage->removeChild(empty);
    auto unknown = place(form("vimeo"), 0, 80);
    EXPECT_FALSE(dynamic_cast<ExportFormSkin&>(*unknown->skin()).destinationPicture()) << "no such icon style";
    stage->removeChild(unknown);

    // A host that is not a form has no token to read. The icon style is set all the same, so a
    // missing style can't be what leaves the picture out.
    auto container = std::make_shared<platform::ui::SkinnableContainer>();
    container->setStyle("skinClass", skinOf<ExportFormSkin>());
    container->setStyle("youtubeLargeIcon", picture(100, 60, 0xFFFF0000));
    container->setWidth(1280);
    container->setHeight(640);
    place(container, 0, 80);
    EXPECT_FALSE(dynamic_cast<ExportFormSkin&>(*container->skin()).destinationPicture());
}

TEST(ShellStyleSheet, BindsTheControlSkinsAndTheirPictures)
{
    // Comes before the sheet is parsed and its factories are used, because the skins behind the
    // sheet's class names have to be known by then.
    ShellStyles::registerSkins();
    std::ifstream in(std::string(CAMERA_RESOURCES) + "/LumacutCamera.css");
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    // The resource folder is passed along with the text, as the picture paths in the sheet are
    // relative to it.
    const auto sheet = platform::ui::StyleSheet::parse(text.str(), CAMERA_RESOURCES);
    // The value a selector's rules leave for a style, the last rule winning.
    auto styleOf = [&](const std::string& selector, const std::string& name) {
        // Stays unset if no rule of the selector has the style. A later rule that doesn't mention
        // the style leaves the earlier value in place, because only set values are copied.
        platform::ui::StyleValue value;
        for (const auto& rule : sheet.rules())
            if (rule->selector() == selector && rule->getStyle(name).isSet())
                value = rule->getStyle(name);
        return value;
    };
    // Gives null when the selector has no skin class; casting that null yields null again, so the
    // expectation fails without a crash.
    auto skinFor = [&](const std::string& selector) -> std::shared_ptr<platform::display::DisplayObject> {
        auto factory = styleOf(selector, "skinClass").classFactory();
        return factory ? factory->newInstance() : nullptr;
    };
    EXPECT_TRUE(std::dynamic_pointer_cast<MobileCheckBoxSkin>(skinFor("CheckBox")));
    EXPECT_TRUE(std::dynamic_pointer_cast<MobileTextInputSkin>(skinFor("TextInput")));
    EXPECT_TRUE(std::dynamic_pointer_cast<MobileButtonBarSkin>(skinFor("ButtonBar")));
    EXPECT_TRUE(std::dynamic_pointer_cast<MobileHSliderSkin>(skinFor("HSlider")));
    EXPECT_TRUE(styleOf("CheckBox", "iconCheckedUp").classFactory()) << "the earlier rule's pictures stay";
    for (const auto& [selector, style, width] : {std::tuple{"MobileTextInputSkin", "borderSkin", 350.0},
             std::tuple{"ExportFormSkin", "frameImage", 514.0}}) {
        auto factory = styleOf(selector, style).classFactory();
        ASSERT_TRUE(factory) << selector;
        auto pictureShown = factory->newInstance();
        ASSERT_TRUE(pictureShown) << selector;
        EXPECT_EQ(pictureShown->width(), width) << selector;
    }
}

}  // namespace
}  // namespace camerabase
