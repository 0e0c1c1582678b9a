#pragma once

#include "riaFramework/views/SpriteSlider.h"

namespace riaFramework::views {

// The volume as seven bars, lit up to the value; changed by a press on it. Its look is fixed.
class SpriteVolumeSelector : public SpriteSlider {
    PLATFORM_CLASS_NAME("riaFramework.views::SpriteVolumeSelector", SpriteSlider)
public:
    static constexpr int BARS = 7;

    static std::shared_ptr<SpriteVolumeSelector> create();

    void updateDisplay(double width, double height) override;

    // How many bars are lit at the present value.
    int litBars() const;

private:
    SpriteVolumeSelector() = default;

    double m_lineWidth = 5;
    double m_lineHeight = 5;
};

using SpriteVolumeSelectorPtr = std::shared_ptr<SpriteVolumeSelector>;

}  // namespace riaFramework::views
