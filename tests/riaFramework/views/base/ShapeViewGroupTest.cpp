/*
 * Exercises group views: how members are ordered and drawn, how nested groups expose their text
 * views, how updates travel down, and how membership changes reach the shapes. Groups arise in two
 * ways here. The load helper starts from a model, lets the visitor build the views, puts the group
 * view on the canvas and then updates the members; other tests start from existing views and may
 * attach a model later. The visitor is a shared instance that the fixture replaces for the length
 * of each test, so that flow-text boxes get views as well.
 */
#include "riaFramework/views/shapes/ShapeViewGroup.h"

#include "ViewTestSupport.h"
#include "support/display/ImageCompare.h"
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/controllers/ShapeViewGroupController.h"
#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewGeometry.h"

#include <map>
#include <vector>

namespace {

using namespace viewtest;
using test::pixelIs;
using riaFramework::data::IShape;
using riaFramework::data::ShapeGroup;
using riaFramework::data::ShapeTLFBox;
using riaFramework::events::ShapeEvent;
using riaFramework::factories::Visitor;
using riaFramework::views::shapes::IShapeView;
using riaFramework::views::shapes::ITextView;
using riaFramework::views::shapes::ITextViewGroup;
using riaFramework::views::shapes::ShapeViewBasic;
using riaFramework::views::shapes::ShapeViewGroup;

// The view of a flow-text box while the real one is not in this binary: a base view that is a text view and
// reads its box's uid aloud.
class TextBoxView : public ShapeViewBasic, public virtual ITextView, public riaFramework::data::ITextToSpeechShape {
public:
    std::string textToSpeech() const override { return shape() ? shape()->uid() : ""; }
};

// The plain visitor, making text box views for flow-text boxes too; it counts the updates each member shape gets.
class TextBoxVisitor : public Visitor {
public:
    void visitTLF(const std::shared_ptr<ShapeTLFBox>& shape) override { make(std::make_shared<TextBoxView>(), shape); }
};

// A view without a shape appears as "?", so it still takes its place in the list and shows up in a
// failed comparison.
std::vector<std::string> uidsOf(const std::vector<std::shared_ptr<IShapeView>>& views)
{
    std::vector<std::string> uids;
    for (const auto& view : views)
        uids.push_back(view->shape() ? view->shape()->uid() : "?");
    return uids;
}

class ShapeViewGroupTest : public ViewTest {
protected:
    // The visitor is installed before a test body runs and taken out in the destructor, so the
    // replacement doesn't leak into tests of other fixtures.
    ShapeViewGroupTest() { Visitor::setInstance(std::make_shared<TextBoxVisitor>()); }
    ~ShapeViewGroupTest() override { Visitor::setInstance(nullptr); }

    // A stored group of the shapes, its view made as the loader makes it, on the canvas.
    std::shared_ptr<ShapeViewGroup> load(const std::shared_ptr<ShapeGroup>& group)
    {
        // Visiting leaves the finished group view in the visitor's view(), from where it is
        // fetched. It must be on the canvas before the members are updated, as their deferred
        // draws need an enclosing component.
        group->accept(*Visitor::instance());
        auto view = std::dynamic_pointer_cast<ShapeViewGroup>(Visitor::instance()->view());
        canvas->addChild(view);
        view->updateGroupedShapes();  // as the editor does when a group view joins the canvas
        return view;
    }

    static std::shared_ptr<ShapeGroup> groupOf(std::vector<std::shared_ptr<IShape>> members)
    {
        auto group = std::make_shared<ShapeGroup>();
        group->setGroupedShapes(std::move(members));
        return group;
    }

    // Changes the given shape and returns the same object as an IShape, so tests can compare the
    // result with a view's shape by pointer.
    static std::shared_ptr<IShape> withUid(std::shared_ptr<IShape> shape, const std::string& uid, int32_t z)
    {
        shape->setUid(uid);
        shape->setZ(z);
        return shape;
    }

    // Counts the "shapeUpdated" events on the shape, and those that carry useBitmapReplacement.
    struct UpdateCount {
        int all = 0;
        int bitmap = 0;
        platform::core::Listener handle;
    };
    static std::shared_ptr<UpdateCount> count(const std::shared_ptr<IShape>& shape)
    {
        auto counted = std::make_shared<UpdateCount>();
        // The listener captures a bare pointer because the counter holds the listener's handle;
        // capturing the shared pointer could make the two keep each other alive. Callers therefore
        // hold on to the returned counter while the shape dispatches.
        counted->handle = shape->addEventListener(ShapeEvent::SHAPE_UPDATED, [raw = counted.get()](ShapeEvent& e) {
            ++raw->all;
            raw->bitmap += e.useBitmapReplacement ? 1 : 0;
        });
        return counted;
    }
};

TEST_F(ShapeViewGroupTest, MembersAreDrawnBackToFrontByTheirZ)
{
    // Three overlapping rectangles stored in the order Z 3, 1, 2.
    auto top = withUid(rectangle(20, 20, 80, 60, 0xFF0000), "z3", 3);
    auto bottom = withUid(rectangle(40, 40, 80, 60, 0x00FF00), "z1", 1);
    auto middle = withUid(rectangle(60, 60, 80, 60, 0x0000FF), "z2", 2);
    auto view = load(groupOf({top, bottom, middle}));
    clock.runDeferred();

    // Members are sorted by rising Z, and the child index follows that order, so the highest Z
    // becomes the last child and is painted over the others.
    EXPECT_EQ(uidsOf(view->groupedShapeViews()), (std::vector<std::string>{"z1", "z2", "z3"}));
    ASSERT_EQ(view->numChildren(), 3);
    EXPECT_EQ(dynamic_cast<IShapeView*>(view->getChildAt(2).get())->shape(), top);
    auto image = render();
    EXPECT_TRUE(pixelIs(*image, 70, 70, RED));        // all three overlap: Z 3 on top
    EXPECT_TRUE(pixelIs(*image, 110, 90, BLUE));      // Z 1 and 2: Z 2 on top
    EXPECT_TRUE(pixelIs(*image, 45, 90, 0xFF00FF00)); // Z 1 alone
    // The nearest component above a member is the group view itself, not the canvas further up.
    EXPECT_EQ(ShapeViewBasic::componentAbove(*view->getChildAt(0)), view.get());
}

TEST_F(ShapeViewGroupTest, AFirstMemberAtZZeroKeepsTheModelsOrder)
{
    auto first = withUid(rectangle(20, 20, 80, 60, 0xFF0000), "a", 0);
    auto second = withUid(rectangle(40, 40, 80, 60, 0x0000FF), "b", 5);
    auto third = withUid(rectangle(60, 60, 80, 60, 0x00FF00), "c", 2);
    auto view = load(groupOf({first, second, third}));
    clock.runDeferred();

    // Sorting would give a, c, b, because the Z values are 0, 5 and 2. A first member at 0 leaves
    // the stored order as it is, so c is painted last and the shared pixel is green, not blue.
    EXPECT_EQ(uidsOf(view->groupedShapeViews()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(pixelIs(*render(), 70, 70, 0xFF00FF00));
}

TEST_F(ShapeViewGroupTest, NestedTextViewsAreFlattenedAndNestedGroupsLeftOutOfAllMembers)
{
    auto boxA = std::make_shared<ShapeTLFBox>(10, 10, 50, 20);
    boxA->setUid("A");
    auto boxB = std::make_shared<ShapeTLFBox>(10, 40, 50, 20);
    boxB->setUid("B");
    auto inner = groupOf({boxA, boxB});
    auto square = withUid(rectangle(100, 10, 30, 30), "square", 0);
    auto view = load(groupOf({inner, square}));

    ASSERT_EQ(view->textViews().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<IShapeView>(view->textViews()[0])->shape(), boxA);
    EXPECT_EQ(std::dynamic_pointer_cast<IShapeView>(view->textViews()[1])->shape(), boxB);
    // The flattened list puts the inner group's members in the group's place and omits the group
    // itself, while groupedShapeViews keeps just the two direct members: the inner group and the
    // square.
    EXPECT_EQ(uidsOf(view->allGroupedShapeViews()), (std::vector<std::string>{"A", "B", "square"}));
    EXPECT_EQ(view->groupedShapeViews().size(), 2u);
    EXPECT_TRUE(boxA->isGrouped());
    EXPECT_EQ(inner->view(), view->groupedShapeViews()[0]);

    // Read aloud: the inner group reads its texts, the rectangle nothing.
    auto nestedView = std::dynamic_pointer_cast<ShapeViewGroup>(view->groupedShapeViews()[0]);
    ASSERT_TRUE(nestedView);
    EXPECT_EQ(nestedView->textToSpeech(), "A <break/> B <break/> ");
    // Each member that has something to say is followed by " <break/> ". The inner group's text
    // already ends in a space, so appending the outer break gives two spaces before the last tag.
    // The square adds neither text nor a break.
    EXPECT_EQ(view->textToSpeech(), "A <break/> B <break/>  <break/> ");
}

TEST_F(ShapeViewGroupTest, AGroupWithoutTextViewsIsStillATextViewGroup)
{
    auto view = load(groupOf({rectangle(10, 10, 30, 30)}));
    std::shared_ptr<IShapeView> asView = view;
    auto textGroup = std::dynamic_pointer_cast<ITextViewGroup>(asView);
    ASSERT_TRUE(textGroup);
    EXPECT_TRUE(textGroup->textViews().empty());
    EXPECT_EQ(textGroup->htmlText(), "");
    // With no text view to receive it, the markup is dropped, and reading it back still gives an
    // empty string.
    textGroup->setHtmlText("<p>x</p>");
    EXPECT_EQ(textGroup->htmlText(), "");
    auto controller = std::dynamic_pointer_cast<riaFramework::controllers::ShapeViewGroupController>(view->controller());
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->textFormat());
    // createController makes a new controller and doesn't hand out the one the view already holds.
    EXPECT_NE(view->createController(), view->controller());
    EXPECT_EQ(view->textToSpeech(), "");
}

TEST_F(ShapeViewGroupTest, TheGroupViewStaysOpaqueAndPassesBitmapUpdatesToEveryMember)
{
    auto square = rectangle(10, 10, 30, 30);
    auto nestedSquare = rectangle(60, 10, 30, 30);
    auto nested = groupOf({nestedSquare});
    auto group = groupOf({square, nested});
    auto view = load(group);
    // The counters are attached after loading, since load sends updates to the members itself and
    // those would be counted too.
    auto squareCount = count(square);
    auto nestedCount = count(nestedSquare);

    group->setOpacity(0.5);
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    event->useBitmapReplacement = true;
    group->dispatchEvent(event);

    // The model's opacity of 0.5 must not show up in the group view's alpha, neither after a
    // normal update nor after the quick one below.
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
    EXPECT_EQ(squareCount->bitmap, 1);
    EXPECT_EQ(nestedCount->bitmap, 1);  // through the nested group's own update

    update(group, true);
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
}

TEST_F(ShapeViewGroupTest, UpdatingTheGroupsShapesReachesEveryMemberAtAnyDepth)
{
    auto square = rectangle(10, 10, 30, 30);
    auto nestedSquare = rectangle(60, 10, 30, 30);
    auto view = load(groupOf({square, groupOf({nestedSquare})}));
    auto squareCount = count(square);
    auto nestedCount = count(nestedSquare);

    view->updateGroupedShapes();
    // Exactly 1 is expected at both depths: the nested square must be reached through its group,
    // but not a second time by the outer group as well.
    EXPECT_EQ(squareCount->all, 1);
    EXPECT_EQ(nestedCount->all, 1);
}

TEST_F(ShapeViewGroupTest, MovingFlowTextViewsInAndOutMarksTheirBoxes)
{
    auto box = std::make_shared<ShapeTLFBox>(10, 10, 50, 20);
    auto boxView = std::make_shared<TextBoxView>();
    boxView->setShape(box);
    auto other = std::make_shared<ShapeTLFBox>(10, 40, 50, 20);
    auto otherView = std::make_shared<TextBoxView>();
    otherView->setShape(other);

    // A group made from a selection: its views are members at once.
    ShapeViewGroup::Views members{boxView, otherView};
    auto view = std::make_shared<ShapeViewGroup>(members);
    EXPECT_EQ(view->numChildren(), 2);
    EXPECT_TRUE(box->isGrouped());
    EXPECT_EQ(view->textViews().size(), 2u);

    // Taking the view off the display list is enough to clear the box's grouped mark, and adding
    // it again restores the mark, so these marks follow plain child changes and not just the
    // member calls.
    view->removeChild(boxView);
    EXPECT_FALSE(box->isGrouped());
    view->addChild(boxView);
    EXPECT_TRUE(box->isGrouped());

    // Leaving the group this way updates the member list, the text views and the display children
    // together. The remaining count of 1 also shows that boxView's trip out and back left it as
    // one member, neither lost nor doubled.
    view->removeShapeView(otherView);
    EXPECT_FALSE(other->isGrouped());
    EXPECT_EQ(view->groupedShapeViews().size(), 1u);
    EXPECT_EQ(view->textViews().size(), 1u);
    EXPECT_EQ(view->numChildren(), 1);
    view->removeShapeView(otherView);  // no longer a member: nothing changes
    EXPECT_EQ(view->groupedShapeViews().size(), 1u);
}

TEST_F(ShapeViewGroupTest, AGroupMadeFromASelectionKeepsItsViewsAndTheModelTakesLaterOnes)
{
    auto a = rectangle(10, 10, 30, 30);
    auto aView = std::make_shared<ShapeViewBasic>();
    aView->setShape(a);
    auto b = rectangle(60, 10, 30, 30);
    auto bView = std::make_shared<ShapeViewBasic>();
    bView->setShape(b);
    auto view = std::make_shared<ShapeViewGroup>(ShapeViewGroup::Views{aView, bView});
    auto group = groupOf({a, b});

    // The views exist before the model here. Attaching the model must adopt them as they are:
    // building new ones for a and b would lose the selected views or leave four children.
    view->setShape(group);
    EXPECT_EQ(group->view(), view);
    EXPECT_EQ(view->groupedShapeViews(), (ShapeViewGroup::Views{aView, bView}));
    EXPECT_EQ(view->numChildren(), 2);

    auto c = rectangle(10, 60, 30, 30);
    auto cView = std::make_shared<ShapeViewBasic>();
    cView->setShape(c);
    // With true as the second argument the new view's shape is also appended to the model, so the
    // view list and the model's list both grow to 3 and c comes last.
    view->addShapeView(cView, true);
    EXPECT_EQ(view->groupedShapeViews().size(), 3u);
    ASSERT_EQ(group->groupedShapes().size(), 3u);
    EXPECT_EQ(group->groupedShapes()[2], c);
}

TEST_F(ShapeViewGroupTest, AGraphicViewDispatchesNothingWhileSuppressed)
{
    auto view = std::make_shared<ShapeViewGroup>();
    canvas->addChild(view);
    int changes = 0;
    std::vector<std::string> properties;
    auto onChange = view->addEventListener("change", [&](platform::core::Event&) { ++changes; });
    auto onProperty = view->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
        [&](platform::core::PropertyChangeEvent& e) { properties.push_back(e.property()); });

    view->setWidth(40);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view->width(), 40);
    view->setSuppressEventProcessing(true);
    view->setHeight(30);
    EXPECT_EQ(changes, 1);
    // The width change sent a "change" event but no property event, and switching suppression on
    // announced nothing either, so the list is still empty.
    EXPECT_TRUE(properties.empty());
    view->setSuppressEventProcessing(false);
    // Ending suppression reports its own property and nothing else: the height set in the meantime
    // is not reported afterwards, so listeners have to read such values themselves.
    EXPECT_EQ(properties, std::vector<std::string>{"suppressEventProcessing"});
    view->setX(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(view->x(), 0);
}

}  // namespace
