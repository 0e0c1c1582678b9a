/*
 * Turns the numbers, colours, points, gradients and markup of a drawing into attribute text, and
 * some of that text back into values. Path data and rotations go through appendTwoDecimals, which
 * writes straight into the caller's string. The readers of colours, urls and gradient vectors
 * return an empty optional for text they do not recognise. Escaping and unescaping both follow
 * Serializer::ESCAPE_TEXT_CONTENT and take a shorter route for ASCII text, which has to agree with
 * the platform::core functions used for the rest.
 */
#include "riaFramework/serialization/SVGEncoding.h"

#include "platform/core/Text.h"
#include "riaFramework/serialization/Serializer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace riaFramework::serialization {

namespace {

// The row at index n belongs to fill type n + 1, so the order must not change. No two rows are
// equal, which lets fillTypeOf find the one type of a vector.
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
    std::string out;
    appendTwoDecimals(out, value);
    return out;
}

// platform::core::toFixed(value, 2) written in place: the value times 100 rounded exactly, halves away from
// zero, for the values a drawing holds; the others through toFixed itself.
void SVGEncoding::appendTwoDecimals(std::string& out, double value)
{
    // Below 1e15 the exponent keeps shift at 3 or more, and the value times 100 fits in 64 bits.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        out += platform::core::toFixed(value, 2);
        return;
    }
    const auto bits = std::bit_cast<uint64_t>(std::fabs(value));
    const auto biased = static_cast<int>(bits >> 52);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    // Normal numbers have an implied top bit that the stored fraction lacks; a biased exponent of
    // 0 marks zero and the subnormals, which have none.
    const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;  // |value| = mantissa / 2^shift, shift > 0 below 2^52
    uint64_t rounded = 0;
    // From a shift of 127 on, the value is below 2^-74 and rounds to 0. The limit also keeps one
    // << shift within 128 bits.
    if (shift < 127) {
        const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 100;
        const unsigned __int128 one = 1;
        unsigned __int128 whole = scaled >> shift;
        // The bits shifted out are compared with one half. 0.125 has shift 55 and scales to 12.5:
        // whole is 12 and the rest exactly half, so it becomes 13 and prints as 0.13. 1.005 is
        // stored slightly below that value and gives 1.00.
        if ((scaled & ((one << shift) - 1)) >= (one << (shift - 1)))
            ++whole;
        rounded = static_cast<uint64_t>(whole);
    }
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    } while (rounded != 0);
    // Digits are stored lowest first, and padding to three leaves one before the point: 0.05 gives
    // 5, then two zeros.
    while (count < 3)
        digits[count++] = '0';
    // The sign follows the value before rounding: -0.001 prints as -0.00, while negative zero
    // prints as 0.00.
    if (value < 0)
        out += '-';
    for (int i = count - 1; i >= 2; --i)
        out += digits[i];
    out += '.';
    out += digits[1];
    out += digits[0];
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
    // "#" and the lowercase hex digits, at least six.
    static constexpr char HEX[] = "0123456789abcdef";
    int digits = 6;
    // A seventh or eighth digit appears just when bits above the lower 24 are set: 0xff gives
    // #0000ff, 0x80ff0000 gives #80ff0000. Stopping at 8 keeps the shift below 32.
    while (digits < 8 && (value >> (4 * digits)) != 0)
        ++digits;
    std::string out(static_cast<std::size_t>(digits) + 1, '#');
    for (int i = digits; i > 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = HEX[value & 0xF];
    return out;
}

std::optional<uint32_t> SVGEncoding::colorFromText(std::string_view text)
{
    // Allows one to eight digits, so the value cannot overflow 32 bits. Short forms are not
    // expanded: #fff is 0xfff, not white.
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
    // After the start, points come in pairs of control and end point. With four points the loop
    // takes 1 and 2 and leaves the unpaired last one out.
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
        appendPoint(out, 'Q', points[i]);
        out += ',';
        appendTwoDecimals(out, points[i + 1].x);
        out += ',';
        appendTwoDecimals(out, points[i + 1].y);
    }
    return out;
}

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

bool isAscii(std::string_view text)
{
    // Gathers the bits of all bytes and tests the top one once; empty text counts as ASCII.
    unsigned char any = 0;
    for (char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

int hexValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// platform::core::escape for ASCII text, byte by byte: each character is its own code unit.
std::string escapeAscii(std::string_view text)
{
    std::string out;
    // Three bytes per character is the most an escape needs, as when a space becomes %20; the
    // string is cut to the written length at the end.
    out.resize(3 * text.size());
    char* w = out.data();
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' || c == '*' ||
            c == '_' || c == '+' || c == '-' || c == '.' || c == '/') {
            *w++ = c;
        } else {
            const auto unit = static_cast<unsigned char>(c);
            *w++ = '%';
            *w++ = HEX_DIGITS[unit >> 4];
            *w++ = HEX_DIGITS[unit & 0xF];
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

// platform::core::unescape for ASCII text whose escapes all stand for ASCII characters; none where one
// stands for another character.
std::optional<std::string> unescapeAscii(std::string_view text)
{
    std::string out;
    out.resize(text.size());
    char* w = out.data();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == '%') {
            if (i + 5 < n && text[i + 1] == 'u') {
                const int a = hexValue(text[i + 2]), b = hexValue(text[i + 3]), c = hexValue(text[i + 4]),
                          d = hexValue(text[i + 5]);
                if (a >= 0 && b >= 0 && c >= 0 && d >= 0) {
                    const int unit = (a << 12) | (b << 8) | (c << 4) | d;
                    // This routine writes one byte per character, so a code from 0x80 up hands the
                    // whole text to platform::core::unescape.
                    if (unit >= 0x80)
                        return std::nullopt;
                    *w++ = static_cast<char>(unit);
                    // With the loop's own step this passes the six characters of the escape. A
                    // malformed or cut-off escape reaches the end of the loop body, where its
                    // percent sign is copied as it stands.
                    i += 5;
                    continue;
                }
            }
            if (i + 2 < n) {
                const int a = hexValue(text[i + 1]), b = hexValue(text[i + 2]);
                if (a >= 0 && b >= 0) {
                    if (a >= 8)
                        return std::nullopt;
                    *w++ = static_cast<char>((a << 4) | b);
                    i += 2;
                    continue;
                }
            }
        }
        *w++ = text[i];
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

}  // namespace

std::string SVGEncoding::escapeMarkup(std::string_view text)
{
    if (!Serializer::ESCAPE_TEXT_CONTENT)
        return std::string(text);
    return isAscii(text) ? escapeAscii(text) : platform::core::escape(text);
}

std::string SVGEncoding::unescapeMarkup(std::string_view text)
{
    // Text that starts with a percent sign is decoded even with the switch off: %41b gives Ab, but
    // a%20b stays unchanged.
    if (Serializer::ESCAPE_TEXT_CONTENT || (!text.empty() && text.front() == '%')) {
        if (isAscii(text))
            if (auto plain = unescapeAscii(text))
                return std::move(*plain);
        return platform::core::unescape(text);
    }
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
    // The length test demands at least one character of id, so url(#) gives none, and it keeps
    // back() off an empty text.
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
    // A ratio of 1 is the full length: 0.25 becomes 25%, without fixed decimals.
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
    // Cuts out the first occurrence of the host, wherever it stands in the url; later ones stay.
    return url.substr(0, at) + url.substr(at + host.size());
}

}  // namespace riaFramework::serialization
