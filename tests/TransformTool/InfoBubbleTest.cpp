/*
 * Follows the small pop-up that reports numbers during a gesture, and the switches that decide
 * whether it and the tool may be seen. One test drives a bubble directly against the shared pop-up
 * manager. Another turns the feature on at the coordinator and reads the bubble of a box's tool,
 * whose state picks the lines to show: position, size or angle. The last covers the tool's own
 * visibility and the change events it sends.
 */
#include "TransformTool/support/Canvas.h"

#include "TransformTool/GridModel.h"
#include "TransformTool/Types/TransformInfoBubble.h"
#include "TransformTool/Types/TransformToolConstants.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace TransformTool;
using namespace TransformTool::Types;
using platform::display::geom::Rectangle;
using platform::ui::PopUpManager;

namespace {

using InfoBubble = test::transform::Canvas;

// Keeps the order of the lines, so comparing the whole list checks their number and sequence as
// well as their text.
std::vector<std::string> texts(const TransformInfoBubble& bubble)
{
    std::vector<std::string> out;
    for (const auto& line : bubble.lines())
        out.push_back(line->text());
    return out;
}

}  // namespace

TEST_F(InfoBubble, ShowsOnlyWithItsSwitchAndOnce)
{
    auto anchor = std::make_shared<platform::display::Sprite>();
    stage->addChild(anchor);
    auto bubble = std::make_shared<TransformInfoBubble>();
    bubble->setPopUpParent(anchor);
    bubble->show();
    EXPECT_FALSE(bubble->isShowing());
    bubble->setShowTransformToolInfo(true);
    bubble->show();
    // A repeated show must not add a second pop-up, and a repeated hide further down must not
    // fail. The count belongs to the shared manager, so it holds just while nothing else has a
    // pop-up open.
    bubble->show();
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(PopUpManager::instance().popUpCount(), 1);
    // The bubble does not take mouse input, so it cannot become the pointer's target while it lies
    // over a handle.
    EXPECT_FALSE(bubble->mouseEnabled());
    bubble->setShowTransformToolInfo(false);
    EXPECT_TRUE(bubble->isShowing()) << "stays until hidden";
    bubble->hide();
    bubble->hide();
    EXPECT_FALSE(bubble->isShowing());
    EXPECT_EQ(PopUpManager::instance().popUpCount(), 0);

    EXPECT_EQ(bubble->transformInfoLabels()->widthLabel(), "w");
    EXPECT_EQ(bubble->transformInfoLabels()->angleLabel(), "angle");
    auto labels = bubble->transformInfoLabels();
    bubble->setTransformInfoLabels(nullptr);
    EXPECT_EQ(bubble->transformInfoLabels(), labels) << "none keeps the captions";
}

TEST_F(InfoBubble, TellsPositionSizeOrAngleByState)
{
    coordinator->setShowTransformInfo(true);
    auto captions = std::make_shared<TransformInfoLabels>();
    captions->setWidthLabel("Width");
    coordinator->setTransformInfoLabels(captions);
    auto grid = std::make_shared<GridModel>();
    // An origin away from zero makes the difference visible: the box at (110, 80) reads as 110 -
    // 10 = 100 and 80 - 20 = 60.
    grid->setGridBounds(Rectangle(10, 20, 380, 260));
    coordinator->setGridModel(grid);
    auto box = addBox(110, 80, 100, 50);
    const auto& bubble = box->tool().transformInfoBubble();
    ASSERT_TRUE(bubble);

    coordinator->showTransformInfoForTransformable(box);
    clock.runDeferred();
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(bubble->state(), TransformToolConstants::DRAGGING);
    EXPECT_EQ(texts(*bubble), (std::vector<std::string>{"x: 100", "y: 60"})) << "relative to the grid's origin";
    // The bubble stands 15 to the right of the box and 20 above its middle, which is (225, 85).
    EXPECT_EQ(bubble->x(), 110 + 100 + 15);
    EXPECT_EQ(bubble->y(), 80 + 25 - 20);
    coordinator->showTransformInfoForTransformable(box, false);
    EXPECT_FALSE(bubble->isShowing());

    const auto br = handleCenter(box->tool(), "br");
    // The gesture is left open so that the bubble can be read; releasing hides it. The box grows
    // from 100 by 50 to 120 by 60, and the height keeps its default caption because just the
    // width's was replaced.
    input.press(br.x, br.y).move(br.x + 20, br.y + 10);
    EXPECT_EQ(bubble->state(), TransformToolConstants::RESIZING);
    EXPECT_EQ(texts(*bubble), (std::vector<std::string>{"Width: 120", "h: 60"}));
    input.release(br.x + 20, br.y + 10);
    EXPECT_FALSE(bubble->isShowing()) << "hidden at the end of the gesture";

    const auto rt = handleCenter(box->tool(), "rt");
    // The box is now 120 by 60 with its centre at (170, 110). The pointer goes to (310, 110),
    // straight to the right of that, which is 90 degrees clockwise from up.
    input.press(rt.x, rt.y).move(box->left + 200, box->top + 30);
    EXPECT_EQ(bubble->state(), TransformToolConstants::ROTATING);
    EXPECT_EQ(bubble->lines().size(), 1u);
    EXPECT_EQ(texts(*bubble).front(), "angle: 90");
    input.release(box->left + 200, box->top + 30);
}

TEST_F(InfoBubble, ToolVisibilityFollowsBothSwitches)
{
    auto box = addBox(110, 80, 100, 50);
    auto& tool = box->tool();
    std::vector<bool> told;
    // Collects new values without asking which property changed, so the list at the end describes
    // the three setter calls together.
    tool.addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
        [&](platform::core::PropertyChangeEvent& e) { told.push_back(e.newValue().toBoolean()); });
    tool.setShowTransformTool(false);
    EXPECT_FALSE(tool.visible());
    EXPECT_FALSE(tool.showTransformInfo());
    // Asking for visibility does not override the tool's own switch.
    tool.setVisible(true);
    EXPECT_FALSE(tool.visible()) << "hidden while the tool is switched off";
    tool.setShowTransformTool(true);
    EXPECT_TRUE(tool.showTransformInfo()) << "switching the tool on switches its info on";
    EXPECT_TRUE(tool.visible());
    EXPECT_EQ(told, (std::vector<bool>{false, true, true}));
}
