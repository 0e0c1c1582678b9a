#include "gui/controls/PreloaderMessage.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Text.h"

namespace gui::controls {

using platform::core::PropertyChangeEvent;

std::shared_ptr<PreloaderMessage> PreloaderMessage::create(const std::string& label, double totalCount)
{
    auto message = std::make_shared<PreloaderMessage>();
    message->m_label = label;
    message->m_count = 1;
    message->m_totalCount = totalCount;
    return message;
}

void PreloaderMessage::setLabel(const std::string& value)
{
    if (value == m_label)
        return;
    const std::string old = m_label;
    m_label = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "label", old, value));
}

void PreloaderMessage::setCount(double value)
{
    if (value == m_count)
        return;
    const double old = m_count;
    m_count = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "count", old, value));
}

void PreloaderMessage::setTotalCount(double value)
{
    if (value == m_totalCount)
        return;
    const double old = m_totalCount;
    m_totalCount = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "totalCount", old, value));
}

std::string PreloaderMessage::toString() const
{
    return m_label + "(" + platform::core::numberToString(m_count) + ")";
}

}  // namespace gui::controls
