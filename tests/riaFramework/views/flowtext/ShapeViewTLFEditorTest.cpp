/*
 * Checks how ShapeViewTLFEditor lays out the text editor, mask and border of a box, and which
 * overlapping views its text has to flow around. The tests put views on the fixture's canvas,
 * change the shape behind a view, announce the change through moved() or an event, and then read
 * the editor back. Obstacles are either computed on the spot by ObstacleFinder or read from the
 * editor after the canvas's delayed check, which runs at clock.runDeferred(). Where the flow of
 * the text itself matters, the canvas is rendered and the dark pixels in a region are counted.
 */
#include "FlowTextFixture.h"

#include "platform/ui/Group.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/controllers/ShapeViewTLFController.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/interactions/IInlineTextInteraction.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/views/ObstacleFinder.h"
#include "riaFramework/utils/TextUtils.h"
#include "kernel/text/tlf/events/SelectionFormatChangeEvent.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/data/ShapeBackground.h"
#include "support/riaFramework/InteractionDoubles.h"

#include <cmath>
#include <vector>

namespace {

using namespace flowtext;
using platform::display::geom::Rectangle;
using riaFramework::data::ShapeTLFBox;
using riaFramework::enums::SlideLayerTypes;
using riaFramework::views::ObstacleFinder;

using ShapeViewTLFEditorTest = FlowTextTest;

// Folds "this box does not wrap" (no value) and "nothing overlaps" (empty list) into one empty
// result. A test that has to tell the two apart must call ObstacleFinder itself.
std::vector<Rectangle> obstaclesOf(ShapeViewTLFEditor& view)
{
    return ObstacleFinder::findIntersectingSiblings(*view.ftr(), view).value_or(std::vector<Rectangle>{});
}

// Pixels inside the rectangle that are not white: the text drawn there.
int inkInside(const platform::display::BitmapData& image, const Rectangle& r)
{
    int ink = 0;
    // Right and bottom edges are exclusive, so neighbouring rectangles share no pixel. Parts of
    // the rectangle outside the image are skipped, which lets callers pass regions larger than the
    // picture. The mask drops alpha, and a shape's own fill counts as ink just like text does.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && (image.getPixel32(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++ink;
    return ink;
}

TEST_F(ShapeViewTLFEditorTest, TheEditorStandsInsideTheBoxByThePaddings)
{
    struct Case {
        const char* name;
        bool oneLine;
        double editorX, editorY, columnWidth, columnHeight, xPadding, yPadding;
    };
    // Each padding is taken off both sides. The ordinary box at (10, 20), 200 by 100, has paddings
    // 8 and 10: the editor stands at 10 + 8 = 18 and 20 + 10 = 30, and its column measures 200 -
    // 16 = 184 by 100 - 20 = 80. The one-line box uses 2 throughout, giving 12, 22, 196 and 96.
    for (const Case& c : {Case{"ordinary box", false, 18, 30, 184, 80, 8, 10}, Case{"one-line box", true, 12, 22, 196, 96, 2, 2}}) {
        SCOPED_TRACE(c.name);
        auto shape = std::make_shared<ShapeTLFBox>(10, 20, 200, 100);
        shape->isOneLineShape = c.oneLine;
        auto view = ShapeViewTLFEditor::create();
        canvas->addChild(view);
        attach(shape, view);
        view->setHtmlText(flowMarkup("Some text"));
        EXPECT_EQ(view->ftr()->x(), c.editorX);
        EXPECT_EQ(view->ftr()->y(), c.editorY);
        ASSERT_TRUE(column(*view));
        EXPECT_EQ(column(*view)->compositionWidth(), c.columnWidth);
        EXPECT_EQ(column(*view)->compositionHeight(), c.columnHeight);
        EXPECT_EQ(view->xPadding(), c.xPadding);
        EXPECT_EQ(view->yPadding(), c.yPadding);
    }
}

TEST_F(ShapeViewTLFEditorTest, WithoutBottomPaddingTheTopPaddingFollowsTheFirstLine)
{
    // A static switch, so it counts for all views of the class. It is set before the box view is
    // built so that the first layout already uses it.
    ShapeViewTLFEditor::USE_BOTTOM_PADDING = false;
    const std::string markup = flowMarkup("Tall first line", 40);
    auto view = boxView(10, 20, 200, 100, markup);
    // Measures the markup as the shape holds it, because the editor writes its own form of the
    // markup back into the shape and that may differ from the string passed in.
    const int top = riaFramework::utils::TextUtils::detectTopPadding(view->shape() ? std::dynamic_pointer_cast<ShapeTLFBox>(view->shape())->htmlText() : markup);
    // 10 is the ordinary top padding. Unless the tall line yields more, the checks below could not
    // tell the two modes apart.
    ASSERT_GT(top, 10);
    EXPECT_EQ(view->ftr()->x(), 18);
    EXPECT_EQ(view->ftr()->y(), 20 + top);
    ASSERT_TRUE(column(*view));
    EXPECT_EQ(column(*view)->compositionWidth(), 184);
    // The column grows by the top padding instead of shrinking by it: a detected padding of 16
    // would put the editor at y 36 with a column 116 high. The vertical padding reported is half
    // of the detected one, divided as a double so that an odd value keeps its .5.
    EXPECT_EQ(column(*view)->compositionHeight(), 100 + top);
    EXPECT_EQ(view->yPadding(), top / 2.0);
}

TEST_F(ShapeViewTLFEditorTest, TheBorderModelFramesTheStroke)
{
    struct Case {
        double weight;
        Rectangle border;
    };
    // The frame lies outside the box by half the stroke weight less 1, on every side. Weight 4
    // gives 1, so x is 10 - 1 = 9 and the width 100 + 2 = 102; weight 3 gives 0.5, so x is 9.5 and
    // the width 101.
    for (const Case& c : {Case{4, {9, 19, 102, 52}}, Case{3, {9.5, 19.5, 101, 51}}}) {
        SCOPED_TRACE(c.weight);
        auto shape = std::make_shared<ShapeTLFBox>(10, 20, 100, 50);
        if (c.weight > 0)
            shape->setStroke(std::make_shared<platform::vector::SolidStroke>(0x000000, 1, c.weight));
        auto view = ShapeViewTLFEditor::create();
        canvas->addChild(view);
        attach(shape, view);
        const auto& border = view->borderModel();
        ASSERT_TRUE(border);
        EXPECT_EQ(Rectangle(border->x(), border->y(), border->width(), border->height()), c.border);
        EXPECT_TRUE(border->hasStroke());
        EXPECT_TRUE(border->effects().empty());
        // Editor, mask and border, in that order.
        EXPECT_EQ(view->getChildAt(0), view->ftr());
        EXPECT_EQ(view->getChildAt(1), view->textMask());
        EXPECT_EQ(view->getChildAt(2), view->borderView());
        // The mask is both a child of the view and assigned to the editor, so it moves with the
        // view while clipping the text.
        EXPECT_EQ(view->ftr()->mask(), view->textMask());
    }
}

TEST_F(ShapeViewTLFEditorTest, ATurnedBoxTurnsTextMaskAndBorderAboutItsCentre)
{
    auto view = boxView(10, 20, 200, 100, flowMarkup("Turned"));
    view->shape()->setRotation(90);
    moved(view->shape());
    // Centre of the unturned box: 10 + 200 / 2 and 20 + 100 / 2.
    const platform::display::geom::Point centre{110, 70};
    for (const auto& part : {std::static_pointer_cast<platform::display::DisplayObject>(view->ftr()),
             std::static_pointer_cast<platform::display::DisplayObject>(view->textMask()),
             std::static_pointer_cast<platform::display::DisplayObject>(view->borderView())}) {
        // Finds the point of the part's own coordinates that falls on the box's centre. Since y
        // grows downwards, a quarter turn carries the step (10, 0) from there to (0, 10). The
        // comparisons allow a tiny error because the cosine of 90 degrees does not come out as
        // exactly zero in floating point.
        const auto local = part->matrix().inverted().transformPoint(centre);
        const auto back = part->matrix().transformPoint(local);
        EXPECT_NEAR(back.x, centre.x, 1e-9);
        // The centre stays in place and a point right of it goes below it.
        const auto right = part->matrix().transformPoint({local.x + 10, local.y});
        EXPECT_NEAR(right.x, centre.x, 1e-9);
        EXPECT_NEAR(right.y, centre.y + 10, 1e-9);
    }
}

// Five of these views could matter but only three count: one lies before the box in the child
// order, one is invisible, and the one at (-50, -50) ends at -10 and never reaches the box.
TEST_F(ShapeViewTLFEditorTest, ShapesAboveTheBoxAreItsObstacles)
{
    // A wrapping box of Z 0 with views before and after it.
    auto below = rectangleView(30, 30, 40, 40);
    auto view = boxView(20, 20, 300, 200, flowMarkup(loremIpsum(60)), true);
    auto hidden = rectangleView(40, 40, 20, 20);
    hidden->setVisible(false);
    auto negative = rectangleView(-50, -50, 40, 40);
    auto lower = rectangleView(200, 150, 50, 30);
    auto upper = rectangleView(100, 60, 30, 50);
    auto sameTopShorter = rectangleView(250, 60, 20, 20);
    const Rectangle frame = view->ftr()->getBounds(canvas.get());
    auto shifted = [&](Rectangle r) {
        // Obstacles are given relative to the editor's corner, with the position rounded and the
        // size left alone. Adding 0.5 and flooring rounds halves upwards for negative offsets too:
        // -2.5 becomes -2, where std::round would give -3.
        return Rectangle(std::floor(r.x - frame.x + 0.5), std::floor(r.y - frame.y + 0.5), r.width, r.height);
    };
    // The order is by top edge, not by creation: both views at y 60 precede the one at 150. With
    // equal tops the shorter comes first, so height 20 stands before height 50 although it was
    // added last.
    EXPECT_EQ(obstaclesOf(*view),
        (std::vector<Rectangle>{shifted({250, 60, 20, 20}), shifted({100, 60, 30, 50}), shifted({200, 150, 50, 30})}));
    (void)below;
    (void)negative;
    (void)lower;
    (void)upper;
    (void)sameTopShorter;

    // Without wrapping there is none, whatever overlaps.
    std::dynamic_pointer_cast<ShapeTLFBox>(view->shape())->setTextWrapsAroundShapes(false);
    // Asked directly, since the result must be no value at all and not merely an empty list.
    EXPECT_FALSE(ObstacleFinder::findIntersectingSiblings(*view->ftr(), *view));
}

TEST_F(ShapeViewTLFEditorTest, StackingDecidesWhatLiesAbove)
{
    struct Case {
        const char* name;
        int32_t boxZ, otherZ;
        bool otherFirst;
        bool obstacle;
    };
    // Differing Z decides alone, so the box at 0 has an indexed view above it even when that view
    // was added earlier. Equal Z above 0 makes no obstacle, even for a later view. Only when both
    // are 0 does the child order decide.
    for (const Case& c : {Case{"higher Z", 2, 3, true, true}, Case{"equal Z", 2, 2, false, false},
             Case{"lower Z", 2, 1, false, false}, Case{"both 0, later", 0, 0, false, true},
             Case{"both 0, earlier", 0, 0, true, false}, Case{"box 0, other indexed", 0, 5, true, true}}) {
        SCOPED_TRACE(c.name);
        // A canvas for each case keeps views of earlier cases from being counted.
        auto fresh = std::make_shared<test::CanvasDouble>();
        fresh->setFactory(factory);
        std::shared_ptr<ShapeViewBasic> other;
        if (c.otherFirst)
            other = rectangleView(50, 50, 40, 40, c.otherZ, 0xFF0000, fresh);
        auto view = boxView(20, 20, 200, 150, flowMarkup("text"), true, fresh);
        view->shape()->setZ(c.boxZ);
        if (!c.otherFirst)
            other = rectangleView(50, 50, 40, 40, c.otherZ, 0xFF0000, fresh);
        EXPECT_EQ(obstaclesOf(*view).size(), c.obstacle ? 1u : 0u);
    }
}

TEST_F(ShapeViewTLFEditorTest, AGroupedBoxWrapsAroundItsLaterMembersAndTheCanvasAbove)
{
    auto view = boxView(20, 20, 200, 150, flowMarkup("grouped text"), true);
    auto before = rectangleView(30, 30, 20, 20);
    auto member = rectangleView(60, 60, 30, 30);
    // The order of this list is the stacking within the group: the first member lies under the
    // box, the last above it.
    auto group = std::make_shared<riaFramework::views::shapes::ShapeViewGroup>(
        riaFramework::views::shapes::ShapeViewGroup::Views{before, view, member});
    // The group goes onto the canvas before the next rectangle is made, so that rectangle lies
    // above the whole group.
    canvas->addChild(group);
    auto above = rectangleView(150, 100, 40, 40);
    moved(view->shape());
    ASSERT_EQ(view->parent(), group.get());
    EXPECT_EQ(view->canvasParent(), canvas.get());
    const auto obstacles = obstaclesOf(*view);
    ASSERT_EQ(obstacles.size(), 2u);
    // The widths tell the views apart: 30 is the later group member and 40 the canvas's rectangle,
    // while the excluded earlier member would show as 20. The member comes first because its top,
    // 60, is above 100.
    EXPECT_EQ(obstacles[0].width, 30);
    EXPECT_EQ(obstacles[1].width, 40);
}

TEST_F(ShapeViewTLFEditorTest, ATextInteractionIsOneLineWhilePlayed)
{
    auto view = boxView(10, 10, 200, 40, flowMarkup("answer"));
    auto interaction = std::make_shared<test::TextInteractionDouble>();
    view->shape()->setInteraction(interaction);
    auto event = std::make_shared<riaFramework::events::InteractionEvent>(riaFramework::events::InteractionEvent::INTERACTION_UPDATED);
    event->kind = riaFramework::events::InteractionEvent::INTERACTION_PLAYER_MODE_CHANGE;
    // The mode is set before the event goes out, because the view reads it while handling the
    // event. The same event object serves for both directions.
    interaction->setPlayerMode(true);
    view->shape()->dispatchEvent(event);
    EXPECT_FALSE(view->ftr()->multiline());
    EXPECT_FALSE(view->ftr()->flow()->interactionManager()) << "shown without a caret";
    interaction->setPlayerMode(false);
    view->shape()->dispatchEvent(event);
    EXPECT_TRUE(view->ftr()->multiline());
    // The paddings are looked at only after the shape is announced as moved, which lays the box
    // out again.
    moved(view->shape());
    EXPECT_EQ(view->xPadding(), 2) << "a text interaction's box has the small paddings";
}

TEST_F(ShapeViewTLFEditorTest, ABubbleFlowsItsTextIntoItsStrips)
{
    auto view = boxView<riaFramework::data::bubbles::tlf::ShapeSpeakBubbleTLF>(40, 30, 240, 160, flowMarkup(loremIpsum(40)));
    auto bubble = std::dynamic_pointer_cast<riaFramework::data::bubbles::tlf::ShapeSpeakBubbleTLF>(view->shape());
    EXPECT_EQ(view->ftr()->x(), 40) << "the editor stands at the box corner";
    EXPECT_EQ(view->ftr()->y(), 30);
    const auto strips = bubble->getTextContainers();
    ASSERT_FALSE(strips.empty());
    const auto& composer = *view->ftr()->flow()->flowComposer();
    ASSERT_GE(composer.numControllers(), 1);
    for (int i = 0; i < composer.numControllers(); ++i) {
        // Containers and strips are paired by index: the i-th container is as wide as the i-th
        // strip.
        const auto& container = *composer.getControllerAt(i);
        EXPECT_EQ(container.compositionWidth(), strips[static_cast<std::size_t>(i)].width);
    }
    // All the text lies inside the bubble's box.
    auto image = render();
    EXPECT_GT(inkInside(*image, {40, 30, 240, 160}), 100);
    // The bands above the box (y 0 to 30) and below it (from 30 + 160 = 190) must stay white.
    EXPECT_EQ(inkInside(*image, {0, 0, 400, 30}) + inkInside(*image, {0, 190, 400, 110}), 0);
}

TEST_F(ShapeViewTLFEditorTest, BackgroundsAndBubblesGetNoObstacles)
{
    auto view = boxView(20, 20, 200, 150, flowMarkup("text"), true);
    // The background is added after the box and covers it completely, so by position alone it
    // would be an obstacle.
    auto background = std::make_shared<riaFramework::views::shapes::ShapeViewBackground>();
    canvas->addChild(background);
    attach(std::make_shared<riaFramework::data::ShapeBackground>(400, 300), background);
    EXPECT_TRUE(obstaclesOf(*view).empty());

    auto bubble = boxView<riaFramework::data::bubbles::tlf::ShapeSpeakBubbleTLF>(20, 20, 200, 150, flowMarkup("text"), true);
    // Overlaps the bubble and lies above it, and the bubble is set to wrap, yet floating its text
    // must not pick the rectangle up.
    rectangleView(50, 50, 40, 40);
    EXPECT_FALSE(bubble->borderModel());
    bubble->floatText();
    EXPECT_FALSE(bubble->ftr()->hasObstacles());
}

TEST_F(ShapeViewTLFEditorTest, ThemeLayersTheSlideHidesAreNoObstacles)
{
    auto view = boxView(20, 20, 200, 150, flowMarkup("text"), true);
    canvas->createLayer(SlideLayerTypes::BACKGROUND);
    canvas->createLayer(SlideLayerTypes::FOREGROUND);
    auto themed = rectangleView(50, 50, 40, 40);
    canvas->layers().at(SlideLayerTypes::BACKGROUND)->addShape(themed);
    auto front = rectangleView(100, 50, 40, 40);
    canvas->layers().at(SlideLayerTypes::FOREGROUND)->addShape(front);
    EXPECT_EQ(obstaclesOf(*view).size(), 2u);

    // On a theme slide the shapes of both layers stop counting for a box outside them, though
    // their positions are unchanged.
    slide->setIsTheme(true);
    EXPECT_TRUE(obstaclesOf(*view).empty());

    // A box of the background layer itself keeps all, and the layer's list is left as it was.
    canvas->layers().at(SlideLayerTypes::BACKGROUND)->addShape(view);
    EXPECT_EQ(obstaclesOf(*view).size(), 2u);
    // The two entries are the themed rectangle and the box itself. The finder has to filter a
    // copy, since dropping views from the layer's own list would change the canvas.
    EXPECT_EQ(canvas->layers().at(SlideLayerTypes::BACKGROUND)->shapes().size(), 2u);

    // Without a slide to judge by there are none.
    factory->slides->setCurrentSlide(nullptr);
    // This holds even though the box now sits in the background layer, where a slide would let it
    // keep its obstacles.
    EXPECT_TRUE(obstaclesOf(*view).empty());
}

TEST_F(ShapeViewTLFEditorTest, ARectangleMovedOverTheBoxReFloatsTheText)
{
    auto view = boxView(20, 20, 360, 260, flowMarkup(loremIpsum(220)), true);
    view->forceUpdate();
    auto rect = rectangleView(500, 500, 120, 80);
    // Works off whatever adding the views has scheduled, so that the later pass reflects the move
    // alone.
    clock.runDeferred();
    // The moved rectangle's area with a margin of 10 on each side: x 130 to 270 and y 90 to 190.
    // Text has to keep clear of the margin as well.
    const Rectangle padded(140 - 10, 100 - 10, 120 + 20, 80 + 20);
    ASSERT_GT(inkInside(*render(), padded), 100) << "the text runs through the area before the move";

    canvasEvent(riaFramework::events::CanvasEvent::SHAPE_MOUSE_DOWN, rect);
    auto box = std::dynamic_pointer_cast<riaFramework::data::ShapeRectangle>(rect->shape());
    box->setX(140);
    box->setY(100);
    moved(rect->shape());
    EXPECT_FALSE(view->ftr()->hasObstacles()) << "the wrap check waits for the canvas's next pass";
    clock.runDeferred();
    EXPECT_TRUE(view->ftr()->hasObstacles());

    // The rectangle's fill would count as ink. No deferred pass runs between hiding and rendering,
    // so the picture still shows the text as laid out around it. It is made visible again before
    // the next move, since hidden views are no obstacles.
    rect->setVisible(false);  // to see the text it covered
    auto image = render();
    EXPECT_EQ(inkInside(*image, padded), 0);
    // Both regions end outside the margin: this one stops at y 90, the next at x 120.
    EXPECT_GT(inkInside(*image, {30, 30, 340, 60}), 100) << "the text still shows above it";
    EXPECT_GT(inkInside(*image, {30, 100, 90, 80}), 50) << "and beside it";
    rect->setVisible(true);

    // Moved away, the box still had it as an obstacle and lays its text out again without it.
    box->setX(500);
    moved(rect->shape());
    clock.runDeferred();
    EXPECT_FALSE(view->ftr()->hasObstacles());
    EXPECT_GT(inkInside(*render(), padded), 100);
}

TEST_F(ShapeViewTLFEditorTest, OnlyMovesThatTouchTheBoxOrItsObstaclesReFloat)
{
    auto view = boxView(20, 20, 200, 150, flowMarkup("text"), true);
    auto rect = rectangleView(300, 200, 40, 40);
    canvasEvent(riaFramework::events::CanvasEvent::SHAPE_MOUSE_DOWN, rect);
    // Kept as a witness: the box spans x 20 to 220, the rectangle goes from 300 to 320, and the
    // pass must leave both the obstacles and this width as they were.
    const int columnWidthBefore = view->ftr()->oldWidth();
    std::dynamic_pointer_cast<riaFramework::data::ShapeRectangle>(rect->shape())->setX(320);
    moved(rect->shape());
    clock.runDeferred();
    EXPECT_FALSE(view->ftr()->hasObstacles());
    EXPECT_EQ(view->ftr()->oldWidth(), columnWidthBefore);

    // A picture still loading counts only once its asset is there (the checks re-float a box that
    // has obstacles).
    auto covering = rectangleView(150, 100, 40, 40);
    view->floatText();
    ASSERT_EQ(view->ftr()->floater()->obstacles().size(), 1u);
    auto picture = std::make_shared<riaFramework::data::ShapeImage>(40, 40, 50, 50);
    // Set before the view is attached and announced, so the picture is never seen as ready. It
    // covers (40, 40) to (90, 90), inside the box, so only the loading state keeps it out.
    picture->setIsLoadingAsset(true);
    auto pictureView = std::make_shared<ShapeViewBasic>();
    canvas->addChild(pictureView);
    attach(picture, pictureView);
    canvasEvent(riaFramework::events::CanvasEvent::SHAPE_ADD, pictureView);
    clock.runDeferred();
    EXPECT_EQ(view->ftr()->floater()->obstacles().size(), 1u);
    // The flag is cleared before the event, because the check the event sets off counts the
    // picture only if it is no longer loading.
    picture->setIsLoadingAsset(false);
    picture->dispatchEvent(std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED));
    clock.runDeferred();
    EXPECT_EQ(view->ftr()->floater()->obstacles().size(), 2u);
}

TEST_F(ShapeViewTLFEditorTest, WrittenMarkupGoesIntoTheShapeAndShowsWithoutCaret)
{
    auto view = boxView(10, 10, 200, 100);
    view->setHtmlText(flowMarkup("Written"));
    auto shape = std::dynamic_pointer_cast<ShapeTLFBox>(view->shape());
    // Compared with the editor's markup and not with the string passed in: the editor exports its
    // own form, and shape and editor have to agree on that.
    EXPECT_EQ(shape->htmlText(), view->ftr()->htmlText());
    EXPECT_NE(shape->htmlText().find("Written"), std::string::npos);
    EXPECT_FALSE(view->isEditing());
    EXPECT_FALSE(view->ftr()->flow()->interactionManager());

    // The shape's own change reaches the editor.
    shape->setHtmlText(flowMarkup("From the shape"));
    EXPECT_NE(view->htmlText().find("From the shape"), std::string::npos);
    EXPECT_EQ(shape->htmlText(), view->ftr()->htmlText());
}

TEST_F(ShapeViewTLFEditorTest, APasteIsLaidOutButTheShapeKeepsItsMarkupUntilTheEditEnds)
{
    auto view = boxView(10, 10, 200, 100, flowMarkup("Paste here"));
    auto shape = std::dynamic_pointer_cast<ShapeTLFBox>(view->shape());
    const std::string before = shape->htmlText();
    view->tlfController()->startEditing(-1, -1);
    // The cast succeeds only while an edit is under way; a box that is merely shown has no
    // interaction manager.
    auto editor = std::dynamic_pointer_cast<platform::text::flow::EditManager>(view->ftr()->flow()->interactionManager());
    ASSERT_TRUE(editor);
    editor->pasteTextScrap(u" and more");
    EXPECT_NE(view->htmlText().find("Paste here and more"), std::string::npos);
    EXPECT_EQ(shape->htmlText(), before);
    view->tlfController()->finishEditing();
}

TEST_F(ShapeViewTLFEditorTest, InnerViewsAreHostedOnce)
{
    auto host = boxView(10, 10, 300, 200, flowMarkup("Host"));
    auto inner = boxView(20, 20, 50, 20, flowMarkup("Inner"));
    auto placeholder = std::make_shared<platform::display::Sprite>();
    host->addInnerTextView(inner, placeholder);
    // A repeated add of the same view must not create a second entry.
    host->addInnerTextView(inner, placeholder);
    EXPECT_EQ(host->innerTextViews().size(), 1u);
    EXPECT_EQ(inner->parentShapeView(), host.get());
    EXPECT_EQ(inner->inlinePlaceholder(), placeholder);

    // Removing a view that was never hosted leaves the list alone.
    host->removeInnerTextView(boxView(0, 0, 10, 10));
    EXPECT_EQ(host->innerTextViews().size(), 1u);
    host->removeInnerTextView(inner);
    EXPECT_TRUE(host->innerTextViews().empty());
    EXPECT_EQ(inner->parentShapeView(), nullptr);
    // Removal moves the host from the current parent to the old one, so the inner view still knows
    // where it came from, and clears the placeholder.
    EXPECT_EQ(inner->oldParentShapeView(), host.get());
    EXPECT_EQ(inner->inlinePlaceholder(), nullptr);
}

TEST_F(ShapeViewTLFEditorTest, AViewHiddenByAnInlinePlacementStaysHidden)
{
    auto view = boxView(10, 10, 100, 50, flowMarkup("Inline"));
    std::dynamic_pointer_cast<ShapeTLFBox>(view->shape())->setIsHiddenByInline(true);
    view->setVisible(false);
    // The request to show is refused while the shape is marked as hidden by an inline placement.
    // After the mark is cleared, the view is asked again before it is expected to appear.
    view->setVisible(true);
    EXPECT_FALSE(view->visible());
    std::dynamic_pointer_cast<ShapeTLFBox>(view->shape())->setIsHiddenByInline(false);
    view->setVisible(true);
    EXPECT_TRUE(view->visible());
}

TEST_F(ShapeViewTLFEditorTest, SpeechBreaksAfterTheFirstWordOnlyWhenAsked)
{
    auto view = boxView(10, 10, 300, 50, flowMarkup("one two three"));
    EXPECT_EQ(view->textToSpeech(), "one two three");
    view->setUseBreakForTTS(true);
    EXPECT_EQ(view->textToSpeech(), "one . <break/> two three");
    view->setHtmlText(flowMarkup("single"));
    // The break follows the first word even when nothing comes after it, which leaves the trailing
    // space.
    EXPECT_EQ(view->textToSpeech(), "single . <break/> ");
}

TEST_F(ShapeViewTLFEditorTest, AnOverflowingOneLineBoxTurnsSingleLineAtItsNextTextChange)
{
    auto shape = std::make_shared<ShapeTLFBox>(10, 10, 100, 20);
    shape->isOneLineShape = true;
    shape->setUseOverflow(true);
    auto view = ShapeViewTLFEditor::create();
    canvas->addChild(view);
    attach(shape, view);
    // Attaching alone does not switch the mode, although both flags are already set; the text
    // change that follows does.
    EXPECT_TRUE(view->ftr()->multiline());
    shape->setHtmlText(flowMarkup("one line"));
    EXPECT_FALSE(view->ftr()->multiline());
}

TEST_F(ShapeViewTLFEditorTest, TheScaleIsThatOfTheOutermostCanvas)
{
    auto view = boxView(10, 10, 100, 50, flowMarkup("Scaled"));
    EXPECT_EQ(view->getScale(), 1) << "without a canvas found yet";
    canvas->setScaleX(0.5);
    moved(view->shape());
    EXPECT_EQ(view->getScale(), 0.5) << "the canvas on the stage";

    auto outer = std::make_shared<test::CanvasDouble>();
    stage->addChild(outer);
    outer->addChild(canvas);
    // The outer canvas has scale 1 and wins over the inner one's 0.5. The scales are not
    // multiplied, which would give 0.5.
    EXPECT_EQ(view->getScale(), 1);

    auto loose = std::make_shared<test::CanvasDouble>();
    // This canvas is not on the stage, so the view has to make do with the outermost canvas among
    // its own parents.
    loose->setScaleX(0.25);
    auto other = boxView(10, 10, 100, 50, flowMarkup("Loose"), false, loose);
    EXPECT_EQ(other->getScale(), 0.25);
}

TEST_F(ShapeViewTLFEditorTest, TheShapeOutlivesItsViewSafely)
{
    auto view = boxView(10, 10, 200, 100, flowMarkup("kept"), true);
    auto shape = std::dynamic_pointer_cast<ShapeTLFBox>(view->shape());
    auto editor = std::dynamic_pointer_cast<kernel::text::tlf::FloatingTLFEditor>(shape->ftr());
    ASSERT_TRUE(editor);
    // The canvas and the local variable each hold the view, so both must let go before it is
    // destroyed.
    canvas->removeChild(view);
    view.reset();
    // The editor the shape still holds reports to nobody, and the shape's changes reach no view.
    editor->dispatchEvent(std::make_shared<kernel::text::tlf::events::SelectionFormatChangeEvent>(
        platform::text::flow::TextLayoutFormat(), kernel::text::tlf::events::SelectionFormatChangeEvent::SELECTION_FORMAT_CHANGED));
    editor->dispatchEvent(std::make_shared<platform::core::Event>(kernel::text::tlf::FloatingTLFEditor::UPDATE_TEXT));
    shape->setHtmlText(flowMarkup("changed"));
    // A view that had stayed registered with the canvas would be called here after its
    // destruction, as would one with a check still pending at the clock pass below.
    canvasEvent(riaFramework::events::CanvasEvent::SHAPE_ADD, nullptr);
    clock.runDeferred();
    EXPECT_NE(shape->htmlText().find("changed"), std::string::npos);
}

TEST_F(ShapeViewTLFEditorTest, TheTextUtilitiesMeasureThroughABoxView)
{
    auto view = riaFramework::utils::TextUtils::createMeasuringView();
    EXPECT_EQ(view->bottomPadding(), 10);
    EXPECT_EQ(view->leftPadding(), 8);
    // The shape comes first, since the box view that hosts the editor is made for it.
    view->setShape(std::make_shared<ShapeTLFBox>(0, 0, 200, 100));
    view->setHtmlText(flowMarkup("Measured"));
    ASSERT_TRUE(view->ftr());
    EXPECT_TRUE(dynamic_cast<ShapeViewTLFEditor*>(view->ftr()->parent())) << "the editor of a box view";
    const double height = riaFramework::utils::TextUtils::detectMinimumHeightForTLF(200, flowMarkup("Measured"));
    // Paddings of 10 above and below already take 20, so a larger value proves that the text was
    // measured, and staying under 60 shows that it was not broken over many lines.
    EXPECT_GT(height, 20);
    EXPECT_LT(height, 60);
}

}  // namespace
