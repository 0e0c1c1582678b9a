#pragma once

#include "riaFramework/managers/ISlideManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::managers {

// A slide manager that keeps theme slides: slides whose background and foreground layers other slides follow.
// An implementation is a SlideManager variant; callers test the factory's slide manager for it.
class IThemeSlideManager : public ISlideManager {
public:
    using Slides = std::vector<std::shared_ptr<data::SlideData>>;
    using Views = std::vector<std::shared_ptr<views::shapes::IShapeView>>;

    ~IThemeSlideManager() override = default;

    // After a slide showed or hid its theme layers: brings the theme slide up to date.
    virtual void refreshThemeSlide(const std::shared_ptr<data::SlideData>& slide, bool value = true) = 0;
    // After a copy of a slide that follows a theme became current.
    virtual void refreshSlide(const std::shared_ptr<data::SlideData>& slide, bool value = false) = 0;
    // Puts the views on the theme slide and carries them to `slides`.
    virtual void updateThemeSlide(const std::shared_ptr<data::SlideData>& themeSlide, const Views& views,
        bool value = true, const std::optional<Slides>& slides = std::nullopt) = 0;
    // The slides that follow that theme slide.
    virtual Slides getSlidesForTheme(const std::shared_ptr<data::SlideData>& themeSlide) const = 0;
    virtual Slides themes() const = 0;
    virtual bool isTheme() const = 0;
    virtual void setIsTheme(bool value) = 0;
};

}  // namespace riaFramework::managers
