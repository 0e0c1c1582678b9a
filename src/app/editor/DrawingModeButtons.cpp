/*
 * Keeps a row of toggle buttons and a drawing manager on the same tool. A click goes through
 * onButtonClick to the manager, and a mode change reported by the manager comes back through
 * onModeChange; both end in showMode, which sets the buttons. A button and its mode are paired
 * only by their index in m_buttons and MODES().
 */
#include "app/editor/DrawingModeButtons.h"

#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/managers/DrawingManager.h"

#include "platform/device/Capabilities.h"
#include "platform/ui/Button.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/ToggleButton.h"

#include <algorithm>

namespace app::editor {

using riaFramework::enums::DrawingModes;
using riaFramework::events::DrawEvent;

const std::vector<std::string>& DrawingModeButtons::MODES()
{
    static const std::vector<std::string> modes{DrawingModes::SELECTION, DrawingModes::RECTANGLE, DrawingModes::TLFBOX};
    return modes;
}

DrawingModeButtons::DrawingModeButtons()
{
    // The labels stand in the order of MODES(), because onButtonClick and showMode match button i
    // with mode i. Reordering one list alone would make a button choose another tool than its
    // label says.
    for (const char* label : {"Select", "Rectangle", "Text box"}) {
        auto button = std::make_shared<platform::ui::ToggleButton>();
        button->setLabel(label);
        button->setStyle("color", platform::ui::StyleValue::color(0x202020));
        button->addEventListener(platform::ui::Button::CLICK, this, &DrawingModeButtons::onButtonClick);
        addElement(button);
        m_buttons.push_back(button);
    }
    showMode(DrawingModes::SELECTION);
}

DrawingModeButtons::~DrawingModeButtons()
{
    // The listeners were added with this object's address, and the buttons and the manager are
    // shared and may outlive it, so they are taken off here.
    for (const auto& button : m_buttons)
        button->removeEventListener(platform::ui::Button::CLICK, this, &DrawingModeButtons::onButtonClick);
    if (m_manager)
        m_manager->removeEventListener(DrawEvent::DRAWING_MODE_CHANGE, this, &DrawingModeButtons::onModeChange);
}

void DrawingModeButtons::setDrawingManager(std::shared_ptr<riaFramework::managers::DrawingManager> manager)
{
    if (m_manager)
        m_manager->removeEventListener(DrawEvent::DRAWING_MODE_CHANGE, this, &DrawingModeButtons::onModeChange);
    m_manager = std::move(manager);
    if (m_manager) {
        m_manager->addEventListener(DrawEvent::DRAWING_MODE_CHANGE, this, &DrawingModeButtons::onModeChange);
        // A newly set manager is shown at once, without waiting for its next change event; an
        // empty mode counts as selection.
        showMode(m_manager->currentDrawingMode().empty() ? DrawingModes::SELECTION : m_manager->currentDrawingMode());
    }
}

void DrawingModeButtons::updateDisplayList(double width, double height)
{
    platform::ui::Group::updateDisplayList(width, height);
    const double scale = static_cast<double>(platform::device::DensityClass::current()) / platform::device::DensityClass::DPI_160;
    // As wide as the density asks, narrower when the three would not fit.
    const double count = static_cast<double>(m_buttons.size());
    // The gaps are taken off before dividing. At scale 1 a width of 400 leaves (400 - 16) / 3 =
    // 128, so the buttons keep 120; a width of 300 gives about 94.7 each.
    const double buttonWidth = std::min(BUTTON_WIDTH * scale, (width - GAP * (count - 1)) / count);
    double x = 0;
    for (const auto& button : m_buttons) {
        button->move(x, 0);
        button->setActualSize(std::max(0.0, buttonWidth), height);
        x += buttonWidth + GAP;
    }
}

void DrawingModeButtons::onButtonClick(platform::core::Event& event)
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].get() != event.currentTarget())
            continue;
        if (m_manager)
            m_manager->setCurrentDrawingMode(MODES()[i]);
        // Set here as well, so the row follows the click even when no manager is set.
        showMode(MODES()[i]);
    }
}

void DrawingModeButtons::onModeChange(platform::core::Event& event)
{
    auto* draw = dynamic_cast<DrawEvent*>(&event);
    // The mode carried by the event wins; without one the manager is asked. This listener is
    // attached only while m_manager is set, so it can be used unchecked.
    const std::string mode = draw && draw->drawingMode ? *draw->drawingMode : m_manager->currentDrawingMode();
    showMode(mode);
}

void DrawingModeButtons::showMode(const std::string& mode)
{
    // Any tool but the two drawing ones counts as selection.
    std::size_t down = 0;
    for (std::size_t i = 0; i < MODES().size(); ++i)
        if (MODES()[i] == mode)
            down = i;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setSelected(i == down);
}

}  // namespace app::editor
