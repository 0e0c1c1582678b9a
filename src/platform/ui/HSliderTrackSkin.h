#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// The default track: a bar across the skin, grey, darker while pressed.
class HSliderTrackSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::HSliderTrackSkin", Skin)
public:
    static constexpr double DEFAULT_WIDTH = 200;
    static constexpr double DEFAULT_HEIGHT = 8;
    static constexpr uint32_t COLOR = 0x999999;

    HSliderTrackSkin();

    // The states of a button's skin: up, over, down, disabled.
    static std::vector<ViewState> buttonStates();

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
};

}  // namespace platform::ui
