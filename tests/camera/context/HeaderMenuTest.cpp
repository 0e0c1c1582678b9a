/*
 * Tests the menu that opens under a header button, and a WorkingButton whose skin must reapply its
 * flag. The fixture puts the owner button at the top right and gives the menu an enabled item, a
 * disabled one and one whose handler throws. Tests open the menu by tapping the owner, then tap a
 * row or the bare stage or press the back key, and look at ran, at visibility and at whether the
 * menu is still on the stage. Layout is deferred work, so the clock must run before rows are read
 * or tapped.
 */
#include "camera/context/FormsFixture.h"

#include "applications/cinefold/gui/Settings.h"
#include "camera/views/MenuItemRenderer.h"
#include "camera/views/MobileMenuWithOwner.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ObservableList.h"
#include "platform/logging/ILogTarget.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Skin.h"
#include "projects/cinefoldMobile/components/WorkingButton.h"

#include <stdexcept>

namespace contexttest {
namespace {

using camera::views::MenuItem;
using camera::views::MenuItemRenderer;
using camera::views::MobileMenuWithOwner;
using platform::core::Event;
using platform::runtime::KeyboardEvent;

// Keeps the level beside the text, since the failing-handler test checks both.
class Levels : public platform::logging::ILogTarget {
public:
    std::vector<std::pair<int, std::string>> lines;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        lines.emplace_back(event.level, event.formattedMessage());
    }
};

// The header's menu under a button at the header's right end, 300 px wide.
class HeaderMenuTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        // Set before the menu makes its rows, which take this as their height. The setting is
        // static, so TearDown has to put it back to 34.
        applications::cinefold::gui::Settings::HEADER_HEIGHT = 80;
        owner->setWidth(80);
        owner->setHeight(80);
        // 1200 + 80 = 1280, so the owner's right edge meets that of the stage.
        owner->move(1200, 0);
        root->display->addElement(owner);
        menu->setWidth(300);
        menu->setItemRenderer(std::make_shared<platform::ui::ClassFactory>("MenuItemRenderer",
            [] { return std::static_pointer_cast<platform::display::DisplayObject>(std::make_shared<MenuItemRenderer>()); }));
        auto items = std::make_shared<platform::core::ObservableList>();
        items->addItem(MenuItem::make("Home", [this](Event&) { ran.push_back("Home"); }));
        // The final false disables the item. It still has a handler, so running it by mistake
        // would show up in ran.
        items->addItem(MenuItem::make("SignOut", [this](Event&) { ran.push_back("SignOut"); }, false));
        items->addItem(MenuItem::make("Exit", [](Event&) { throw std::runtime_error("no runtime"); }));
        menu->setDataProvider(items);
        menu->setMenuOwner(owner);
        owner->addEventListener(platform::ui::Button::CLICK, [this](Event&) {
            // Tapping the owner while the menu is open must not call show() a second time.
            if (!menu->visible())
                menu->show();
        });
        clock.runDeferred();
    }
    void TearDown() override
    {
        applications::cinefold::gui::Settings::HEADER_HEIGHT = 34;
        // Cleared here as well as at the start of the logging test, so the logger goes even if an
        // assertion ends that test early.
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        FormsFixture::TearDown();
    }

    // Opens the menu the way the header does, with a tap on its owner.
    void open()
    {
        click(*owner);
        // Lets the deferred layout build and place the rows before a test taps one.
        clock.runDeferred();
        // A fatal failure returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(menu->visible());
    }
    std::shared_ptr<MenuItemRenderer> row(int index)
    {
        // Rows count from zero in the order the items were added, disabled ones included, so
        // row(1) is SignOut. Call it after open(); the result is null if the element is no
        // MenuItemRenderer.
        return std::dynamic_pointer_cast<MenuItemRenderer>(menu->dataGroup()->getElementAt(index));
    }

    std::shared_ptr<platform::ui::Button> owner = std::make_shared<platform::ui::Button>();
    std::shared_ptr<MobileMenuWithOwner> menu = std::make_shared<MobileMenuWithOwner>();
    std::vector<std::string> ran;
};

TEST_F(HeaderMenuTest, OpensUnderItsOwnerAtTheRightEdgeWithHeaderHighRows)
{
    EXPECT_FALSE(menu->visible());
    EXPECT_FALSE(menu->includeInLayout());
    open();
    EXPECT_TRUE(menu->includeInLayout());
    EXPECT_TRUE(shown(*menu)) << "the tap that opened the menu left it open";
    // The menu is aligned by its right edge: 1280 - 300 = 980. Starting at the owner's left edge,
    // 1200, it would run to 1500 and off the stage.
    EXPECT_EQ(menu->x(), 1280 - 300);
    EXPECT_EQ(menu->y(), 80);
    ASSERT_TRUE(menu->dataGroup());
    ASSERT_EQ(menu->dataGroup()->numElements(), 3);
    EXPECT_EQ(row(0)->label(), "Home");
    EXPECT_EQ(row(2)->label(), "Exit");
    EXPECT_EQ(row(1)->height(), 80);
    EXPECT_EQ(row(1)->width(), 300);
    // Parts inside a row take no taps of their own, so the row itself is the target.
    EXPECT_FALSE(row(0)->mouseChildren());
}

TEST_F(HeaderMenuTest, EnabledRowRunsItsHandlerThenTheMenuCloses)
{
    open();
    click(*row(0));
    EXPECT_EQ(ran, std::vector<std::string>{"Home"});
    // No clock step follows the tap, so closing must take effect within it.
    EXPECT_FALSE(menu->visible());
    EXPECT_FALSE(shown(*menu));

    // Opened again, one tap still runs the handler once.
    open();
    click(*row(0));
    // Two openings, two entries: a listener left over from the first opening would add a third.
    EXPECT_EQ(ran, (std::vector<std::string>{"Home", "Home"}));
}

TEST_F(HeaderMenuTest, DisabledRowRunsNothingResetsTheLookAndCloses)
{
    open();
    ASSERT_TRUE(menu->skin());
    // Gives the skin a state to come back from; the tap on the disabled row must return it to
    // "normal".
    menu->skin()->setStates({{"normal"}, {"pressed"}});
    menu->skin()->setCurrentState("pressed");
    clock.runDeferred();
    click(*row(1));
    clock.runDeferred();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(menu->skin()->currentState(), "normal");
    EXPECT_FALSE(menu->visible());
}

TEST_F(HeaderMenuTest, TapAnywhereElseCloses)
{
    open();
    // This point is left of the menu, which starts at x = 980, and below the header, so it meets
    // neither a row nor the owner.
    input.click(100, 400);
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(ran.empty());
}

TEST_F(HeaderMenuTest, FailingHandlerIsLoggedAsAnErrorAndTheMenuStillCloses)
{
    foundation::utils::logging::CustomLogger::setInstance(nullptr);
    auto& logger = foundation::utils::logging::CustomLogger::getInstance();
    logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
    auto levels = std::make_shared<Levels>();
    logger.addTarget(levels);
    open();
    // The exception must not leave the tap, or the checks below would never run.
    click(*row(2));
    EXPECT_FALSE(menu->visible());
    ASSERT_EQ(levels->lines.size(), 1u);
    EXPECT_EQ(levels->lines[0].first, foundation::utils::logging::CustomLogger::ERROR);
    EXPECT_NE(levels->lines[0].second.find("no runtime"), std::string::npos);
}

TEST_F(HeaderMenuTest, BackKeyClosesTheMenuAndNobodyElseSeesIt)
{
    int laterListener = 0;
    bool prevented = false;
    // The priority of -1, given at the end of this call, places the listener behind those of
    // default priority 0. It therefore hears the key only if the menu lets the event travel on.
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& event) {
        ++laterListener;
        prevented = event.isDefaultPrevented();
    }, false, -1);
    open();
    input.keyDown(KeyboardEvent::BACK);
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(laterListener, 0);

    // Closed, the menu leaves the key alone.
    input.keyDown(KeyboardEvent::BACK);
    // One in total: the first press was stopped by the open menu and the second came through, with
    // its default action left in place.
    EXPECT_EQ(laterListener, 1);
    EXPECT_FALSE(prevented);
}

TEST_F(HeaderMenuTest, WithoutAnOwnerShowOnlyMakesItVisible)
{
    auto loose = std::make_shared<MobileMenuWithOwner>();
    loose->show();
    EXPECT_TRUE(loose->visible());
    EXPECT_TRUE(loose->includeInLayout());
    // With no owner to sit under, the menu isn't added as a popup: its flags change, but it stays
    // off the stage.
    EXPECT_FALSE(shown(*loose));
    EXPECT_EQ(platform::ui::PopUpManager::instance().popUpCount(), 0);
    loose->hide();
    EXPECT_FALSE(loose->visible());
}

// A skin that notes the button's flag each time it applies its properties.
class WorkSkin : public platform::ui::Skin {
public:
    // Not owned; the factory must set it before the skin first commits, because commitProperties()
    // uses it unchecked.
    std::vector<bool>* seen = nullptr;

protected:
    void commitProperties() override
    {
        // The base commits first, so the flag is read after the ordinary properties are applied.
        Skin::commitProperties();
        if (auto* button = dynamic_cast<projects::cinefoldMobile::components::WorkingButton*>(hostComponent()))
            seen->push_back(button->working());
    }
};

TEST_F(HeaderMenuTest, WorkingButtonHasItsSkinApplyTheFlagAgain)
{
    std::vector<bool> seen;
    auto button = std::make_shared<projects::cinefoldMobile::components::WorkingButton>();
    button->setStyle("skinClass", platform::ui::StyleValue(std::make_shared<platform::ui::ClassFactory>("WorkSkin", [&seen] {
        auto skin = std::make_shared<WorkSkin>();
        skin->seen = &seen;
        return std::static_pointer_cast<platform::display::DisplayObject>(skin);
    })));
    root->display->addElement(button);
    clock.runDeferred();
    // Adding the button already makes the skin commit; clearing leaves just the entries caused by
    // the two changes below.
    seen.clear();
    EXPECT_FALSE(button->working());
    button->setWorking(true);
    // Needed between the changes: without it both could fall into one commit and the true would go
    // unseen.
    clock.runDeferred();
    button->setWorking(false);
    clock.runDeferred();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace contexttest
