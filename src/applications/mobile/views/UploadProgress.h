#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <vector>

namespace platform::display {
class Shape;
}

namespace applications::mobile::views {

// A gauge that reveals a fill picture ("maskImage") over a background picture ("backgroundImage") from
// the bottom up to its fill level. Pictures taller than the gauge are scaled down to its height, keeping
// their aspect, and every picture is centred horizontally.
class UploadProgress : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.mobile.views::UploadProgress", platform::ui::UIComponent)
public:
    UploadProgress();
    ~UploadProgress() override;

    // 0 to 1, clamped.
    double percentage() const { return m_percentage; }
    virtual void setPercentage(double value);

    const std::shared_ptr<platform::display::DisplayObject>& backgroundPicture() const { return m_background; }
    const std::shared_ptr<platform::display::DisplayObject>& fillPicture() const { return m_fill; }
    const std::shared_ptr<platform::display::Shape>& fillMask() const { return m_mask; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // A new instance of the picture a style names, added as a child; null when the style names none.
    std::shared_ptr<platform::display::DisplayObject> addPicture(const std::string& style);
    // The pictures the layout scales and centres.
    virtual std::vector<platform::display::DisplayObject*> pictures() const;
    // The height the pictures may take.
    virtual double picturesHeight(double unscaledHeight) const { return unscaledHeight; }
    void drawMask();

private:
    void fitPicture(platform::display::DisplayObject& picture, double width, double height);

    std::shared_ptr<platform::display::DisplayObject> m_background;
    std::shared_ptr<platform::display::DisplayObject> m_fill;
    std::shared_ptr<platform::display::Shape> m_mask;
    double m_percentage = 0;
    double m_laidOutWidth = NO_SIZE;
    double m_laidOutHeight = NO_SIZE;
};

}  // namespace applications::mobile::views
