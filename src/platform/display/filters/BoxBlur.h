#pragma once

#include <vector>

namespace platform::display::filters {

// Repeated box blurs of one channel held as floats, one value per pixel, row-major. A box of width w
// (fractional widths weight the two end taps) averages w pixels; values outside the plane count as 0,
// so the plane's total is kept while nothing reaches its border.
class BoxBlur {
public:
    // Pixels one pass of a box of this width reaches on each side (0 when the box blurs nothing).
    static int reach(double width);

    // `passes` rounds of a horizontal box of blurX and a vertical box of blurY.
    static void blur(std::vector<float>& plane, int width, int height, double blurX, double blurY, int passes);

private:
    static void blurColumns(const float* in, float* out, int width, int height, double boxWidth,
                            std::vector<float>& sums);
    static void blurLine(const float* in, float* out, int count, double boxWidth);
};

}  // namespace platform::display::filters
