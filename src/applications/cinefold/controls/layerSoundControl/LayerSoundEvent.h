#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::cinefold::controls {

// The events of the layer headers and their column: a level from 0 to 100 and a selection state.
class LayerSoundEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.controls::LayerSoundEvent", platform::core::Event)
public:
    static inline const std::string COLLAPSE_EXPAND_ON_VERTICAL = "collapseExpandOnVertical";
    static inline const std::string COLLAPSE_EXPAND_ON_HORIZONTAL = "collapseExpandOnHorizontal";
    static inline const std::string VOLUME_MUTE = "volumeMute";
    static inline const std::string VOLUME_SOLO = "volumeSolo";
    static inline const std::string VOLUME_LOCK = "volumeLock";
    static inline const std::string VOLUME_CHANGE = "volumeChange";
    static inline const std::string COLOR_CHANGE = "colorChange";
    static inline const std::string TITLE_CHANGE = "titleChange";

    explicit LayerSoundEvent(std::string type, bool bubbles = false, bool cancelable = false, uint32_t volume = 100);

    // A copy neither bubbles nor can be cancelled.
    std::shared_ptr<platform::core::Event> clone() const override;

    double volume = 100;
    bool isSelected = false;
};

}  // namespace applications::cinefold::controls
