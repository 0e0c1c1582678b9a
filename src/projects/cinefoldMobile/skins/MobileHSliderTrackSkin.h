#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>

namespace projects::cinefoldMobile::skins {

// The slider track: a line of "trackThickness" in "trackColor" along the skin's bottom edge, from
// "trackPadding" to the width less the padding, with the picture of "icon", when there is one, left of
// the line, 2 px from it and centred vertically.
class MobileHSliderTrackSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileHSliderTrackSkin", platform::ui::Skin)
public:
    static constexpr double ICON_GAP = 2;
    static constexpr double DEFAULT_THICKNESS = 2;
    static constexpr double DEFAULT_WIDTH = 200;
    static constexpr uint32_t DEFAULT_COLOR = 0x999999;

    MobileHSliderTrackSkin();

    const std::shared_ptr<platform::display::DisplayObject>& icon() const { return m_icon; }
    double trackThickness() const;
    double trackPadding() const;
    uint32_t trackColor() const;

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void makeIcon();

    std::shared_ptr<platform::display::DisplayObject> m_icon;
    bool m_iconMade = false;
};

}  // namespace projects::cinefoldMobile::skins
