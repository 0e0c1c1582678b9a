#include "riaFramework/serialization/SVGEncoding.h"

#include "platform/core/Text.h"
#include "riaFramework/serialization/Serializer.h"

#include <algorithm>
#include <cstdio>

namespace riaFramework::serialization {

namespace {

const std::array<SVGEncoding::GradientVector, 8> GRADIENT_VECTORS = {{
    {"0%", "0%", "100%", "100%"},  // 1: 45 degrees
    {"100%", "0%", "0%", "100%"},  // 2: 135 degrees
    {"0%", "100%", "100%", "0%"},  // 3: 315 degrees
    {"100%", "100%", "0%", "0%"},  // 4: 225 degrees
    {"0%", "0%", "0%", "100%"},    // 5: 90 degrees
    {"0%", "100%", "0%", "0%"},    // 6: 270 degrees
    {"0%", "0%", "100%", "0%"},    // 7: 0 degrees
    {"100%", "0%", "0%", "0%"},    // 8: 180 degrees
}};

void appendPoint(std::string& out, char command, const SVGEncoding::Point& point)
{
    out += command;
    SVGEncoding::appendTwoDecimals(out, point.x);
    out += ',';
    SVGEncoding::appendTwoDecimals(out, point.y);
}

}  // namespace

std::string SVGEncoding::twoDecimals(double value)
{
    return platform::core::toFixed(value, 2);
}

void SVGEncoding::appendTwoDecimals(std::string& out, double value)
{
    out += platform::core::toFixed(value, 2);
}

std::string SVGEncoding::plainNumber(double value)
{
    return platform::core::numberToString(value);
}

std::string SVGEncoding::wholeNumber(int64_t value)
{
    return std::to_string(value);
}

const std::string& SVGEncoding::boolean(bool value)
{
    static const std::string TRUE_TEXT = "true";
    static const std::string FALSE_TEXT = "false";
    return value ? TRUE_TEXT : FALSE_TEXT;
}

std::string SVGEncoding::color(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(value));
    return buffer;
}

std::optional<uint32_t> SVGEncoding::colorFromText(std::string_view text)
{
    if (text.size() < 2 || text.size() > 9 || text[0] != '#')
        return std::nullopt;
    uint32_t value = 0;
    for (char c : text.substr(1)) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

std::string SVGEncoding::pathData(const std::vector<Point>& points)
{
    std::string out;
    for (std::size_t i = 0; i < points.size(); ++i)
        appendPoint(out, i == 0 ? 'M' : 'L', points[i]);
    return out;
}

std::string SVGEncoding::quadraticPathData(const std::vector<Point>& points)
{
    std::string out;
    if (points.empty())
        return out;
    appendPoint(out, 'M', points[0]);
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
        appendPoint(out, 'Q', points[i]);
        out += ',';
        appendTwoDecimals(out, points[i + 1].x);
        out += ',';
        appendTwoDecimals(out, points[i + 1].y);
    }
    return out;
}

std::string SVGEncoding::escapeMarkup(std::string_view text)
{
    return Serializer::ESCAPE_TEXT_CONTENT ? platform::core::escape(text) : std::string(text);
}

std::string SVGEncoding::unescapeMarkup(std::string_view text)
{
    if (Serializer::ESCAPE_TEXT_CONTENT || (!text.empty() && text.front() == '%'))
        return platform::core::unescape(text);
    return std::string(text);
}

std::string SVGEncoding::gradientId(int64_t index)
{
    return "SVGID_" + std::to_string(index) + "_";
}

std::string SVGEncoding::url(std::string_view id)
{
    std::string out = "url(#";
    out += id;
    out += ')';
    return out;
}

std::optional<std::string> SVGEncoding::idFromUrl(std::string_view text)
{
    constexpr std::string_view OPEN = "url(#";
    if (text.size() <= OPEN.size() + 1 || text.substr(0, OPEN.size()) != OPEN || text.back() != ')')
        return std::nullopt;
    return std::string(text.substr(OPEN.size(), text.size() - OPEN.size() - 1));
}

std::optional<SVGEncoding::GradientVector> SVGEncoding::gradientVector(int32_t fillType)
{
    if (fillType < 1 || fillType > 8)
        return std::nullopt;
    return GRADIENT_VECTORS[static_cast<std::size_t>(fillType - 1)];
}

std::optional<int32_t> SVGEncoding::fillTypeOf(const GradientVector& vector)
{
    auto found = std::find(GRADIENT_VECTORS.begin(), GRADIENT_VECTORS.end(), vector);
    if (found == GRADIENT_VECTORS.end())
        return std::nullopt;
    return static_cast<int32_t>(found - GRADIENT_VECTORS.begin()) + 1;
}

std::string SVGEncoding::stopOffset(double ratio)
{
    return plainNumber(ratio * 100) + "%";
}

std::string SVGEncoding::rotate(double angle, double cx, double cy)
{
    std::string out = "rotate(";
    appendTwoDecimals(out, angle);
    out += ',';
    appendTwoDecimals(out, cx);
    out += ',';
    appendTwoDecimals(out, cy);
    out += ')';
    return out;
}

std::string SVGEncoding::withoutHost(const std::string& url, const std::string& host)
{
    if (host.empty())
        return url;
    const auto at = url.find(host);
    if (at == std::string::npos)
        return url;
    return url.substr(0, at) + url.substr(at + host.size());
}

}  // namespace riaFramework::serialization
