/*
 * Checks how a layer orders the shape views filed in it and how the shape inventory ties a shape
 * to a slide. The layer groups views by the lock state they had when filed, so a later change
 * shows only after refiling. The inventory is one shared instance, so its case makes a factory
 * first and relies on that to empty the record.
 */
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/data/SlideData.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include <gtest/gtest.h>

using riaFramework::data::LayerObject;
using riaFramework::data::ShapeRectangle;
using riaFramework::data::ShapesInventory;
using test::ShapeViewDouble;

namespace {

// Each call makes a new shape and view, so viewOf(false) passed to removeShape is a view the layer
// never held.
std::shared_ptr<ShapeViewDouble> viewOf(bool locked)
{
    auto shape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    shape->setIsLocked(locked);
    return std::make_shared<ShapeViewDouble>(shape);
}

}  // namespace

TEST(LayerObject, ListsLockedViewsFirstByTheirLockStateWhenFiled)
{
    LayerObject layer;
    auto unlocked = viewOf(false);
    auto locked = viewOf(true);
    auto later = viewOf(false);
    layer.addShape(unlocked);
    layer.addShape(locked);
    layer.addShape(later);
    EXPECT_EQ(layer.shapes(), (LayerObject::Views{locked, unlocked, later}));

    // Locking a shape after filing moves nothing until the view is filed again.
    later->shape()->setIsLocked(true);
    EXPECT_EQ(layer.unlockedShapes(), (LayerObject::Views{unlocked, later}));
    // Refiling reads each lock state afresh, which moves later from the unlocked group to the end
    // of the locked one.
    layer.setShapes(layer.shapes());
    EXPECT_EQ(layer.lockedShapes(), (LayerObject::Views{locked, later}));
    EXPECT_EQ(layer.unlockedShapes(), (LayerObject::Views{unlocked}));

    // The list read is a copy.
    auto shapes = layer.shapes();
    shapes.clear();
    EXPECT_EQ(layer.shapes().size(), 3u);

    EXPECT_TRUE(layer.removeShape(locked));
    EXPECT_FALSE(layer.removeShape(locked));
    EXPECT_FALSE(layer.removeShape(viewOf(false)));
    // The refiling put later among the locked views, so it leads once locked is gone.
    EXPECT_EQ(layer.shapes(), (LayerObject::Views{later, unlocked}));
}

TEST(ShapesInventory, MapsShapeUidsToSlidesFromTheFactorysStart)
{
    auto& inventory = ShapesInventory::instance();
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    ASSERT_NE(inventory.shapeSlideRelations(), nullptr);
    EXPECT_TRUE(inventory.shapeSlideRelations()->empty());

    auto shape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto first = factory->createSlideData("", "", "");
    auto second = factory->createSlideData("", "", "");
    inventory.addElement(shape, first);
    // Adding a shape again replaces its slide, so the record still has one entry.
    inventory.addElement(shape, second);
    EXPECT_EQ(inventory.shapeSlideRelations()->size(), 1u);
    EXPECT_EQ(inventory.slideOf(shape), second);

    // A slide that is gone is not kept alive by the record.
    second.reset();
    EXPECT_EQ(inventory.slideOf(shape), nullptr);

    inventory.addElement(shape, first);
    inventory.deleteElement(shape);
    // Deleting a shape that has no entry is harmless.
    inventory.deleteElement(shape);
    EXPECT_EQ(inventory.slideOf(shape), nullptr);

    inventory.addElement(shape, first);
    test::FrameworkFactoryDouble another;
    EXPECT_TRUE(inventory.shapeSlideRelations()->empty());
}
