/*
 * Hands listeners a text format together with the event. The format is moved in at construction
 * and has no setter, so every listener reads the same value.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/text/flow/TextLayoutFormat.h"

#include <string>

namespace kernel::text::tlf::events {

// The resolved format of the leaf at the selection's anchor, sent at every selection change.
class SelectionFormatChangeEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.text.tlf.events::SelectionFormatChangeEvent", platform::core::Event)
public:
    static inline const std::string SELECTION_FORMAT_CHANGED = "selectionFormatChanged";

    SelectionFormatChangeEvent(platform::text::flow::TextLayoutFormat format, const std::string& type,
        bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), m_selectionFormat(std::move(format)) {}

    // The reference points into the event, so a listener that needs the format after the event is
    // gone must copy it.
    const platform::text::flow::TextLayoutFormat& selectionFormat() const { return m_selectionFormat; }
    std::shared_ptr<platform::core::Event> clone() const override
    {
        // The clone gets its own copy of the format through the constructor.
        return std::make_shared<SelectionFormatChangeEvent>(m_selectionFormat, type(), bubbles(), cancelable());
    }

private:
    platform::text::flow::TextLayoutFormat m_selectionFormat;
};

}  // namespace kernel::text::tlf::events
