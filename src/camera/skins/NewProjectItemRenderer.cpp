#include "camera/skins/NewProjectItemRenderer.h"

#include "camera/views/ProjectItemRenderer.h"
#include "gui/utils/Drawing.h"
#include "platform/display/Graphics.h"
#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace camera::skins {

std::shared_ptr<platform::ui::UIComponent> NewProjectItemRenderer::createAddButton()
{
    auto button = std::make_shared<platform::ui::Button>();
    button->setStyleName("addProjectButton");
    return button;
}

double NewProjectItemRenderer::projectWidth() const
{
    return projects::cinefoldMobile::utils::LumacutCameraSettings::PROJECT_ITEM_WIDTH;
}

void NewProjectItemRenderer::drawBackground(double unscaledWidth, double unscaledHeight)
{
    views::ProjectItemRenderer::drawTileBackground(*this, unscaledWidth, unscaledHeight);
    graphics().lineStyle(1, 0x000000);
    gui::utils::Drawing::drawDashedRect(graphics(), 0, 0, unscaledWidth, unscaledHeight, DASH, DASH_GAP);
    graphics().lineStyle();
}

}  // namespace camera::skins
