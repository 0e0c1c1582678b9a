/*
 * Builds the layer header events and copies them together with their level and selection state.
 */
#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"

namespace applications::cinefold::controls {

LayerSoundEvent::LayerSoundEvent(std::string type, bool bubbles, bool cancelable, uint32_t volume)
    : Event(std::move(type), bubbles, cancelable), volume(volume)
{
}

std::shared_ptr<platform::core::Event> LayerSoundEvent::clone() const
{
    auto copy = std::make_shared<LayerSoundEvent>(type(), false, false);
    // Assigned here because the constructor takes a whole number: 62.5 passed through it would
    // become 62.
    copy->volume = volume;
    copy->isSelected = isSelected;
    return copy;
}

}  // namespace applications::cinefold::controls
