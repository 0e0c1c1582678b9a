#pragma once

#include "platform/ui/Button.h"

#include <string>

namespace platform::ui {

// A button that stays selected or not. Each click of the user's toggles it and dispatches "change";
// setting selected from code dispatches nothing. Selected, it shows "upAndSelected" or, while pressed,
// "downAndSelected".
class ToggleButton : public Button {
    PLATFORM_CLASS_NAME("platform.ui::ToggleButton", Button)
public:
    static inline const std::string CHANGE = "change";

    ToggleButton();
    ~ToggleButton() override;

    bool selected() const { return m_selected; }
    void setSelected(bool value);

protected:
    std::string getCurrentSkinState() const override;

private:
    void onClick(core::Event& event);

    bool m_selected = false;
};

using ToggleButtonPtr = std::shared_ptr<ToggleButton>;

}  // namespace platform::ui
