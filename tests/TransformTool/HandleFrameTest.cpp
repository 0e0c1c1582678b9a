/*
 * Checks that a selected box can show its handles as one drawn frame, and that real handle objects
 * appear once the pointer reaches the box or code asks for one. The tests count handle objects in
 * the display tree, compare pictures of the container taken before and after the handles exist,
 * and compare the addresses of the drawings that equal boxes share. Selecting boxes again returns
 * them to the drawn frames, so the order of selecting, running the deferred work and then looking
 * matters throughout.
 */
#include "TransformTool/support/Canvas.h"
#include "TransformTool/support/CursorPictures.h"
#include "support/display/ImageCompare.h"

#include "TransformTool/Events/TransformEvent.h"
#include "TransformTool/Utils/SharedDrawing.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

using namespace TransformTool;
using namespace TransformTool::Types;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using TransformTool::Events::TransformEvent;
using test::transform::TestBox;

namespace {

// A selection of 60 boxes, 10 by 6, with cursor pictures.
struct HandleFrame : test::transform::Canvas {
    test::transform::CursorPictures pictures;

    // Ten columns 38 apart and six rows 45 apart: box 34 is in column 4, row 3, at (162, 175). The
    // last box ends at (372, 275), so the whole grid fits the 400 by 300 picture area and leaves
    // the bottom left corner empty.
    void selectGrid()
    {
        for (int i = 0; i < 60; ++i)
            boxes.push_back(addBox(10 + (i % 10) * 38, 40 + (i / 10) * 45, 20, 10));
    }
    static int shownCursor() { return test::transform::CursorPictures::shown(); }
    // Walks the display tree depth first, counting the object itself and then its children. The
    // child list is null for objects that have none to offer, which ends the recursion there.
    static int handlesIn(const DisplayObject& object)
    {
        int count = dynamic_cast<const Handles::TransformHandle*>(&object) ? 1 : 0;
        if (const auto* children = object.childList())
            for (const auto& child : *children)
                count += handlesIn(*child);
        return count;
    }
    std::shared_ptr<BitmapData> picture()
    {
        // Opaque white, so a pixel that is still pure white counts as untouched background when
        // the pictures are examined.
        auto image = BitmapData::create(400, 300, false, 0xFFFFFFFF);
        image->draw(*container);
        return image;
    }

    std::vector<std::shared_ptr<TestBox>> boxes;
};

}  // namespace

TEST_F(HandleFrame, ManySelectedBoxesMakeHandlesOnlyWhereThePointerGoes)
{
    selectGrid();
    EXPECT_EQ(handlesIn(*container), 0) << "the selection frames draw the handles";
    for (const auto& box : boxes)
        EXPECT_FALSE(box->tool().handlesMade());

    // Hovering a handle makes the handles of that box alone; the pointer finds the real handle there.
    auto& box = *boxes[34];
    const Point tm(box.left + box.w / 2, box.top);
    // The first move parks the pointer at (5, 295), left of the first column and below the last
    // row, so the second one enters the box from outside. The handle is then looked up at (172,
    // 175), the middle of the top edge.
    input.move(5, 295).move(tm.x, tm.y);
    auto under = std::dynamic_pointer_cast<Handles::TransformHandle>(stage->objectUnderPoint(tm.x, tm.y));
    ASSERT_TRUE(under);
    EXPECT_EQ(under->controlPoint()->type, "tm");
    EXPECT_EQ(shownCursor(), 4) << "the top middle handle's cursor";
    // Nine is the full handle set of one box, so the other 59 still have none.
    EXPECT_EQ(handlesIn(*container), 9);
    input.move(box.left + box.w, box.top + box.h / 2);
    EXPECT_EQ(shownCursor(), 5) << "the right middle handle's cursor";
    input.move(5, 295);
    EXPECT_EQ(shownCursor(), 0);

    // A press without a hover first (a touch) reaches the handle too; its gesture resizes the whole selection.
    auto& other = *boxes[47];
    // Box 47 is in column 7, row 4, at (276, 220), which puts its corner at (296, 230). The drag
    // by (10, 5) takes it from 20 by 10 to 30 by 15, a factor of 1.5 both ways.
    const Point br(other.left + other.w, other.top + other.h);
    std::vector<std::string> seen;
    other.tool().addEventListener(TransformEvent::ON_INTERACTION_START, [&](TransformEvent& e) {
        seen.push_back(e.sourceControl ? e.sourceControl->type : std::string("body"));
    });
    input.drag(br.x, br.y, br.x + 10, br.y + 5);
    clock.runDeferred();
    EXPECT_EQ(seen, std::vector<std::string>{"br"});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].command, "scaleWithAspectRatio");
    EXPECT_EQ(records[0].objects.size(), 60u);
    EXPECT_EQ(other.w, 30);
    EXPECT_EQ(other.h, 15);
    EXPECT_EQ(boxes[0]->w, 30) << "the other boxes follow";
    // An upper bound: the number of boxes that made handles on the pointer's way may be smaller,
    // but must stay far from 60.
    EXPECT_LE(handlesIn(*container), 4 * 9) << "the handles of the few boxes the pointer passed";

    // Selected again, every box draws its handles through its frame once more.
    coordinator->clear();
    for (const auto& b : boxes)
        coordinator->addTransformable(b);
    clock.runDeferred();
    EXPECT_EQ(handlesIn(*container), 0);
}

TEST_F(HandleFrame, DrawsWhatTheHandlesDraw)
{
    // Another look for every handle: a solid rhombus.
    struct RhombusBox : TestBox {
        using TestBox::TestBox;
        // Changes the control points of the base data in place, so positions and types stay those
        // of an ordinary box and just the look differs.
        TransformDataPtr transformData() override
        {
            auto data = TestBox::transformData();
            for (const auto& [key, p] : *data->controlPoints) {
                p->shapeType = "rhombus";
                p->shapeFillColors = {0xC03020};
                p->shapeSize = 12;
            }
            return data;
        }
    };
    auto plain = addBox(40, 60, 80, 40);
    auto turned = addBox(220, 120, 90, 50, RectangularTransformOptions::SHOW_ALL, 30);
    auto rhombus = std::make_shared<RhombusBox>(60, 200, 70, 40, RectangularTransformOptions::SHOW_ALL, -20);
    container->addChildAt(rhombus, 0);
    coordinator->addTransformable(rhombus);
    clock.runDeferred();

    const auto framed = picture();
    // More than 2000 pixels must be inked; otherwise two blank pictures would pass the comparison
    // below.
    EXPECT_LT(test::countPixels(*framed, 0xFFFFFFFF, 0), 400 * 300 - 2000) << "handles and outlines are drawn";
    for (TransformToolBase* tool : {&plain->tool(), &turned->tool(), &rhombus->tool()}) {
        EXPECT_FALSE(tool->handlesMade());
        // Asking for a handle by name is what makes the set, as the checks before and after this
        // line show.
        ASSERT_TRUE(tool->handle("tl"));
        EXPECT_TRUE(tool->handlesMade());
    }
    clock.runDeferred();
    const auto made = picture();
    // Alike up to the smoothing of a few edge pixels of the turned handles.
    int differing = 0, far = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            // Two limits on the same pixels: up to ten may differ by more than 8 in a channel, but
            // none by more than 40. A pixel counted as far is counted as differing too.
            differing += !test::channelsNear(framed->getPixel32(x, y), made->getPixel32(x, y), 8);
            far += !test::channelsNear(framed->getPixel32(x, y), made->getPixel32(x, y), 40);
        }
    EXPECT_LE(differing, 10);
    EXPECT_EQ(far, 0);
}

TEST_F(HandleFrame, BoxesThatLookAlikeShareTheirDrawings)
{
    // The tool's outline and frame, in that order.
    const auto drawingsOf = [](TestBox& box) {
        std::vector<const platform::display::Graphics*> out;
        for (const auto& child : *box.tool().childList())
            if (const auto* drawing = dynamic_cast<const Utils::SharedDrawing*>(child.get()))
                out.push_back(drawing->drawing());
        return out;
    };
    auto a = addBox(20, 40, 40, 20);
    auto b = addBox(120, 40, 40, 20);
    auto c = addBox(220, 40, 60, 20);
    clock.runDeferred();
    const auto drawnA = drawingsOf(*a), drawnB = drawingsOf(*b), drawnC = drawingsOf(*c);
    ASSERT_EQ(drawnA.size(), 2u);
    // Null pointers would compare equal as well, so the shared drawings must exist before their
    // equality means anything.
    EXPECT_TRUE(drawnA[0] && drawnA[1]);
    EXPECT_EQ(drawnA, drawnB) << "equal boxes share the outline and the frame";
    EXPECT_NE(drawnA[0], drawnC[0]);
    EXPECT_NE(drawnA[1], drawnC[1]);
    const auto before = picture();

    // A box resized alone draws anew; the box that shared its drawings shows what it showed.
    coordinator->clear();
    coordinator->addTransformable(a);
    clock.runDeferred();
    // With b out of the selection, this drag changes a alone: its corner goes from (60, 60) to
    // (80, 70), making it 60 by 30. Both are selected again afterwards so that b carries its frame
    // as it did in the first picture.
    dragHandle(a->tool(), "br", 80, 70);
    EXPECT_EQ(a->w, 60);
    coordinator->clear();
    coordinator->addTransformable(a);
    coordinator->addTransformable(b);
    clock.runDeferred();
    EXPECT_NE(drawingsOf(*a), drawingsOf(*b));
    const auto after = picture();
    int changed = 0;
    // Columns 100 to 199 hold b, which spans 120 to 160. The resized a ends at 80 and c starts at
    // 220, so their changes stay out of the count.
    for (int y = 0; y < 300; ++y)
        for (int x = 100; x < 200; ++x)
            changed += before->getPixel32(x, y) != after->getPixel32(x, y);
    EXPECT_EQ(changed, 0) << "the second box looks as before";
}
