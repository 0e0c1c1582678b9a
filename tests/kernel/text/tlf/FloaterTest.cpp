/*
 * Checks how a floater cuts the space around obstacles into text containers, from the obstacle
 * list it is given to the size and place of each controller. The fixture hangs one floater on a
 * flow and a parent sprite. Tests first hand it obstacles, then call floatText with a width, and
 * then read the controllers back through the flow's composer. Obstacles stay in the floater
 * between calls, so a later float in the same test still goes round them until the list is
 * replaced or dropped.
 */
#include "TLFTestSupport.h"

#include "kernel/contentModels/ImageModel.h"
#include "kernel/text/tlf/float/TextFlowFloater.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextConverter.h"

#include <cmath>

using namespace tlftest;
using kernel::text::tlf::floating::Obstacle;
using kernel::text::tlf::floating::TextFlowFloater;
using Rect = platform::display::geom::Rectangle;
namespace flow = platform::text::flow;

namespace {

const std::string WORDS = "Lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut "
                          "labore et dolore magna aliqua Ut enim ad minim veniam quis nostrud exercitation ullamco "
                          "laboris nisi ut aliquip ex ea commodo consequat Duis aute irure dolor in reprehenderit";

// Member order matters: the floater takes the flow and a raw pointer to the parent, so both must
// be built before it, and they are destroyed after it.
struct Floater : TLFTest {
    std::shared_ptr<platform::display::Sprite> parent = std::make_shared<platform::display::Sprite>();
    flow::TextFlowPtr f = flow::TextConverter::importToFlow(WORDS + "\n" + WORDS, flow::TextConverter::PLAIN_TEXT_FORMAT);
    TextFlowFloater floater{f, parent.get()};

    // Reads one rectangle per controller, in composer order. The position comes from the container
    // sprite and the size from the composition, so an expected Rect checks both at once.
    std::vector<Rect> bounds()
    {
        std::vector<Rect> out;
        const auto& composer = *f->flowComposer();
        for (int i = 0; i < composer.numControllers(); ++i) {
            auto c = composer.getControllerAt(i);
            out.emplace_back(c->container()->x(), c->container()->y(), c->compositionWidth(), c->compositionHeight());
        }
        return out;
    }
};

}  // namespace

TEST_F(Floater, AbsoluteObstaclesArePaddedInTheCallersList)
{
    std::vector<Rect> list{{200, 50, 100, 40}};
    EXPECT_TRUE(floater.addAbsoluteObstacles(&list, 400));
    // Each side grows by 10: x 200 - 10, y 50 - 10, width 100 + 20, height 40 + 20. The caller's
    // own rectangle is rewritten, which is why the tests build a new list whenever they need
    // unpadded values.
    EXPECT_EQ(list[0], Rect(190, 40, 120, 60));
    ASSERT_EQ(floater.obstacles().size(), 1u);
    EXPECT_EQ(*floater.obstacles()[0].rectangle, Rect(190, 40, 120, 60));
    // The same list (now padded) is no change; a fresh unpadded one is.
    EXPECT_FALSE(floater.addAbsoluteObstacles(&list, 400));
    std::vector<Rect> fresh{{200, 50, 100, 40}};
    EXPECT_TRUE(floater.addAbsoluteObstacles(&fresh, 400));
    // A null list drops the obstacle still held, which counts as a change; the second null finds
    // nothing to drop and returns false.
    EXPECT_TRUE(floater.addAbsoluteObstacles(nullptr, 400));
    EXPECT_FALSE(floater.addAbsoluteObstacles(nullptr, 400));
    EXPECT_FALSE(floater.hasObstacles());
}

TEST_F(Floater, ObstaclesAtTheEdgesOfTheWidthAddNothing)
{
    // With padding, 408 starts at 398, only 2 inside the width of 400, and -30 with width 22 ends
    // at 2. Both are dropped, while 407 below starts at 397, 3 inside, and is kept.
    for (Rect r : {Rect(408, 50, 10, 10), Rect(-30, 50, 22, 10)}) {
        std::vector<Rect> list{r};
        floater.addAbsoluteObstacles(&list, 400);
        EXPECT_FALSE(floater.hasObstacles()) << r.x;
    }
    std::vector<Rect> inside{{407, 50, 10, 10}};
    floater.addAbsoluteObstacles(&inside, 400);
    EXPECT_TRUE(floater.hasObstacles());
}

TEST_F(Floater, NoObstacleGivesOneTallContainer)
{
    floater.floatText(400);
    EXPECT_EQ(bounds(), std::vector<Rect>{Rect(0, 0, 400, 10000)});
    // Three bubble lines give three controllers. The plain float that follows must shrink them to
    // one again and take the spare containers off the parent, hence the check on numChildren.
    floater.wrapBubblesText(0, 0, {{0, 0, 100, 20}, {0, 20, 100, 20}, {0, 40, 100, 20}});
    ASSERT_EQ(bounds().size(), 3u);
    floater.floatText(300, 200);
    EXPECT_EQ(bounds(), std::vector<Rect>{Rect(0, 0, 300, 200)});
    EXPECT_EQ(parent->numChildren(), 1);
}

TEST_F(Floater, ALoneObstacleGivesATextBandBesideIt)
{
    // Padded to (20, 100, 80, 40): text above, beside it on the right, and below.
    std::vector<Rect> list{{30, 110, 60, 20}};
    floater.addAbsoluteObstacles(&list, 400);
    floater.floatText(400);
    floater.floatText(400);  // the positions of the second float come from the first's composition
    auto b = bounds();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], Rect(0, 0, 400, 100));
    // The band starts at the obstacle's right edge, 20 + 80 = 100, and takes the remaining 300.
    // The strip of 20 on the left gets no container.
    EXPECT_EQ(b[1], Rect(100, 100, 300, 40));
    EXPECT_EQ(b[2].x, 0);
    EXPECT_EQ(b[2].width, 400);
    EXPECT_EQ(b[2].height, 1000);  // the container below the last obstacle
    const auto& composer = *f->flowComposer();
    EXPECT_GE(b[2].y, 140);  // below the obstacle
    // The last container must also clear the text composed in the band, which starts at y 100 and
    // may run lower than the obstacle's bottom edge at 140.
    EXPECT_GE(b[2].y, composer.getControllerAt(1)->getContentBounds().height + 100);
    // Right-floating: the band lies left of it, nothing to its right.
    std::vector<Rect> right{{260, 110, 60, 20}};
    floater.addAbsoluteObstacles(&right, 400);
    floater.floatText(400);
    // Padded to (250, 100, 80, 40), the obstacle leaves 250 on its left and 70 on its right; the
    // one band takes the left side.
    EXPECT_EQ(bounds()[1], Rect(0, 100, 250, 40));
}

TEST_F(Floater, AnObstacleAtTheTopGetsNoContainerAbove)
{
    std::vector<Rect> list{{10, 20, 60, 20}};  // padded (0, 10, 80, 40)
    floater.addAbsoluteObstacles(&list, 400);
    floater.floatText(400);
    auto b = bounds();
    ASSERT_GE(b.size(), 2u);
    // The obstacle starts at y 10, but the band beside it starts at 0 and reaches the obstacle's
    // bottom at 50, so the 10 above is not a container of its own.
    EXPECT_EQ(b[0], Rect(80, 0, 320, 50));
}

TEST_F(Floater, TwoObstaclesSideBySide)
{
    std::vector<Rect> list{{10, 50, 100, 40}, {10, 70, 80, 30}};  // padded (0,40,120,60) and (0,60,100,50)
    floater.addAbsoluteObstacles(&list, 400);
    floater.floatText(400);
    auto b = bounds();
    // Above the first; the second starts beside the first, so the band beside the first is laid out
    // again as the band right of the first above the second, then the band beside the second.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], Rect(0, 0, 400, 40));
    // This band runs from the first obstacle's top at 40 to the second's top at 60. Its x is 130,
    // 10 beyond the first one's right edge at 120.
    EXPECT_EQ(b[1], Rect(130, 40, 270, 20));
    // Beside the second obstacle, from 60 to 110, the band still starts at 120, because the first
    // obstacle is the wider one and reaches down to 100.
    EXPECT_EQ(b[2], Rect(120, 60, 280, 50));
    EXPECT_EQ(b[3].height, 1000);
    EXPECT_GE(b[3].y, 110);
}

TEST_F(Floater, RenderedTextKeepsOutOfThePaddedObstacle)
{
    f->setStyle("fontSize", 14.0);
    std::vector<Rect> list{{150, 40, 100, 50}};  // padded (140, 30, 120, 70)
    floater.addAbsoluteObstacles(&list, 400);
    for (int i = 0; i < 3; ++i)  // positions settle over successive floats
        floater.floatText(400);
    auto image = platform::display::BitmapData::create(400, 400, true, 0);
    image->draw(*parent);
    int inkedOutside = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            // The bitmap starts fully transparent, so a non-zero alpha byte means that something
            // was drawn on the pixel.
            const bool inked = (image->getPixel32(x, y) >> 24) > 0;
            if (x >= 140 && x < 260 && y >= 30 && y < 100)
                ASSERT_FALSE(inked) << x << "," << y;
            else
                inkedOutside += inked;
        }
    // Guards against a pass on a blank picture, where no pixel inside the obstacle would be inked
    // either.
    EXPECT_GT(inkedOutside, 500);
}

TEST_F(Floater, FloatedPicturesComeFromTheFlowAndLeaveWithIt)
{
    auto image = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>();
    image->floatObstacleModel().setWidth(100);
    image->floatObstacleModel().setHeight(60);
    image->floatObstacleModel().setFloat("left");
    auto g = flow::TextConverter::importToFlow("<TextFlow><p><img id=\"" + image->uid() + "\" source=\"pics/a.png\"/>"
            "<span>" + WORDS + "</span></p></TextFlow>", flow::TextConverter::TEXT_LAYOUT_FORMAT);
    ASSERT_TRUE(g);
    TextFlowFloater own(g, parent.get());
    own.floatText(400);
    ASSERT_EQ(own.obstacles().size(), 1u);
    // An obstacle that comes from a picture in the flow keeps its exact size; the padding of 10 is
    // not applied to it.
    EXPECT_EQ(*own.obstacles()[0].rectangle, Rect(0, 0, 100, 60));
    EXPECT_TRUE(g->findLeaf(0)->sourceURL().empty());  // address sources are cleared
    // Changing the flow must drop the obstacles found in the old one and also take the controllers
    // off the old flow's composer.
    own.setTextFlow(flow::TextConverter::importToFlow("x", flow::TextConverter::PLAIN_TEXT_FORMAT));
    EXPECT_FALSE(own.hasObstacles());
    EXPECT_EQ(g->flowComposer()->numControllers(), 0);
}
