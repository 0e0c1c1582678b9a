#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A display object that shows vector drawing and takes no input itself.
class Shape : public DisplayObject {
    PLATFORM_CLASS_NAME("platform.display::Shape", DisplayObject)
public:
    Shape() = default;

    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

    void drawContent(ContentPainter& painter) const override;
    std::optional<geom::Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(double x, double y) const override;

protected:
    bool drawingReportsChanges() const override { return true; }

private:
    Graphics m_graphics{this};
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace platform::display
