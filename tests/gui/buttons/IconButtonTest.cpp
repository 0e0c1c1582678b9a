#include "gui/buttons/IconButton.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/ui/Skin.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

using gui::buttons::IconButton;
using platform::ui::ClassFactory;

namespace {

std::shared_ptr<ClassFactory> iconClass(const std::string& name)
{
    return std::make_shared<ClassFactory>(name, [name] {
        auto shape = std::make_shared<platform::display::Shape>();
        shape->setName(name);
        return std::static_pointer_cast<platform::display::DisplayObject>(shape);
    });
}

std::shared_ptr<ClassFactory> skinWithIconDisplay()
{
    return std::make_shared<ClassFactory>("IconButtonSkin", [] {
        auto skin = std::make_shared<platform::ui::Skin>();
        skin->setPart("iconDisplay", std::make_shared<platform::display::Sprite>());
        return std::static_pointer_cast<platform::display::DisplayObject>(skin);
    });
}

}  // namespace

TEST(IconButton, HandCursorFollowsEnabled)
{
    test::ManualClock clock;
    IconButton button;
    EXPECT_TRUE(button.useHandCursor());
    button.setEnabled(false);
    EXPECT_FALSE(button.useHandCursor());
    EXPECT_FALSE(button.enabled());
    // The same value again changes nothing, even after the cursor was touched by hand.
    button.setUseHandCursor(true);
    button.setEnabled(false);
    EXPECT_TRUE(button.useHandCursor());
    button.setEnabled(true);
    EXPECT_TRUE(button.useHandCursor());
    EXPECT_TRUE(button.enabled());
}

TEST(IconButton, IconStyleShowsInTheSkinAndIsAnnounced)
{
    test::ManualClock clock;
    auto button = std::make_shared<IconButton>();
    button->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, skinWithIconDisplay());
    std::vector<std::string> changed;
    auto handle = button->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
        [&](platform::core::Event& e) { changed.push_back(static_cast<platform::core::PropertyChangeEvent&>(e).property()); });

    auto play = iconClass("play");
    button->setIcon(play);
    EXPECT_EQ(button->icon(), play);
    button->setIcon(play);
    EXPECT_EQ(changed, std::vector<std::string>{"icon"});

    button->initialize();
    EXPECT_EQ(button->minWidth(), 30);
    ASSERT_NE(button->iconInstance(), nullptr);
    EXPECT_EQ(button->iconInstance()->name(), "play");
    auto holder = button->skinPartAs<platform::display::Sprite>("iconDisplay");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->numChildren(), 1);

    button->setIcon(iconClass("pause"));
    EXPECT_EQ(button->iconInstance()->name(), "pause");
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(changed.size(), 2u);
}

TEST(IconButton, SkinWithoutPartsIsAccepted)
{
    test::ManualClock clock;
    auto button = std::make_shared<IconButton>();
    button->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, std::make_shared<ClassFactory>("Bare", [] {
        return std::static_pointer_cast<platform::display::DisplayObject>(std::make_shared<platform::ui::Skin>());
    }));
    button->setIcon(iconClass("play"));
    button->initialize();
    EXPECT_NE(button->skin(), nullptr);
    EXPECT_EQ(button->iconInstance(), nullptr);
}
