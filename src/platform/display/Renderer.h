#pragma once

#include "platform/display/geom/ColorTransform.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Rectangle.h"

#include <optional>
#include <string>

namespace platform::display {

class BitmapData;
class DisplayObject;

// Paints display objects and bitmaps into bitmap data. One path serves the stage's frames, drawing into
// bitmap data and test snapshots: each object's transform, alpha (per drawn part; as one group for the
// "layer" blend mode), mask, filters and blend mode are applied as it is drawn.
class Renderer {
public:
    // Draws `source` in its own coordinates (its own transform and alpha left aside) through `matrix`. An
    // opaque target stays opaque.
    // Throws platform::Error for an unknown blend mode and, with BitmapData::UNREADABLE_ERROR_ID, for
    // content that may not be read.
    static void draw(const DisplayObject& source, BitmapData& target, const geom::Matrix& matrix,
        const geom::ColorTransform& colorTransform, const std::string& blendMode,
        const std::optional<geom::Rectangle>& clipRect, bool smoothing);
    static void draw(const BitmapData& source, BitmapData& target, const geom::Matrix& matrix,
        const geom::ColorTransform& colorTransform, const std::string& blendMode,
        const std::optional<geom::Rectangle>& clipRect, bool smoothing);

    // Whether `o` is drawn alone into a buffer and then composited: it has filters, a mask or (unless
    // it is the object drawn) a blend mode of its own. Never while drawing a mask.
    static bool drawsAlone(const DisplayObject& o, bool isRoot);
    // The device pixels of that buffer when `o` is drawn through `toDevice` into a target of
    // width x height (empty when nothing is drawn).
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static Area layerArea(const DisplayObject& o, const geom::Matrix& toDevice, int width, int height);
};

}  // namespace platform::display
