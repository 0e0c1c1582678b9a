#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform::display {
class Shape;
}
namespace platform::ui {
class Label;
}

namespace projects::cinefoldMobile::skins {

// A button that acts as a text link: the label alone, in "linkUpColor" while up and "linkDownColor" in
// every other state, on a transparent touch area.
class LinkSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::LinkSkin", platform::ui::Skin)
public:
    LinkSkin();
    ~LinkSkin() override;

    const std::shared_ptr<platform::ui::Label>& labelDisplay() const { return m_label; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void applyColor();

    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::ui::Label> m_label;
};

}  // namespace projects::cinefoldMobile::skins
