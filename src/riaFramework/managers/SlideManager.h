#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"

#include <memory>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::managers {

// The slide manager of the drawing framework: the ordered slides of a presentation. It relays
// "afterSelectionChange" from the selection of its slides and raises "slideChange" when the current slide changes.
class SlideManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.managers::SlideManager", platform::core::EventDispatcher)
public:
    ~SlideManager() override = default;

    // The slides in order; its items hold std::shared_ptr<data::SlideData>.
    platform::core::ObservableList& slides() { return m_slides; }
    const platform::core::ObservableList& slides() const { return m_slides; }
    // A slide without a title is named "Slide N" ("Theme N" for a theme), N counting up from the number of slides
    // with it until no slide has that title; a slide whose uid another holds gets a new one.
    void addSlide(const std::shared_ptr<data::SlideData>& slide);
    // As addSlide, at that position (clamped to the list).
    void addSlideAt(const std::shared_ptr<data::SlideData>& slide, int index);
    // The slide shown; none until one is set.
    virtual std::shared_ptr<data::SlideData> currentSlide() const { return m_currentSlide; }
    void setCurrentSlide(std::shared_ptr<data::SlideData> slide) { m_currentSlide = std::move(slide); }

protected:
    SlideManager() = default;

private:
    void prepare(data::SlideData& slide) const;

    platform::core::ObservableList m_slides;
    std::shared_ptr<data::SlideData> m_currentSlide;
};

}  // namespace riaFramework::managers
