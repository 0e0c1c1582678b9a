#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The runtime's text and number rules. Texts are UTF-8 in std::string; where a rule counts
// characters it counts UTF-16 code units, as the runtime does.
namespace platform::core {

// Number to text as the runtime prints numbers: shortest round trip, "NaN", "Infinity", "-Infinity",
// "0" for -0, exponent form below 1e-6 and from 1e21 ("1e-7", "1e+21").
std::string numberToString(double value);
// The same text appended to `out`.
void appendNumber(std::string& out, double value);
// The exact decimal value rounded to `digits` (0..20) places, ties away from zero; "NaN" for NaN,
// the plain number form from 1e21 on. Throws platform::Error for other `digits`.
std::string toFixed(double value, int digits);

// The runtime's escape(): A-Z a-z 0-9 @*_+-./ kept, other code units below 256 as %XX, others as %uXXXX.
std::string escape(std::string_view text);
// Every %XX and %uXXXX becomes its code unit; a % that begins neither stays. A lone surrogate
// becomes U+FFFD, a pair the character it encodes. A %XX that encodes one of `keptEncoded` stays as it is.
std::string unescape(std::string_view text, std::string_view keptEncoded = {});
// The text's bytes; all but A-Z a-z 0-9 - _ . ! ~ * ' ( ) as %XX.
std::string encodeURIComponent(std::string_view text);
// %XX sequences decoded as UTF-8 ("+" stays). Malformed sequences stay as written.
std::string decodeURIComponent(std::string_view text);

// Number(text): white space and line terminators trimmed, "" gives 0, "0x1F" hex ("0o" octal, "0b"
// binary), decimal with fraction and exponent, "Infinity" with sign; anything else NaN.
double parseNumber(std::string_view text);
// parseFloat(text): the longest leading decimal ("57x" gives 57); no digits give NaN.
double parseLeadingFloat(std::string_view text);
// parseInt(text, radix): blanks skipped, sign, "0x" hex when radix is 0 or 16; radix 0 means detect.
double parseLeadingInt(std::string_view text, int radix = 0);

// Math.round: the nearest whole number, halves toward +infinity (-0.5 gives -0).
double roundHalfUp(double value);

// White space for trimming: blank, tab, line feed, carriage return, form feed.
bool isTrimSpace(char c);
std::string trim(std::string_view text);
// The same, as a view into `text`.
std::string_view trimView(std::string_view text);

// UTF-16 views over UTF-8 text.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
// Number of UTF-16 code units.
std::size_t utf16Length(std::string_view utf8);
// The code unit at `index`, or -1 outside the text.
int32_t utf16CodeUnitAt(std::string_view utf8, std::size_t index);
// Code units [begin, end) as UTF-8; out-of-range bounds are clamped. A cut through a surrogate pair
// keeps the lone half as U+FFFD.
std::string utf16Slice(std::string_view utf8, std::size_t begin, std::size_t end = std::string::npos);
// First code-unit index of `needle` at or after `from`, or -1. An empty needle is found at
// min(from, length).
long utf16IndexOf(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// Locale-independent full case mapping of every character ("ß" upper-cases to "SS", a final
// capital sigma lower-cases to "ς").
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

}  // namespace platform::core
