#include "platform/core/Text.h"

#include "platform/core/Error.h"

#include <QChar>
#include <QString>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::core {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// Decodes the code point at `i` and moves past it. A malformed sequence gives U+FFFD and skips its
// longest valid beginning (at least one byte).
char32_t decodeUtf8(std::string_view s, std::size_t& i)
{
    auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int count;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        count = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        count = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0;
        else if (b0 == 0xED)
            hi = 0x9F;  // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        count = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90;
        else if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        return REPLACEMENT;
    }
    for (int k = 0; k < count; ++k) {
        if (i >= s.size())
            return REPLACEMENT;
        auto b = static_cast<unsigned char>(s[i]);
        if (b < lo || b > hi)
            return REPLACEMENT;
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Value of `c` as a digit of any radix up to 36, or 99.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// White space and line terminators that numeric parsing skips.
bool isNumberSpace(char32_t cp)
{
    switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0xA0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return cp >= 0x2000 && cp <= 0x200A;
    }
}

std::string_view skipLeadingNumberSpace(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t next = i;
        if (!isNumberSpace(decodeUtf8(s, next)))
            break;
        i = next;
    }
    return s.substr(i);
}

std::string_view trimNumberSpace(std::string_view s)
{
    s = skipLeadingNumberSpace(s);
    std::size_t i = 0, end = 0;
    while (i < s.size()) {
        if (!isNumberSpace(decodeUtf8(s, i)))
            end = i;
    }
    return s.substr(0, end);
}

// Length of the longest leading unsigned decimal literal: digits, optional fraction, optional exponent,
// at least one digit before the exponent. 0 when there is none.
std::size_t scanDecimal(std::string_view s)
{
    std::size_t i = 0, digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        std::size_t expStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j > expStart)
            i = j;
    }
    return i;
}

// Correctly rounded value of an unsigned decimal literal found by scanDecimal.
double convertDecimal(std::string_view s)
{
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc::result_out_of_range)
        return value;
    // Too large or too small for a double: tell the two apart by the decimal magnitude.
    long long magnitude = 0;
    bool seenNonZero = false, afterPoint = false;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            afterPoint = true;
        } else if (!seenNonZero) {
            if (s[i] != '0')
                seenNonZero = true;
            if (afterPoint && !seenNonZero)
                --magnitude;
            if (seenNonZero && !afterPoint)
                ++magnitude;
        } else if (!afterPoint) {
            ++magnitude;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        bool negative = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negative = s[i++] == '-';
        for (; i < s.size(); ++i)
            exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0 ? INFINITE : 0.0;
}

// Exact value of digits in radix 2, 4, 8, 16 or 32 (bitsPerDigit 1 to 5), rounded once to a double.
double convertPowerOfTwo(std::string_view digits, int bitsPerDigit)
{
    std::string bits;
    bits.reserve(digits.size() * bitsPerDigit);
    for (char c : digits) {
        int d = digitValue(c);
        for (int b = bitsPerDigit - 1; b >= 0; --b)
            bits += (d >> b) & 1 ? '1' : '0';
    }
    std::string hex((bits.size() + 3) / 4, '0');
    std::size_t pad = hex.size() * 4 - bits.size();
    for (std::size_t k = 0; k < bits.size(); ++k)
        if (bits[k] == '1') {
            std::size_t pos = k + pad;
            hex[pos / 4] = HEX_DIGITS[hexValue(hex[pos / 4]) | (8 >> (pos % 4))];
        }
    double value = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    return ec == std::errc::result_out_of_range ? INFINITE : value;
}

int bitsOfRadix(int radix)
{
    switch (radix) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32: return 5;
    default: return 0;
    }
}

// Value of digits that are all valid in `radix`.
double convertInteger(std::string_view digits, int radix)
{
    if (int bits = bitsOfRadix(radix))
        return convertPowerOfTwo(digits, bits);
    if (radix == 10)
        return convertDecimal(digits);
    double value = 0;
    for (char c : digits)
        value = value * radix + digitValue(c);
    return value;
}

std::string toDecimal(unsigned __int128 value)
{
    std::string out;
    do {
        out += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return {out.rbegin(), out.rend()};
}

bool isCased(char32_t cp)
{
    return QChar::isUpper(cp) || QChar::isLower(cp) || QChar::isTitleCase(cp);
}

bool isCaseIgnorable(char32_t cp)
{
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        break;
    }
    switch (cp) {
    case 0x27: case 0x2E: case 0x3A: case 0xB7: case 0x387: case 0x55F: case 0x5F4: case 0x2018:
    case 0x2019: case 0x2024: case 0x2027: case 0xFE13: case 0xFE52: case 0xFE55: case 0xFF07:
    case 0xFF0E: case 0xFF1A:
        return true;
    default:
        return false;
    }
}

// Whether the capital sigma at [at, after) ends a word: a cased letter before it and none after it,
// skipping case-ignorable characters on both sides.
bool isFinalSigma(std::string_view s, std::size_t at, std::size_t after)
{
    bool casedBefore = false;
    std::size_t end = at;
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && end - begin < 4 && (static_cast<unsigned char>(s[begin]) & 0xC0) == 0x80)
            --begin;
        std::size_t i = begin;
        char32_t cp = decodeUtf8(s.substr(0, end), i);
        if (!isCaseIgnorable(cp)) {
            casedBefore = isCased(cp);
            break;
        }
        end = begin;
    }
    if (!casedBefore)
        return false;
    std::size_t i = after;
    while (i < s.size()) {
        char32_t cp = decodeUtf8(s, i);
        if (isCaseIgnorable(cp))
            continue;
        return !isCased(cp);
    }
    return true;
}

std::string lowerChunk(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower().toStdString();
}

}  // namespace

void appendNumber(std::string& out, double value)
{
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Whole numbers that a double holds exactly print as their digits.
    if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
        char whole[24];
        auto end = std::to_chars(whole, whole + sizeof whole, static_cast<int64_t>(value)).ptr;
        out.append(whole, static_cast<std::size_t>(end - whole));
        return;
    }

    // Shortest round-trip digits as "d.ddde±x", then laid out by the number-to-text rule.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto ePos = sci.find('e');
    char digits[32];
    int k = 0;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits[k++] = c;
    int exponent = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

    const int n = exponent + 1;
    if (value < 0)
        out += '-';
    if (k <= n && n <= 21) {
        out.append(digits, static_cast<std::size_t>(k));
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits + n, static_cast<std::size_t>(k - n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out.append(digits, static_cast<std::size_t>(k));
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(k - 1));
        }
        out += n - 1 < 0 ? "e-" : "e+";
        char power[8];
        const auto end = std::to_chars(power, power + sizeof power, std::abs(n - 1)).ptr;
        out.append(power, static_cast<std::size_t>(end - power));
    }
}

std::string numberToString(double value)
{
    std::string out;
    appendNumber(out, value);
    return out;
}

std::string toFixed(double value, int digits)
{
    if (digits < 0 || digits > 20)
        throw platform::Error("toFixed: digits must be from 0 to 20, not " + std::to_string(digits));
    if (!std::isfinite(value) || std::fabs(value) >= 1e21)
        return numberToString(value);

    std::string sign = value < 0 ? "-" : "";
    auto bits = std::bit_cast<uint64_t>(std::fabs(value));
    auto biased = static_cast<int>(bits >> 52);
    uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    int exponent = biased == 0 ? -1074 : biased - 1075;  // |value| = mantissa * 2^exponent

    std::string text;
    if (exponent >= 0) {
        // A whole number below 2^70: its digits followed by zeros.
        text = toDecimal(static_cast<unsigned __int128>(mantissa) << exponent) + std::string(digits, '0');
    } else {
        // round(mantissa * 10^digits / 2^shift), halves up; the product stays below 2^120.
        unsigned __int128 scaled = mantissa;
        for (int d = 0; d < digits; ++d)
            scaled *= 10;
        int shift = -exponent;
        unsigned __int128 rounded = 0;
        if (shift < 127) {
            unsigned __int128 one = 1;
            rounded = scaled >> shift;
            unsigned __int128 rest = scaled & ((one << shift) - 1);
            if (rest >= (one << (shift - 1)))
                ++rounded;
        }
        text = toDecimal(rounded);
        if (text.size() < static_cast<std::size_t>(digits) + 1)
            text.insert(0, static_cast<std::size_t>(digits) + 1 - text.size(), '0');
    }
    if (digits > 0)
        text.insert(text.size() - static_cast<std::size_t>(digits), ".");
    return sign + text;
}

std::string escape(std::string_view text)
{
    std::string out;
    for (char16_t unit : toUtf16(text)) {
        if ((unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') || (unit >= '0' && unit <= '9')
            || (unit < 0x80 && std::string_view("@*_+-./").find(static_cast<char>(unit)) != std::string_view::npos)) {
            out += static_cast<char>(unit);
        } else if (unit < 256) {
            out += '%';
            out += HEX_DIGITS[unit >> 4];
            out += HEX_DIGITS[unit & 0xF];
        } else {
            out += "%u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HEX_DIGITS[(unit >> shift) & 0xF];
        }
    }
    return out;
}

std::string unescape(std::string_view text, std::string_view keptEncoded)
{
    std::u16string units = toUtf16(text);
    std::u16string out;
    out.reserve(units.size());
    auto hexAt = [&](std::size_t i) { return units[i] < 0x80 ? hexValue(static_cast<char>(units[i])) : -1; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'%') {
            if (i + 5 < units.size() && units[i + 1] == u'u') {
                int a = hexAt(i + 2), b = hexAt(i + 3), c = hexAt(i + 4), d = hexAt(i + 5);
                if (a >= 0 && b >= 0 && c >= 0 && d >= 0) {
                    out += static_cast<char16_t>((a << 12) | (b << 8) | (c << 4) | d);
                    i += 5;
                    continue;
                }
            }
            if (i + 2 < units.size()) {
                int a = hexAt(i + 1), b = hexAt(i + 2);
                if (a >= 0 && b >= 0 && keptEncoded.find(static_cast<char>((a << 4) | b)) == std::string_view::npos) {
                    out += static_cast<char16_t>((a << 4) | b);
                    i += 2;
                    continue;
                }
            }
        }
        out += units[i];
    }
    return toUtf8(out);
}

std::string encodeURIComponent(std::string_view text)
{
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += HEX_DIGITS[byte >> 4];
            out += HEX_DIGITS[byte & 0xF];
        }
    }
    return out;
}

std::string decodeURIComponent(std::string_view text)
{
    // Byte of the "%XX" at i, or -1.
    auto byteAt = [&](std::size_t i) -> int {
        if (i + 2 >= text.size() || text[i] != '%')
            return -1;
        int a = hexValue(text[i + 1]), b = hexValue(text[i + 2]);
        return a < 0 || b < 0 ? -1 : (a << 4) | b;
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        int lead = byteAt(i);
        if (lead < 0) {
            out += text[i++];
            continue;
        }
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            i += 3;
            continue;
        }
        // A multi-byte character must arrive whole and well formed, else the "%XX" stays as written.
        std::string bytes(1, static_cast<char>(lead));
        for (std::size_t k = i + 3; bytes.size() < 4 && byteAt(k) >= 0x80 && byteAt(k) < 0xC0; k += 3)
            bytes += static_cast<char>(byteAt(k));
        std::size_t used = 0;
        char32_t cp = decodeUtf8(bytes, used);
        bool wellFormed = cp != REPLACEMENT || bytes.compare(0, used, "\xEF\xBF\xBD") == 0;
        if (wellFormed && used > 1) {
            out.append(bytes, 0, used);
            i += 3 * used;
        } else {
            out.append(text.substr(i, 3));
            i += 3;
        }
    }
    return out;
}

double parseNumber(std::string_view text)
{
    std::string_view s = trimNumberSpace(text);
    if (s.empty())
        return 0;
    for (auto [letter, radix] : {std::pair{'x', 16}, std::pair{'o', 8}, std::pair{'b', 2}}) {
        if (s.size() >= 2 && s[0] == '0' && (s[1] | 0x20) == letter) {
            std::string_view digits = s.substr(2);
            if (digits.empty())
                return NOT_A_NUMBER;
            for (char c : digits)
                if (digitValue(c) >= radix)
                    return NOT_A_NUMBER;
            return convertInteger(digits, radix);
        }
    }
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    double value;
    if (s == "Infinity")
        value = INFINITE;
    else if (std::size_t length = scanDecimal(s); length > 0 && length == s.size())
        value = convertDecimal(s);
    else
        return NOT_A_NUMBER;
    return negative ? -value : value;
}

double parseLeadingFloat(std::string_view text)
{
    std::string_view s = skipLeadingNumberSpace(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    double value;
    if (s.starts_with("Infinity"))
        value = INFINITE;
    else if (std::size_t length = scanDecimal(s); length > 0)
        value = convertDecimal(s.substr(0, length));
    else
        return NOT_A_NUMBER;
    return negative ? -value : value;
}

double parseLeadingInt(std::string_view text, int radix)
{
    std::string_view s = skipLeadingNumberSpace(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    bool stripPrefix = true;
    if (radix != 0) {
        if (radix < 2 || radix > 36)
            return NOT_A_NUMBER;
        stripPrefix = radix == 16;
    } else {
        radix = 10;
    }
    if (stripPrefix && s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        radix = 16;
    }
    std::size_t end = 0;
    while (end < s.size() && digitValue(s[end]) < radix)
        ++end;
    if (end == 0)
        return NOT_A_NUMBER;
    double value = convertInteger(s.substr(0, end), radix);
    return negative ? -value : value;
}

double roundHalfUp(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    double whole = std::floor(value);
    double result = value - whole >= 0.5 ? whole + 1 : whole;
    return result == 0 && value < 0 ? -0.0 : result;
}

bool isTrimSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimView(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && isTrimSpace(text[begin]))
        ++begin;
    while (end > begin && isTrimSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string trim(std::string_view text)
{
    return std::string(trimView(text));
}

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = decodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00
            && utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, REPLACEMENT);  // a lone surrogate has no UTF-8 form
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::size_t utf16Length(std::string_view utf8)
{
    std::size_t length = 0, i = 0;
    while (i < utf8.size())
        length += decodeUtf8(utf8, i) >= 0x10000 ? 2 : 1;
    return length;
}

int32_t utf16CodeUnitAt(std::string_view utf8, std::size_t index)
{
    std::size_t position = 0, i = 0;
    while (i < utf8.size()) {
        char32_t cp = decodeUtf8(utf8, i);
        if (cp < 0x10000) {
            if (position == index)
                return static_cast<int32_t>(cp);
            ++position;
        } else {
            if (position == index)
                return static_cast<int32_t>(0xD800 + ((cp - 0x10000) >> 10));
            if (position + 1 == index)
                return static_cast<int32_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            position += 2;
        }
    }
    return -1;
}

std::string utf16Slice(std::string_view utf8, std::size_t begin, std::size_t end)
{
    std::u16string units = toUtf16(utf8);
    end = std::min(end, units.size());
    if (begin >= end)
        return {};
    return toUtf8(std::u16string_view(units).substr(begin, end - begin));
}

long utf16IndexOf(std::string_view haystack, std::string_view needle, std::size_t from)
{
    std::u16string units = toUtf16(haystack);
    std::size_t found = std::u16string_view(units).find(toUtf16(needle), std::min(from, units.size()));
    return found == std::u16string_view::npos ? -1 : static_cast<long>(found);
}

std::string toUpperCase(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUpper().toStdString();
}

std::string toLowerCase(std::string_view text)
{
    // Qt maps every capital sigma to the medial form; the final form depends on the neighbours.
    constexpr std::string_view CAPITAL_SIGMA = "\xCE\xA3";
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(CAPITAL_SIGMA); at != std::string_view::npos;
         at = text.find(CAPITAL_SIGMA, at + CAPITAL_SIGMA.size())) {
        out += lowerChunk(text.substr(start, at - start));
        out += isFinalSigma(text, at, at + CAPITAL_SIGMA.size()) ? "\xCF\x82" : "\xCF\x83";
        start = at + CAPITAL_SIGMA.size();
    }
    out += lowerChunk(text.substr(start));
    return out;
}

}  // namespace platform::core
