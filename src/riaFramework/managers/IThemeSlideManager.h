#pragma once

#include <memory>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::managers {

// A slide manager that keeps theme slides.
class IThemeSlideManager {
public:
    virtual ~IThemeSlideManager() = default;

    virtual void refreshThemeSlide(const std::shared_ptr<data::SlideData>& slide, bool value = true) = 0;
};

}  // namespace riaFramework::managers
