#include "platform/ui/ContextMenu.h"

#include "platform/core/Error.h"

namespace platform::ui {

void ContextMenu::setCustomItems(std::vector<std::shared_ptr<ContextMenuItem>> items)
{
    std::erase(items, nullptr);
    m_items = std::move(items);
}

void ContextMenu::setCustomItemAt(int index, std::shared_ptr<ContextMenuItem> item)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        throw Error("ContextMenu: no custom item at index " + std::to_string(index));
    if (!item)
        throw Error("ContextMenu: a custom item cannot be null");
    m_items[static_cast<std::size_t>(index)] = std::move(item);
}

}  // namespace platform::ui
