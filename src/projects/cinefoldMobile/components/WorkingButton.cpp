#include "projects/cinefoldMobile/components/WorkingButton.h"

namespace projects::cinefoldMobile::components {

void WorkingButton::setWorking(bool value)
{
    m_working = value;
    if (const auto& look = skin())
        look->invalidateProperties();
}

std::vector<platform::ui::SkinPartInfo> WorkingButton::skinParts() const
{
    return {{ICON_DISPLAY_PART, false}, {LABEL_DISPLAY_PART, false}};
}

}  // namespace projects::cinefoldMobile::components
