/*
 * Draws the line of a slider track and places an optional icon to its left. The style getters are
 * read again at each layout, so the line follows style changes, while the icon is made once, by
 * whichever of measuring and layout runs first.
 */
#include "projects/cinefoldMobile/skins/MobileHSliderTrackSkin.h"

#include "platform/display/Graphics.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HSliderTrackSkin.h"
#include "projects/cinefoldMobile/skins/SkinStyles.h"

#include <algorithm>

namespace projects::cinefoldMobile::skins {

MobileHSliderTrackSkin::MobileHSliderTrackSkin()
{
    setStates(platform::ui::HSliderTrackSkin::buttonStates());
}

double MobileHSliderTrackSkin::trackThickness() const
{
    return hostStyleNumber(*this, "trackThickness", DEFAULT_THICKNESS);
}

double MobileHSliderTrackSkin::trackPadding() const
{
    return hostStyleNumber(*this, "trackPadding", 0);
}

uint32_t MobileHSliderTrackSkin::trackColor() const
{
    auto color = hostStyle(*this, "trackColor");
    // Testing isSet keeps a defined black, which is 0, apart from an undefined style.
    return color.isSet() ? color.toColor() : DEFAULT_COLOR;
}

void MobileHSliderTrackSkin::makeIcon()
{
    if (m_iconMade)
        return;
    // Set before the style is looked up, so a track without an icon does not search again at each
    // layout.
    m_iconMade = true;
    auto icon = hostStyle(*this, "icon");
    if (icon.isSet() && icon.classFactory()) {
        m_icon = icon.classFactory()->newInstance();
        addChild(m_icon);
    }
}

void MobileHSliderTrackSkin::measure()
{
    makeIcon();
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(trackThickness());
}

void MobileHSliderTrackSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    makeIcon();
    const double thickness = trackThickness();
    const double padding = trackPadding();
    auto& g = graphics();
    g.clear();
    // The padding is taken off both ends: 200 wide with a padding of 10 gives a line of 180, from
    // 10 to 190.
    const double length = unscaledWidth - 2 * padding;
    if (length > 0 && thickness > 0) {
        g.beginFill(trackColor());
        g.drawRect(padding, unscaledHeight - thickness, length, thickness);
        g.endFill();
    }
    if (m_icon) {
        // With a padding of 10 and an icon 16 wide this is 10 - 2 - 16 = -8, so the icon may reach
        // out of the skin on the left.
        m_icon->setX(padding - ICON_GAP - m_icon->width());
        m_icon->setY((unscaledHeight - m_icon->height()) / 2);
    }
}

}  // namespace projects::cinefoldMobile::skins
