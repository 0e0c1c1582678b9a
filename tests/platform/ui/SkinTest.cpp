#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;

namespace {

// A skin with a label part, an optional icon part and the button states.
class ButtonSkin : public Skin {
    PLATFORM_CLASS_NAME("tests.ui::ButtonSkin", Skin)
public:
    explicit ButtonSkin(bool withIcon = false) : m_withIcon(withIcon)
    {
        std::vector<ViewState> states;
        for (const auto* name : {&SkinState::UP, &SkinState::DOWN, &SkinState::DISABLED, &SkinState::UP_AND_SELECTED,
                 &SkinState::DOWN_AND_SELECTED})
            states.push_back({*name, [this, name] { entered.push_back(*name); }, nullptr});
        setStates(std::move(states));
    }
    std::vector<std::string> entered;
    std::shared_ptr<UIComponent> label;

protected:
    void createChildren() override
    {
        label = std::make_shared<UIComponent>();
        label->setWidth(60);
        label->setHeight(20);
        addElement(label);
        setPart("labelDisplay", label);
        if (m_withIcon) {
            auto icon = std::make_shared<UIComponent>();
            addElement(icon);
            setPart("iconDisplay", icon);
        }
    }

private:
    bool m_withIcon;
};

class IconSkin : public ButtonSkin {
    PLATFORM_CLASS_NAME("tests.ui::IconSkin", ButtonSkin)
public:
    IconSkin() : ButtonSkin(true) {}
};

class EmptySkin : public Skin {
    PLATFORM_CLASS_NAME("tests.ui::EmptySkin", Skin)
};

class TestButton : public SkinnableComponent {
    PLATFORM_CLASS_NAME("tests.ui::TestButton", SkinnableComponent)
public:
    bool pressed = false, selected = false;
    std::vector<std::string> added, removed;

    void setPressed(bool value)
    {
        pressed = value;
        invalidateSkinState();
    }
    void setSelected(bool value)
    {
        selected = value;
        invalidateSkinState();
    }

protected:
    std::vector<SkinPartInfo> skinParts() const override
    {
        return {{"labelDisplay", true}, {"iconDisplay", false}};
    }
    void partAdded(const std::string& name, const std::shared_ptr<platform::display::DisplayObject>&) override
    {
        added.push_back(name);
    }
    void partRemoved(const std::string& name, const std::shared_ptr<platform::display::DisplayObject>&) override
    {
        removed.push_back(name);
    }
    std::string getCurrentSkinState() const override
    {
        if (!enabled())
            return SkinState::DISABLED;
        if (selected)
            return pressed ? SkinState::DOWN_AND_SELECTED : SkinState::UP_AND_SELECTED;
        return pressed ? SkinState::DOWN : SkinState::UP;
    }
};

class SkinTest : public testing::Test {
protected:
    void SetUp() override
    {
        StyleManager::instance().clear();
        ClassFactory::registerClass("tests.ui.ButtonSkin", [] { return std::make_shared<ButtonSkin>(); });
        ClassFactory::registerClass("tests.ui.IconSkin", [] { return std::make_shared<IconSkin>(); });
        ClassFactory::registerClass("tests.ui.EmptySkin", [] { return std::make_shared<EmptySkin>(); });
        StyleManager::instance().declaration("TestButton")->setStyle(
            SkinnableComponent::SKIN_CLASS, ClassFactory::byName("tests.ui.ButtonSkin"));
    }
    void TearDown() override
    {
        StyleManager::instance().clear();
        for (const char* name : {"tests.ui.ButtonSkin", "tests.ui.IconSkin", "tests.ui.EmptySkin"})
            ClassFactory::unregisterClass(name);
    }
    test::ManualClock clock;
};

}  // namespace

TEST_F(SkinTest, SkinComesFromTheStyleWithItsParts)
{
    auto button = std::make_shared<TestButton>();
    button->initialize();
    auto skin = std::dynamic_pointer_cast<ButtonSkin>(button->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->hostComponent(), button.get());
    EXPECT_EQ(button->added, std::vector<std::string>{"labelDisplay"});  // the optional icon is absent
    EXPECT_EQ(button->skinPart("labelDisplay"), skin->label);
    EXPECT_EQ(button->skinPart("iconDisplay"), nullptr);
    clock.advanceFrames(1);
    // Measured as its skin, and the skin sized to it.
    EXPECT_EQ(button->width(), 60);
    EXPECT_EQ(button->height(), 20);
    EXPECT_EQ(skin->width(), 60);
    EXPECT_EQ(skin->currentState(), SkinState::UP);
}

TEST_F(SkinTest, SkinStatesFollowTheComponent)
{
    auto button = std::make_shared<TestButton>();
    button->initialize();
    clock.advanceFrames(1);
    auto skin = std::dynamic_pointer_cast<ButtonSkin>(button->skin());
    struct Step {
        bool pressed, selected, enabled;
        const std::string& expected;
    };
    const Step steps[] = {
        {true, false, true, SkinState::DOWN},
        {false, true, true, SkinState::UP_AND_SELECTED},
        {true, true, true, SkinState::DOWN_AND_SELECTED},
        {true, true, false, SkinState::DISABLED},
        {false, false, true, SkinState::UP},
    };
    for (const auto& step : steps) {
        button->setPressed(step.pressed);
        button->setSelected(step.selected);
        button->setEnabled(step.enabled);
        clock.advanceFrames(1);
        EXPECT_EQ(skin->currentState(), step.expected);
        EXPECT_EQ(skin->label->enabled(), step.enabled);  // enabled reaches the skin's parts
    }
    EXPECT_EQ(skin->entered, (std::vector<std::string>{"up", "down", "upAndSelected", "downAndSelected", "disabled", "up"}));
}

TEST_F(SkinTest, ChangingTheSkinClassReplacesTheSkin)
{
    auto button = std::make_shared<TestButton>();
    button->initialize();
    clock.advanceFrames(1);
    auto first = button->skin();
    button->setStyle(SkinnableComponent::SKIN_CLASS, ClassFactory::byName("tests.ui.IconSkin"));
    EXPECT_EQ(button->skin(), first);  // at the next commit
    clock.advanceFrames(1);
    ASSERT_NE(button->skin(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->hostComponent(), nullptr);
    EXPECT_EQ(button->removed, std::vector<std::string>{"labelDisplay"});
    EXPECT_EQ(button->added, (std::vector<std::string>{"labelDisplay", "labelDisplay", "iconDisplay"}));
    EXPECT_NE(button->skinPart("iconDisplay"), nullptr);
    EXPECT_EQ(button->skin()->currentState(), SkinState::UP);

    // A skin that lacks a required part is refused.
    button->setStyle(SkinnableComponent::SKIN_CLASS, ClassFactory::byName("tests.ui.EmptySkin"));
    EXPECT_THROW(button->validateNow(), platform::Error);
}
