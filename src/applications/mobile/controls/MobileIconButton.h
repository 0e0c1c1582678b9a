#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::core {
class Event;
}

namespace applications::mobile::controls {

// A light touch button drawn from pictures its style names: a background and an icon for the released look
// and for the pressed look, an optional drawn rectangle or circle behind them, a dimmed look when disabled
// and an optional turn of its icons.
class MobileIconButton : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.mobile.controls::MobileIconButton", platform::ui::UIComponent)
public:
    static inline const std::string TOUCH_BACKGROUND = "touchBackground";
    static inline const std::string UP_BACKGROUND = "upBackground";
    static inline const std::string TOUCH_ICON = "touchIcon";
    static inline const std::string UP_ICON = "upIcon";
    static inline const std::string DRAW_BACKGROUND = "drawBackground";
    static inline const std::string BACKGROUND_COLOR = "backgroundColor";
    static inline const std::string BACKGROUND_ALPHA = "backgroundAlpha";
    static inline const std::string BACKGROUND_SHAPE = "backgroundShape";
    static inline const std::string RECT = "rect";
    static inline const std::string CIRCLE = "circle";
    static constexpr double DISABLED_ALPHA = 0.3;

    MobileIconButton();
    ~MobileIconButton() override;

    void setEnabled(bool value) override;
    double iconRotation() const { return m_iconRotation; }
    void setIconRotation(double degrees);
    // Never emphasized.
    bool emphasized() const { return false; }
    void setEmphasized(bool) {}

    // Press feedback, also for an owner that takes the presses in the button's place.
    void onPress(platform::core::Event& event);
    void onRelease(platform::core::Event& event);

    const std::shared_ptr<platform::display::DisplayObject>& touchBackground() const { return m_touchBackground; }
    const std::shared_ptr<platform::display::DisplayObject>& upBackground() const { return m_upBackground; }
    const std::shared_ptr<platform::display::DisplayObject>& touchIcon() const { return m_touchIcon; }
    const std::shared_ptr<platform::display::DisplayObject>& upIcon() const { return m_upIcon; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

    // A new hidden picture of the style's class, or none.
    std::shared_ptr<platform::display::DisplayObject> createIcon(const std::string& styleKey);
    // Shows the pressed or the released pictures.
    void updateIcon(bool pressed);
    void centerComponent(const std::shared_ptr<platform::display::DisplayObject>& picture);
    virtual void centerComponents();
    // Grows the measured size to hold the picture.
    void includeInSize(const std::shared_ptr<platform::display::DisplayObject>& picture);

    std::shared_ptr<platform::display::DisplayObject> m_touchBackground;
    std::shared_ptr<platform::display::DisplayObject> m_upBackground;
    std::shared_ptr<platform::display::DisplayObject> m_touchIcon;
    std::shared_ptr<platform::display::DisplayObject> m_upIcon;

private:
    void drawBackground(double width, double height);
    void turnIcon(const std::shared_ptr<platform::display::DisplayObject>& icon);

    bool m_drawBackground = false;
    uint32_t m_backgroundColor = 0;
    double m_backgroundAlpha = 1;
    std::string m_backgroundShape = RECT;
    std::optional<double> m_layoutWidth;
    std::optional<double> m_layoutHeight;
    double m_pictureWidth = 0;
    double m_pictureHeight = 0;
    double m_iconRotation = 0;
    bool m_watchingRelease = false;
};

}  // namespace applications::mobile::controls
