/*
 * Checks how a label shortens text that does not fit, and how that ties in with its tool tip and
 * its measured height. The helper places a label limited to one line, with the truncation tip
 * switched on, and advances a frame so that the cut has been made when a test looks at it. The
 * label's own text stays whole; the shortened form is read from its inner text field. Expected
 * widths are worked out from the measured font, so the tests do not depend on fixed pixel sizes.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ToolTipManager.h"
#include "platform/ui/VerticalLayout.h"

#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;

namespace {

const std::string LONG_NAME = "A project with a rather long name";

class LabelTruncationTest : public ControlsTest {
protected:
    void TearDown() override
    {
        // The tool tip manager is a single shared instance, so a tip left in it would carry over
        // into the next test.
        ToolTipManager::instance().reset();
        ControlsTest::TearDown();
    }
    std::shared_ptr<Label> place(const std::string& text, double width)
    {
        auto l = std::make_shared<Label>();
        l->setText(text);
        l->setMaxDisplayedLines(1);
        l->setShowTruncationTip(true);
        l->move(10, 10);
        l->setWidth(width);
        stage->addChild(l);
        clock.advanceFrames(1);
        return l;
    }
};

}  // namespace

TEST_F(LabelTruncationTest, OneLineIsCutWithAnEllipsisToFitItsWidth)
{
    // The narrowest whole width at which the full text fits: its measured width plus 4, rounded
    // up. A text 180.3 wide would give 185. The same 4 is added wherever a text is compared with a
    // label's width.
    const double natural = std::ceil(controlstest::fieldTextWidth(LONG_NAME) + 4);
    struct Case {
        double width;
        bool truncated;
    };
    // Covers both sides of the limit. At exactly the natural width the text must stay whole, and
    // ten pixels less must cut it.
    for (const Case& c : {Case{80, true}, Case{natural - 10, true}, Case{natural, false}, Case{400, false}}) {
        auto l = place(LONG_NAME, c.width);
        const std::string shown = l->textDisplay()->text();
        EXPECT_EQ(l->text(), LONG_NAME) << c.width;
        EXPECT_EQ(l->isTruncated(), c.truncated) << c.width;
        if (c.truncated) {
            ASSERT_TRUE(shown.ends_with(Label::TRUNCATION_INDICATOR)) << shown;
            // What is left once the indicator is taken off has to be an unbroken start of the full
            // text.
            const std::string kept = shown.substr(0, shown.size() - Label::TRUNCATION_INDICATOR.size());
            EXPECT_TRUE(LONG_NAME.starts_with(kept)) << shown;
            EXPECT_FALSE(kept.ends_with(" ")) << shown;
            // Half a pixel of slack allows for rounding in the measured text.
            EXPECT_LE(controlstest::fieldTextWidth(shown) + 4, c.width + 0.5) << shown;
            // One more character would not have fitted.
            const std::string longer = LONG_NAME.substr(0, kept.size() + 1) + Label::TRUNCATION_INDICATOR;
            EXPECT_GT(controlstest::fieldTextWidth(longer) + 4, c.width - 0.5) << shown;
            EXPECT_EQ(l->textDisplay()->numLines(), 1);
        } else {
            EXPECT_EQ(shown, LONG_NAME);
        }
        // Each pass places its label at the same spot, so the old one is taken away first.
        stage->removeChild(l);
    }

    // Widening the label gives the whole text back; the label keeps measuring its whole text.
    auto l = place(LONG_NAME, 80);
    // The measured width is that of the whole text although the label is only 80 wide. Were it
    // taken from the cut text, a layout could never learn that more room would help.
    EXPECT_EQ(l->measuredWidth(), natural);
    l->setWidth(natural);
    clock.advanceFrames(1);
    EXPECT_FALSE(l->isTruncated());
    EXPECT_EQ(l->textDisplay()->text(), LONG_NAME);
}

TEST_F(LabelTruncationTest, DrawsNothingBeyondItsWidth)
{
    auto l = place(LONG_NAME, 90);
    auto frame = stage->render();
    const auto ink = controlstest::inkColumns(*frame, 0, 10, 400, static_cast<int>(l->height()));
    ASSERT_GE(ink.first, 10);
    // The label runs from x 10 to 100, and the last inked column must not lie beyond that.
    EXPECT_LE(ink.second, 10 + 90);
    // The text reaches close to the right edge: the cut keeps as much as fits.
    EXPECT_GT(ink.second, 10 + 90 - 20);
}

TEST_F(LabelTruncationTest, ACutLabelShowsItsWholeTextAsItsToolTip)
{
    auto& tips = ToolTipManager::instance();
    auto l = place(LONG_NAME, 80);
    EXPECT_EQ(tips.toolTipOf(*l), LONG_NAME);

    // Hovering shows it after the delay.
    input.move(40, 15);
    clock.advance(ToolTipManager::SHOW_DELAY);
    ASSERT_NE(tips.currentToolTip(), nullptr);
    EXPECT_EQ(tips.currentToolTip()->text(), LONG_NAME);
    input.move(300, 250);
    EXPECT_EQ(tips.currentToolTip(), nullptr);

    // Once it fits, the tip goes; without the switch no tip is given.
    l->setWidth(400);
    clock.advanceFrames(1);
    EXPECT_EQ(tips.toolTipOf(*l), "");
    // Switched off before the label is narrowed, so the cut that follows must leave the tip empty.
    l->setShowTruncationTip(false);
    l->setWidth(80);
    clock.advanceFrames(1);
    EXPECT_TRUE(l->isTruncated());
    EXPECT_EQ(tips.toolTipOf(*l), "");

    // A tip given by others is kept whether the label is cut or not.
    auto other = place("Short", 200);
    tips.setToolTip(*other, "Given");
    other->setText(LONG_NAME);
    other->setWidth(60);
    clock.advanceFrames(1);
    EXPECT_TRUE(other->isTruncated());
    EXPECT_EQ(tips.toolTipOf(*other), "Given");
    other->setWidth(400);
    clock.advanceFrames(1);
    EXPECT_EQ(tips.toolTipOf(*other), "Given");
}

TEST_F(LabelTruncationTest, WrappedTextTakesTheHeightOfItsLinesAtTheWidthGiven)
{
    const std::string text = "Name your project and tap the save button below";
    auto column = std::make_shared<Group>();
    column->setLayout(std::make_shared<VerticalLayout>());
    column->setWidth(120);
    auto l = std::make_shared<Label>();
    l->setWordWrap(true);
    l->setText(text);
    // The label takes its width from the column, so it wraps at 120 and its height has to follow
    // from that width.
    l->setPercentWidth(100);
    column->addElement(l);
    stage->addChild(column);
    clock.advanceFrames(1);

    const int lines = l->textDisplay()->numLines();
    EXPECT_GE(lines, 3);
    EXPECT_EQ(l->width(), 120);
    EXPECT_EQ(l->height(), std::ceil(l->textDisplay()->textHeight() + 4));
    // A cross-check that does not use the field's own text height: the number of lines times the
    // height of one measured line, plus 4.
    EXPECT_NEAR(l->height(), lines * (controlstest::fieldTextHeight("Wj")) + 4, 1.0);
    EXPECT_LE(l->textDisplay()->textWidth() + 4, 120.5);

    // A wider column takes fewer lines and less height.
    const double tall = l->height();
    column->setWidth(400);
    clock.advanceFrames(1);
    EXPECT_EQ(l->textDisplay()->numLines(), 1);
    EXPECT_LT(l->height(), tall);

    // At most two lines: the second ends in the indicator.
    column->setWidth(120);
    l->setMaxDisplayedLines(2);
    clock.advanceFrames(1);
    EXPECT_TRUE(l->isTruncated());
    EXPECT_EQ(l->textDisplay()->numLines(), 2);
    EXPECT_TRUE(l->textDisplay()->text().ends_with(Label::TRUNCATION_INDICATOR));
    // The height covers the two lines shown and not the lines that were cut.
    EXPECT_EQ(l->height(), std::ceil(l->textDisplay()->textHeight() + 4));
}
