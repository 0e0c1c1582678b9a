/*
 * Checks tool tips that appear on hover and tips that a caller creates directly: their timing,
 * text, place, styles, skin and drawn pixels. The fixture puts a filled 100 by 40 sprite at (50,
 * 50) as the hover target; pointer moves start or end a hover, and the clock then decides when the
 * tip appears. Hover tips and created tips share one layer sprite on the stage.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ToolTipBorder.h"
#include "platform/ui/ToolTipManager.h"

using namespace platform::ui;
using controlstest::ControlsTest;

namespace {

// A skin that tells its height once it has been laid out.
class HeightReportingSkin : public UIComponent {
public:
    double computedHeight = NAN;

protected:
    void updateDisplayList(double, double unscaledHeight) override
    {
        // NaN stands for "not laid out yet", so only the first layout reports and a skin sends the
        // event once.
        if (!std::isnan(computedHeight))
            return;
        // Set before the event goes out, because listeners read it from the skin while they handle
        // the event.
        computedHeight = unscaledHeight;
        dispatchEvent(platform::core::Event::make("computeTooltipHeight"));
    }
};

class ToolTipTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        target->graphics().beginFill(0x336699);
        target->graphics().drawRect(0, 0, 100, 40);
        target->graphics().endFill();
        target->setX(50);
        target->setY(50);
        stage->addChild(target);
    }
    void TearDown() override
    {
        // Both managers are single instances that outlive the fixture, so a tip or an application
        // root left in them would reach the next test.
        tips.reset();
        PopUpManager::instance().reset();
        ControlsTest::TearDown();
    }
    std::shared_ptr<platform::display::Sprite> layer() const { return tips.toolTipLayer(stage.get()); }

    ToolTipManager& tips = ToolTipManager::instance();
    std::shared_ptr<platform::display::Sprite> target = std::make_shared<platform::display::Sprite>();
};

}  // namespace

TEST_F(ToolTipTest, HoverShowsTheTipAfterTheDelayAndLeavingHidesIt)
{
    tips.setToolTip(*target, "Trim the clip");
    EXPECT_EQ(tips.toolTipOf(*target), "Trim the clip");

    input.move(60, 60);
    // One millisecond short of the delay shows nothing and the next millisecond does, which pins
    // the exact limit.
    clock.advance(ToolTipManager::SHOW_DELAY - 1);
    EXPECT_EQ(tips.currentToolTip(), nullptr);
    clock.advance(1);
    auto tip = tips.currentToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tips.currentTarget(), target);
    EXPECT_EQ(tip->text(), "Trim the clip");
    EXPECT_EQ(tip->parent(), layer().get());
    // The last child is drawn on top, so the tip covers everything else on the stage.
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), layer());
    EXPECT_EQ(tip->x(), 60);
    EXPECT_EQ(tip->y(), 60 + ToolTipManager::CURSOR_OFFSET_Y);
    EXPECT_GT(tip->width(), controlstest::fieldTextWidth("Trim the clip"));

    // It is drawn, and takes no input: moving onto it keeps the target hovered.
    clock.advanceFrames(1);
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(tip->x() + tip->width() - 3), 60 + 22 + 3,
        0xFF000000 | ToolTipBorder::BACKGROUND_COLOR));
    // The point is still inside the target, which covers x 50 to 150 and y 50 to 90, so the hover
    // goes on with the same tip object.
    input.move(65, 85);
    EXPECT_EQ(tips.currentToolTip(), tip);

    input.move(300, 250);
    EXPECT_EQ(tips.currentToolTip(), nullptr);
    EXPECT_EQ(layer()->numChildren(), 0);

    // Leaving before the delay shows nothing; a press hides a shown tip.
    input.move(60, 60);
    clock.advance(200);
    input.move(300, 250);
    // Long enough for the tip to have shown if leaving had not cancelled the wait.
    clock.advance(1000);
    EXPECT_EQ(tips.currentToolTip(), nullptr);
    input.move(60, 60);
    clock.advance(ToolTipManager::SHOW_DELAY);
    ASSERT_NE(tips.currentToolTip(), nullptr);
    input.press(60, 60);
    EXPECT_EQ(tips.currentToolTip(), nullptr);
    input.release(60, 60);
}

TEST_F(ToolTipTest, TheTextFollowsItsObjectAndStaysInsideTheStage)
{
    tips.setToolTip(*target, "First");
    input.move(60, 60);
    clock.advance(ToolTipManager::SHOW_DELAY);
    ASSERT_NE(tips.currentToolTip(), nullptr);
    tips.setToolTip(*target, "Second, longer text");
    EXPECT_EQ(tips.currentToolTip()->text(), "Second, longer text");
    tips.setToolTip(*target, "");
    EXPECT_EQ(tips.currentToolTip(), nullptr);
    EXPECT_EQ(tips.toolTipOf(*target), "");
    // Leaving and coming back starts a fresh hover, so the check covers more than the hiding of
    // the old tip: empty text brings up no new one either.
    input.move(300, 250).move(60, 60);
    clock.advance(ToolTipManager::SHOW_DELAY);
    EXPECT_EQ(tips.currentToolTip(), nullptr);

    // Near the bottom right corner it stands left of the edge and above the pointer.
    auto corner = std::make_shared<platform::display::Sprite>();
    corner->graphics().beginFill(0);
    corner->graphics().drawRect(0, 0, 50, 30);
    corner->graphics().endFill();
    corner->setX(350);
    corner->setY(270);
    stage->addChild(corner);
    tips.setToolTip(*corner, "A tip too wide for the corner");
    // The pointer is 10 from the right edge of the 400 wide stage, so the tip is pushed left until
    // its right side meets 400, and its bottom edge sits at the pointer's y of 290.
    input.move(390, 290);
    clock.advance(ToolTipManager::SHOW_DELAY);
    auto tip = tips.currentToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->x() + tip->width(), 400);
    EXPECT_EQ(tip->y(), 290 - tip->height());

    // Leaving the stage takes the tip away.
    stage->removeChild(corner);
    EXPECT_EQ(tips.currentToolTip(), nullptr);

    // A sprite that is a plain local has no shared owner, and the manager refuses such a target.
    platform::display::Sprite unshared;
    EXPECT_THROW(tips.setToolTip(unshared, "x"), platform::Error);
}

TEST_F(ToolTipTest, ACreatedTipTakesItsBorderStyleStyleNameFontAndScale)
{
    StyleManager::instance().declaration(".hoverTip")->setStyle("fontSize", 20);
    auto tip = tips.createToolTip("Linked note", 40, 120, ToolTip::ERROR_TIP_ABOVE, target.get());
    EXPECT_EQ(tip->parent(), layer().get());
    EXPECT_EQ(tip->x(), 40);
    EXPECT_EQ(tip->y(), 120);
    EXPECT_TRUE(tip->isErrorTip());
    // The box is the text height plus 4, rounded up, with padding above and below; this border
    // style adds the pointer's size to it.
    const double plainHeight = std::ceil(controlstest::fieldTextHeight("Linked note") + 4) + 2 * ToolTip::PADDING_Y;
    EXPECT_EQ(tip->height(), plainHeight + ToolTip::POINTER_SIZE);

    tip->setStyleName("hoverTip");
    tip->setStyle("fontFamily", "Courier New");
    tip->setScaleX(2);
    tip->setScaleY(2);
    tip->move(20, 100);
    clock.advanceFrames(1);
    const auto format = tip->textDisplay()->getTextFormat(0, 1);
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.font, "Courier New");
    EXPECT_EQ(format.color, 0xFFFFFFu);  // an error tip writes white unless told otherwise
    // Width is in the tip's own units, so the scale of 2 does not enter here but does in the pixel
    // positions below.
    EXPECT_EQ(tip->width(),
        std::ceil(controlstest::fieldTextWidth("Linked note", "Courier New", 20) + 4) + 2 * ToolTip::PADDING_X);

    // Drawn at twice its size: the red box, its pointer below it at the left.
    auto frame = stage->render();
    // The tip's top is at 100 and each of its units covers 2 pixels, so the box without its
    // pointer ends at 100 + 2 * (height - POINTER_SIZE).
    const int boxBottom = static_cast<int>(100 + 2 * (tip->height() - ToolTip::POINTER_SIZE));
    const uint32_t red = 0xFF000000 | ToolTipBorder::ERROR_COLOR;
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(20 + 2 * tip->width() - 6), boxBottom - 4, red));
    const int pointerX = static_cast<int>(20 + 2 * (ToolTipBorder::POINTER_OFFSET + ToolTip::POINTER_SIZE));
    EXPECT_TRUE(test::pixelIs(*frame, pointerX, boxBottom + 4, red));
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(20 + 2 * tip->width() - 6), boxBottom + 4, 0xFFFFFFFF));

    tips.destroyToolTip(tip);
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(layer()->numChildren(), 0);

    EXPECT_THROW(tips.createToolTip("x", 0, 0, "balloon", target.get()), platform::Error);
    // Without a context and an application root on a stage there is nowhere to show it.
    EXPECT_THROW(tips.createToolTip("x", 0, 0), platform::Error);
    // The target is on the stage, so as application root it supplies the stage that the call
    // without a context lacked.
    PopUpManager::instance().setApplicationRoot(target);
    EXPECT_EQ(tips.createToolTip("x", 0, 0)->parent(), layer().get());
}

// A style sheet's light "global" text colour, meant for a dark application, is not taken onto the tip's pale
// box; a colour given to tips is.
TEST_F(ToolTipTest, ATipWritesDarkOnItsPaleBoxWhateverTheGlobalColour)
{
    StyleManager::instance().declaration(StyleManager::GLOBAL)->setStyle("color", StyleValue::color(0xE8EEF3));
    // Makes a tip, lets one frame pass and reads the colour of its first character; an unset
    // colour would come back as 0.
    auto colourOf = [&](const std::string& borderStyle) {
        auto tip = tips.createToolTip("Trim the clip", 10, 10, borderStyle, target.get());
        clock.advanceFrames(1);
        const uint32_t color = tip->textDisplay()->getTextFormat(0, 1).color.value_or(0);
        tips.destroyToolTip(tip);
        return color;
    };
    EXPECT_EQ(colourOf(ToolTip::TOOL_TIP), 0x0B333Cu);
    EXPECT_EQ(colourOf(ToolTip::ERROR_TIP_BELOW), 0xFFFFFFu);
    // A colour declared for ToolTip outranks both built-in ones, dark for a tip and white for an
    // error tip, while the global colour outranks neither.
    StyleManager::instance().declaration("ToolTip")->setStyle("color", StyleValue::color(0x402000));
    EXPECT_EQ(colourOf(ToolTip::TOOL_TIP), 0x402000u);
    EXPECT_EQ(colourOf(ToolTip::ERROR_TIP_BELOW), 0x402000u);
}

TEST_F(ToolTipTest, TheSkinIsTheFirstChildAndMayReportItsHeight)
{
    auto skinClass = std::make_shared<ClassFactory>(
        "tests.ui.HeightReportingSkin", [] { return std::make_shared<HeightReportingSkin>(); });
    StyleManager::instance().declaration(".hoverTip")->setStyle(ToolTip::BORDER_SKIN, skinClass);

    auto tip = tips.createToolTip("Note", 10, 10, ToolTip::ERROR_TIP_ABOVE, target.get());
    EXPECT_NE(std::dynamic_pointer_cast<ToolTipBorder>(tip->getChildAt(0)), nullptr);

    // The style name brings the sheet's skin in at once, in the first place.
    tip->setStyleName("hoverTip");
    auto skin = std::dynamic_pointer_cast<HeightReportingSkin>(tip->getChildAt(0));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(tip->skin(), skin);
    double reported = NAN;
    // Must be attached before the frame: the skin reports once, during its first layout.
    skin->addEventListener("computeTooltipHeight", [&](platform::core::Event&) { reported = skin->computedHeight; });
    clock.advanceFrames(1);
    EXPECT_EQ(reported, tip->height());
    // Two children in all: the new skin took the old border's place instead of joining it.
    EXPECT_EQ(tip->numChildren(), 2);
}
