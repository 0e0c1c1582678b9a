#include "kernel/events/CustomMediaEvent.h"

#include "platform/core/Text.h"

namespace kernel::events {

CustomMediaEvent::CustomMediaEvent(std::string type, bool bubbles, bool cancelable, std::string logicalName,
    bool playing, double position, double duration, double volume, bool mute, double panning)
    : Event(std::move(type), bubbles, cancelable)
    , logicalName(std::move(logicalName))
    , playing(playing)
    , position(position)
    , duration(duration)
    , volume(volume)
    , mute(mute)
    , panning(panning)
{
}

std::shared_ptr<CustomMediaEvent> CustomMediaEvent::make(std::string type, std::string logicalName, bool playing,
    double position, double duration, double volume, bool mute, double panning)
{
    return std::make_shared<CustomMediaEvent>(
        std::move(type), false, false, std::move(logicalName), playing, position, duration, volume, mute, panning);
}

std::shared_ptr<platform::core::Event> CustomMediaEvent::clone() const
{
    return std::make_shared<CustomMediaEvent>(
        type(), bubbles(), cancelable(), logicalName, playing, position, duration, volume, mute, panning);
}

std::string CustomMediaEvent::toString() const
{
    using platform::core::numberToString;
    return formatToString("CustomMediaEvent",
        "logicalName=\"" + logicalName + "\" playing=" + (playing ? "true" : "false") + " position="
            + numberToString(position) + " duration=" + numberToString(duration) + " volume=" + numberToString(volume)
            + " mute=" + (mute ? "true" : "false") + " panning=" + numberToString(panning));
}

}  // namespace kernel::events
