#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ContextMenuEvent.h"
#include "platform/ui/ContextMenuItem.h"
#include "platform/ui/ContextMenuManager.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using platform::display::Sprite;
using platform::display::Stage;

namespace {

std::shared_ptr<Sprite> filled(double x, double y, double w, double h, uint32_t rgb = 0x336699)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

struct Menus : ::testing::Test {
    void SetUp() override
    {
        stage->addChild(root);
        root->addChild(clip);
        clip->addChild(label);
        PopUpManager::instance().setApplicationRoot(root);
        manager.setStage(stage);
        edit->addEventListener(ContextMenuEvent::MENU_ITEM_CHOSEN, [this](ContextMenuEvent& e) {
            chosen.push_back("edit");
            chosenOwner = e.contextMenuOwner().get();
        });
        remove->addEventListener(
            ContextMenuEvent::MENU_ITEM_CHOSEN, [this](ContextMenuEvent&) { chosen.push_back("delete"); });
        menu->hideBuiltInItems();
        menu->setCustomItems({edit, remove});
        manager.setContextMenu(clip, menu);
    }
    void TearDown() override
    {
        manager.reset();
        PopUpManager::instance().reset();
    }
    // The centre of a shown item, in stage coordinates.
    std::pair<double, double> centre(int index) const
    {
        const auto r = manager.itemBounds(index);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    test::ManualClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> root = filled(0, 0, 400, 300, 0xFFFFFF);
    std::shared_ptr<Sprite> clip = filled(50, 50, 100, 40);
    std::shared_ptr<Sprite> label = filled(10, 10, 20, 10, 0x000000);
    std::shared_ptr<ContextMenu> menu = std::make_shared<ContextMenu>();
    std::shared_ptr<ContextMenuItem> edit = std::make_shared<ContextMenuItem>("Edit clip");
    std::shared_ptr<ContextMenuItem> remove = std::make_shared<ContextMenuItem>("Delete clip", false);
    std::vector<std::string> chosen;
    const void* chosenOwner = nullptr;
    ContextMenuManager& manager = ContextMenuManager::instance();
    test::InputInjector input{stage};
};

}  // namespace

TEST_F(Menus, ARightClickOpensTheMenuAndAClickChoosesAnEnabledItem)
{
    int opening = 0;
    bool shownDuringOpening = true;
    const void* mouseTarget = nullptr;
    menu->addEventListener(ContextMenuEvent::MENU_OPENING, [&](ContextMenuEvent& e) {
        ++opening;
        shownDuringOpening = manager.isOpen() || PopUpManager::instance().popUpCount() > 0;
        mouseTarget = e.mouseTarget().get();
        EXPECT_EQ(e.contextMenuOwner(), clip);
    });
    int rootPresses = 0;
    root->addEventListener(platform::display::PointerEvent::POINTER_DOWN, [&](auto&) { ++rootPresses; });

    input.rightClick(65, 65);  // on the label inside the clip
    EXPECT_EQ(opening, 1);
    EXPECT_FALSE(shownDuringOpening) << "menuOpening comes before the menu shows";
    EXPECT_EQ(mouseTarget, label.get());
    EXPECT_EQ(rootPresses, 0) << "a right click is no press";
    ASSERT_TRUE(manager.isOpen());
    EXPECT_EQ(manager.menuView()->numChildren(), 2);
    EXPECT_EQ(manager.itemBounds(0).x, 65);
    EXPECT_EQ(manager.itemBounds(0).y, 65 + ContextMenuManager::PADDING);
    EXPECT_EQ(manager.itemBounds(1).y, 65 + ContextMenuManager::PADDING + ContextMenuManager::ITEM_HEIGHT);

    auto [dx, dy] = centre(1);
    input.click(dx, dy);
    EXPECT_TRUE(chosen.empty()) << "a disabled item cannot be chosen";
    EXPECT_TRUE(manager.isOpen());

    auto [ex, ey] = centre(0);
    input.click(ex, ey);
    EXPECT_EQ(chosen, std::vector<std::string>{"edit"});
    EXPECT_EQ(chosenOwner, clip.get());
    EXPECT_FALSE(manager.isOpen());
    EXPECT_EQ(PopUpManager::instance().popUpCount(), 0);
}

TEST_F(Menus, ItemsReplacedOneByOneShowAndAnswerInTheirPlace)
{
    auto enabledRemove = std::make_shared<ContextMenuItem>("Delete clip");
    bool removedChosen = false;
    enabledRemove->addEventListener(ContextMenuEvent::MENU_ITEM_CHOSEN, [&](auto&) { removedChosen = true; });
    menu->addEventListener(ContextMenuEvent::MENU_OPENING, [&](auto&) { menu->setCustomItemAt(1, enabledRemove); });
    EXPECT_THROW(menu->setCustomItemAt(2, enabledRemove), platform::Error);
    EXPECT_THROW(menu->setCustomItemAt(0, nullptr), platform::Error);

    input.rightClick(60, 60);
    auto [x, y] = centre(1);
    input.click(x, y);
    EXPECT_TRUE(removedChosen);
    EXPECT_TRUE(chosen.empty()) << "the replaced item is out of the menu";
    EXPECT_EQ(menu->customItems()[1], enabledRemove);
    EXPECT_TRUE(menu->builtInItemsHidden());
}

TEST_F(Menus, TheMenuClosesOnAPressElsewhereOnEscapeAndOnAnotherRightClick)
{
    input.rightClick(60, 60);
    ASSERT_TRUE(manager.isOpen());
    input.click(300, 250);
    EXPECT_FALSE(manager.isOpen());

    input.rightClick(60, 60).keyDown(platform::runtime::KeyboardEvent::ESCAPE);
    EXPECT_FALSE(manager.isOpen());

    input.rightClick(60, 60).rightClick(300, 250);  // the second one is over nothing with a menu
    EXPECT_FALSE(manager.isOpen());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(Menus, NothingShowsWithoutAMenuOrWithoutItemsAndTheListStaysOnTheStage)
{
    input.rightClick(300, 250);
    EXPECT_FALSE(manager.isOpen());

    int opening = 0;
    menu->addEventListener(ContextMenuEvent::MENU_OPENING, [&](auto&) { ++opening; });
    menu->setCustomItems({});
    input.rightClick(60, 60);
    EXPECT_EQ(opening, 1);
    EXPECT_FALSE(manager.isOpen()) << "an empty menu shows nothing";

    menu->setCustomItems({edit, remove});
    auto corner = filled(360, 270, 40, 30);
    root->addChild(corner);
    manager.setContextMenu(corner, menu);
    input.rightClick(395, 295);
    ASSERT_TRUE(manager.isOpen());
    const auto last = manager.itemBounds(1);
    EXPECT_LE(last.x + last.width, 400);
    EXPECT_LE(last.y + last.height, 300 - ContextMenuManager::PADDING);

    manager.setContextMenu(clip, nullptr);
    manager.close();
    input.rightClick(60, 60);
    EXPECT_FALSE(manager.isOpen());
    EXPECT_EQ(manager.contextMenu(clip.get()), nullptr);
}

TEST_F(Menus, TheListDrawsItsCaptionsEnabledDarkerThanDisabled)
{
    input.rightClick(60, 60);
    ASSERT_TRUE(manager.isOpen());
    auto frame = stage->render();
    // The darkest pixel of each row: caption text on the light background.
    const auto darkest = [&](int index) {
        const auto r = manager.itemBounds(index);
        int best = 255;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                best = std::min(best, static_cast<int>((frame->getPixel32(x, y) >> 8) & 0xFF));
        return best;
    };
    EXPECT_LT(darkest(0), 0x60) << "the enabled caption is drawn";
    EXPECT_GT(darkest(1), 0x80) << "the disabled caption is grey";
    EXPECT_LT(darkest(1), 0xE0) << "but drawn";
}
