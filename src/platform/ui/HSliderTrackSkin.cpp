#include "platform/ui/HSliderTrackSkin.h"

#include "platform/display/Graphics.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/ViewState.h"

namespace platform::ui {

std::vector<ViewState> HSliderTrackSkin::buttonStates()
{
    std::vector<ViewState> states;
    for (const std::string* name : {&SkinState::UP, &SkinState::OVER, &SkinState::DOWN, &SkinState::DISABLED})
        states.push_back({*name, nullptr, nullptr});
    return states;
}

HSliderTrackSkin::HSliderTrackSkin()
{
    setStates(buttonStates());
}

void HSliderTrackSkin::measure()
{
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(DEFAULT_HEIGHT);
}

void HSliderTrackSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(COLOR);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace platform::ui
