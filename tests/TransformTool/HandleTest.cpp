/*
 * Tests a single handle in isolation and then inside a tool: how its shape and fill are drawn,
 * where it takes the pointer, how style images replace its look, and which events a gesture sends.
 * The look tests build a handle from a control point and validate it by hand, without a stage. The
 * event tests send input through the stage of the shared canvas and collect what listeners
 * receive. Event copies and samples built from a descriptor are checked for what they carry over
 * and what they leave at a default.
 */
#include "TransformTool/support/Canvas.h"
#include "support/display/ImageCompare.h"

#include "TransformTool/Events/TransformEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Image.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TransformTool;
using namespace TransformTool::Handles;
using Events::TransformEvent;
using platform::display::BitmapData;
using platform::runtime::KeyboardEvent;

namespace {

// The handle drawn alone, 2 pixels in from the corner of a transparent image.
std::shared_ptr<BitmapData> render(const ControlPointPtr& point)
{
    // No stage drives this handle, so initialising and validating are done by hand before it is
    // drawn. A 20-pixel shape gives a 24 by 24 image, with the shape from 2 to 22 and its centre
    // at (12, 12).
    auto handle = std::make_shared<TransformHandle>(point);
    handle->initialize();
    handle->validateNow();
    auto image = BitmapData::create(static_cast<int>(point->shapeSize) + 4, static_cast<int>(point->shapeSize) + 4,
        true, 0x00000000);
    image->draw(*handle, platform::display::geom::Matrix(1, 0, 0, 1, 2, 2));
    return image;
}

ControlPointPtr point(const std::string& shape, std::vector<uint32_t> fills, double size = 20)
{
    return std::make_shared<ControlPoint>(0, 0, shape, size, 0x000000, fills);
}

using HandleEvents = test::transform::Canvas;

// Ink of the black outline: visible, and darker than the red fill.
bool isOutline(uint32_t argb)
{
    // A pixel half covered by black, 0x80000000, passes; the red fill 0xFFFF0000 fails on its red
    // channel, and an empty pixel fails on its alpha.
    return (argb >> 24) >= 0x40 && ((argb >> 16) & 0xFF) < 0xC0;
}

}  // namespace

TEST(TransformHandleLook, ShapesAndFillsAsRendered)
{
    constexpr uint32_t RED = 0xFFFF0000, CLEAR = 0x00000000;
    const auto circle = render(point("circle", {0xFF0000}));
    EXPECT_TRUE(test::pixelIs(*circle, 12, 12, RED));
    EXPECT_TRUE(test::pixelIs(*circle, 12, 6, RED));
    EXPECT_TRUE(test::pixelIs(*circle, 3, 3, CLEAR)) << "outside the circle";
    EXPECT_TRUE(isOutline(circle->getPixel32(12, 2))) << test::hex(circle->getPixel32(12, 2));

    const auto square = render(point("rectangle", {0xFF0000}));
    // Starts 2 pixels inside the square's edge, so the outline and its smoothing do not disturb
    // the exact match.
    EXPECT_TRUE(test::regionIs(*square, 4, 4, 16, 16, RED));
    EXPECT_TRUE(test::pixelIs(*square, 0, 0, CLEAR));

    const auto rhombus = render(point("rhombus", {0xFF0000}));
    EXPECT_TRUE(test::pixelIs(*rhombus, 12, 12, RED));
    // The top tip is at (12, 2), so this is 3 pixels below it. The corner pixel (5, 5) is 7 from
    // the centre both ways; 7 + 7 exceeds the half diagonal of 10, which puts it outside.
    EXPECT_TRUE(test::pixelIs(*rhombus, 12, 5, RED)) << "towards the top tip";
    EXPECT_TRUE(test::pixelIs(*rhombus, 5, 5, CLEAR)) << "the corners of its box stay empty";
    EXPECT_TRUE(test::pixelIs(*rhombus, 19, 19, CLEAR));

    const auto outline = render(point("rectangle", {}));
    EXPECT_TRUE(test::pixelIs(*outline, 12, 12, CLEAR)) << "no colours: no fill";
    EXPECT_TRUE(isOutline(outline->getPixel32(2, 12))) << "the outline only";

    // Three colours run from top to bottom: white, the middle colour at half height, white.
    const auto gradient = render(point("rectangle", {0xFFFFFF, 0x0000FF, 0xFFFFFF}));
    // The tolerances follow from pixel centres. Row 12 is sampled half a pixel past the middle,
    // about 5 percent towards white, or 13 levels. Rows 3 and 20 are sampled 1.5 pixels from an
    // edge, about 15 percent towards blue, or 38 levels.
    EXPECT_TRUE(test::pixelIs(*gradient, 12, 12, 0xFF0000FF, 20));
    EXPECT_TRUE(test::pixelIs(*gradient, 12, 3, 0xFFFFFFFF, 45));
    EXPECT_TRUE(test::pixelIs(*gradient, 12, 20, 0xFFFFFFFF, 45));
    EXPECT_EQ(gradient->getPixel32(4, 8), gradient->getPixel32(18, 8)) << "no change across a row";

    // A shape name the handle does not know draws no fill, even with a colour given.
    const auto unknown = render(point("star", {0xFF0000}));
    EXPECT_EQ(test::countPixels(*unknown, RED, 10), 0);
}

TEST(TransformHandleLook, StyledImagesShowUpAndTouchSources)
{
    auto& styles = platform::ui::StyleManager::instance();
    auto up = platform::ui::ClassFactory::picture("up", BitmapData::create(30, 30, true, 0xFF00FF00));
    auto touch = platform::ui::ClassFactory::picture("touch", BitmapData::create(30, 30, true, 0xFFFF00FF));
    // The key is the control point's type followed by the state, so the styles apply to "tl" and
    // leave the "br" handle below without an image.
    styles.declaration(TransformHandle::STYLE_NAME)->setStyle("tl_up", up);
    styles.declaration(TransformHandle::STYLE_NAME)->setStyle("tl_touch", touch);
    auto p = point("circle", {0xFF0000}, 10);
    p->type = "tl";
    auto handle = std::make_shared<TransformHandle>(p);
    auto other = point("circle", {0xFF0000}, 10);
    other->type = "br";
    EXPECT_FALSE(std::make_shared<TransformHandle>(other)->image()) << "only the keys the sheet names";
    // The style manager is one shared instance, so the declaration is removed before an assertion
    // can end the test early. The checks that follow also show that the handle keeps the sources
    // it took when it was made.
    styles.clearStyleDeclaration(TransformHandle::STYLE_NAME);

    ASSERT_TRUE(handle->image());
    EXPECT_EQ(handle->image()->width(), 30);
    EXPECT_EQ(handle->image()->classSource(), up);
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(100, 100);
    stage->addChild(handle);
    handle->move(40, 40);
    clock.runDeferred();
    // The centre is half of the 10-pixel shape and not of the 30-pixel image.
    EXPECT_EQ(*handle->center(), platform::display::geom::Point(5, 5));
    test::InputInjector input(stage);
    // The shape covers 40 to 50 on the stage, so a press at 34 lands through the image alone.
    input.press(34, 34);  // on the image, outside the 10-pixel handle
    EXPECT_EQ(handle->image()->classSource(), touch);
    input.release(34, 34);
    EXPECT_EQ(handle->image()->classSource(), up);
}

TEST_F(HandleEvents, DragGivesStageDisplacementAndLocalPosition)
{
    container->setScaleX(2);
    container->setScaleY(2);
    auto box = addBox(20, 20, 50, 25);
    // Both listeners append copies to one list, so the values outlive the dispatch and the order
    // of the two event types can be checked.
    std::vector<TransformEvent> seen;
    box->tool().handle("br")->addEventListener(TransformEvent::ON_INTERACTION, [&](TransformEvent& e) {
        seen.push_back(e);
    });
    box->tool().handle("br")->addEventListener(TransformEvent::ON_INTERACTION_START, [&](TransformEvent& e) {
        seen.push_back(e);
    });
    const auto from = handleCenter(box->tool(), "br");
    ASSERT_EQ(from, Point(140, 90));
    input.press(from.x, from.y, KeyboardEvent::SHIFT | KeyboardEvent::CONTROL);
    input.move(from.x + 30, from.y - 5, KeyboardEvent::SHIFT | KeyboardEvent::CONTROL);
    input.release(from.x + 30, from.y - 5, KeyboardEvent::SHIFT | KeyboardEvent::CONTROL);
    // One start and one move; the release adds nothing because the end event has no listener here.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type(), TransformEvent::ON_INTERACTION_START);
    EXPECT_EQ(seen[0].dX, 0);
    EXPECT_EQ(seen[1].dX, 30) << "stage pixels, whatever the zoom";
    EXPECT_EQ(seen[1].dY, -5);
    // The pointer ends at (170, 85) on the stage, and the container's scale of 2 halves that to
    // (85, 42.5). The displacement above is not divided.
    EXPECT_EQ(seen[1].x, 85) << "in the tool's own coordinates";
    EXPECT_EQ(seen[1].y, 42.5);
    EXPECT_EQ(seen[1].controlFlags, 17);
    EXPECT_EQ(seen[1].sourceControl->type, "br");
    EXPECT_TRUE(seen[1].moveEventProxy);
    EXPECT_FALSE(seen[1].transformInfo) << "the handle's own event carries no record";
}

TEST_F(HandleEvents, AListenerThatTakesTheHandleAwayEndsTheGesture)
{
    auto box = addBox(20, 20, 50, 25);
    auto handle = box->tool().handle("tm");
    int moves = 0;
    // The tool drops its handles in the middle of the start event. The move and the end share one
    // counter, so zero means that neither was sent after that.
    handle->addEventListener(TransformEvent::ON_INTERACTION_START, [&](TransformEvent&) { box->tool().clean(); });
    handle->addEventListener(TransformEvent::ON_INTERACTION, [&](TransformEvent&) { ++moves; });
    handle->addEventListener(TransformEvent::ON_INTERACTION_END, [&](TransformEvent&) { ++moves; });
    const auto from = handleCenter(box->tool(), "tm");
    input.drag(from.x, from.y, from.x, from.y + 30);
    EXPECT_EQ(moves, 0);
}

TEST(TransformEventCopies, KeepThePointerButNotTheRecord)
{
    TransformEvent event(TransformEvent::ON_INTERACTION, std::make_shared<ControlPoint>(1, 2));
    event.dX = 3;
    event.x = 4;
    event.controlFlags = TransformEvent::SHIFT_FLAG | TransformEvent::ALT_FLAG;
    event.moveEventProxy = std::make_shared<Events::MoveEventProxy>();
    // The record and the moving flag are set on the source on purpose: their absence in the copy
    // then comes from copying, not from defaults on both sides.
    event.transformInfo = Events::TransformInfo{"moveShape", 1, 1, {}};
    event.isMoving = true;
    auto copy = event.copy();
    EXPECT_EQ(copy->controlFlags, 257);
    EXPECT_EQ(copy->dX, 3);
    EXPECT_EQ(copy->x, 4);
    // These compare pointers: the copy refers to the same pointer sample and the same control
    // point, so a change to either is seen through both events.
    EXPECT_EQ(copy->moveEventProxy, event.moveEventProxy);
    EXPECT_EQ(copy->sourceControl, event.sourceControl);
    EXPECT_FALSE(copy->transformInfo);
    EXPECT_FALSE(copy->isMoving);

    // Fields that the descriptor lacks come out as false for the keys and as NaN for rotation and
    // scale. NaN keeps "not given" apart from a neutral factor of 1, and needs isnan because it
    // never equals itself.
    platform::core::Variant descriptor = platform::core::Variant::object();
    descriptor.set("stageX", 5);
    descriptor.set("stageY", 6);
    const auto sample = Events::MoveEventProxy::createFromDescriptor(descriptor);
    EXPECT_EQ(sample->stageX, 5);
    EXPECT_FALSE(sample->shiftKey || sample->ctrlKey || sample->altKey);
    EXPECT_TRUE(std::isnan(sample->rotation) && std::isnan(sample->scaleX) && std::isnan(sample->scaleY));
}

TEST(TransformHandleLook, TakesThePointerWhereItDraws)
{
    struct Case {
        const char* shape;
        bool filled;
        double x, y;
        bool hit;
    };
    // Coordinates are the handle's own, from 0 to 20, without the margin of the rendered images.
    // For the circle, (1, 1) is about 12.7 from the centre and misses the radius of 10. An
    // unfilled rectangle takes the pointer on its outline at 0.2 but not in its empty middle, and
    // an unknown shape takes it nowhere.
    for (const auto& c : {Case{"circle", true, 10, 10, true}, Case{"circle", true, 1, 1, false},
             Case{"circle", true, 10, 0.2, true}, Case{"rectangle", true, 1, 1, true},
             Case{"rectangle", true, 21, 10, false}, Case{"rhombus", true, 10, 2, true},
             Case{"rhombus", true, 3, 3, false}, Case{"rectangle", false, 10, 10, false},
             Case{"rectangle", false, 0.2, 10, true}, Case{"star", true, 10, 10, false}}) {
        auto handle = std::make_shared<TransformHandle>(
            point(c.shape, c.filled ? std::vector<uint32_t>{0xFF0000} : std::vector<uint32_t>{}));
        handle->initialize();
        handle->validateNow();
        EXPECT_EQ(handle->hitTestLocal(c.x, c.y), c.hit) << c.shape << " at " << c.x << ", " << c.y;
    }
}
