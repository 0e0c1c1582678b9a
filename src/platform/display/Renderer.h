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
};

}  // namespace platform::display
