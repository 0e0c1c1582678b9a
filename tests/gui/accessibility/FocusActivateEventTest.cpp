#include "gui/accessibility/FocusActivateEvent.h"

#include "platform/ui/IFocusManagerComponent.h"

#include <gtest/gtest.h>

using gui::accessibility::FocusActivateEvent;

namespace {
class Focusable : public platform::ui::IFocusManagerComponent {
public:
    bool focusEnabled() const override { return true; }
    void setFocusEnabled(bool) override {}
    bool hasFocusableChildren() const override { return false; }
    void setHasFocusableChildren(bool) override {}
    bool tabFocusEnabled() const override { return true; }
    void setTabFocusEnabled(bool) override {}
    bool mouseFocusEnabled() const override { return true; }
    void setFocus() override {}
    void drawFocus(bool) override {}
};
}  // namespace

TEST(FocusActivateEvent, CopyCarriesBothFields)
{
    FocusActivateEvent event(FocusActivateEvent::KEY_PRESS_ACTIVATE, true);
    EXPECT_EQ(event.type(), "keyPressActivate");
    EXPECT_FALSE(event.shouldShowAccessibilityMouse());
    EXPECT_FALSE(event.cancelable());
    event.focusComponent = std::make_shared<Focusable>();
    event.setShouldShowAccessibilityMouse(true);

    auto copy = std::dynamic_pointer_cast<FocusActivateEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "keyPressActivate");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_EQ(copy->focusComponent, event.focusComponent);
    EXPECT_TRUE(copy->shouldShowAccessibilityMouse());
}
