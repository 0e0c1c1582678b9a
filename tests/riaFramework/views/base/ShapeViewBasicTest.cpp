/*
 * Drives a basic shape view through its model and checks when it draws, what it shows and how it
 * takes focus. The usual path is to build a rectangle, attach a view with viewOf, change the
 * shape, send an update and run the deferred pass, because an ordinary update merely schedules a
 * draw. The shape's shouldRedraw flag marks that pending draw, so draw counts and pixels have to
 * be read after the pass. Filters are different: they are replaced during the update itself, and
 * the filter tests read them without running the pass.
 */
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include "ViewTestSupport.h"
#include "support/display/ImageCompare.h"
#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/runtime/Scheduler.h"
#include "riaFramework/data/IShapeDecorator.h"

#include <cmath>
#include <limits>
#include <typeinfo>
#include <vector>

namespace {

using namespace viewtest;
using test::pixelIs;
using platform::display::GraphicsCommand;
using riaFramework::data::ShapeRectangle;
using riaFramework::views::shapes::ShapeViewBasic;
namespace commands = platform::display::commands;
namespace filters = platform::display::filters;

// A base view that counts its draws.
class CountingView : public ShapeViewBasic {
public:
    void draw() override
    {
        ++draws;
        ShapeViewBasic::draw();
    }
    int draws = 0;
};

// A rectangle whose decorator the test sets.
class DecoratedRectangle : public ShapeRectangle {
public:
    using ShapeRectangle::ShapeRectangle;
    using ShapeRectangle::setShapeDecorator;
};

// Keeps its own reference to the sprite, so a test can still ask for the sprite's parent after the
// view has let it go. The update count shows whether the view passes shape updates on to its
// decorator.
class SpriteDecorator : public riaFramework::data::IShapeDecorator {
public:
    std::shared_ptr<platform::display::DisplayObject> sprite() const override { return m_sprite; }
    std::string state() const override { return {}; }
    void update() override { ++updates; }
    std::shared_ptr<platform::display::Sprite> m_sprite = std::make_shared<platform::display::Sprite>();
    int updates = 0;
};

// The view holds copies of the filters: the highlight is the green glow.
bool isHighlight(const std::shared_ptr<filters::BitmapFilter>& filter)
{
    // A filter of another type casts to null and the test short-circuits to false, so callers can
    // pass whatever filter sits at the index. Comparing colours rather than pointers is needed
    // because a copy never equals the original pointer.
    auto glow = std::dynamic_pointer_cast<filters::GlowFilter>(filter);
    return glow && glow->color() == 0x00FF00;
}

class ShapeViewBasicTest : public ViewTest {
protected:
    // A view made as the view factory makes it: on the canvas, in the shape's targets, then given the shape.
    template <class View = CountingView>
    std::shared_ptr<View> viewOf(const std::shared_ptr<ShapeRectangle>& shape,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& parent = nullptr)
    {
        // The view joins its parent before it gets the shape, because the first draw is scheduled
        // only when an enclosing component can be found. With the two steps swapped, setShape
        // would run on a view without a parent and the deferred draw that most tests wait for
        // would be missing.
        auto view = std::make_shared<View>();
        (parent ? parent : std::static_pointer_cast<platform::display::DisplayObjectContainer>(canvas))->addChild(view);
        // The target list is read, extended and written back, so a second view of the same shape
        // is added beside the first instead of replacing it.
        auto targets = shape->graphicsTargets();
        targets.push_back(view);
        shape->setGraphicsTargets(targets);
        view->setShape(shape);
        return view;
    }
};

TEST_F(ShapeViewBasicTest, DrawsOncePerBurstOfUpdatesOnTheNextDeferredPass)
{
    auto shape = rectangle(20, 20, 60, 40);
    auto view = viewOf(shape);
    // Giving the view its shape has queued a draw but not run it, so the count is 0 and the canvas
    // still shows its white background.
    EXPECT_EQ(view->draws, 0);
    EXPECT_TRUE(pixelIs(*render(), 50, 40, WHITE));

    clock.runDeferred();
    EXPECT_EQ(view->draws, 1);
    EXPECT_TRUE(pixelIs(*render(), 50, 40, RED));

    // Two updates in one turn: one draw, the pending flag stopping the second.
    shape->setFill(nullptr);
    shape->setFill(std::make_shared<platform::vector::SolidFill>(0x0000FF));
    const int afterFill = view->draws;  // the geometry group itself follows paint replacements
    update(shape);
    EXPECT_TRUE(shape->shouldRedraw());
    update(shape);
    clock.runDeferred();
    EXPECT_EQ(view->draws, afterFill + 1);
    // Drawing must clear the flag. If it stayed set, the update below would look like a repeat of
    // a pending one and the count would stop at afterFill + 1.
    EXPECT_FALSE(shape->shouldRedraw());
    EXPECT_TRUE(pixelIs(*render(), 50, 40, BLUE));

    // Once the shape has drawn, the next update schedules again.
    update(shape);
    clock.runDeferred();
    EXPECT_EQ(view->draws, afterFill + 2);
}

TEST_F(ShapeViewBasicTest, QuickDrawDrawsAtOnceAndATabIndexUpdateDrawsNothing)
{
    auto shape = rectangle(20, 20, 60, 40);
    auto view = viewOf(shape);
    clock.runDeferred();
    // The count is taken after the initial deferred draw, so the difference of 1 below comes from
    // the quick update alone and is visible before another deferred pass runs.
    const int drawn = view->draws;

    update(shape, true);
    EXPECT_EQ(view->draws, drawn + 1);

    // Opacity and a comment highlight change without an update of their own; the tab-index write sends one.
    shape->setOpacity(0.25);
    auto comment = std::make_shared<applications::common::gui::controls::comments::data::CommentInfo>();
    auto highlight = std::make_shared<filters::GlowFilter>(0x00FF00);
    comment->setHighlightFilter({highlight});
    shape->setComment(comment);
    const int before = view->draws;
    // The tab index write is what makes the view pick up the earlier opacity and highlight
    // changes. They land in alpha and the filter list, which need no new drawing commands, so the
    // draw count stays the same and no redraw is left pending.
    shape->setTabIndex(7);
    clock.runDeferred();
    EXPECT_EQ(view->draws, before);
    EXPECT_FALSE(shape->shouldRedraw());
    EXPECT_EQ(view->tabIndex(), 7);
    EXPECT_DOUBLE_EQ(view->alpha(), 0.25);
    ASSERT_EQ(view->filterList().size(), 1u);
    EXPECT_TRUE(isHighlight(view->filterList()[0]));
}

TEST_F(ShapeViewBasicTest, WithTwoViewsTheLastSetsThePendingFlagAndBothDraw)
{
    auto shape = rectangle(20, 20, 60, 40);
    auto first = viewOf(shape);
    auto second = viewOf(shape);
    clock.runDeferred();
    const int firstDrawn = first->draws;
    const int secondDrawn = second->draws;

    // The pending flag belongs to the shape, so both views share it. Were the first view to set it
    // while the same update was still on its way to the second, the second would take its own draw
    // for already scheduled and stay at secondDrawn.
    update(shape);
    EXPECT_TRUE(shape->shouldRedraw());
    update(shape);
    clock.runDeferred();
    EXPECT_EQ(first->draws, firstDrawn + 1);
    EXPECT_EQ(second->draws, secondDrawn + 1);
}

TEST_F(ShapeViewBasicTest, WithoutAnEnclosingComponentNothingIsScheduled)
{
    // A plain sprite on the stage is not a UI component, so the view finds no component above it
    // to schedule the draw with. A quick update needs no scheduling and still draws, as the last
    // check shows.
    auto holder = std::make_shared<platform::display::Sprite>();
    stage->addChild(holder);
    auto shape = rectangle(20, 20, 60, 40);
    auto view = viewOf(shape, holder);
    update(shape);
    clock.runDeferred();
    EXPECT_EQ(view->draws, 0);
    EXPECT_EQ(view->getUIComponentParent(), nullptr);
    EXPECT_FALSE(shape->shouldRedraw());  // nothing pending that would hold back later updates

    update(shape, true);
    EXPECT_EQ(view->draws, 1);
}

TEST_F(ShapeViewBasicTest, EffectCodesBecomeFiltersInOrder)
{
    struct Case {
        std::vector<int32_t> effects;
        // Pointers are stored because std::type_info can't be copied. The comparison below
        // dereferences them and so compares the exact dynamic type, not just a common base.
        std::vector<const std::type_info*> filters;
    };
    // Code 0 and the unknown code 99 add no filter and don't stop the codes after them: {1, 0, 4}
    // gives blur then glow, and {3, 99, 5} gives bevel then colour matrix.
    const std::vector<Case> cases{
        {{2}, {&typeid(filters::DropShadowFilter)}},
        {{0}, {}},
        {{}, {}},
        {{1, 0, 4}, {&typeid(filters::BlurFilter), &typeid(filters::GlowFilter)}},
        {{3, 99, 5}, {&typeid(filters::BevelFilter), &typeid(filters::ColorMatrixFilter)}},
    };
    auto shape = rectangle(20, 20, 60, 40);
    auto view = viewOf(shape);
    for (const auto& c : cases) {
        shape->setEffects({1});
        update(shape);  // an earlier filter that the case must remove
        shape->setEffects(c.effects);
        update(shape);
        const auto shown = view->filters();
        // A differing count must end the test here, since the loop below indexes both lists by the
        // length of the shown one.
        ASSERT_EQ(shown.size(), c.filters.size()) << "case of " << c.effects.size() << " codes";
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(typeid(*shown[i]), *c.filters[i]);
    }

    shape->setEffects({2});
    update(shape);
    auto shadow = std::dynamic_pointer_cast<filters::DropShadowFilter>(view->filters().at(0));
    EXPECT_DOUBLE_EQ(shadow->distance(), 5);
    EXPECT_DOUBLE_EQ(shadow->blurX(), 5);
    EXPECT_DOUBLE_EQ(shadow->blurY(), 5);
    EXPECT_DOUBLE_EQ(shadow->strength(), 0.5);
    EXPECT_EQ(shadow->quality(), 3);
}

TEST_F(ShapeViewBasicTest, ACommentHighlightFollowsTheEffectFilters)
{
    auto shape = rectangle(20, 20, 60, 40);
    auto comment = std::make_shared<applications::common::gui::controls::comments::data::CommentInfo>();
    auto highlight = std::make_shared<filters::GlowFilter>(0x00FF00);
    comment->setHighlightFilter({highlight});
    shape->setComment(comment);
    auto view = viewOf(shape);

    // Code 0 yields no effect filter, so the highlight is alone at index 0. With code 1 the blur
    // takes index 0 and the highlight moves to 1, so it is applied to the already blurred shape.
    shape->setEffects({0});
    update(shape);
    ASSERT_EQ(view->filters().size(), 1u);
    EXPECT_TRUE(isHighlight(view->filterList()[0]));

    shape->setEffects({1});
    update(shape);
    ASSERT_EQ(view->filters().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<filters::BlurFilter>(view->filters()[0]));
    EXPECT_TRUE(isHighlight(view->filterList()[1]));
}

TEST_F(ShapeViewBasicTest, TheSilhouetteTurnsTheShapeBlackInTheRenderedImage)
{
    auto shape = rectangle(20, 20, 60, 40);
    // Code 5 gives a colour matrix filter, which leaves the shape's own fill alone. Only the
    // rendered image can show the effect: the red fill comes out black while the canvas outside
    // the view stays white.
    shape->setEffects({5});
    auto view = viewOf(shape);
    clock.runDeferred();
    auto image = render();
    EXPECT_TRUE(pixelIs(*image, 50, 40, 0xFF000000));
    EXPECT_TRUE(pixelIs(*image, 10, 10, WHITE));
}

TEST_F(ShapeViewBasicTest, TheFocusFrameSurroundsTheShapeInTheDefaultStyle)
{
    auto shape = rectangle(10, 20, 100, 50, 0xFF0000, 2);
    auto view = viewOf(shape);
    clock.runDeferred();

    view->drawFocus(true);
    auto& layer = focusManager->focusLayer();
    EXPECT_EQ(layer->parent(), canvas.get());
    const auto& drawn = layer->graphics().commands();
    ASSERT_EQ(drawn.size(), 2u);
    const auto& line = std::get<commands::SetLineStyle>(drawn[0]).style;
    EXPECT_DOUBLE_EQ(line.thickness, 2);
    EXPECT_EQ(line.color, 0x232632u);
    EXPECT_DOUBLE_EQ(line.alpha, 0.4);
    // The frame is set out from the shape by the focus thickness plus half the stroke weight: 2 +
    // 1 = 3. So x is 10 - 3 = 7, y is 20 - 3 = 17, and the size grows by 6 to 106 by 56.
    EXPECT_EQ(std::get<commands::DrawRect>(drawn[1]), (commands::DrawRect{7, 17, 106, 56}));

    // The 2-pixel line from 6 to 8 at 0.4 over white; inside it the shape, outside white.
    auto image = render();
    // Each channel is 0.4 of the line colour plus 0.6 of white. For red that is 35 * 0.4 + 255 *
    // 0.6 = 167, or A7; green comes to 168 and blue to 173.
    const uint32_t frame = 0xFFA7A8AD;
    EXPECT_TRUE(pixelIs(*image, 6, 40, frame, 4));
    EXPECT_TRUE(pixelIs(*image, 7, 40, frame, 4));
    EXPECT_TRUE(pixelIs(*image, 60, 16, frame, 4));
    EXPECT_TRUE(pixelIs(*image, 4, 40, WHITE));
    EXPECT_TRUE(pixelIs(*image, 60, 45, RED));

    view->drawFocus(false);
    EXPECT_TRUE(layer->graphics().commands().empty());
    EXPECT_TRUE(pixelIs(*render(), 6, 40, WHITE));
}

TEST_F(ShapeViewBasicTest, TheFocusFrameTakesTheComponentsFocusStyles)
{
    // The styles are set on the canvas, not on the view, which takes them from the component that
    // encloses it.
    canvas->setStyle("focusColor", platform::ui::StyleValue(static_cast<double>(0x00FF00)));
    canvas->setStyle("focusThickness", platform::ui::StyleValue(4));
    canvas->setStyle("focusAlpha", platform::ui::StyleValue(1.0));
    auto shape = rectangle(10, 20, 100, 50);  // no stroke: weight 0
    auto view = viewOf(shape);
    clock.runDeferred();

    view->drawFocus(true);
    const auto& drawn = focusManager->focusLayer()->graphics().commands();
    ASSERT_EQ(drawn.size(), 2u);
    const auto& line = std::get<commands::SetLineStyle>(drawn[0]).style;
    EXPECT_DOUBLE_EQ(line.thickness, 4);
    EXPECT_EQ(line.color, 0x00FF00u);
    EXPECT_DOUBLE_EQ(line.alpha, 1);
    // With no stroke the outset is the thickness alone, 4 + 0 = 4, which moves the corner to 6, 16
    // and adds 8 to both width and height.
    EXPECT_EQ(std::get<commands::DrawRect>(drawn[1]), (commands::DrawRect{6, 16, 108, 58}));
}

TEST_F(ShapeViewBasicTest, SetFocusTakesEffectAtOnceOrOnTheNextFrameDuringDeferredCalls)
{
    auto shape = rectangle(10, 20, 100, 50);
    auto first = viewOf(shape);
    auto second = viewOf(rectangle(120, 20, 40, 40));

    first->setFocus();
    EXPECT_EQ(stage->focus(), first);
    EXPECT_FALSE(focusManager->focusLayer()->graphics().commands().empty());  // focus-in drew the frame

    // The inner setFocus runs while deferred calls are being worked off, so the focus stays with
    // the first view and the request waits in pendingFocus. The next frame carries it out and
    // empties pendingFocus. Reading the focus straight after such a call therefore gives the old
    // view.
    platform::runtime::Scheduler::callLater([&] { second->setFocus(); });
    clock.runDeferred();
    EXPECT_EQ(stage->focus(), first);
    EXPECT_EQ(platform::ui::FocusManager::pendingFocus(), second);
    clock.advanceFrames(1);
    EXPECT_EQ(stage->focus(), second);
    EXPECT_EQ(platform::ui::FocusManager::pendingFocus(), nullptr);
    EXPECT_FALSE(first->mouseFocusEnabled());
}

TEST_F(ShapeViewBasicTest, ShowsTheShapesDecoratorOnTopAndDropsItWhenGone)
{
    auto shape = std::make_shared<DecoratedRectangle>(20, 20, 60, 40);
    auto decorator = std::make_shared<SpriteDecorator>();
    shape->setShapeDecorator(decorator);
    auto view = std::make_shared<CountingView>();
    canvas->addChild(view);
    view->setShape(shape);
    EXPECT_EQ(decorator->m_sprite->parent(), view.get());
    EXPECT_EQ(view->getChildIndex(decorator->m_sprite.get()), view->numChildren() - 1);
    const int updates = decorator->updates;
    EXPECT_GE(updates, 1);

    // A repeated update must refresh the decorator without adding its sprite again, so the child
    // count stays at 1.
    update(shape);
    EXPECT_GT(decorator->updates, updates);
    EXPECT_EQ(view->numChildren(), 1);

    // Clearing the decorator on the shape is followed by an update, and after that the view must
    // have released the old sprite.
    shape->setShapeDecorator(nullptr);
    update(shape);
    EXPECT_EQ(decorator->m_sprite->parent(), nullptr);
}

TEST_F(ShapeViewBasicTest, PositionVisibilityAndBounds)
{
    auto empty = std::make_shared<ShapeViewBasic>();
    const auto none = empty->getBounds(stage.get());
    EXPECT_EQ(none, (platform::display::geom::Rectangle(0, 0, 0, 0)));
    // NaN is turned into 0 on assignment, so later position and bounds arithmetic isn't spoiled by
    // it; an ordinary value such as 12 is kept.
    empty->setX(std::numeric_limits<double>::quiet_NaN());
    empty->setY(12);
    EXPECT_EQ(empty->x(), 0);
    EXPECT_EQ(empty->y(), 12);

    auto shape = rectangle(10, 20, 100, 50);
    auto comment = std::make_shared<applications::common::gui::controls::comments::data::CommentInfo>();
    comment->setVisible(false);
    shape->setComment(comment);
    auto view = viewOf(shape);
    clock.runDeferred();
    EXPECT_EQ(view->getBounds(nullptr), (platform::display::geom::Rectangle(10, 20, 100, 50)));
    int changes = 0;
    auto handle = view->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, [&](auto&) { ++changes; });

    view->setVisible(true);  // already visible: nothing
    EXPECT_EQ(changes, 0);
    view->setVisible(false);
    // This call counts as the second change even though visible() remains false. Once the comment
    // is visible, the same call has to take effect, so a request held back by the comment must not
    // be treated as already fulfilled.
    view->setVisible(true);  // the hidden comment keeps it hidden
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(changes, 2);
    comment->setVisible(true);
    view->setVisible(true);
    EXPECT_TRUE(view->visible());
}

}  // namespace
