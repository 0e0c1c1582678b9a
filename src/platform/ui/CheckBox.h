#pragma once

#include "platform/ui/ToggleButton.h"

#include <memory>
#include <string>

namespace platform::ui {

// A toggle button drawn as a box with a tick and its label beside it. A tap toggles it and dispatches
// "change"; each change of selected, by the user or by code, is announced as "valueCommitted" once it
// is committed. The style sheet may give its skin an icon through the check box's style name.
// Without a "skinClass" style it takes CheckBoxSkin.
class CheckBox : public ToggleButton {
    PLATFORM_CLASS_NAME("platform.ui::CheckBox", ToggleButton)
public:
    CheckBox();
    ~CheckBox() override;

    // The factory of CheckBoxSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::shared_ptr<ClassFactory> fallbackSkinClass() const override { return defaultSkinClass(); }
    void commitProperties() override;

private:
    bool m_committedSelected = false;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

}  // namespace platform::ui
