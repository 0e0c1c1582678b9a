#pragma once

#include "platform/ui/Skin.h"

#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}
namespace platform::ui {
class Label;
}

namespace projects::cinefoldMobile::skins {

// A check box drawn with pictures: the box picture of the state ("iconUncheckedUp",
// "iconUncheckedDown", "iconCheckedUp", "iconCheckedDown"), no tick and no background, the label to its
// right and, when the style "icon" names a picture, that picture between the box and the label. A
// disabled check box fades to alpha 0.7.
class MobileCheckBoxSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileCheckBoxSkin", platform::ui::Skin)
public:
    static constexpr double LABEL_GAP = 5;
    static constexpr double ICON_GAP = 10;
    static constexpr double DISABLED_ALPHA = 0.7;

    MobileCheckBoxSkin();
    ~MobileCheckBoxSkin() override;

    // The style of the box picture for a state and the host's selection.
    static std::string boxStyleFor(const std::string& state, bool selected);

    const std::shared_ptr<platform::ui::Label>& labelDisplay() const { return m_label; }
    const std::shared_ptr<platform::display::DisplayObject>& boxDisplay() const { return m_box; }
    const std::shared_ptr<platform::display::DisplayObject>& iconDisplay() const { return m_icon; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void updateBox();
    void addIconOnce();
    bool hostSelected() const;
    double stateAlpha() const;

    std::shared_ptr<platform::ui::Label> m_label;
    std::shared_ptr<platform::display::DisplayObject> m_box;
    std::shared_ptr<platform::display::DisplayObject> m_icon;
    std::string m_boxStyle;
    bool m_iconAdded = false;
};

}  // namespace projects::cinefoldMobile::skins
