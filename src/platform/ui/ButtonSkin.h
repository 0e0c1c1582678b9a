#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class Shape;
}

namespace platform::ui {

class Label;

// The default look of buttons and toggle buttons: a rounded box whose fill follows the state, with the
// label centred in it (part "labelDisplay"). States: up, over, down, disabled, upAndSelected,
// downAndSelected, selected.
class ButtonSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::ButtonSkin", Skin)
public:
    static constexpr double PADDING_X = 10;
    static constexpr double PADDING_Y = 4;
    static constexpr double MIN_HEIGHT = 21;
    static constexpr double CORNER = 4;
    static constexpr uint32_t BORDER_COLOR = 0x696969;
    static constexpr double DISABLED_ALPHA = 0.6;  // dimmed, and still over 3:1 on the face

    ButtonSkin() : ButtonSkin(true) {}
    // Without a label the skin is the box alone, for buttons that never show text.
    explicit ButtonSkin(bool labelled);
    ~ButtonSkin() override;

    // The fill of a state (the up fill for an unknown name).
    static uint32_t fillColor(const std::string& state);

    const std::shared_ptr<Label>& labelDisplay() const { return m_label; }
    const std::shared_ptr<display::Shape>& background() const { return m_background; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void enterState(const std::string& state);

    std::shared_ptr<display::Shape> m_background;
    std::shared_ptr<Label> m_label;
    std::string m_drawnState;
    bool m_labelled = true;
};

}  // namespace platform::ui
