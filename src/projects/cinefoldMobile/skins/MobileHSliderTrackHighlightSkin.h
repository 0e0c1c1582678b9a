#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>

namespace projects::cinefoldMobile::skins {

// The filled part of a slider track: a bar as thick as the skin is high along its bottom edge, from
// the left padding ("trackPadding", 0 when undefined) to the right end, in "trackHighlightColor"
// (0x33B5E5 when undefined). The slider gives it its width.
class MobileHSliderTrackHighlightSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileHSliderTrackHighlightSkin", platform::ui::Skin)
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x33B5E5;

    MobileHSliderTrackHighlightSkin();

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
};

}  // namespace projects::cinefoldMobile::skins
