/*
 * Checks how shapes that have no view are put back into a list of shapes at the place where they
 * were read. Each one is kept under a layer name together with the shape read before it, and
 * placeIn merges the kept ones into a given list, for one layer or, with a null layer, for all.
 * The fixture makes one object per uid, so a kept shape and a listed one are the same object when
 * their uids match.
 */
#include "riaFramework/views/CanvasShapesWithoutView.h"

#include "riaFramework/data/ShapeRectangle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using riaFramework::data::IShape;
using riaFramework::views::CanvasShapesWithoutView;

class CanvasShapesWithoutViewTest : public testing::Test {
protected:
    std::shared_ptr<IShape> shape(const std::string& uid)
    {
        // operator[] adds a null entry for a new uid, and the reference lets the lines below fill
        // it in place.
        auto& made = shapes[uid];
        if (!made) {
            made = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
            made->setUid(uid);
        }
        return made;
    }
    CanvasShapesWithoutView::Shapes listed(const std::vector<std::string>& uids)
    {
        CanvasShapesWithoutView::Shapes out;
        for (const auto& uid : uids)
            out.push_back(shape(uid));
        return out;
    }
    static std::vector<std::string> uids(const CanvasShapesWithoutView::Shapes& list)
    {
        std::vector<std::string> out;
        for (const auto& item : list)
            out.push_back(item->uid());
        return out;
    }

    std::map<std::string, std::shared_ptr<IShape>> shapes;
    CanvasShapesWithoutView kept;
};

TEST_F(CanvasShapesWithoutViewTest, EachKeptShapeGoesRightAfterTheShapeReadBeforeIt)
{
    // Read in the order a, x, b, y, z: x after a, y after b, z after the kept y, w first of all.
    kept.keep("ContentLayer", shape("w"), nullptr);
    kept.keep("ContentLayer", shape("x"), shape("a"));
    kept.keep("ContentLayer", shape("y"), shape("b"));
    kept.keep("ContentLayer", shape("z"), shape("y"));
    kept.keep("ContentLayer", shape("x"), shape("b"));  // kept once: the second keep changes nothing

    // Had the second keep of x counted, x would stand after b. The z follows y although y is
    // itself a kept shape and not in the list passed in.
    EXPECT_EQ(uids(kept.placeIn(listed({"a", "b", "c"}), nullptr)),
        (std::vector<std::string>{"w", "a", "x", "b", "y", "z", "c"}));
}

TEST_F(CanvasShapesWithoutViewTest, AShapeReadAfterOneNoLongerListedGoesBeforeTheListedOnesInReadOrder)
{
    kept.keep("ContentLayer", shape("x"), shape("gone"));
    kept.keep("ContentLayer", shape("y"), nullptr);

    EXPECT_EQ(uids(kept.placeIn(listed({"a", "b"}), nullptr)), (std::vector<std::string>{"x", "y", "a", "b"}));
    // The map holds the last reference to this shape, so erasing the entry destroys it.
    shapes.erase("gone");  // the shape read before x is destroyed: x still goes first
    EXPECT_EQ(uids(kept.placeIn(listed({"a"}), nullptr)), (std::vector<std::string>{"x", "y", "a"}));
}

TEST_F(CanvasShapesWithoutViewTest, ALayerListsOnlyItsOwnKeptShapesAndForgettingItDropsThem)
{
    kept.keep("BackgroundLayer", shape("x"), shape("a"));
    kept.keep("ContentLayer", shape("y"), shape("b"));
    const std::string background = "BackgroundLayer";
    const std::string content = "ContentLayer";

    // The layer goes in by pointer, since null stands for all layers. Here y stays out because it
    // belongs to the other layer.
    EXPECT_EQ(uids(kept.placeIn(listed({"a"}), &background)), (std::vector<std::string>{"a", "x"}));
    EXPECT_EQ(uids(kept.placeIn(listed({"b"}), &content)), (std::vector<std::string>{"b", "y"}));
    EXPECT_EQ(uids(kept.placeIn(listed({"a", "b"}), nullptr)), (std::vector<std::string>{"a", "x", "b", "y"}));

    kept.forgetLayer(background);
    // Only x was kept under the forgotten layer, so y keeps its place after b.
    EXPECT_EQ(uids(kept.placeIn(listed({"a", "b"}), nullptr)), (std::vector<std::string>{"a", "b", "y"}));
    kept.clear();
    EXPECT_EQ(uids(kept.placeIn(listed({"a", "b"}), nullptr)), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
