/*
 * Exercises a ShapeBranchet menu through its public calls: the state of a new menu, the event sent
 * when its options are replaced, the order of the actions gathered from those options, and what a
 * clone takes over. The options are ShapeButton objects from one small helper, which gives them a
 * text and, if wanted, a list of actions. Each test builds its own menu, so the tests can run in
 * any order.
 */
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/events/BranchetEvent.h"
#include "riaFramework/interaction/Action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using riaFramework::Branchet::ShapeBranchet;
using riaFramework::data::ShapeButton;
using riaFramework::events::BranchetEvent;
using riaFramework::interaction::Action;

namespace {

std::shared_ptr<ShapeButton> option(const std::string& text, std::vector<std::shared_ptr<Action>> actions = {})
{
    auto button = std::make_shared<ShapeButton>(0, 0, 120, 30);
    button->setHtmlText(text);
    button->setActions(std::move(actions));
    return button;
}

TEST(ShapeBranchet, ANewMenuIsLockedWithAGUIDAndNoText)
{
    ShapeBranchet menu(10, 20, 200, 300);
    EXPECT_TRUE(menu.isLocked());
    EXPECT_FALSE(menu.GUID().empty());
    EXPECT_NE(menu.GUID(), ShapeBranchet().GUID());
    EXPECT_EQ(menu.bounds(), ShapeBranchet::Rectangle(10, 20, 200, 300));

    // The setter accepts the call but the text stays empty.
    menu.setHtmlText("<p>menu</p>");
    EXPECT_EQ(menu.htmlText(), "");
}

TEST(ShapeBranchet, OnlyReplacingTheOptionsIsAnnounced)
{
    auto menu = std::make_shared<ShapeBranchet>();
    int updates = 0;
    menu->addEventListener(BranchetEvent::BRANCHET_OPTIONS_UPDATED, [&updates](BranchetEvent&) { ++updates; });

    menu->setBranchetOptions({option("one"), option("two")});
    // This appends through the returned reference straight into the menu's own list, past the
    // setter, so the size becomes 3 while the update count stays at 1.
    menu->branchetOptions().push_back(option("three"));
    auto copy = menu->clone();

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(menu->branchetOptions().size(), 3u);
    ASSERT_TRUE(copy);
}

TEST(ShapeBranchet, OptionsActionsFollowMenuOrder)
{
    auto a = std::make_shared<Action>(1, 1);
    auto b = std::make_shared<Action>(1, 2);
    auto c = std::make_shared<Action>(1, 3);
    ShapeBranchet menu;
    // The middle option has no actions and must add nothing, not even a null entry.
    menu.setBranchetOptions({option("one", {a, b}), option("none"), option("two", {c})});

    EXPECT_EQ(menu.optionsActions(), (ShapeBranchet::Actions{a, b, c}));
}

TEST(ShapeBranchet, CopyHasItsOwnGUIDTheModeLockAndCopiedOptions)
{
    auto menu = std::make_shared<ShapeBranchet>(10, 20, 200, 300);
    menu->setBranchetMode("vertical");
    menu->setIsLocked(false);
    // Set only to show that a clone does not take it over.
    menu->fontSize = "14";
    menu->setBranchetOptions({option("first"), option("second")});

    auto copy = std::dynamic_pointer_cast<ShapeBranchet>(menu->clone());

    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GUID(), menu->GUID());
    EXPECT_FALSE(copy->GUID().empty());
    EXPECT_EQ(copy->branchetMode(), "vertical");
    EXPECT_FALSE(copy->isLocked());
    EXPECT_FALSE(copy->fontSize.has_value());
    EXPECT_EQ(copy->bounds(), menu->bounds());
    ASSERT_EQ(copy->branchetOptions().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Different pointers with equal texts show that the buttons themselves were copied, not
        // shared.
        EXPECT_NE(copy->branchetOptions()[i], menu->branchetOptions()[i]);
        EXPECT_EQ(copy->branchetOptions()[i]->htmlText(), menu->branchetOptions()[i]->htmlText());
    }
}

}  // namespace
