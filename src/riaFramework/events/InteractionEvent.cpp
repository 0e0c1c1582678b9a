/*
 * Builds interaction events and copies them with their kind and related object.
 */
#include "riaFramework/events/InteractionEvent.h"

#include "foundation/utils/ObjectUtils.h"

namespace riaFramework::events {

InteractionEvent::InteractionEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> InteractionEvent::clone() const
{
    auto copy = std::make_shared<InteractionEvent>(type(), bubbles(), cancelable());
    copy->kind = kind;
    // A null or undefined object is not cloned: the copy keeps its default null, so undefined
    // becomes null.
    if (!relatedObject.isNullOrUndefined())
        copy->relatedObject = foundation::utils::ObjectUtils::clone(relatedObject);
    return copy;
}

}  // namespace riaFramework::events
