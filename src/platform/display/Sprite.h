#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A container with its own vector drawing, painted below its children.
class Sprite : public DisplayObjectContainer {
    PLATFORM_CLASS_NAME("platform.display::Sprite", DisplayObjectContainer)
public:
    Sprite() = default;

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

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform::display
