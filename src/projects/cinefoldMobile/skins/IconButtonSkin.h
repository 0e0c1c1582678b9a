#pragma once

#include "platform/ui/Skin.h"

#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class Shape;
}
namespace platform::ui {
class Label;
}

namespace projects::cinefoldMobile::skins {

// A centred icon with a centred, wrapped label below it on a transparent touch area. For a host that
// reports work in progress (IWorkingButton) the icon turns one degree per frame about its own centre
// while the host is working, and stands upright again when the work ends.
class IconButtonSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::IconButtonSkin", platform::ui::Skin)
public:
    static constexpr double LABEL_GAP = 20;
    static constexpr double DISABLED_ALPHA = 0.5;  // a disabled button is drawn faded, its label still legible

    IconButtonSkin();
    ~IconButtonSkin() override;

    const std::shared_ptr<platform::ui::Label>& labelDisplay() const { return m_label; }
    // The icon shown now, or null.
    const std::shared_ptr<platform::display::DisplayObject>& iconDisplay() const { return m_icon; }
    // Degrees the icon is turned by; -1 marks the last step after the work ended.
    double turnAngle() const { return m_turnAngle; }
    bool spinning() const { return m_spinning; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    bool isDownState() const;
    void updateIcon();
    void onFrame(platform::core::Event& event);
    void spinStep();
    void stopSpin();
    double styleNumber(const std::string& name, double fallback) const;

    std::shared_ptr<platform::ui::Label> m_label;
    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::display::DisplayObject> m_icon;
    std::string m_iconStyle;
    double m_turnAngle = 0;
    bool m_spinning = false;
};

}  // namespace projects::cinefoldMobile::skins
