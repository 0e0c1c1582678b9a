#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

#include <functional>
#include <memory>
#include <string>

namespace TransformTool::Utils {

// A display object that shows a vector drawing shared by every such object whose drawing has the same key:
// the frames of tools that look alike (a selection of equal boxes) make, outline and measure their drawing once.
// A key names the drawing exactly: two drawings of one key must be the same.
class SharedDrawing : public platform::display::DisplayObject {
    PLATFORM_CLASS_NAME("TransformTool.Utils::SharedDrawing", platform::display::DisplayObject)
public:
    using Graphics = platform::display::Graphics;
    using Draw = std::function<void(Graphics&)>;

    SharedDrawing() = default;

    // Shows the drawing of `key`, which `draw` makes when no object shows it or showed it lately.
    void show(const std::string& key, const Draw& draw);
    // Shows nothing.
    void clear();
    // What is shown, none when nothing is.
    const Graphics* drawing() const { return m_drawing.get(); }

    void drawContent(platform::display::ContentPainter& painter) const override;
    std::optional<platform::display::geom::Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(double x, double y) const override;

    // Appends a number's bytes to a key.
    static void addTo(std::string& key, double value);

protected:
    bool drawingReportsChanges() const override { return true; }

private:
    std::shared_ptr<const Graphics> m_drawing;
    const std::string* m_key = nullptr;  // the key as the table of drawings holds it while m_drawing is shown
};

using SharedDrawingPtr = std::shared_ptr<SharedDrawing>;

}  // namespace TransformTool::Utils
