#pragma once

#include "platform/ui/ButtonSkin.h"

namespace projects::cinefoldMobile::skins {

// A button of a button bar drawn as a tab. An unselected tab is filled dark with a white line along its
// bottom that reaches past its sides, so that the line runs unbroken under the gaps of the bar; a
// selected tab has no fill and a white outline open at the bottom, so that it opens into the content
// below. The middle buttons' line reaches 3 px left and 4 px right.
class MobileButtonBarButtonSkin : public platform::ui::ButtonSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileButtonBarButtonSkin", platform::ui::ButtonSkin)
public:
    static constexpr double TAB_HEIGHT = 60;
    static constexpr uint32_t FILL_COLOR = 0x333333;
    static constexpr uint32_t LINE_COLOR = 0xFFFFFF;

    MobileButtonBarButtonSkin() : MobileButtonBarButtonSkin(3, 4) {}

    int leftOffset() const { return m_leftOffset; }
    int rightOffset() const { return m_rightOffset; }
    bool drawsSelected() const;

protected:
    MobileButtonBarButtonSkin(int leftOffset, int rightOffset);

    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    int m_leftOffset;
    int m_rightOffset;
};

}  // namespace projects::cinefoldMobile::skins
