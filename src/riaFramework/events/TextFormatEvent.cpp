/*
 * Builds text format and font events, and copies them.
 */
#include "riaFramework/events/TextFormatEvent.h"

namespace riaFramework::events {

TextFormatEvent::TextFormatEvent(std::string type, bool bubbles, bool cancelable, bool cached)
    : Event(std::move(type), bubbles, cancelable)
    , m_cached(cached)
{
}

std::shared_ptr<platform::core::Event> TextFormatEvent::clone() const
{
    // The fourth argument is left out, so the copy's m_cached is false even when this event's is
    // true.
    auto copy = std::make_shared<TextFormatEvent>(type(), bubbles(), cancelable());
    copy->textFormat = textFormat;
    copy->enableBulletsList = enableBulletsList;
    return copy;
}

}  // namespace riaFramework::events
