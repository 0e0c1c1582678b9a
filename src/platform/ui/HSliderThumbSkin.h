#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::ui {

// The default thumb: the picture of thumbNormalClass, or of thumbPressedClass in the state "down";
// a drawn disc where a picture is missing.
class HSliderThumbSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::HSliderThumbSkin", Skin)
public:
    static constexpr double DEFAULT_SIZE = 30;
    static constexpr uint32_t COLOR = 0x555555;
    static constexpr uint32_t PRESSED_COLOR = 0x222222;

    HSliderThumbSkin();

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

    // The pictures; null draws the disc.
    std::shared_ptr<ClassFactory> thumbNormalClass;
    std::shared_ptr<ClassFactory> thumbPressedClass;
    // The picture shown, or null.
    const std::shared_ptr<display::DisplayObject>& shownPicture() const { return m_shown; }

private:
    void showPicture();

    std::shared_ptr<display::DisplayObject> m_normal;
    std::shared_ptr<display::DisplayObject> m_pressed;
    std::shared_ptr<display::DisplayObject> m_shown;
};

}  // namespace platform::ui
