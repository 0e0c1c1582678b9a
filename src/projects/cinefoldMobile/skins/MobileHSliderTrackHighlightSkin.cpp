/*
 * Draws the filled stretch of a slider track as one rectangle whose styles come from the host
 * first and from the skin itself second. The skin measures 0 wide, so its width has to come from
 * the layout around it.
 */
#include "projects/cinefoldMobile/skins/MobileHSliderTrackHighlightSkin.h"

#include "platform/display/Graphics.h"
#include "platform/ui/HSliderTrackSkin.h"
#include "projects/cinefoldMobile/skins/SkinStyles.h"

#include <algorithm>

namespace projects::cinefoldMobile::skins {

MobileHSliderTrackHighlightSkin::MobileHSliderTrackHighlightSkin()
{
    setStates(platform::ui::HSliderTrackSkin::buttonStates());
}

void MobileHSliderTrackHighlightSkin::measure()
{
    setMeasuredWidth(0);
    setMeasuredHeight(hostStyleNumber(*this, "trackThickness", 0));
}

void MobileHSliderTrackHighlightSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto color = hostStyle(*this, "trackHighlightColor");
    const double padding = hostStyleNumber(*this, "trackPadding", 0);
    auto& g = graphics();
    g.clear();
    // The padding comes off the left side alone: at 100 wide with a padding of 8 the bar runs from
    // 8 to 100. Clearing before this test leaves a too narrow skin empty instead of showing its
    // old bar.
    if (unscaledWidth <= padding || unscaledHeight <= 0)
        return;
    g.beginFill(color.isSet() ? color.toColor() : DEFAULT_COLOR);
    g.drawRect(padding, 0, unscaledWidth - padding, unscaledHeight);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
