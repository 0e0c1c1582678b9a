#pragma once

#include "platform/ui/Group.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class ToggleButton;
}
namespace riaFramework::managers {
class DrawingManager;
}

namespace app::editor {

// The three tools of the drawing canvas: selection, rectangle and flow-text box. The button of the tool in
// force is down; a tool that ends by itself (after one shape) puts the selection button down again.
class DrawingModeButtons : public platform::ui::Group {
    PLATFORM_CLASS_NAME("app.editor::DrawingModeButtons", platform::ui::Group)
public:
    static constexpr double BUTTON_WIDTH = 120;
    static constexpr double GAP = 8;

    DrawingModeButtons();
    ~DrawingModeButtons() override;

    void setDrawingManager(std::shared_ptr<riaFramework::managers::DrawingManager> manager);
    // The mode of each button, left to right.
    static const std::vector<std::string>& MODES();
    const std::vector<std::shared_ptr<platform::ui::ToggleButton>>& buttons() const { return m_buttons; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    void onButtonClick(platform::core::Event& event);
    void onModeChange(platform::core::Event& event);
    void showMode(const std::string& mode);

    std::vector<std::shared_ptr<platform::ui::ToggleButton>> m_buttons;
    std::shared_ptr<riaFramework::managers::DrawingManager> m_manager;
};

}  // namespace app::editor
