#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::display {
class PointerEvent;
class Stage;
}
namespace platform::ui {
class ToolTip;
}

namespace riaFramework::views {

// A horizontal slider drawn with vector commands: a track, the active part between an in and an out
// point, a round thumb, and a tooltip with the value while the thumb is dragged. Its sizes and colours
// come from a style declaration of its class, with built-in defaults when there is none.
class SpriteSlider : public platform::display::Sprite {
    PLATFORM_CLASS_NAME("riaFramework.views::SpriteSlider", platform::display::Sprite)
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string INITIALIZE_STREAM = "initializeStream";
    static constexpr int MAX_DIGITS = 2;

    // Reads the settings and makes the track and the thumb.
    static std::shared_ptr<SpriteSlider> create();
    ~SpriteSlider() override;

    // Draws the slider at the size.
    virtual void updateDisplay(double width, double height);

    const std::shared_ptr<platform::display::Sprite>& track() const { return m_track; }
    const std::shared_ptr<platform::display::Sprite>& thumb() const { return m_thumb; }

    bool useToolTip() const { return m_useToolTip; }
    void setUseToolTip(bool value) { m_useToolTip = value; }
    double maximum() const { return m_maximum; }
    // Also moves the out point to the new maximum; draws nothing.
    void setMaximum(double value);
    // Each clamps to [0, maximum] and redraws when the stored number changes.
    double value() const { return m_value; }
    void setValue(double value);
    double inPoint() const { return m_inPoint; }
    void setInPoint(double value);
    double outPoint() const { return m_outPoint; }
    void setOutPoint(double value);

    // The size of the last layout (0 before the first).
    double layoutWidth() const { return m_layoutWidth; }
    double layoutHeight() const { return m_layoutHeight; }

    // The tooltip text of a value: exactly MAX_DIGITS digits after the point, cut, not rounded.
    static std::string toolTipText(double value);
    // The tooltip shown while the thumb is dragged, or none.
    const std::shared_ptr<platform::ui::ToolTip>& toolTip() const { return m_toolTip; }

    double paddingLeft() const { return m_paddingLeft; }
    double paddingRight() const { return m_paddingRight; }

protected:
    SpriteSlider() = default;
    virtual void initialize();
    // The value the pointer's x over the slider stands for (before clamping).
    double valueAtPointer() const;
    void redraw();
    double clamp(double value) const;

private:
    void onPress(platform::core::Event& event);
    void onThumbPress(platform::core::Event& event);
    void onStageMove(platform::core::Event& event);
    void onStageRelease(platform::core::Event& event);
    void stopFollowing();
    void placeToolTip();
    void removeToolTip();

    std::shared_ptr<platform::display::Sprite> m_track;
    std::shared_ptr<platform::display::Sprite> m_thumb;

    double m_backgroundColor = 0x000000;
    double m_backgroundAlpha = 0.6;
    double m_paddingLeft = 5;
    double m_paddingRight = 5;
    double m_trackColor = 0x666666;
    double m_activeTrackColor = 0x999999;
    double m_trackAlpha = 1;
    double m_trackHeight = 3;
    double m_thumbColor = 0xFFFFFF;
    double m_thumbAlpha = 1;
    double m_thumbRadius = 4;
    double m_toolTipDistance = -40;

    double m_maximum = 1;
    double m_value = 0;
    double m_inPoint = 0;
    double m_outPoint = 1;
    bool m_useToolTip = false;
    double m_layoutWidth = 0;
    double m_layoutHeight = 0;

    std::weak_ptr<platform::display::DisplayObject> m_followed;  // the stage while the thumb is dragged
    std::shared_ptr<platform::ui::ToolTip> m_toolTip;
};

using SpriteSliderPtr = std::shared_ptr<SpriteSlider>;

}  // namespace riaFramework::views
