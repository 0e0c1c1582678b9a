#pragma once

#include "platform/ui/TextInputSkin.h"

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace projects::cinefoldMobile::skins {

// The toolkit's text input with the application's border picture (the style "borderSkin" of this
// skin's selector in the style sheet) in place of the drawn box, and the text drawn above everything.
class MobileTextInputSkin : public platform::ui::TextInputSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobileTextInputSkin", platform::ui::TextInputSkin)
public:
    static inline const std::string BORDER_STYLE = "borderSkin";

    MobileTextInputSkin();
    ~MobileTextInputSkin() override;

    const std::shared_ptr<platform::display::DisplayObject>& border() const { return m_border; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    std::shared_ptr<platform::display::DisplayObject> m_border;
};

}  // namespace projects::cinefoldMobile::skins
