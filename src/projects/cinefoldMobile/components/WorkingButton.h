#pragma once

#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/components/IWorkingButton.h"

namespace projects::cinefoldMobile::components {

// A button that can show that work is going on: its skin reads `working` when it applies its properties.
class WorkingButton : public platform::ui::Button, public IWorkingButton {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.components::WorkingButton", platform::ui::Button)
public:
    static inline const std::string ICON_DISPLAY_PART = "iconDisplay";
    static inline const std::string LABEL_DISPLAY_PART = "labelDisplay";

    bool working() const override { return m_working; }
    // Stores the flag and has the skin apply its properties again.
    void setWorking(bool value) override;

protected:
    std::vector<platform::ui::SkinPartInfo> skinParts() const override;

private:
    bool m_working = false;
};

using WorkingButtonPtr = std::shared_ptr<WorkingButton>;

}  // namespace projects::cinefoldMobile::components
