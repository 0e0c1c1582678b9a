/*
 * Checks a speech bubble with a tail: its outline and text strips as numbers, its drawing as
 * pixels, and its editing, copying and visiting as state. The tests share one model. The outline
 * is a list of optional points, the tail is a single control point, and preDraw() brings the
 * outline up to the current box and builds the stem from both. So a test changes the box or the
 * tail first, calls preDraw(), and only then reads the stem or the mapped points. Most cases use a
 * box of 200 by 100 at the origin, whose centre (100, 50) makes the expected figures easy to work
 * out by hand.
 */
#include "TransformTool/support/Canvas.h"
#include "BubbleTLFTestSupport.h"

#include "kernel/text/tlf/float/TextFlowFloater.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/TextConverter.h"
#include "riaFramework/data/bubbles/BubbleTail.h"
#include "riaFramework/data/bubbles/Sectors.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace riaFramework::data;
using namespace riaFramework::data::bubbles;
using namespace riaFramework::data::bubbles::tlf;
using namespace tlfbubbles;
using TransformTool::Types::RectangularTransformData;
using riaFramework::utils::FormattingUtils;

namespace {

// The bubble's strips at the given strip height, set as the one markup would set it.
struct StripHeight : ShapeSpeakBubbleTLF {
    using ShapeSpeakBubbleTLF::ShapeSpeakBubbleTLF;
    // Writes the inherited field directly, so a test can set values such as 0 or -20 without
    // having to find markup that leads to them.
    void setStripHeight(int value) { m_tlfContainersHeight = value; }
};

// Keeps just the x and y of each path command, in drawing order. A move and a line look alike
// here, so the tests that use it check positions and the number of commands, not their kinds.
std::vector<Point> pathPoints(const platform::vector::Geometry& path)
{
    std::vector<Point> out;
    for (const auto& command : path.commands())
        out.emplace_back(command.x, command.y);
    return out;
}

}  // namespace

TEST(SpeakBubbleTLF, OutlineCrossingsAndInnerRectangleOfABox)
{
    // The 25 entries are there straight after construction, without initialize(). Entries 0 to 8
    // walk clockwise from the top middle through corners and side middles and close on the top
    // middle again. Entries 9 to 24 are the crossings at 20, 30, 70 and 80 percent of the width or
    // height. Other tests address points by these indices, so the order matters as much as the
    // values.
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
    const std::vector<Point> expected{{100, 0}, {200, 0}, {200, 50}, {200, 100}, {100, 100}, {0, 100}, {0, 50}, {0, 0},
        {100, 0}, {40, 6.76}, {60, 2.55}, {140, 2.55}, {160, 6.76}, {186.48, 20}, {194.91, 30}, {194.91, 70},
        {186.48, 80}, {160, 93.24}, {140, 97.45}, {60, 97.45}, {40, 93.24}, {13.52, 80}, {5.09, 70}, {5.09, 30},
        {13.52, 20}};
    // Stops the test on a wrong size, since the loop below indexes the bubble's points by the
    // expected count.
    ASSERT_EQ(bubble->points().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        expectPoint(bubble->points()[i], expected[i], "entry " + std::to_string(i));
    // This is the largest-area rectangle inside the true ellipse: 200 / √2 = 141.42 wide, which
    // leaves (200 - 141.42) / 2 = 29.29 on the left. The outline itself is fuller than that
    // ellipse: at x = 40 the ellipse would be at y = 10, while the crossing above is at 6.76.
    expectRect(bubble->internalRectangle(), {29.29, 14.64, 141.42, 70.71}, "inner rectangle");
}

TEST(SpeakBubbleTLF, StripsFollowTheEllipseAtEachStripHeight)
{
    struct Case {
        int height;
        std::vector<Rect> strips;
    };
    // The first strip starts at 14 for each positive height, so its width stays 131.90. In the
    // lower half the bottom edge sets the width: 54 to 74 at height 20 and 44 to 74 at height 30
    // both end at 74 and are both 170.91 wide. At height 30 a third strip would run from 74 to
    // 104, past the box, and is not expected, yet at height 100 the first strip is kept although
    // it ends at 114.
    const Case cases[] = {
        {20, {{34.05, 14, 131.90, 20}, {5.20, 34, 189.59, 20}, {14.55, 54, 170.91, 20}, {73.85, 74, 52.30, 20}}},
        {30, {{34.05, 14, 131.90, 30}, {14.55, 44, 170.91, 30}}},
        {100, {{34.05, 14, 131.90, 100}}},
        // The walk steps by the strip height: none, never a loop.
        {0, {}},
        {-20, {}},
    };
    // A box too large to walk through gives none either.
    auto huge = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(huge->getTextContainers().empty());
    for (const auto& c : cases) {
        auto bubble = std::make_shared<StripHeight>(0, 0, 200, 100);
        bubble->setStripHeight(c.height);
        const auto strips = bubble->getTextContainers();
        ASSERT_EQ(strips.size(), c.strips.size()) << c.height;
        for (size_t i = 0; i < strips.size(); ++i)
            expectRect(strips[i], c.strips[i], "height " + std::to_string(c.height) + " strip " + std::to_string(i));
    }
    // A bubble that has been given no markup already has a usable strip height.
    EXPECT_EQ(std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100)->tlfContainersHeight(), 20);

    // At every strip height the strips run top to bottom edge to edge, never over one another, also
    // where a line lands on the middle itself (height 18 of this box).
    for (int height = 1; height <= 90; ++height) {
        auto bubble = std::make_shared<StripHeight>(0, 0, 200, 100);
        bubble->setStripHeight(height);
        const auto strips = bubble->getTextContainers();
        // An empty list would let the inner loop pass without checking anything.
        ASSERT_FALSE(strips.empty()) << height;
        for (size_t i = 1; i < strips.size(); ++i)
            ASSERT_NEAR(strips[i].y, strips[i - 1].y + height, 1e-9) << "height " << height << " strip " << i;
    }
}

TEST(SpeakBubbleTLF, TextLaidIntoTheStripsStaysInsideTheEllipse)
{
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
    const std::string words = "Speech bubbles hold their words inside the ellipse whatever the length of the text "
                              "so the lines grow shorter towards the top and the bottom of the bubble where it is "
                              "narrow and longer in the middle where it is wide enough for many words";
    // The markup goes to the bubble so that its strip height suits text of size 12. The text that
    // gets drawn is a separate plain flow, which is given the same font size below so that its
    // lines fit these strips.
    bubble->setHtmlText("<TextFlow xmlns=\"http://ns.adobe.com/textLayout/2008\" fontSize=\"12\"><p><span>" + words
        + "</span></p></TextFlow>");
    ASSERT_GT(bubble->tlfContainersHeight(), 0);
    const auto strips = bubble->getTextContainers();
    ASSERT_GE(strips.size(), 3u);

    auto flow = platform::text::flow::TextConverter::importToFlow(words, platform::text::flow::TextConverter::PLAIN_TEXT_FORMAT);
    flow->setStyle("fontSize", 12.0);
    auto parent = std::make_shared<platform::display::Sprite>();
    kernel::text::tlf::floating::TextFlowFloater floater(flow, parent.get());
    floater.wrapBubblesText(200, 100, strips);
    // The image starts fully transparent, so a pixel with a non-zero alpha further down can only
    // come from a glyph.
    auto image = platform::display::BitmapData::create(200, 100, true, 0);
    image->draw(*parent);
    keepForReview(*image, "speech-text");

    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // The top byte is the alpha. Faint edge pixels count as ink too, which makes the check
            // strict at the borders of the letters.
            if ((image->getPixel32(x, y) >> 24) == 0)
                continue;
            ++inked;
            // The pixel's nearest point to the centre must lie within the ellipse.
            const double dx = std::max(0.0, std::abs(x + 0.5 - 100) - 0.5) / 100;
            // Half a pixel is taken off the distance from the pixel's middle, and the result is
            // divided by the half axes 100 and 50. For x = 0 that is |0.5 - 100| - 0.5 = 99, or
            // 0.99 of the half width. A sum of squares above 1 means that the whole pixel lies
            // outside, so a glyph pixel cut by the ellipse still passes.
            const double dy = std::max(0.0, std::abs(y + 0.5 - 50) - 0.5) / 50;
            ASSERT_LE(dx * dx + dy * dy, 1.0) << "glyph pixel outside the ellipse at " << x << "," << y;
        }
    // Without this count a blank image would satisfy the loop above.
    EXPECT_GT(inked, 400);

    bubble->setFill(FormattingUtils::createFill(0, {0xFFFFE0}, 1));
    bubble->setStroke(FormattingUtils::createStroke(0x000080, 1, 2));
    bubble->setControlPoint({36, 140});
    bubble->initialize();
    platform::display::Shape surface;
    bubble->draw(surface.graphics());
    // The picture is 50 taller than the box, which leaves room for the tail's tip at y = 140. The
    // bubble is drawn before the text, as its fill would otherwise cover the words.
    auto picture = platform::display::BitmapData::create(200, 150, false, 0xFFFFFFFF);
    picture->draw(surface);
    picture->draw(*parent);
    keepForReview(*picture, "speech-bubble");
}

TEST(SpeakBubbleTLF, DrawingOutHangsTheTailBelowTheBox)
{
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(10, 10, 1, 1);
    int updates = 0;
    bubble->addEventListener(riaFramework::events::ShapeEvent::SHAPE_UPDATED, [&](platform::core::Event&) { ++updates; });
    Point to(210, 110);
    bubble->drag(to);
    EXPECT_EQ(Rect(bubble->x(), bubble->y(), bubble->width(), bubble->height()), Rect(10, 10, 200, 100));
    // The tail is placed by shares of the new box: 10 + 0.18 * 200 = 46 across and 10 + 1.75 * 100
    // = 185 down, which is 75 below the bottom edge at 110.
    EXPECT_EQ(bubble->controlPoint().x, 46);
    EXPECT_EQ(bubble->controlPoint().y, 185);
    EXPECT_GE(updates, 2);
    // Dragging alone does not end the creation; the preDraw() below does, and the last two checks
    // of this test rely on that order.
    EXPECT_TRUE(bubble->isCreating());
    bubble->preDraw();
    const auto stem = pathPoints(*bubble->stemPath());
    ASSERT_EQ(stem.size(), 3u);
    // Start and end are outline entries 19 and 20 moved by the box's origin: (60, 97.45) becomes
    // (70, 107.45) and (40, 93.24) becomes (50, 103.24). The tip between them is the control point
    // itself.
    expectPoint(stem[0], {70, 107.45}, "stem start");
    expectPoint(stem[1], {46, 185}, "stem tip");
    expectPoint(stem[2], {50, 103.24}, "stem end");
    EXPECT_TRUE(bubble->isShapeValid());
    EXPECT_FALSE(bubble->isCreating());
}

TEST(SpeakBubbleTLF, TheTailSectorPicksItsBasePointsAndTheCoverReachesPastThem)
{
    struct Case {
        Point tail;
        int base;
    };
    // One tail beyond each side, in the order below, left, above and right. The base is the index
    // of the first of two neighbouring crossings. For the tail on the left, 21 and 22 are (13.52,
    // 80) and (5.09, 70), both on the left part of the outline.
    const Case cases[] = {{{100, 300}, 19}, {{-200, 50}, 21}, {{100, -200}, 11}, {{400, 50}, 15}};
    for (const auto& c : cases) {
        auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
        bubble->initialize();
        bubble->setControlPoint(c.tail);
        bubble->preDraw();
        const auto stem = pathPoints(*bubble->stemPath());
        ASSERT_EQ(stem.size(), 3u) << c.base;
        expectPoint(stem[0], *bubble->points()[c.base], "base " + std::to_string(c.base));
        expectPoint(stem[2], *bubble->points()[c.base + 1], "base " + std::to_string(c.base + 1));
    }
    // Without an outline stroke the cover reaches 8 past the base points, with a stroke of weight 2, 3.
    for (auto [weight, reach] : {std::pair{-1.0, 8.0}, std::pair{2.0, 3.0}}) {
        // A weight of -1 marks the case without a stroke and is not passed to the bubble. The
        // cover is measured from entry 19, the first base point of a tail below the box, and it
        // carries no stroke of its own even when the bubble has one.
        auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
        bubble->initialize();
        if (weight > 0)
            bubble->setStroke(FormattingUtils::createStroke(0, 1, weight));
        bubble->setControlPoint({100, 300});
        bubble->preDraw();
        const auto cover = pathPoints(*bubble->stemPathWithoutStroke());
        ASSERT_EQ(cover.size(), 3u);
        const Point base = *bubble->points()[19];
        EXPECT_NEAR(std::hypot(cover[0].x - base.x, cover[0].y - base.y), reach, 1e-9);
        EXPECT_EQ(bubble->stemPathWithoutStroke()->stroke(), nullptr);
    }
}

TEST(SpeakBubbleTLF, TheTailHandleMovesTheTailUnlessItIsInsideTheUnchangedBox)
{
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
    bubble->setControlPoint({36, 175});
    auto read = bubble->transformData();
    ASSERT_EQ(BubbleTail::fromTransformData(*read), Point(36, 175));
    // The box is unchanged and the handle lies inside it, so the tail stays where it was. The next
    // call puts the handle at x = 200, exactly on the right edge, and there the tail does move:
    // the edge does not count as inside.
    bubble->setTransformData(boxData({0, 0, 200, 100}, {50, 50}));
    EXPECT_EQ(bubble->controlPoint(), Point(36, 175));
    bubble->setTransformData(boxData({0, 0, 200, 100}, {200, 50}));
    EXPECT_EQ(bubble->controlPoint(), Point(200, 50));
    // Data without the tail handle is not a bubble's.
    auto plain = std::make_shared<RectangularTransformData>(std::make_shared<TransformTool::ControlPoint>(5, 5),
        std::make_shared<TransformTool::ControlPoint>(50, 50), 255, 0);
    // The whole set of data is ignored, not just the tail, so the box keeps its position and size.
    bubble->setTransformData(plain);
    EXPECT_EQ(bubble->x(), 0);
    EXPECT_EQ(bubble->width(), 200);
}

TEST(SpeakBubbleTLF, AResizeMapsTheOutlineAtTheNextDrawAndAZeroWidthStaysFinite)
{
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
    bubble->initialize();
    bubble->setTransformData(boxData({0, 0, 400, 200}, {72, 350}));
    // setTransformData() changes the box at once but leaves the outline in its old coordinates
    // until preDraw(). Code that reads points() in between sees the old shape.
    expectPoint(bubble->points()[2], {200, 50}, "before the draw");
    bubble->preDraw();
    expectPoint(bubble->points()[2], {400, 100}, "after the draw");
    // Width and height both double, so the crossing (40, 6.76) goes to (80, 13.52).
    expectPoint(bubble->points()[9], {80, 13.52}, "a crossing");

    // A box of width 0 has no horizontal scale to map from, and a plain division by the old width
    // would give infinities or NaN. The expected x stays 0, while y keeps its 50 because the
    // height does not change.
    auto flat = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 0, 100);
    flat->initialize();
    flat->setTransformData(boxData({0, 0, 120, 100}, {20, 180}));
    flat->preDraw();
    for (const auto& point : flat->points()) {
        if (point) {
            EXPECT_TRUE(std::isfinite(point->x) && std::isfinite(point->y));
        }
    }
    expectPoint(flat->points()[2], {0, 50}, "the right middle on the new box's edge");

    // Stored outlines that are short or start with an empty entry draw what they can, never fail.
    for (size_t size : {0, 1, 2, 11, 19}) {
        auto stored = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
        stored->points().resize(size);
        if (size > 1)
            stored->points()[1] = Point(5, 5);
        stored->setControlPoint({100, 300});
        stored->preDraw();
        EXPECT_TRUE(stored->stemPath()->commands().empty()) << size;
    }
}

// The landed transform tool on a stage, editing a bubble through its handles.
struct BubbleEditing : test::transform::Canvas {};

TEST_F(BubbleEditing, TheTailIsDraggedByItsCogHandleThroughTheTransformTool)
{
    auto& canvas = *this;
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(100, 100, 150, 80);
    bubble->initialize();
    // This is the tail's usual place for the box: 100 + 0.18 * 150 = 127 and 100 + 1.75 * 80 =
    // 240. The resize further down expects the same two shares.
    bubble->setControlPoint({127, 240});
    canvas.coordinator->addTransformable(bubble);
    // Deferred work is run by hand after the bubble is added and before the tool is fetched and a
    // handle is dragged.
    canvas.clock.runDeferred();
    auto& tool = static_cast<TransformTool::Types::TransformToolBase&>(*bubble->transformTool());
    canvas.dragHandle(tool, BubbleTail::COG, 320, 260);
    EXPECT_NEAR(bubble->controlPoint().x, 320, 1);
    EXPECT_NEAR(bubble->controlPoint().y, 260, 1);
    EXPECT_EQ(Rect(bubble->x(), bubble->y(), bubble->width(), bubble->height()), Rect(100, 100, 150, 80));

    // Resizing by a corner keeps the tail's fractional place in the box, and the outline follows.
    bubble->setControlPoint({127, 240});
    // The tail was just set directly and not through a handle, so the bubble is taken out and
    // added again before the second gesture. The same tool reference serves both drags.
    canvas.coordinator->clear();
    canvas.coordinator->addTransformable(bubble);
    canvas.clock.runDeferred();
    canvas.dragHandle(tool, "br", 350, 200);
    EXPECT_NEAR(bubble->width(), 250, 1);
    EXPECT_NEAR(bubble->height(), 100, 1);
    // Worked out from the width actually reached, so a small deviation of the drag does not add to
    // the tolerance. With a width of 250 the tail should be near 100 + 45 = 145.
    EXPECT_NEAR(bubble->controlPoint().x, 100 + 0.18 * bubble->width(), 1);
    EXPECT_NEAR(bubble->controlPoint().y, 100 + 1.75 * bubble->height(), 1);
    bubble->preDraw();
    expectPoint(bubble->points()[2], {100 + bubble->width(), 100 + bubble->height() / 2}, "right middle");
}

TEST(SpeakBubbleTLF, CopiesAreInitialisedAndKeepTheTail)
{
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
    bubble->initialize();
    bubble->setFill(FormattingUtils::createFill(0, {0xFF0000}, 1));
    bubble->setControlPoint({36, 175});
    bubble->setHtmlText("<TextFlow xmlns=\"http://ns.adobe.com/textLayout/2008\"><p><span>Hi</span></p></TextFlow>");
    bubble->indent(10, 5);
    // indent() moves the outline at once, without a preDraw(), and the tail by the same (10, 5).
    expectPoint(bubble->points()[0], {110, 5}, "indented");
    EXPECT_EQ(bubble->controlPoint(), Point(46, 180));

    auto copy = std::dynamic_pointer_cast<ShapeSpeakBubbleTLF>(bubble->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->controlPoint(), Point(46, 180));
    EXPECT_EQ(copy->htmlText(), bubble->htmlText());
    // A copy counts as finished from the start; it needs no preDraw() to leave the creating state.
    EXPECT_FALSE(copy->isCreating());
    ASSERT_EQ(copy->points().size(), 25u);
    expectPoint(copy->points()[0], {110, 5}, "copy");
    EXPECT_NE(copy->path()->fill(), nullptr);
    // The copy owns its fill, so recolouring one bubble cannot change the other.
    EXPECT_NE(copy->path()->fill(), bubble->path()->fill());

    test::RecordingShapeVisitor visitor;
    bubble->accept(visitor);
    EXPECT_EQ(visitor.operations(), std::vector<std::string>{"visitSpeakBubbleTLF"});
}

TEST(SpeakBubbleTLF, KeepsItsOwnRulesForWrapStrokeAndAnimation)
{
    auto bubble = std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 200, 100);
    bubble->setTextWrapsAroundShapes(true);
    EXPECT_FALSE(bubble->textWrapsAroundShapes());
    // Asked again through a reference to the base type, because callers that know just the base
    // must get the same answer.
    EXPECT_FALSE(static_cast<ShapeTLFBox&>(*bubble).textWrapsAroundShapes());

    // Flips are ignored: the box, the outline and the transform data stay unflipped.
    bubble->initialize();
    bubble->setIsHorizontalFlip(true);
    bubble->setIsVerticalFlip(true);
    bubble->preDraw();
    EXPECT_FALSE(bubble->isHorizontalFlip());
    EXPECT_FALSE(bubble->isVerticalFlip());
    // A horizontal flip would have mirrored this crossing from x = 40 to 160.
    expectPoint(bubble->points()[9], {40, 6.76}, "unflipped");
    auto data = std::dynamic_pointer_cast<RectangularTransformData>(bubble->transformData());
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->isFlippedHorizontally() || data->isFlippedVertically());

    // A stroke rebuilds the speech bubble's outline.
    bubble->points()[2] = Point(1, 1);
    bubble->setStroke(FormattingUtils::createStroke(0, 1, 1));
    expectPoint(bubble->points()[2], {200, 50}, "rebuilt");

    // While animating the tail keeps its place relative to the box.
    bubble->setControlPoint({36, 175});
    bubble->setIsAnimating(true);
    bubble->setX(50);
    bubble->setY(20);
    // The tail is read as (36, 175) plus the box's move of (50, 20). That shift lasts only while
    // animating: once it ends, the tail reads (36, 175) again, although x and y have not been set
    // back.
    EXPECT_EQ(bubble->controlPoint(), Point(86, 195));
    bubble->setIsAnimating(false);
    EXPECT_EQ(bubble->controlPoint(), Point(36, 175));
}
