#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform::ui {

// The default look of a button bar: its buttons side by side in the part "dataGroup", laid out by a
// ButtonBarHorizontalLayout with no gap (a skin of the application may set one).
class ButtonBarSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::ButtonBarSkin", Skin)
public:
    ButtonBarSkin();
    ~ButtonBarSkin() override;

    const std::shared_ptr<Group>& dataGroup() const { return m_dataGroup; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<Group> m_dataGroup;
};

}  // namespace platform::ui
