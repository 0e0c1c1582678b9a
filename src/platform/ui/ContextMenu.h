#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/ui/ContextMenuItem.h"

#include <memory>
#include <vector>

namespace platform::ui {

// The menu an object shows on a right click (ContextMenuManager attaches it): the custom items in
// order, below the runtime's built-in ones unless those are hidden. Dispatches "menuOpening"
// (ContextMenuEvent) before it shows, so listeners can still change the items. Held by std::shared_ptr.
class ContextMenu : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.ui::ContextMenu", core::EventDispatcher)
public:
    const std::vector<std::shared_ptr<ContextMenuItem>>& customItems() const { return m_items; }
    // Null items are left out.
    void setCustomItems(std::vector<std::shared_ptr<ContextMenuItem>> items);
    // Replaces one item; an index outside the list or a null item throws platform::Error.
    void setCustomItemAt(int index, std::shared_ptr<ContextMenuItem> item);

    // The built-in items are those of the runtime; this one has none to show on the desktop, so the
    // menu shows its custom items alone either way.
    void hideBuiltInItems() { m_builtInItemsHidden = true; }
    bool builtInItemsHidden() const { return m_builtInItemsHidden; }

private:
    std::vector<std::shared_ptr<ContextMenuItem>> m_items;
    bool m_builtInItemsHidden = false;
};

}  // namespace platform::ui
