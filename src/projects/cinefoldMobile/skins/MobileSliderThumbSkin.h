#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform::ui {
class ClassFactory;
}

namespace projects::cinefoldMobile::skins {

// The slider thumb: the picture of "thumbNormalClass", of "thumbPressedClass" while pressed and of
// "thumbOverClass" while the pointer is over it (made on first use); each style is taken only when it
// is defined. The thumb measures as its normal picture and draws no background.
class MobileSliderThumbSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileSliderThumbSkin", platform::ui::Skin)
public:
    MobileSliderThumbSkin();

    // The picture now shown, or null.
    std::shared_ptr<platform::display::DisplayObject> shownPicture() const;
    const std::shared_ptr<platform::display::DisplayObject>& overPicture() const { return m_over; }

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void readStyles();
    void showPictures();

    std::shared_ptr<platform::ui::ClassFactory> m_normalClass;
    std::shared_ptr<platform::ui::ClassFactory> m_pressedClass;
    std::shared_ptr<platform::ui::ClassFactory> m_overClass;
    std::shared_ptr<platform::display::DisplayObject> m_normal;
    std::shared_ptr<platform::display::DisplayObject> m_pressed;
    std::shared_ptr<platform::display::DisplayObject> m_over;
    bool m_stylesRead = false;
};

}  // namespace projects::cinefoldMobile::skins
