#include "projects/cinefoldMobile/skins/MenuSkin.h"

#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalLayout.h"

namespace projects::cinefoldMobile::skins {

std::shared_ptr<platform::ui::LayoutBase> MenuSkin::createLayout()
{
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(0);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::JUSTIFY);
    return layout;
}

}  // namespace projects::cinefoldMobile::skins
