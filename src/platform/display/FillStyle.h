#pragma once

#include "platform/display/geom/Matrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::display {

class BitmapData;

struct SolidFill {
    uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    bool operator==(const SolidFill&) const = default;
};

// Colours spread over the gradient's own space (-819.2..819.2 along x), which `matrix` places.
struct GradientFill {
    static inline const std::string LINEAR = "linear";
    static inline const std::string RADIAL = "radial";
    static inline const std::string SPREAD_PAD = "pad";
    static inline const std::string SPREAD_REFLECT = "reflect";
    static inline const std::string SPREAD_REPEAT = "repeat";

    std::string type = LINEAR;
    std::vector<uint32_t> colors;  // 0xRRGGBB
    std::vector<double> alphas;    // 0..1
    std::vector<double> ratios;    // 0..255
    geom::Matrix matrix;
    std::string spreadMethod = SPREAD_PAD;
    double focalPointRatio = 0;  // radial: -1..1 along the x axis
    bool operator==(const GradientFill&) const = default;
};

// Pixels of bitmap data placed by `matrix`, tiled when `repeat`, else drawn once.
struct BitmapFill {
    std::shared_ptr<BitmapData> bitmap;
    geom::Matrix matrix;
    bool repeat = true;
    bool smooth = false;
    bool operator==(const BitmapFill&) const = default;
};

using FillStyle = std::variant<SolidFill, GradientFill, BitmapFill>;

}  // namespace platform::display
