/*
 * Checks how FormattingUtils turns a fill type, colours, an alpha and a weight into fill, stroke
 * and dash objects, and how it copies them. The fill type runs through most of it: it decides
 * between a solid and a gradient, sets the gradient's angle, and has to be passed again when a
 * fill is cloned. Results come back as base pointers, so the tests cast them to the expected class
 * and assert that the cast worked before reading from them.
 */
#include "platform/vector/DashDecorator.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/CanvasDouble.h"

#include <gtest/gtest.h>

#include <memory>

using platform::vector::DashDecorator;
using platform::vector::LinearGradient;
using platform::vector::SolidFill;
using platform::vector::SolidStroke;
using riaFramework::utils::FormattingUtils;

TEST(FormattingUtils, FillTypesGiveSolidsAndGradientsAtTheirAngles)
{
    struct Case {
        int type;
        double angle;  // -1 for a solid fill
        uint32_t solidColor;
    };
    // Types 1 to 8 are gradients, each with an angle of its own. Type 9 is white whatever colours
    // are given, and 0 as well as unknown types such as 10 and -3 give a solid in the first
    // colour.
    const Case cases[] = {{0, -1, 0xFF0000}, {1, 45, 0}, {2, 135, 0}, {3, 315, 0}, {4, 225, 0}, {5, 90, 0},
        {6, 270, 0}, {7, 0, 0}, {8, 180, 0}, {9, -1, 0xFFFFFF}, {10, -1, 0xFF0000}, {-3, -1, 0xFF0000}};
    for (const auto& c : cases) {
        auto fill = FormattingUtils::createFill(c.type, {0xFF0000, 0x0000FF}, 0.5);
        if (c.angle < 0) {
            auto solid = std::dynamic_pointer_cast<SolidFill>(fill);
            ASSERT_TRUE(solid) << c.type;
            EXPECT_EQ(solid->color(), c.solidColor) << c.type;
            EXPECT_EQ(solid->alpha(), 0.5) << c.type;
            continue;
        }
        auto gradient = std::dynamic_pointer_cast<LinearGradient>(fill);
        ASSERT_TRUE(gradient) << c.type;
        EXPECT_EQ(gradient->angle(), c.angle) << c.type;
        ASSERT_EQ(gradient->stops().size(), 2u);
        // The first two colours become the stops at 0 and 1, and the single alpha is used for
        // both.
        EXPECT_EQ(gradient->stops()[0], (platform::vector::GradientStop{0xFF0000, 0, 0.5})) << c.type;
        EXPECT_EQ(gradient->stops()[1], (platform::vector::GradientStop{0x0000FF, 1, 0.5})) << c.type;
    }
}

TEST(FormattingUtils, WhiteNeedsNoColoursAndAMissingAlphaIsOpaque)
{
    // The colour list can be left out here because type 9 does not use it.
    auto white = std::dynamic_pointer_cast<SolidFill>(FormattingUtils::createFill(9));
    ASSERT_TRUE(white);
    EXPECT_EQ(white->color(), 0xFFFFFFu);
    EXPECT_EQ(white->alpha(), 1);
}

TEST(FormattingUtils, StrokesArePixelHintedAndAWeightOf0Reports1)
{
    auto stroke = std::dynamic_pointer_cast<SolidStroke>(FormattingUtils::createStroke(0x112233, 0.25, 3));
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->color(), 0x112233u);
    EXPECT_EQ(stroke->alpha(), 0.25);
    EXPECT_EQ(stroke->weight(), 3);
    EXPECT_TRUE(stroke->pixelHinting());
    EXPECT_EQ(stroke->caps(), platform::display::LineStyle::CAPS_ROUND);

    // Dash lengths are computed from the reported weight, so this stroke gets the pattern of a
    // stroke 1 wide, 4 and 2, and not one of zero length.
    auto invisible = FormattingUtils::createStroke(0, 0, 0);
    EXPECT_EQ(invisible->weight(), 1);
    EXPECT_EQ(FormattingUtils::createStrokePattern(invisible, 3)->dashData(), "4,2");
}

TEST(FormattingUtils, DashPatternsScaleWithTheWeightInWholePixels)
{
    struct Case {
        double weight;
        double pattern;
        const char* data;
        bool valid;
    };
    // Each length is a multiple of the weight with its fraction cut off, not rounded. Pattern 4 is
    // 4, 2, 2, 2 times the weight, so 1.5 gives 6,3,3,3; pattern 2 at 0.3 gives 0.6, which becomes
    // 0. Patterns other than the whole numbers 2 to 7 give "1,0", a dash without a gap.
    const Case cases[] = {
        {2, 1, "1,0", true},
        {2, 2, "4,4", true},
        {2, 3, "8,4", true},
        {2, 4, "8,4,4,4", true},
        {2, 5, "16,4", true},
        {2, 6, "16,4,4,4", true},
        {2, 7, "8,4,4,4,4,4", true},
        {1.5, 4, "6,3,3,3", true},
        {0.3, 2, "0,0", false},  // no length at all: the decorator refuses it
        {2, 2.5, "1,0", true},
        {2, 0, "1,0", true},
        {2, 8, "1,0", true},
    };
    for (const auto& c : cases) {
        auto dash = FormattingUtils::createStrokePattern(FormattingUtils::createStroke(0, 1, c.weight), c.pattern);
        EXPECT_EQ(dash->dashData(), c.data) << c.weight << " " << c.pattern;
        EXPECT_EQ(dash->isValid(), c.valid) << c.weight << " " << c.pattern;
    }
}

TEST(FormattingUtils, CopiesOfPaintsAreNewObjectsOfTheFillType)
{
    auto solid = std::make_shared<SolidFill>(0x336699, 0.8);
    // The type passed in decides the class of the copy, not the source. A solid cloned as type 5
    // becomes a gradient whose two stops have the same colour and alpha.
    auto vertical = std::dynamic_pointer_cast<LinearGradient>(FormattingUtils::cloneFill(5, solid));
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->angle(), 90);
    EXPECT_EQ(vertical->stops()[0], (platform::vector::GradientStop{0x336699, 0, 0.8}));
    EXPECT_EQ(vertical->stops()[1], (platform::vector::GradientStop{0x336699, 1, 0.8}));

    // The second stop's alpha is not carried over.
    auto gradient = std::make_shared<LinearGradient>(
        std::vector<platform::vector::GradientStop>{{0xFF0000, 0, 0.4}, {0x00FF00, 1, 0.9}}, 45);
    auto copy = std::dynamic_pointer_cast<LinearGradient>(FormattingUtils::cloneFill(1, gradient));
    ASSERT_TRUE(copy);
    // Compares the pointers: the copy must be an object of its own, so that changing one leaves
    // the other alone.
    EXPECT_NE(copy, gradient);
    // The copy takes one alpha for all its stops, that of the first, so the 0.9 becomes 0.4.
    EXPECT_EQ(copy->stops()[1], (platform::vector::GradientStop{0x00FF00, 1, 0.4}));
    auto white = std::dynamic_pointer_cast<SolidFill>(FormattingUtils::cloneFill(9, solid));
    ASSERT_TRUE(white);
    EXPECT_EQ(white->color(), 0xFFFFFFu);
    EXPECT_EQ(FormattingUtils::cloneFill(0, nullptr), nullptr);

    auto stroke = FormattingUtils::createStroke(0x445566, 0.5, 4);
    auto strokeCopy = std::dynamic_pointer_cast<SolidStroke>(FormattingUtils::cloneStroke(stroke));
    ASSERT_TRUE(strokeCopy);
    EXPECT_NE(strokeCopy, stroke);
    EXPECT_EQ(strokeCopy->color(), 0x445566u);
    EXPECT_EQ(strokeCopy->alpha(), 0.5);
    EXPECT_EQ(strokeCopy->weight(), 4);
    EXPECT_EQ(FormattingUtils::cloneStroke(nullptr), nullptr);
}

TEST(FormattingUtils, NoFillOnTheBackgroundIsATransparentWhiteOfSolidTypeThatCopiesKeep)
{
    test::CanvasDouble canvas;
    FormattingUtils::addNoFillToBackground(canvas);  // no background view: nothing to do

    auto background = std::make_shared<riaFramework::data::ShapeBackground>(800, 600);
    // Starts from a gradient, so that both the type and the fill have to change for the checks
    // below to hold.
    background->setFillType(3);
    background->setFill(FormattingUtils::createFill(3, {0x112233, 0x445566}, 1));
    canvas.addShape(background, riaFramework::enums::SlideLayerTypes::BACKGROUND, true);
    FormattingUtils::addNoFillToBackground(canvas);
    EXPECT_EQ(background->fillType(), 0);
    auto fill = std::dynamic_pointer_cast<SolidFill>(background->fill());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->color(), 0xFFFFFFu);
    EXPECT_EQ(fill->alpha(), 0);

    // Cloning with the stored type 0 takes the colour and alpha from the source, so the alpha of 0
    // survives and the copy stays invisible.
    auto copy = std::dynamic_pointer_cast<SolidFill>(FormattingUtils::cloneFill(background->fillType(), fill));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->color(), 0xFFFFFFu);
    EXPECT_EQ(copy->alpha(), 0);
}
