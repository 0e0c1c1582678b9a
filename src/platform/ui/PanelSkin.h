#pragma once

#include "platform/ui/Skin.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class Shape;
}

namespace platform::ui {

class Label;

// The default look of a panel: a framed box with a title bar ("titleDisplay", bold), the content group
// ("contentGroup") below it and, while it holds elements, a control bar ("controlBarGroup", a row)
// along the bottom.
class PanelSkin : public Skin {
    PLATFORM_CLASS_NAME("platform.ui::PanelSkin", Skin)
public:
    static constexpr double TITLE_PADDING = 8;
    static constexpr double CONTROL_BAR_PADDING = 6;
    static constexpr uint32_t BORDER_COLOR = 0x696969;
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr uint32_t BAR_COLOR = 0xE6E6E6;

    PanelSkin();
    ~PanelSkin() override;

    const std::shared_ptr<Label>& titleDisplay() const { return m_titleDisplay; }
    const std::shared_ptr<Group>& titleBar() const { return m_titleBar; }
    const std::shared_ptr<Group>& contentGroup() const { return m_contentGroup; }
    const std::shared_ptr<Group>& controlBarGroup() const { return m_controlBarGroup; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void syncControlBar();
    void onControlBarChanged(core::Event& event);

    std::shared_ptr<display::Shape> m_background;
    std::shared_ptr<Group> m_titleBar;
    std::shared_ptr<Label> m_titleDisplay;
    std::shared_ptr<Group> m_contentGroup;
    std::shared_ptr<Group> m_controlBarGroup;
};

}  // namespace platform::ui
