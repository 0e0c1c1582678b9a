#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;
using platform::display::PointerEvent;
using platform::display::Sprite;
using platform::display::Stage;

namespace {

std::shared_ptr<Sprite> filledSprite(double x, double y, double w, double h)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

struct PopUps : ::testing::Test {
    void TearDown() override { PopUpManager::instance().reset(); }
    test::ManualClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> root = filledSprite(0, 0, 400, 300);
    PopUpManager& manager = PopUpManager::instance();
};

}  // namespace

TEST_F(PopUps, ModalPopupBlocksInputBelowAndCountsUntilRemoved)
{
    stage->addChild(root);
    manager.setApplicationRoot(root);
    int rootClicks = 0, popupClicks = 0;
    root->addEventListener(PointerEvent::CLICK, [&](PointerEvent&) { ++rootClicks; });
    auto modal = filledSprite(0, 0, 100, 80);
    modal->addEventListener(PointerEvent::CLICK, [&](PointerEvent&) { ++popupClicks; });
    auto plain = filledSprite(300, 0, 50, 50);

    manager.addPopUp(plain, nullptr, false);
    EXPECT_EQ(manager.modalWindowCount(), 0);
    test::InputInjector input(stage);
    input.click(10, 200);
    EXPECT_EQ(rootClicks, 1) << "a non-modal popup leaves the rest of the stage usable";

    manager.addPopUp(modal, nullptr, true);
    manager.centerPopUp(modal);
    EXPECT_EQ(modal->x(), 150);
    EXPECT_EQ(modal->y(), 110);
    EXPECT_EQ(manager.modalWindowCount(), 1);
    EXPECT_EQ(manager.popUpCount(), 2);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), manager.popUpLayer(stage.get()));

    input.click(10, 200).click(160, 120);
    EXPECT_EQ(rootClicks, 1) << "the blocker takes clicks meant for what lies below";
    EXPECT_EQ(popupClicks, 1);

    stage->setSize(800, 600);  // the blocker grows with the stage
    input.click(700, 500);
    EXPECT_EQ(rootClicks, 1);

    manager.removePopUp(modal);
    EXPECT_EQ(manager.modalWindowCount(), 0);
    EXPECT_EQ(modal->parent(), nullptr);
    input.click(10, 200);
    EXPECT_EQ(rootClicks, 2);
    manager.removePopUp(modal);  // twice is harmless
    EXPECT_EQ(manager.popUpCount(), 1);
}

TEST_F(PopUps, CentresOverTheParentAndBringsToFront)
{
    stage->addChild(root);
    auto panel = filledSprite(200, 100, 200, 100);
    stage->addChild(panel);
    auto component = std::make_shared<UIComponent>();
    component->setWidth(60);
    component->setHeight(40);
    auto other = filledSprite(0, 0, 10, 10);

    manager.addPopUp(component, panel, true);
    manager.addPopUp(other, panel, true);
    manager.centerPopUp(component);
    EXPECT_EQ(component->x(), 270);
    EXPECT_EQ(component->y(), 130);
    EXPECT_EQ(component->owner(), panel.get());
    EXPECT_EQ(manager.modalWindowCount(), 2);

    auto layer = manager.popUpLayer(stage.get());
    ASSERT_TRUE(layer);
    EXPECT_LT(layer->getChildIndex(component.get()), layer->getChildIndex(other.get()));
    manager.bringToFront(component);
    EXPECT_GT(layer->getChildIndex(component.get()), layer->getChildIndex(other.get()));

    // Adding a popup that is up again keeps one record of it.
    manager.addPopUp(other, panel, false);
    EXPECT_EQ(manager.popUpCount(), 2);
    EXPECT_EQ(manager.modalWindowCount(), 1);
}

TEST_F(PopUps, NeedsAParentOnTheStage)
{
    auto popup = filledSprite(0, 0, 10, 10);
    EXPECT_THROW(manager.addPopUp(popup), platform::Error);
    EXPECT_THROW(manager.addPopUp(popup, filledSprite(0, 0, 5, 5)), platform::Error);
    EXPECT_EQ(manager.popUpCount(), 0);
}
