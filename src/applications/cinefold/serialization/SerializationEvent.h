/*
 * Tells listeners how far a document read has come: the type string names the stage and `layer`
 * travels beside it. Serializer is itself a listener, for POPULATE_FINISHED on the slide manager,
 * while drawing layers are still pending.
 */
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace applications::cinefold::serialization {

// The progress of a project document read; `layer` names the drawing layer that was populated.
class SerializationEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.serialization::SerializationEvent", platform::core::Event)
public:
    static inline const std::string SERIALIZATION_FINISHED = "serializationFinished";
    static inline const std::string POPULATE_FINISHED = "populatingFinished";
    static inline const std::string ITEMS_CREATED = "itemsCreated";
    static inline const std::string TRANSCODING_LOAD_RESTRICTED = "transcodingLoadRestricted";

    explicit SerializationEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }

    std::string layer;

    std::shared_ptr<Event> clone() const override
    {
        // The constructor takes no layer, so it is copied by hand; a field added to the class
        // needs its own line here or clones lose it.
        auto copy = std::make_shared<SerializationEvent>(type(), bubbles(), cancelable());
        copy->layer = layer;
        return copy;
    }
};

}  // namespace applications::cinefold::serialization
