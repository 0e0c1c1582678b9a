/*
 * Shows the slider's value as a row of bars, leaving presses, clamping and change events to
 * SpriteSlider, whose redraw() reaches the override here.
 */
#include "riaFramework/views/SpriteVolumeSelector.h"

#include <cmath>

namespace riaFramework::views {

std::shared_ptr<SpriteVolumeSelector> SpriteVolumeSelector::create()
{
    std::shared_ptr<SpriteVolumeSelector> selector(new SpriteVolumeSelector());
    selector->initialize();
    return selector;
}

// Rounds down, so a bar lights only when its whole step is reached: with a maximum of 1, a value
// of 0.5 gives 3.5 and lights 3 bars.
int SpriteVolumeSelector::litBars() const
{
    return static_cast<int>(std::floor(value() * BARS));
}

void SpriteVolumeSelector::updateDisplay(double width, double height)
{
    // Needed although its drawing is replaced: it stores the layout size used by redraw() and
    // valueAtPointer().
    SpriteSlider::updateDisplay(width, height);
    // Neither track nor thumb: only the background and the bars.
    track()->graphics().clear();
    thumb()->graphics().clear();
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0.6);
    g.drawRect(0, 0, width, height);
    g.endFill();
    const int lit = litBars();
    for (int i = 1; i <= BARS; ++i) {
        g.lineStyle(3, 0xFFFFFF, i <= lit ? 1 : 0.6);
        g.moveTo(m_lineWidth * i, m_lineHeight);
        g.lineTo(m_lineWidth * i, m_lineHeight * 2);
    }
    g.lineStyle();
}

}  // namespace riaFramework::views
