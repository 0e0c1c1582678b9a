/*
 * Wraps menu entries for a data container and runs them when their row is tapped. make packs an
 * entry into a Variant, updateRenderer attaches the tap listener to each row, and onItemTap
 * unpacks the entry from the tapped row.
 */
#include "camera/views/MobileMenu.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/PointerEvent.h"
#include "platform/ui/IDataRenderer.h"

#include <exception>

namespace camera::views {

using platform::core::Event;
using platform::core::Variant;
using platform::display::PointerEvent;

Variant MenuItem::make(std::string label, std::function<void(Event&)> clickHandler, bool enabled)
{
    auto item = std::make_shared<MenuItem>();
    item->label = std::move(label);
    item->clickHandler = std::move(clickHandler);
    item->enabled = enabled;
    return Variant::native(item);
}

MobileMenu::MobileMenu()
{
    // Data that holds no MenuItem gives an empty text instead of failing.
    setLabelFunction([](const Variant& data) {
        auto item = data.asNative<MenuItem>();
        return item ? item->label : std::string();
    });
}

MobileMenu::~MobileMenu() = default;

void MobileMenu::updateRenderer(platform::ui::UIComponent& renderer, int itemIndex, const Variant& data)
{
    SkinnableDataContainer::updateRenderer(renderer, itemIndex, data);
    // With its children out of pointer handling, a tap on the row's text counts as a tap on the
    // row.
    renderer.setMouseChildren(false);
    renderer.addEventListener(PointerEvent::CLICK, this, &MobileMenu::onItemTap);
}

void MobileMenu::onItemTap(Event& event)
{
    // currentTarget is the row the listener was added to, whatever part was hit.
    auto* row = dynamic_cast<platform::ui::IDataRenderer*>(event.currentTarget());
    auto item = row ? row->data().asNative<MenuItem>() : nullptr;
    try {
        // A disabled entry only puts the menu's skin back to normal; an enabled one without a
        // handler does nothing.
        if (item && item->enabled) {
            if (item->clickHandler)
                item->clickHandler(event);
        } else if (const auto& look = skin(); look && look->hasState(NORMAL_STATE)) {
            look->setCurrentState(NORMAL_STATE);
        }
    } catch (const std::exception& error) {
        foundation::utils::logging::CustomLogger::getInstance(this).error(
            std::string("Menu item failed: ") + error.what());
    } catch (...) {
        foundation::utils::logging::CustomLogger::getInstance(this).error("Menu item failed");
    }
}

}  // namespace camera::views
