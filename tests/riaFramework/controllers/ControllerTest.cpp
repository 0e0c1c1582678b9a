/*
 * Checks how a controller moves its subscriptions between canvases, what the base framework
 * factory supplies by itself, and which event name each trigger code is bound to. Doubles stand in
 * for the controller, canvas and factory, and the controller double records its calls in order.
 * The canvas size defaults and the action registry are shared by the process, so the tests that
 * change them reset them afterwards.
 */
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/utils/Defaults.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/ControllerDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"

#include <gtest/gtest.h>

using test::CanvasDouble;
using test::ControllerDouble;

TEST(Controller, SwitchingCanvasesMovesItsSubscriptions)
{
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    ControllerDouble controller(factory);
    EXPECT_EQ(controller.factory(), factory);
    auto first = std::make_shared<CanvasDouble>();
    auto second = std::make_shared<CanvasDouble>();

    controller.setCanvas(first);
    // Setting the same canvas again must add no second subscription.
    controller.setCanvas(first);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"subscribe"}));
    controller.setCanvas(second);
    EXPECT_EQ(controller.canvas(), second);
    // Null unsubscribes from the old canvas and then clears the shapes; the repeated null adds no
    // further call.
    controller.setCanvas(nullptr);
    controller.setCanvas(nullptr);
    EXPECT_EQ(controller.canvas(), nullptr);
    EXPECT_EQ(controller.calls,
        (std::vector<std::string>{"subscribe", "unsubscribe", "subscribe", "unsubscribe", "clearShapes"}));
}

TEST(FrameworkFactory, MakesNoIndexingControllerActionManagerOrDrawingManagerOfItsOwn)
{
    using riaFramework::utils::Defaults;
    const double width = Defaults::CANVAS_WIDTH();
    const double height = Defaults::CANVAS_HEIGHT();
    Defaults::updateDefaultCanvasSize(1024, 768);
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    EXPECT_DOUBLE_EQ(factory->canvasWidth(), 1024);
    EXPECT_DOUBLE_EQ(factory->canvasHeight(), 768);
    // Put back as soon as the two sizes have been read, before the checks that do not depend on
    // them.
    Defaults::updateDefaultCanvasSize(width, height);
    auto canvas = std::make_shared<CanvasDouble>();
    // The qualified name bypasses virtual dispatch, so the base version runs even if the double
    // overrides it.
    EXPECT_EQ(factory->riaFramework::factories::FrameworkFactory::createIndexingController(canvas, factory, true),
        nullptr);
    EXPECT_EQ(factory->actionManager(), nullptr);
    EXPECT_EQ(factory->drawingManager(), nullptr);

}

TEST(FrameworkFactory, BindsTheFourteenTriggerCodesToTheirEvents)
{
    using riaFramework::interaction::ActionRegistry;
    ActionRegistry::setInstance(std::make_shared<ActionRegistry>());
    riaFramework::factories::FrameworkFactory::registerActionListeners();
    // The codes do not follow the order of the events: pointerLeave is 12, between 5 and 6. Both
    // directions are looked up, so 12 must give pointerLeave and pointerLeave must give 12.
    const std::vector<std::pair<int32_t, std::string>> bindings{{1, "slideEnter"}, {2, "slideExit"},
        {3, "shapeVisible"}, {4, "shapeInvisible"}, {5, "pointerEnter"}, {12, "pointerLeave"}, {6, "click"},
        {7, "doubleClick"}, {13, "pointerDown"}, {8, "mediaPlay"}, {9, "mediaPause"}, {10, "mediaStop"},
        {11, "mediaPosition"}, {14, "addSoundFeedback"}};
    for (const auto& [code, event] : bindings) {
        EXPECT_EQ(ActionRegistry::instance().getListenerByTrigger(code), event) << code;
        EXPECT_EQ(ActionRegistry::instance().getTriggerByListener(event), code) << event;
    }
    ActionRegistry::setInstance(nullptr);
}
