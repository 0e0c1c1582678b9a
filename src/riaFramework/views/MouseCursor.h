#pragma once

#include "platform/ui/FocusableComponent.h"

#include <memory>

namespace platform::display {
class Sprite;
}

namespace riaFramework::views {

// The crosshair that a keyboard user moves over the canvas; its point (0, 0) is the hot spot.
class MouseCursor : public platform::ui::FocusableComponent {
    PLATFORM_CLASS_NAME("riaFramework.views::MouseCursor", platform::ui::FocusableComponent)
public:
    MouseCursor();

    // Clears the component's own drawing; with `show` a red 24 by 24 frame about the hot spot.
    void drawFocus(bool show) override;
    const std::shared_ptr<platform::display::Sprite>& drawingBoard() const { return m_drawingBoard; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<platform::display::Sprite> m_drawingBoard;
};

}  // namespace riaFramework::views
