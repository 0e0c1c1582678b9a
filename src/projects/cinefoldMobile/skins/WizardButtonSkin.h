#pragma once

#include "platform/ui/Skin.h"

#include <memory>
#include <string>

namespace platform::display {
class Shape;
}
namespace platform::ui {
class Label;
}

namespace projects::cinefoldMobile::skins {

// The look of a wizard step button: an optional header text above the label, a 2-pixel line in the
// header colour (across the middle with a header, along the top without), and a band of #257390
// while pressed or selected. A disabled button is drawn at 30 % opacity.
class WizardButtonSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::WizardButtonSkin", platform::ui::Skin)
public:
    static constexpr uint32_t PRESSED_COLOR = 0x257390;

    WizardButtonSkin();
    ~WizardButtonSkin() override;

    const std::shared_ptr<platform::ui::Label>& labelDisplay() const { return m_label; }
    // Null until a host with a header commits.
    const std::shared_ptr<platform::ui::Label>& headerDisplay() const { return m_header; }
    bool pressed() const;
    // The band and the line as last drawn: top and height of the band (0 high when none), y of the line.
    double bandTop() const { return m_bandTop; }
    double bandHeight() const { return m_bandHeight; }
    double lineY() const { return m_lineY; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    std::string hostHeader() const;
    bool headerShown() const;

    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::ui::Label> m_label;
    std::shared_ptr<platform::ui::Label> m_header;
    double m_bandTop = 0;
    double m_bandHeight = 0;
    double m_lineY = 0;
};

}  // namespace projects::cinefoldMobile::skins
