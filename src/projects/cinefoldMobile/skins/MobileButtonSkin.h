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

// A button drawn with pictures: a border picture chosen by state ("skinUp", "skinDown", "skinOver",
// "skinDisabled"), an icon chosen by state ("icon", "iconDown") and the label, with no drawn background.
// It measures as a fresh "skinUp" picture when that style is set.
class MobileButtonSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileButtonSkin", platform::ui::Skin)
public:
    MobileButtonSkin();
    ~MobileButtonSkin() override;

    // The style names of the border picture and of the icon for a state.
    static std::string borderStyleFor(const std::string& state, bool hasOver);
    static std::string iconStyleFor(const std::string& state);

    const std::shared_ptr<platform::ui::Label>& labelDisplay() const { return m_label; }
    const std::shared_ptr<platform::display::DisplayObject>& border() const { return m_border; }
    const std::shared_ptr<platform::display::DisplayObject>& icon() const { return m_icon; }
    const std::string& borderStyle() const { return m_borderStyle; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;

private:
    void updatePictures();
    std::shared_ptr<platform::display::DisplayObject> swap(
        std::shared_ptr<platform::display::DisplayObject> old, const std::string& style, int index);

    std::shared_ptr<platform::ui::Label> m_label;
    std::shared_ptr<platform::display::DisplayObject> m_border;
    std::shared_ptr<platform::display::DisplayObject> m_icon;
    std::string m_borderStyle;
    std::string m_iconStyle;
};

}  // namespace projects::cinefoldMobile::skins
