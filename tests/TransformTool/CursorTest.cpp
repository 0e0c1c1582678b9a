#include "TransformTool/support/Canvas.h"
#include "TransformTool/support/CursorPictures.h"

#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

using namespace TransformTool;
using namespace TransformTool::Types;
using platform::display::BitmapData;
using platform::ui::ClassFactory;
using platform::ui::CursorManager;
using platform::ui::StyleManager;

namespace {

struct Cursors : test::transform::Canvas {
    test::transform::CursorPictures pictures;
    static int shown() { return test::transform::CursorPictures::shown(); }
    int hover(TransformToolBase& tool, const std::string& key)
    {
        input.move(5, 295);
        const auto at = handleCenter(tool, key);
        input.move(at.x, at.y);
        return shown();
    }
};

}  // namespace

TEST_F(Cursors, HoverPicksTheCursorBySectorAtItsHotSpot)
{
    auto box = addBox(100, 100, 100, 50);
    struct Case {
        const char* key;
        int cursor;
    };
    for (const auto& c : {Case{"tl", 2}, Case{"br", 2}, Case{"tr", 3}, Case{"bl", 3}, Case{"tm", 4}, Case{"bm", 4},
             Case{"lm", 5}, Case{"rm", 5}, Case{"rt", 1}})
        EXPECT_EQ(hover(box->tool(), c.key), c.cursor) << c.key;
    hover(box->tool(), "tm");
    EXPECT_EQ(CursorManager::instance().currentCursorXOffset(), -9) << "the picture's centre on the pointer";
    EXPECT_EQ(CursorManager::instance().currentCursorYOffset(), -4.5);
    CursorManager::instance().setCursor(ClassFactory::picture("low", BitmapData::create(40, 40)), 3);
    EXPECT_EQ(shown(), 4) << "above the low priority";
    CursorManager::instance().setCursor(ClassFactory::picture("high", BitmapData::create(40, 40)), 1);
    EXPECT_EQ(shown(), 15) << "below the high priority";
    input.move(5, 295);
    EXPECT_EQ(shown(), 0) << "leaving removes every cursor";

    auto turned = addBox(250, 150, 100, 50, 255, 90);
    coordinator->removeTransformable(box);
    EXPECT_EQ(hover(turned->tool(), "lm"), 4) << "turned by 90 degrees, the left side is on top";
    EXPECT_EQ(hover(turned->tool(), "tm"), 5);
    EXPECT_EQ(hover(turned->tool(), "tr"), 2);
}

TEST_F(Cursors, DuringADragOtherHandlesChangeNothing)
{
    auto box = addBox(100, 100, 100, 50);
    const auto br = handleCenter(box->tool(), "br");
    EXPECT_EQ(hover(box->tool(), "br"), 2);
    input.press(br.x, br.y);
    EXPECT_EQ(shown(), 6);
    const auto bm = handleCenter(box->tool(), "bm");
    input.move(bm.x, bm.y);
    EXPECT_EQ(shown(), 6) << "entering another handle";
    input.move(br.x, br.y).release(br.x, br.y);
    EXPECT_EQ(shown(), 2) << "released over the dragged handle: its hover cursor";

    const auto rt = handleCenter(box->tool(), "rt");
    input.move(rt.x, rt.y).press(rt.x, rt.y);
    EXPECT_EQ(shown(), 7);
    input.move(rt.x + 60, rt.y + 60).release(rt.x + 60, rt.y + 60);
    EXPECT_EQ(shown(), 0) << "released elsewhere: none";
}

TEST_F(Cursors, LinesPickTheDiagonalFromTheirEnds)
{
    auto flat = addLine(20, 20, 120, 20);
    EXPECT_EQ(hover(*flat->transformTool(), "end"), 3);
    coordinator->clear();
    auto diagonal = addLine(20, 20, 120, 80);
    EXPECT_EQ(hover(*diagonal->transformTool(), "start"), 2);
    const auto end = handleCenter(*diagonal->transformTool(), "end");
    input.press(end.x, end.y).move(end.x + 10, end.y + 10);
    EXPECT_EQ(shown(), 2) << "also while its end is dragged";
    input.move(10, end.y + 10);
    EXPECT_EQ(shown(), 3) << "the end now lies left of the start";
    input.release(10, end.y + 10);
}
