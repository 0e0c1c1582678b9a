#pragma once

#include "platform/display/geom/Point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riaFramework::serialization {

// How the drawing document writes its values, and the inverse forms the readers share.
class SVGEncoding {
public:
    using Point = platform::display::geom::Point;
    // x1, y1, x2, y2 of a gradient vector, as percentages.
    using GradientVector = std::array<std::string, 4>;

    SVGEncoding() = delete;

    // Exactly two digits after the point: 12 gives "12.00", -3.456 "-3.46", NaN "NaN".
    static std::string twoDecimals(double value);
    static void appendTwoDecimals(std::string& out, double value);
    // The runtime's number text: "800", "-1", "0.5", "1e-7", "NaN".
    static std::string plainNumber(double value);
    // Decimal digits, a minus sign when negative.
    static std::string wholeNumber(int64_t value);
    static const std::string& boolean(bool value);
    // Lower-case hexadecimal, at least six digits, after "#": 16744448 gives "#ff8000".
    static std::string color(uint32_t value);
    // The colour of "#rrggbb" (any number of hexadecimal digits up to eight, either case); none for other text.
    static std::optional<uint32_t> colorFromText(std::string_view text);

    // "M" and the first point, then "L" and each further point: "M10.00,20.00L30.00,40.00". Empty for no point.
    static std::string pathData(const std::vector<Point>& points);
    // "M" and the first point, then "Q" with each following pair, control point first. A last point without a
    // partner is left out. Empty for no point.
    static std::string quadraticPathData(const std::vector<Point>& points);

    // A markup text as stored: the runtime's escape() while the writer's text-escape switch is on.
    static std::string escapeMarkup(std::string_view text);
    // A stored markup text read back: unescaped while the switch is on, otherwise only when it begins with "%".
    static std::string unescapeMarkup(std::string_view text);

    // "SVGID_" followed by the number and "_".
    static std::string gradientId(int64_t index);
    // "url(#" id ")".
    static std::string url(std::string_view id);
    // The id inside "url(#id)"; none for other text.
    static std::optional<std::string> idFromUrl(std::string_view text);
    // The vector of a gradient fill type (1 to 8); none for any other code.
    static std::optional<GradientVector> gradientVector(int32_t fillType);
    // The fill type (1 to 8) whose vector this is; none when it is none of them.
    static std::optional<int32_t> fillTypeOf(const GradientVector& vector);
    // A stop's ratio (0 to 1) as an offset: 0 gives "0%", 1 "100%".
    static std::string stopOffset(double ratio);
    // "rotate(" angle "," cx "," cy ")" in two-decimal form.
    static std::string rotate(double angle, double cx, double cy);
    // The URL with the first occurrence of the host prefix cut out; an empty prefix leaves it whole.
    static std::string withoutHost(const std::string& url, const std::string& host);
};

}  // namespace riaFramework::serialization
