/*
 * Replaces the base button's border with a tab, drawn in one of two ways according to the current
 * state, and fixes the tab's height.
 */
#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/ui/SkinState.h"

#include <cmath>

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

// Being protected, this lets only derived skins choose how far the bottom line reaches past each
// side.
MobileButtonBarButtonSkin::MobileButtonBarButtonSkin(int leftOffset, int rightOffset)
    : m_leftOffset(leftOffset), m_rightOffset(rightOffset)
{
}

bool MobileButtonBarButtonSkin::drawsSelected() const
{
    const auto& state = currentState();
    return state == SkinState::UP_AND_SELECTED || state == SkinState::DOWN_AND_SELECTED
        || state == SkinState::SELECTED;
}

void MobileButtonBarButtonSkin::measure()
{
    // The base measures first, so its width stands and only the heights are overridden.
    ButtonSkin::measure();
    setMeasuredHeight(TAB_HEIGHT);
    setMeasuredMinHeight(TAB_HEIGHT);
}

void MobileButtonBarButtonSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // The base places the label; its rounded border gives way to the tab.
    ButtonSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    const double w = std::round(unscaledWidth);
    const double h = std::round(unscaledHeight);
    auto& g = background()->graphics();
    g.clear();
    if (drawsSelected()) {
        g.beginFill(LINE_COLOR);
        // At 100 by 60 the sides stand at x 1 and x 98, and the top runs between them at y 1; no
        // bottom line is drawn.
        g.drawRect(1, 1, 1, h - 1);
        g.drawRect(1, 1, w - 2, 1);
        g.drawRect(w - 2, 1, 1, h - 1);
        g.endFill();
        return;
    }
    g.beginFill(FILL_COLOR);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(LINE_COLOR);
    // For a middle tab 100 wide the line starts at x -3 and is 107 long, ending at 104.
    g.drawRect(-m_leftOffset, h - 1, w + m_leftOffset + m_rightOffset, 1);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
