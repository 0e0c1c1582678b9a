/*
 * Carries the old and new index of a selection change through event dispatch, and can copy itself
 * and describe itself as text.
 */
#include "platform/ui/IndexChangeEvent.h"

namespace platform::ui {

IndexChangeEvent::IndexChangeEvent(std::string type, bool bubbles, bool cancelable, int oldIndex, int newIndex)
    : Event(std::move(type), bubbles, cancelable), m_oldIndex(oldIndex), m_newIndex(newIndex)
{
}

std::shared_ptr<IndexChangeEvent> IndexChangeEvent::make(int oldIndex, int newIndex, std::string type)
{
    return std::make_shared<IndexChangeEvent>(std::move(type), false, false, oldIndex, newIndex);
}

std::shared_ptr<core::Event> IndexChangeEvent::clone() const
{
    auto copy = std::make_shared<IndexChangeEvent>(*this);
    // The copy constructor takes over the dispatch state as well, which must be reset before the
    // copy can be dispatched afresh.
    copy->resetDispatchState();
    return copy;
}

std::string IndexChangeEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "oldIndex=" + std::to_string(m_oldIndex) + " newIndex=" + std::to_string(m_newIndex));
}

}  // namespace platform::ui
