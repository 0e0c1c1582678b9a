#pragma once

#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class Shape;
}

namespace platform::ui {

// A ring of spokes, fading round the circle, that turns one spoke further each frame while the
// indicator is visible on a stage. The spokes take the "symbolColor" style (black when unset); the
// ring fills the smaller side of the component.
class BusyIndicator : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::BusyIndicator", UIComponent)
public:
    static constexpr int SPOKES = 12;
    static constexpr double DEFAULT_SIZE = 26;
    static constexpr uint32_t DEFAULT_SYMBOL_COLOR = 0x000000;

    BusyIndicator();
    ~BusyIndicator() override;

    // The ring's present angle in degrees, [0, 360).
    double ringRotation() const { return m_angle; }
    // Whether the ring turns now.
    bool spinning() const { return m_spinning; }
    const std::shared_ptr<display::Shape>& ring() const { return m_ring; }

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onFrame(core::Event& event);
    void onStageChange(core::Event& event);
    // `onStage` is false while the indicator is leaving the stage.
    void updateSpinning(bool onStage);

    std::shared_ptr<display::Shape> m_ring;
    double m_angle = 0;
    bool m_spinning = false;
};

using BusyIndicatorPtr = std::shared_ptr<BusyIndicator>;

}  // namespace platform::ui
