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

// The default look of a check box: a square box ("boxDisplay") with a tick ("tickDisplay") while the
// host is selected, and the label ("labelDisplay") to its right, all on a transparent area that takes
// the taps. States: up, over, down, disabled, upAndSelected, downAndSelected, selected; disabled fades.
class CheckBoxSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::CheckBoxSkin", Skin)
public:
    static constexpr double BOX_SIZE = 13;
    static constexpr double LABEL_GAP = 5;
    static constexpr uint32_t BORDER_COLOR = 0x696969;
    static constexpr uint32_t BOX_COLOR = 0xFFFFFF;
    static constexpr uint32_t DOWN_BOX_COLOR = 0xD2E4F8;
    static constexpr uint32_t TICK_COLOR = 0x333333;
    static constexpr double DISABLED_ALPHA = 0.5;

    CheckBoxSkin();
    ~CheckBoxSkin() override;

    const std::shared_ptr<Label>& labelDisplay() const { return m_label; }
    const std::shared_ptr<display::Shape>& boxDisplay() const { return m_box; }
    const std::shared_ptr<display::Shape>& tickDisplay() const { return m_tick; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void enterState(const std::string& state);
    bool hostSelected() const;

    std::shared_ptr<display::Shape> m_background;
    std::shared_ptr<display::Shape> m_box;
    std::shared_ptr<display::Shape> m_tick;
    std::shared_ptr<Label> m_label;
    std::string m_drawnState;
};

}  // namespace platform::ui
