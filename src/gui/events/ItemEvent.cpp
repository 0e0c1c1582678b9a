#include "gui/events/ItemEvent.h"

namespace gui::events {

ItemEvent::ItemEvent(std::string type, double newItemIndex, double oldItemIndex, double dragPos,
    platform::core::Variant detail, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
    , newItemIndex(newItemIndex)
    , oldItemIndex(oldItemIndex)
    , dragPos(dragPos)
    , detail(std::move(detail))
{
}

std::shared_ptr<platform::core::Event> ItemEvent::clone() const
{
    return std::make_shared<ItemEvent>(
        type(), newItemIndex, oldItemIndex, dragPos, detail, bubbles(), cancelable());
}

}  // namespace gui::events
