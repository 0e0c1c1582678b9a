/*
 * Checks how an ArtCanvas orders, numbers, locks, groups and copies the shape views it holds. A
 * view comes from the shared visitor, is added to the canvas directly or through a named layer,
 * and the tests then compare the view lists, the Z values of the shapes, the display children and
 * the events raised. Locked views lie below unlocked ones, with the background lowest, and Z
 * follows that order except where a removal has left a gap that arrangeCollection() closes. The
 * fixture's canvas is on no stage, so tests that look at the mask, the grid or the display
 * children call initialize() themselves.
 */
#include "riaFramework/views/ArtCanvas.h"

#include "support/main/ManualClock.h"
#include "platform/core/Event.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeImage.h"
#include "platform/display/Sprite.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/MouseCursor.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using riaFramework::data::IShape;
using riaFramework::data::ShapeBackground;
using riaFramework::data::ShapeRectangle;
using riaFramework::events::CanvasEvent;
using riaFramework::factories::Visitor;
using riaFramework::views::ArtCanvas;
using ViewPtr = ArtCanvas::ViewPtr;

// Gives each test a new 800 by 600 canvas that holds nothing but its background. The helpers build
// views without adding them, so each test decides the order and the layer in which they arrive.
class ArtCanvasLayersTest : public testing::Test {
protected:
    ArtCanvasLayersTest() { canvas = std::make_shared<ArtCanvas>(800, 600); }

    // A rectangle's view as the visitor makes it.
    static ViewPtr rectangle(const std::string& uid, bool locked = false, double x = 0, double y = 0, double w = 100,
        double h = 40)
    {
        auto shape = std::make_shared<ShapeRectangle>(x, y, w, h);
        shape->setUid(uid);
        shape->setIsLocked(locked);
        shape->accept(*Visitor::instance());
        // Reads the view at once, since the visitor is shared and the next rectangle() call passes
        // another shape through it.
        return Visitor::instance()->view();
    }

    // A background view showing a background model, with a picture name or none.
    static ViewPtr background(const std::string& logicalName)
    {
        auto shape = std::make_shared<ShapeBackground>(800, 600);
        shape->setLogicalName(logicalName);
        auto view = std::make_shared<riaFramework::views::shapes::ShapeViewBackground>();
        // The view is built by hand and given its model here; unlike rectangle(), this does not go
        // through the visitor.
        view->setShape(shape);
        return view;
    }

    // Turns a view list into names that can be compared at a glance. A background gives an empty
    // name whatever its uid, and a view without a shape gives "?"; the missing shape has to be
    // tested first, because the later branches read the shape.
    static std::vector<std::string> uids(const ArtCanvas::ShapeViews& views)
    {
        std::vector<std::string> out;
        for (const auto& view : views)
            out.push_back(!view->shape() ? "?"
                    : std::dynamic_pointer_cast<ShapeBackground>(view->shape()) ? ""
                    : view->shape()->uid());
        return out;
    }

    // Declared before the canvas, so it is constructed first and destroyed last, and is there for
    // the canvas's whole life.
    test::ManualClock clock;
    std::shared_ptr<ArtCanvas> canvas;
};

TEST_F(ArtCanvasLayersTest, ANewCanvasHoldsOnlyItsBackgroundAtZeroBelowTheGrid)
{
    auto views = canvas->shapeViewList();
    // Stops the test here if the list is empty, because front() on an empty vector is undefined.
    ASSERT_EQ(views.size(), 1u);
    auto background = views.front();
    EXPECT_TRUE(std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewBackground>(background));
    EXPECT_EQ(background->shape()->Z(), 0);
    EXPECT_EQ(background->displayObject()->name(), "background");
    EXPECT_TRUE(background->shape()->isLocked());
    EXPECT_EQ(canvas->lockedShapeViews(), views);
    EXPECT_TRUE(canvas->unlockedShapeViews().empty());
    EXPECT_EQ(canvas->backgroundShapeView(), std::dynamic_pointer_cast<platform::display::DisplayObject>(background));
    // A new canvas starts with one current layer whose name is empty, not with an empty list.
    EXPECT_EQ(canvas->currentLayers(), std::vector<std::string>{""});
    EXPECT_EQ(canvas->originalWidth(), 800);
    EXPECT_EQ(canvas->width(), 800);

    // The canvas has no stage to trigger its creation, so the test asks for it directly before
    // looking at the children.
    canvas->initialize();
    auto children = canvas->children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->name(), "mask");
    EXPECT_EQ(children[1]->name(), "background");
    EXPECT_EQ(children[2]->name(), "grid");
    EXPECT_EQ(canvas->gridType(), "");
    EXPECT_FALSE(canvas->isShowGrid());
    EXPECT_EQ(canvas->gridModel(), nullptr);
    // The first display child is also the object the canvas uses as its mask.
    EXPECT_EQ(canvas->mask(), children[0]);
}

TEST_F(ArtCanvasLayersTest, AddedViewsAreNumberedInDrawingOrderAndARemovalLeavesAGapUntilTheNextArrange)
{
    int arranged = 0;
    auto arrange = canvas->addEventListener(CanvasEvent::SHAPE_ARRANGE_CHANGE, [&](auto&) { ++arranged; });
    std::vector<bool> fromDocument;
    auto added = canvas->addEventListener(CanvasEvent::SHAPE_ADD,
        [&](platform::core::Event& e) { fromDocument.push_back(static_cast<CanvasEvent&>(e).deserializeShape); });

    auto a = rectangle("a");
    auto b = rectangle("b");
    canvas->addShape(a);
    // The third argument marks a shape read from a document and comes back as deserializeShape in
    // the add event; -1 as the index appends the view.
    canvas->addShape(b, -1, true);
    EXPECT_EQ(a->shape()->Z(), 1);
    EXPECT_EQ(b->shape()->Z(), 2);
    EXPECT_EQ(uids(canvas->shapeViewList()), (std::vector<std::string>{"", "a", "b"}));
    // Each addShape() raises one arrange notice.
    EXPECT_EQ(arranged, 2);
    EXPECT_EQ(fromDocument, (std::vector<bool>{false, true}));
    // Drawn above the background, in that order.
    EXPECT_LT(canvas->getChildIndex(canvas->backgroundShapeView().get()), canvas->getChildIndex(a->displayObject()));
    EXPECT_LT(canvas->getChildIndex(a->displayObject()), canvas->getChildIndex(b->displayObject()));

    std::vector<ViewPtr> removed;
    auto removal = canvas->addEventListener(CanvasEvent::SHAPE_REMOVE,
        [&](platform::core::Event& e) { removed.push_back(static_cast<CanvasEvent&>(e).shapeView); });
    int shapeRemoved = 0;
    auto onShape = a->shape()->addEventListener("shapeRemove", [&](auto&) { ++shapeRemoved; });
    canvas->removeShape(a);
    EXPECT_EQ(removed, std::vector<ViewPtr>{a});
    EXPECT_EQ(shapeRemoved, 1);
    EXPECT_EQ(a->displayObject()->parent(), nullptr);
    // A removal does not renumber: b keeps Z 2 although Z 1 is now free, until arrangeCollection()
    // closes the gap and gives it 1.
    EXPECT_EQ(b->shape()->Z(), 2);
    canvas->arrangeCollection();
    EXPECT_EQ(b->shape()->Z(), 1);

    // Taking off a view that is not on the canvas changes nothing.
    canvas->removeShape(a);
    // The second removal of the same view raises no event, so the record still holds a single
    // entry.
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(ArtCanvasLayersTest, ALockedViewLiesBelowTheUnlockedOnesWithItsBadge)
{
    auto a = rectangle("a");
    auto locked = rectangle("locked", true, 10, 10, 100, 40);
    auto b = rectangle("b");
    canvas->addShape(a);
    canvas->addShape(locked);
    canvas->addShape(b);
    // The locked view was added after a but goes below it, directly above the background. This
    // pushes a from Z 1 to Z 2.
    EXPECT_EQ(uids(canvas->shapeViewList()), (std::vector<std::string>{"", "locked", "a", "b"}));
    EXPECT_EQ(locked->shape()->Z(), 1);
    EXPECT_EQ(a->shape()->Z(), 2);
    EXPECT_EQ(b->shape()->Z(), 3);
    auto badge = static_cast<platform::display::DisplayObjectContainer*>(locked->displayObject())->getChildByName(
        "lockImage");
    ASSERT_TRUE(badge);
    // The badge's position is half the view's 100 by 40 box, 50 and 20. It is measured inside the
    // view, so the shape's own offset of 10, 10 does not enter into it.
    EXPECT_EQ(badge->x(), 50);
    EXPECT_EQ(badge->y(), 20);
    EXPECT_EQ(badge->width(), 20);
    EXPECT_EQ(badge->height(), 20);

    // Unlocking at -1 puts it just above the locked views; its badge goes.
    canvas->unlockShape(locked, -1);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"locked", "a", "b"}));
    EXPECT_FALSE(static_cast<platform::display::DisplayObjectContainer*>(locked->displayObject())
                     ->getChildByName("lockImage"));
    // Locked again and unlocked back at its Z 3.
    canvas->lockShape(locked);
    EXPECT_EQ(uids(canvas->shapeViewList()), (std::vector<std::string>{"", "locked", "a", "b"}));
    // With the view locked the order is background 0, locked 1, a 2, b 3. Unlocking it at Z 3
    // takes it out and puts it on top, so a and b drop to 1 and 2.
    canvas->unlockShape(locked, 3);
    EXPECT_EQ(locked->shape()->Z(), 3);
    EXPECT_EQ(uids(canvas->shapeViewList()), (std::vector<std::string>{"", "a", "b", "locked"}));

    // A background is neither locked nor unlocked by these.
    auto bg = std::dynamic_pointer_cast<riaFramework::views::shapes::IShapeView>(canvas->backgroundShapeView());
    const auto before = uids(canvas->shapeViewList());
    canvas->lockShape(bg);
    canvas->unlockShape(bg, -1);
    EXPECT_EQ(uids(canvas->shapeViewList()), before);
    EXPECT_EQ(canvas->lockedShapeViews().front(), bg);
}

TEST_F(ArtCanvasLayersTest, ArrangeStepsAndTheirEvents)
{
    int arranged = 0;
    auto arrange = canvas->addEventListener(CanvasEvent::SHAPE_ARRANGE_CHANGE, [&](auto&) { ++arranged; });
    auto only = rectangle("only");
    canvas->addShape(only);
    // Adding the view already raised a notice, so the count starts again from here.
    arranged = 0;
    canvas->bringToFront(only);
    // Bringing the only unlocked view to the front raises a notice although its place cannot
    // change, whereas sending the lowest one backward raises none.
    EXPECT_EQ(arranged, 1);
    canvas->sendBackward(only);
    EXPECT_EQ(arranged, 1);

    auto b = rectangle("b");
    auto c = rectangle("c");
    canvas->addShape(b);
    canvas->addShape(c);
    canvas->bringForward(only);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b", "only", "c"}));
    canvas->bringForward(only, 5);  // cut to the end
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b", "only", "c"}));
    canvas->bringToFront(b);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"only", "c", "b"}));

    // Send to back undone by putting each view back at its former place, highest first.
    const auto before = canvas->unlockedShapeViews();
    std::vector<std::pair<ViewPtr, int>> former;
    for (const auto& view : before)
        former.emplace_back(view, canvas->getItemIndex(view));
    canvas->sendToBack(b);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b", "only", "c"}));
    // After sendToBack() the order is b, only, c. Putting b back at its former place, the highest,
    // gives only, c, b at once, and the two remaining steps find their views already where they
    // belong.
    for (auto it = former.rbegin(); it != former.rend(); ++it)
        canvas->setItemIndex(it->first, it->second);
    canvas->arrangeCollection();
    EXPECT_EQ(canvas->unlockedShapeViews(), before);
    // indexOf() counts the whole list, background included: background 0, only 1, c 2, b 3.
    EXPECT_EQ(canvas->indexOf(b), 3);
}

// Layer B belongs to A, so the views of B form a block inside A's, below A's own views. The counts
// in the hierarchy include owned layers, and moves by one step stay within the view's own layer.
TEST_F(ArtCanvasLayersTest, ViewsOfAnOwnedLayerStayInTheirOwnersBlock)
{
    auto hierarchy = std::make_shared<ArtCanvas::LayerHierarchy>();
    (*hierarchy)["A"] = {0, 0};
    (*hierarchy)["B"] = {1, 0};
    // The map is shared, not handed over: the test reads through its own pointer the counts that
    // the canvas updates.
    canvas->setLayerHierarchy(hierarchy);
    canvas->createLayer("A");
    canvas->createLayer("B");

    auto b1 = rectangle("b1");
    canvas->addShapeToLayer("B", b1);
    EXPECT_EQ(canvas->getItemIndex(b1), 0);
    // One view in B counts for B and for its owner A as well.
    EXPECT_EQ(hierarchy->at("A").count, 1);
    EXPECT_EQ(hierarchy->at("B").count, 1);
    // Added without the fourth argument, b1 is not visible, whereas a1 below, added with true, is.
    EXPECT_FALSE(b1->displayObject()->visible());

    auto a1 = rectangle("a1");
    canvas->addShapeToLayer("A", a1, -1, true);
    // a1 lands above B's block at index 1. It raises only A's count, because A does not belong to
    // B.
    EXPECT_EQ(canvas->getItemIndex(a1), 1);
    EXPECT_EQ(hierarchy->at("A").count, 2);
    EXPECT_EQ(hierarchy->at("B").count, 1);
    EXPECT_TRUE(a1->displayObject()->visible());

    // A locked view of an owned layer sits in its owner's block and keeps its badge.
    auto b2 = rectangle("b2", true);
    canvas->addShapeToLayer("B", b2);
    // b2 joins the end of B's block at index 1 and moves a1 up to 2. Although it is locked, it is
    // listed among the unlocked views, since its place is decided by its layer.
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b1", "b2", "a1"}));
    EXPECT_TRUE(b2->shape()->isLocked());
    EXPECT_TRUE(static_cast<platform::display::DisplayObjectContainer*>(b2->displayObject())
                    ->getChildByName("lockImage"));

    // The highest view of a layer does not move up, the lowest does not move down.
    canvas->bringForward(b2);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b1", "b2", "a1"}));
    canvas->sendBackward(b1);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b1", "b2", "a1"}));
    canvas->bringForward(b1);
    EXPECT_EQ(uids(canvas->unlockedShapeViews()), (std::vector<std::string>{"b2", "b1", "a1"}));

    // A blank background takes no place in the block; one with a picture does.
    auto blank = background("");
    canvas->addShapeToLayer("B", blank);
    EXPECT_EQ(hierarchy->at("B").count, 2);
    EXPECT_EQ(canvas->getCountFromLayers({"B"}), 2);
    auto picture = background("sky");
    canvas->addShapeToLayer("B", picture);
    EXPECT_EQ(hierarchy->at("B").count, 3);
    EXPECT_EQ(canvas->getCountFromLayers({"B"}), 3);
    // This counts only the views each named layer holds itself: 1 in A plus 3 in B makes 4, and an
    // unknown layer adds 0. The hierarchy's count for A already includes those of B, so adding
    // both up there would count B twice.
    EXPECT_EQ(canvas->getCountFromLayers({"A", "B", "missing"}), 4);
    EXPECT_EQ(canvas->getCountFromLayers({}), 0);

    canvas->removeShapeFromLayer("B", b1);
    // Before the removal the counts were A 4 and B 3; taking b1 out lowers both by one. Removing
    // the blank background afterwards changes neither, as it was never counted.
    EXPECT_EQ(hierarchy->at("A").count, 3);
    EXPECT_EQ(hierarchy->at("B").count, 2);
    canvas->removeShapeFromLayer("B", blank);
    EXPECT_EQ(hierarchy->at("B").count, 2);
}

TEST_F(ArtCanvasLayersTest, ShowingAndHidingLayers)
{
    canvas->createLayer("ContentLayer");
    EXPECT_EQ(canvas->currentLayers(), (std::vector<std::string>{"", "ContentLayer"}));
    auto a = rectangle("a");
    canvas->addShapeToLayer("ContentLayer", a);
    canvas->showLayer("ContentLayer");
    // Without the second argument showLayer() replaces the current layers, so the empty name from
    // the start is gone.
    EXPECT_EQ(canvas->currentLayers(), std::vector<std::string>{"ContentLayer"});
    EXPECT_TRUE(a->displayObject()->visible());
    canvas->showLayer("ContentLayer", true);
    // With true the name is appended without a check for duplicates. hideLayer() then removes both
    // entries, not just one.
    EXPECT_EQ(canvas->currentLayers(), (std::vector<std::string>{"ContentLayer", "ContentLayer"}));
    canvas->hideLayer("ContentLayer");
    EXPECT_TRUE(canvas->currentLayers().empty());
    EXPECT_FALSE(a->displayObject()->visible());
    canvas->showLayer("missing");
    // An unknown name is not taken into the current layers.
    EXPECT_TRUE(canvas->currentLayers().empty());

    // The list given out is a copy.
    auto copy = canvas->layerShapes("ContentLayer");
    // An unknown layer gives null, not an empty list, so the result is tested before use.
    ASSERT_TRUE(copy);
    copy->clear();
    EXPECT_EQ(canvas->layerShapes("ContentLayer")->size(), 1u);
    EXPECT_FALSE(canvas->layerShapes("missing"));
    EXPECT_EQ(canvas->getLayerFromShape(a->shape()), "ContentLayer");
    EXPECT_EQ(canvas->getViewForShape(a->shape()), a);
    EXPECT_EQ(canvas->getShapeByUID("a"), a->shape());
    EXPECT_EQ(canvas->getShapeByUID("none"), nullptr);
    EXPECT_EQ(canvas->getShapesByPropertyValue("uid", "a"), ArtCanvas::Shapes{a->shape()});

    // A shape moved to the background layer follows its notices between the two layers.
    canvas->createLayer("BackgroundLayer");
    canvas->createLayer("ForegroundLayer");
    auto f = rectangle("f");
    canvas->addShapeToLayer("BackgroundLayer", f);
    EXPECT_TRUE(f->shape()->isInBackground());
    // The notice goes out on the shape, not the canvas; the canvas moves the shape because it
    // listens to what it holds in the background layer. The shape is looked up by uid again after
    // each move, so the test does not depend on the same view surviving it.
    f->shape()->dispatchEvent("moveToForeground");
    EXPECT_EQ(canvas->getLayerFromShape(canvas->getShapeByUID("f")), "ForegroundLayer");
    auto moved = canvas->getViewForShape(canvas->getShapeByUID("f"));
    ASSERT_TRUE(moved);
    moved->shape()->dispatchEvent("moveToBackground");
    EXPECT_EQ(canvas->getLayerFromShape(canvas->getShapeByUID("f")), "BackgroundLayer");

    canvas->removeAllLayers();
    EXPECT_TRUE(canvas->layers().empty());
    // Only the background is left, so removing the layers also takes their views off the canvas.
    EXPECT_EQ(canvas->shapeViewList().size(), 1u);
}

TEST_F(ArtCanvasLayersTest, DuplicateTabIndexesTakeTheFreeNumbers)
{
    struct Case {
        std::vector<int32_t> given;
        std::vector<int32_t> sorted;  // tab indexes after the repair, in the order of the result
    };
    // In the first case the first 0 stays and the others take 1 and 2. In the second the first 3
    // stays, the second 3 takes the free 1, and 5 is untouched; the result is not sorted again,
    // hence 3, 1, 5. The third has no duplicates and is only sorted.
    const std::vector<Case> cases{
        {{0, 0, 0}, {0, 1, 2}},
        {{3, 3, 5}, {3, 1, 5}},
        {{2, 1}, {1, 2}},
    };
    for (const auto& c : cases) {
        // A new canvas for each case keeps the shapes of earlier cases from occupying tab indexes.
        ArtCanvas fresh(800, 600);
        // The background takes part with tab index 0 too: take it off so that only the given shapes count.
        fresh.removeShape(std::dynamic_pointer_cast<riaFramework::views::shapes::IShapeView>(fresh.backgroundShapeView()));
        for (std::size_t i = 0; i < c.given.size(); ++i) {
            auto view = rectangle("s" + std::to_string(i));
            view->shape()->setTabIndex(c.given[i]);
            fresh.addShape(view);
        }
        auto order = fresh.correctsTabIndexes();
        std::vector<int32_t> got;
        for (const auto& shape : order.shapes)
            got.push_back(shape->tabIndex());
        EXPECT_EQ(got, c.sorted);
        // The sort list has one entry for each shape, whether or not its tab index had to change.
        EXPECT_EQ(order.sort.size(), c.given.size());
    }
}

// Copying takes two steps: createCanvasClone() makes the target canvas and clone() fills it. The
// source canvas then holds the map from each of its shapes to the copy, which is how the test
// pairs them without relying on uids.
TEST_F(ArtCanvasLayersTest, ACopyListsEverySourceShapeWithItsCopy)
{
    auto a = rectangle("a", false, 10, 20, 30, 40);
    auto b = rectangle("b", true);
    canvas->addShape(a);
    canvas->addShape(b);
    canvas->setAspectRatio("wide");
    canvas->setCanvasId("slide-canvas");

    auto copy = canvas->createCanvasClone(canvas->originalWidth(), canvas->originalHeight());
    int added = 0;
    // The listener is attached between the two steps, so it counts what clone() adds to the
    // target.
    auto onAdd = copy->addEventListener(CanvasEvent::SHAPE_ADD, [&](auto&) { ++added; });
    canvas->clone(*copy);
    auto map = canvas->clonesMap();
    ASSERT_TRUE(map);
    for (const auto& view : canvas->shapeViewList()) {
        auto target = map->get(view->shape());
        ASSERT_TRUE(target) << view->shape()->uid();
        // The copy has to be a shape of its own; sharing the source's would let an edit on one
        // canvas change the other.
        EXPECT_NE(target, view->shape());
        EXPECT_EQ(copy->getViewForShape(target) != nullptr, true);
    }
    // The copies are drawn in the order of their sources.
    std::vector<std::shared_ptr<IShape>> expected;
    // The source order is background, b, a, because b is locked, so this also shows that the copy
    // keeps locked views below the others.
    for (const auto& view : canvas->shapeViewList())
        expected.push_back(map->get(view->shape()));
    EXPECT_EQ(ArtCanvas::getShapesFromViews(copy->shapeViewList()), expected);
    EXPECT_EQ(copy->shapeViewList().size(), 3u);
    EXPECT_EQ(copy->aspectRatio(), "wide");
    EXPECT_EQ(copy->id(), "slide-canvas");
    EXPECT_EQ(added, 3);  // the background's, then one per added view
    EXPECT_EQ(copy->factory(), nullptr);
}

}  // namespace

namespace {

// Uses no fixture, because the canvas has to be destroyed in the middle of the test while the
// shapes and views, held outside the block, live on.
TEST(ArtCanvasLifetime, ShapeNoticesArePassedOnAndStopWhenTheCanvasGoes)
{
    test::ManualClock clock;
    auto shape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    shape->accept(*Visitor::instance());
    auto view = Visitor::instance()->view();
    auto backgroundShape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    backgroundShape->accept(*Visitor::instance());
    auto backgroundView = Visitor::instance()->view();
    {
        auto canvas = std::make_shared<ArtCanvas>(800, 600);
        canvas->createLayer("BackgroundLayer");
        canvas->addShape(view);
        // This puts the second shape in the background layer, where the canvas also listens for
        // the notice to move it to the foreground, so both kinds of listener are present when the
        // canvas goes.
        canvas->addShapeToLayer("BackgroundLayer", backgroundView);
        std::vector<std::string> passed;
        auto onVisible = canvas->addEventListener(
            "shapeVisible", [&](platform::core::Event& e) { passed.push_back(e.type()); });
        auto onInvisible = canvas->addEventListener(
            "shapeInvisible", [&](platform::core::Event& e) { passed.push_back(e.type()); });
        shape->dispatchEvent("shapeVisible");
        shape->dispatchEvent("shapeInvisible");
        EXPECT_EQ(passed, (std::vector<std::string>{"shapeVisible", "shapeInvisible"}));
    }
    // The shapes live on (another slide shows them); the canvas that listened is gone.
    shape->dispatchEvent("shapeVisible");
    backgroundShape->dispatchEvent("moveToForeground");
    // The canvas released the view as it was destroyed, so the view is free to be added elsewhere.
    EXPECT_EQ(view->displayObject()->parent(), nullptr);
}

}  // namespace

// The display children follow the drawing order through appends, inserts, locked views, removals, arranges and a
// view that another container takes: each add orders the list as a stable ordering by Z of the list with the view
// put in gives it.
TEST_F(ArtCanvasLayersTest, TheDisplayChildrenFollowTheDrawingOrderThroughEveryChange)
{
    canvas->initialize();
    // Puts the cursor among the display children, where every later step expects it to remain the
    // last one.
    canvas->showMouseCursor();
    auto zOf = [](const ViewPtr& view) { return view->shape() ? view->shape()->Z() : 0; };
    // A copy that the test carries forward on its own, step by step, as the order the canvas is
    // measured against.
    ArtCanvas::ShapeViews expected = canvas->shapeViewList();
    // Compares the canvas's list and its display children with the expected order. The cast drops
    // the mask, grid and cursor, which are not shape views; their fixed places, first, third and
    // last, are checked separately, as is the background's at second.
    auto check = [&](const std::string& step) {
        SCOPED_TRACE(step);
        ArtCanvas::ShapeViews shown;
        for (const auto& child : canvas->children())
            if (auto view = std::dynamic_pointer_cast<riaFramework::views::shapes::IShapeView>(child))
                shown.push_back(view);
        EXPECT_EQ(uids(canvas->shapeViewList()), uids(expected));
        EXPECT_EQ(uids(shown), uids(expected));
        auto children = canvas->children();
        EXPECT_EQ(children.front()->name(), "mask");
        EXPECT_EQ(children[1]->name(), "background");
        EXPECT_EQ(children[2]->name(), "grid");
        EXPECT_EQ(children.back().get(), static_cast<platform::display::DisplayObject*>(canvas->mouseCursor().get()));
    };
    // Adds a view to the canvas and to the expected list. The canvas goes first, because the sort
    // below reads the Z it has given the new view.
    auto add = [&](const ViewPtr& view, int index = -1) {
        canvas->addShape(view, index);
        const int size = static_cast<int>(expected.size());
        // The end is used for -1, for an index past the list and for a locked view; any other
        // index is raised to at least 0.
        expected.insert(expected.begin() + (index == -1 || index >= size || view->shape()->isLocked() ? size : std::max(index, 0)), view);
        // The sort must be stable: when a new view has the same Z as another, their order is the
        // one the insertion gave them.
        std::stable_sort(expected.begin(), expected.end(), [&](const ViewPtr& a, const ViewPtr& b) { return zOf(a) < zOf(b); });
        // A locked view moves to the locked part and the others are renumbered, so the expected
        // order is read back from the canvas's two lists, locked first.
        if (view->shape()->isLocked()) {
            expected = canvas->lockedShapeViews();
            expected.insert(expected.end(), canvas->unlockedShapeViews().begin(), canvas->unlockedShapeViews().end());
        }
    };
    auto arranged = [&] {
        expected = canvas->lockedShapeViews();
        expected.insert(expected.end(), canvas->unlockedShapeViews().begin(), canvas->unlockedShapeViews().end());
    };
    std::vector<ViewPtr> views;
    for (int i = 0; i < 6; ++i) {
        views.push_back(rectangle("v" + std::to_string(i)));
        add(views.back());
    }
    check("appends");
    // Leaves v0, v4 and v5 with Z 1, 5 and 6, as removals do not renumber, so the adds that follow
    // have to cope with gaps.
    canvas->removeShape(views[1]);
    canvas->removeShape(views[2]);
    canvas->removeShape(views[3]);
    std::erase(expected, views[1]);
    std::erase(expected, views[2]);
    std::erase(expected, views[3]);
    check("removals leave gaps");
    // Z 3 among stale 4 and 5: below them until the next arrange.
    views.push_back(rectangle("after-gap"));
    add(views.back());
    check("append into a gap");
    views.push_back(rectangle("inserted"));
    // Index 1 is the place right above the background, which holds 0; the next view goes in at 2.
    add(views.back(), 1);
    views.push_back(rectangle("inserted-2"));
    add(views.back(), 2);
    check("inserts");
    views.push_back(rectangle("locked", true));
    add(views.back());
    check("locked");
    canvas->bringToFront(views[0]);
    arranged();
    check("to front");
    canvas->sendToBack(views[5]);
    arranged();
    check("to back");
    auto other = std::make_shared<platform::display::Sprite>();
    // A display object has one parent, so adding it to the sprite takes it from the canvas without
    // removeShape(). The canvas's view list has to drop it as well.
    other->addChild(std::dynamic_pointer_cast<platform::display::DisplayObject>(views[4]));
    std::erase(expected, views[4]);
    check("taken by another container");
    views.push_back(rectangle("last"));
    add(views.back());
    check("append after");
    canvas->arrangeCollection();
    arranged();
    check("arranged");
    // After arranging, each Z has to be greater than the one before, so neither duplicates nor
    // reversals remain.
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_LT(zOf(expected[i - 1]), zOf(expected[i])) << i;
}

// A lookup by value names any property of the shape: its box, flags, asset and text as their text forms.
TEST_F(ArtCanvasLayersTest, FindsShapesByTheValueOfAnyOfTheirProperties)
{
    auto a = rectangle("a", false, 10, 20, 100, 40);
    auto b = rectangle("b", true, 10, 30, 50, 40);
    auto picture = std::make_shared<riaFramework::data::ShapeImage>(10, 20, 30, 30);
    picture->setUid("p");
    picture->setLogicalName("sea & sky");
    picture->accept(*Visitor::instance());
    auto p = Visitor::instance()->view();
    // The locked b goes below a, so the drawing order is b, a, p with Z 1, 2, 3. The lookups
    // return their matches in that order, not in the order of adding.
    for (const auto& view : {a, b, p})
        canvas->addShape(view);
    const auto A = a->shape(), B = b->shape(), P = p->shape();
    struct Case {
        std::string property, value;
        ArtCanvas::Shapes found;
    };
    // Values are compared as text: x matches "10" in all three shapes but "10.0" in none. An
    // unknown property name and an empty value give an empty result, not an error.
    for (const auto& [property, value, found] : {Case{"uid", "a", {A}}, Case{"x", "10", {B, A, P}},
             Case{"y", "20", {A, P}}, Case{"width", "50", {B}}, Case{"isLocked", "true", {B}},
             Case{"isLocked", "false", {A, P}}, Case{"logicalName", "sea & sky", {P}}, Case{"logicalName", "", {}},
             Case{"opacity", "1", {B, A, P}}, Case{"Z", "1", {B}}, Case{"nonsense", "1", {}}, Case{"x", "10.0", {}}}) {
        SCOPED_TRACE(property + "=" + value);
        EXPECT_EQ(canvas->getShapesByPropertyValue(property, value), found);
    }
    // The background is never listed, though its box matches.
    EXPECT_EQ(canvas->getShapesByPropertyValue("width", "800"), ArtCanvas::Shapes{});
}
