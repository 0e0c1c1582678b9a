#pragma once

#include <string>

namespace platform::display {

class BitmapData;
class Graphics;

// What a display object's own content may draw, in its own coordinates. The renderer supplies it.
class ContentPainter {
public:
    virtual ~ContentPainter() = default;

    virtual void drawGraphics(const Graphics& graphics) = 0;
    // The bitmap's pixels with their top-left corner at (0, 0); pixelSnapping as Bitmap has it.
    virtual void drawBitmap(const BitmapData& data, bool smoothing, const std::string& pixelSnapping) = 0;
};

}  // namespace platform::display
