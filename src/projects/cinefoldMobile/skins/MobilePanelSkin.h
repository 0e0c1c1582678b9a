#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class Shape;
}
namespace platform::ui {
class Group;
}

namespace projects::cinefoldMobile::skins {

// A plain panel: the content group over the whole skin on a light grey background.
class MobilePanelSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::MobilePanelSkin", platform::ui::Skin)
public:
    static constexpr uint32_t PANEL_BACKGROUND_COLOR = 0xEEEEEE;

    MobilePanelSkin();
    ~MobilePanelSkin() override;

    const std::shared_ptr<platform::ui::Group>& contentGroup() const { return m_contentGroup; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    // The colour drawn over the whole skin.
    virtual uint32_t backgroundColor() const { return PANEL_BACKGROUND_COLOR; }
    // Draws the background; a subclass adds to it.
    virtual void drawBackground(double unscaledWidth, double unscaledHeight);

    const std::shared_ptr<platform::display::Shape>& background() const { return m_background; }

private:
    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::ui::Group> m_contentGroup;
};

}  // namespace projects::cinefoldMobile::skins
