#include "platform/core/CollectionEvent.h"

namespace platform::core {

CollectionEvent::CollectionEvent(std::string type, bool bubbles, bool cancelable, std::string kind, int location,
    int oldLocation, std::vector<Variant> items)
    : Event(std::move(type), bubbles, cancelable),
      m_kind(std::move(kind)),
      m_location(location),
      m_oldLocation(oldLocation),
      m_items(std::move(items))
{
}

std::shared_ptr<CollectionEvent> CollectionEvent::make(
    std::string kind, int location, std::vector<Variant> items, int oldLocation)
{
    return std::make_shared<CollectionEvent>(
        COLLECTION_CHANGE, false, false, std::move(kind), location, oldLocation, std::move(items));
}

std::shared_ptr<Event> CollectionEvent::clone() const
{
    auto copy = std::make_shared<CollectionEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string CollectionEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "kind=\"" + m_kind + "\" location=" + std::to_string(m_location) + " oldLocation="
            + std::to_string(m_oldLocation) + " items=" + std::to_string(m_items.size()));
}

}  // namespace platform::core
