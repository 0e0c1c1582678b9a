#pragma once

#include "platform/core/IEventDispatcher.h"

#include <memory>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::managers {

// A list of slides with one current slide, as an event source.
class ISlideManager : public platform::core::IEventDispatcher {
public:
    ~ISlideManager() override = default;

    virtual std::shared_ptr<data::SlideData> currentSlide() const = 0;
    virtual void setCurrentSlide(std::shared_ptr<data::SlideData> slide) = 0;
    // Stops every playable view of the slide but embedded movies; nothing for none.
    virtual void stopPlayableShapes(const std::shared_ptr<data::SlideData>& slide) = 0;
};

}  // namespace riaFramework::managers
