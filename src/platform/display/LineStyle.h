#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace platform::display {

// The stroke that lines are drawn with. A thickness that is not a number draws no line; 0 draws a
// hairline one device pixel wide at any scale. A dash array draws the line broken: dash, gap, dash,
// gap... lengths in the drawing's units (device pixels for a hairline), repeated along each subpath; an
// odd count repeats the list once more. An empty array, or one without a gap longer than 0, draws it whole.
struct LineStyle {
    static inline const std::string CAPS_ROUND = "round";
    static inline const std::string CAPS_SQUARE = "square";
    static inline const std::string CAPS_NONE = "none";
    static inline const std::string JOINT_ROUND = "round";
    static inline const std::string JOINT_MITER = "miter";
    static inline const std::string JOINT_BEVEL = "bevel";
    static inline const std::string SCALE_NORMAL = "normal";
    static inline const std::string SCALE_NONE = "none";

    double thickness = std::numeric_limits<double>::quiet_NaN();
    uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    bool pixelHinting = false;
    std::string scaleMode = SCALE_NORMAL;
    std::string caps = CAPS_ROUND;
    std::string joints = JOINT_ROUND;
    double miterLimit = 3;
    std::vector<double> dashes;

    bool isNone() const { return std::isnan(thickness); }
    bool isHairline() const { return thickness == 0; }
    // Whether the dash array breaks the line: its lengths add up to more than 0 and some gap is longer
    // than 0 (an odd count repeats, so there every length is also a gap).
    bool isDashed() const
    {
        double total = 0, gaps = 0;
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            total += dashes[i];
            if (i % 2 == 1 || dashes.size() % 2 == 1)
                gaps += dashes[i];
        }
        return total > 0 && gaps > 0;
    }
    bool operator==(const LineStyle&) const = default;
};

}  // namespace platform::display
