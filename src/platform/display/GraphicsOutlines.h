#pragma once

// The Qt outlines of a drawing's paths, which the renderer fills and strokes. Graphics.cpp makes them and
// keeps them on the drawing until its commands change.

#include <cstddef>
#include <memory>

class QColor;
class QPainterPath;
class QPen;

namespace platform::display {

class Graphics;
struct LineStyle;

namespace GraphicsOutlines {

// The path at `index` of the drawing's paths.
const QPainterPath& pathOf(const Graphics& graphics, std::size_t index);

// What the renderer keeps of the path at `index` for drawing it again, dropped when the drawing changes.
std::shared_ptr<void>& keptOf(const Graphics& graphics, std::size_t index);

// The area the stroke at `index` covers when drawn with `pen` (the pen of its line style), made on first use.
const QPainterPath& drawnAreaOf(const Graphics& graphics, std::size_t index, const QPen& pen);

// The area `path` stroked with `pen` covers: QPainterPathStroker's, kept for outlines stroked again.
QPainterPath strokedArea(const QPainterPath& path, const QPen& pen);

QPen penOf(const LineStyle& style, const QColor& color);

// Whether the pen of a line style keeps its width whatever the drawing's scale.
bool isCosmetic(const LineStyle& style);

}  // namespace GraphicsOutlines

}  // namespace platform::display
