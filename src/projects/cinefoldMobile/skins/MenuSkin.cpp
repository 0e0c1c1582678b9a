/*
 * Stacks a menu's rows without gaps and paints a bordered panel behind them, redrawn to the new
 * size at each layout pass.
 */
#include "projects/cinefoldMobile/skins/MenuSkin.h"

#include "platform/display/Graphics.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

namespace projects::cinefoldMobile::skins {

std::shared_ptr<platform::ui::LayoutBase> MenuSkin::createLayout()
{
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(0);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::JUSTIFY);
    return layout;
}

void MenuSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    SkinnableDataContainerSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, BORDER_COLOR);
    g.beginFill(PANEL_COLOR);
    // The half-pixel inset puts the one-pixel border on whole pixels: at 200 by 100 the path is
    // 199 by 99 and the line stays inside the bounds. Sizes under one pixel are held at zero.
    g.drawRect(0.5, 0.5, std::max(0.0, unscaledWidth - 1), std::max(0.0, unscaledHeight - 1));
    g.endFill();
    g.lineStyle();
}

}  // namespace projects::cinefoldMobile::skins
