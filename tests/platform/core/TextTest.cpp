#include "platform/core/Text.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace platform::core;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct NumberCase {
    double value;
    std::string text;
};

struct ParseCase {
    std::string text;
    double expected;
};

// Compares numbers bit for bit where it matters: NaN with NaN, -0 apart from +0.
void expectSameNumber(double actual, double expected, const std::string& input)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << "input \"" << input << "\" gave " << actual;
        return;
    }
    EXPECT_EQ(actual, expected) << "input \"" << input << "\"";
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << "sign of input \"" << input << "\"";
}

}  // namespace

TEST(TextNumberToString, FollowsTheRuntimeLayout)
{
    const std::vector<NumberCase> cases = {
        {NaN, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
        {0.0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-1, "-1"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {123.456, "123.456"},
        {-123.456, "-123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.000001, "0.000001"},
        {0.0000012345, "0.0000012345"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e20, "100000000000000000000"},
        {4294967295.0, "4294967295"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToString(c.value), c.text) << "value " << c.value;
}

TEST(TextToFixed, RoundsTheExactValueHalfAwayFromZero)
{
    struct FixedCase {
        double value;
        int digits;
        std::string text;
    };
    const std::vector<FixedCase> cases = {
        {12, 2, "12.00"},
        {1.005, 2, "1.00"},  // the double lies just below 1.005
        {0.125, 2, "0.13"},  // an exact tie
        {-3.456, 2, "-3.46"},
        {-0.0, 2, "0.00"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.45, 1, "1.4"},    // 1.4499999...
        {8.345, 2, "8.35"},  // 8.3450000000000006...
        {0.1, 20, "0.10000000000000000555"},
        {123.456, 0, "123"},
        {5e-324, 2, "0.00"},
        {-1e-7, 2, "-0.00"},
        {1e20, 2, "100000000000000000000.00"},
        {999999999999999868928.0, 1, "999999999999999868928.0"},
        {1e21, 2, "1e+21"},
        {-1e21, 2, "-1e+21"},
        {NaN, 2, "NaN"},
        {INF, 2, "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toFixed(c.value, c.digits), c.text) << "toFixed(" << c.value << ", " << c.digits << ")";
}

TEST(TextToFixed, RejectsDigitsOutOfRange)
{
    EXPECT_THROW(toFixed(1, -1), platform::Error);
    EXPECT_THROW(toFixed(1, 21), platform::Error);
}

TEST(TextRoundHalfUp, RoundsHalvesTowardPlusInfinity)
{
    const std::vector<std::pair<double, double>> cases = {
        {2.5, 3}, {-2.5, -2}, {2.4, 2}, {-2.6, -3}, {0.49999999999999994, 0}, {4503599627370497.0, 4503599627370497.0},
        {-0.4, -0.0}, {-0.5, -0.0}, {0.0, 0.0}, {INF, INF}, {NaN, NaN},
    };
    for (const auto& [value, expected] : cases)
        expectSameNumber(roundHalfUp(value), expected, numberToString(value));
}

TEST(TextEscape, EscapesEachCodeUnit)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a b<\u00fc\u20ac", "a%20b%3C%FC%u20AC"},
        {"AZaz09@*_+-./", "AZaz09@*_+-./"},
        {"\u00c5", "%C5"},
        {"\u03a9", "%u03A9"},
        {"\U0001F600", "%uD83D%uDE00"},
        {"~!'()%", "%7E%21%27%28%29%25"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escape(text), escaped);
        EXPECT_EQ(unescape(escaped), text);
    }
}

TEST(TextUnescape, LeavesIncompleteEscapesAsWritten)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"%", "%"},
        {"100%", "100%"},
        {"%zz", "%zz"},
        {"%4", "%4"},
        {"%u12", "%u12"},
        {"%u12zz", "%u12zz"},
        {"%41%u0042", "AB"},
        {"%e9", "\u00e9"},
        {"%uD83D", "\uFFFD"},      // a lone surrogate has no UTF-8 form
        {"\u20ac%20", "\u20ac "},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(unescape(text), expected) << "unescape(\"" << text << "\")";
}

TEST(TextUnescape, LeavesTheEscapesOfKeptCharactersEncoded)
{
    EXPECT_EQ(unescape("a%26b%20%23c%2Fd%41", "&#/"), "a%26b %23c%2FdA");
    EXPECT_EQ(unescape("%25%2525", "%"), "%25%2525");
}

TEST(TextURIComponent, EncodesUtf8AndDecodesWhatIsWellFormed)
{
    const std::vector<std::pair<std::string, std::string>> roundTrip = {
        {"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
        {"-_.!~*'()", "-_.!~*'()"},
        {"\u00fc\u20ac\U0001F600", "%C3%BC%E2%82%AC%F0%9F%98%80"},
        {"+", "%2B"},
        {"\uFFFD", "%EF%BF%BD"},
    };
    for (const auto& [text, encoded] : roundTrip) {
        EXPECT_EQ(encodeURIComponent(text), encoded);
        EXPECT_EQ(decodeURIComponent(encoded), text);
    }
    const std::vector<std::pair<std::string, std::string>> decodeOnly = {
        {"a+b", "a+b"},
        {"%c3%bc", "\u00fc"},
        {"%", "%"},
        {"%2", "%2"},
        {"%zz%41", "%zzA"},
        {"%C3", "%C3"},            // truncated character
        {"%C3%41", "%C3A"},        // lead byte without continuation
        {"%BC", "%BC"},            // continuation without lead
        {"%ED%A0%80", "%ED%A0%80"},  // encoded surrogate
        {"%C0%AF", "%C0%AF"},      // overlong form
        {"%E2%82%AC%AC", "\u20ac%AC"},
    };
    for (const auto& [text, decoded] : decodeOnly)
        EXPECT_EQ(decodeURIComponent(text), decoded) << "decode(\"" << text << "\")";
}

TEST(TextParseNumber, ReadsTheWholeText)
{
    const std::vector<ParseCase> cases = {
        {" 12 ", 12},
        {"", 0},
        {" \t\n", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0b101", 5},
        {"0o17", 15},
        {"1e3", 1000},
        {".5", 0.5},
        {"5.", 5},
        {"-.5e-1", -0.05},
        {"+7", 7},
        {"-0", -0.0},
        {"00012", 12},
        {"Infinity", INF},
        {"-Infinity", -INF},
        {"+Infinity", INF},
        {"\u00a012\u3000", 12},
        {"1e400", INF},
        {"-1e400", -INF},
        {"1e-400", 0},
        {"0.000000000000000000000000000001e-400", 0},
        {"12px", NaN},
        {"1 2", NaN},
        {"-0x1F", NaN},
        {"0x", NaN},
        {"0x1G", NaN},
        {".", NaN},
        {"e5", NaN},
        {"1e", NaN},
        {"infinity", NaN},
        {"NaN", NaN},
        {"0x20000000000001", 9007199254740992.0},  // rounds to even
        {"0x20000000000003", 9007199254740996.0},
    };
    for (const auto& c : cases)
        expectSameNumber(parseNumber(c.text), c.expected, c.text);
}

TEST(TextParseLeadingFloat, ReadsTheLongestLeadingDecimal)
{
    const std::vector<ParseCase> cases = {
        {"57x", 57},
        {"-1.5e2abc", -150},
        {"abc", NaN},
        {".5", 0.5},
        {"  3.25 ", 3.25},
        {"1e", 1},
        {"1e+", 1},
        {"1.2.3", 1.2},
        {"0x1F", 0},
        {"-0", -0.0},
        {"-.", NaN},
        {"", NaN},
        {"Infinityx", INF},
        {"-Infinity", -INF},
        {"1e1000", INF},
    };
    for (const auto& c : cases)
        expectSameNumber(parseLeadingFloat(c.text), c.expected, c.text);
}

TEST(TextParseLeadingInt, ReadsLeadingDigitsInTheRadix)
{
    struct IntCase {
        std::string text;
        int radix;
        double expected;
    };
    const std::vector<IntCase> cases = {
        {"0x1F", 0, 31},
        {"0x1F", 16, 31},
        {"0x1F", 10, 0},
        {"57x", 0, 57},
        {"-12", 0, -12},
        {"  42", 0, 42},
        {"abc", 0, NaN},
        {"ff", 16, 255},
        {"08", 0, 8},
        {"3.9", 0, 3},
        {"-0", 0, -0.0},
        {"0x", 0, NaN},
        {"", 0, NaN},
        {"z", 36, 35},
        {"101", 2, 5},
        {"12", 1, NaN},
        {"12", 37, NaN},
        {"9007199254740993", 0, 9007199254740992.0},
        {"123456789012345678901234567890", 0, 1.2345678901234568e29},
    };
    for (const auto& c : cases)
        expectSameNumber(parseLeadingInt(c.text, c.radix), c.expected, c.text + " radix " + std::to_string(c.radix));
}

TEST(TextTrim, RemovesTheFiveBlanksOnly)
{
    EXPECT_EQ(trim(" \t\r\n\fab c\f\n\r\t "), "ab c");
    EXPECT_EQ(trim("\v a \v"), "\v a \v");
    EXPECT_EQ(trim("\u00a0a\u00a0"), "\u00a0a\u00a0");
    EXPECT_EQ(trim("   "), "");
    EXPECT_TRUE(isTrimSpace('\f'));
    EXPECT_FALSE(isTrimSpace('\v'));
}

TEST(TextUtf16, CountsAndCutsCodeUnits)
{
    const std::string text = "a\u00e9\u20ac\U0001F600z";  // units: a é € D83D DE00 z
    EXPECT_EQ(utf16Length(text), 6u);
    EXPECT_EQ(utf16Length(""), 0u);
    EXPECT_EQ(toUtf16(text), u"a\u00e9\u20ac\U0001F600z");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);

    const std::vector<std::pair<std::size_t, int32_t>> units = {
        {0, 'a'}, {1, 0xE9}, {2, 0x20AC}, {3, 0xD83D}, {4, 0xDE00}, {5, 'z'}, {6, -1}, {100, -1}};
    for (const auto& [index, unit] : units)
        EXPECT_EQ(utf16CodeUnitAt(text, index), unit) << "index " << index;

    EXPECT_EQ(utf16Slice(text, 1, 3), "\u00e9\u20ac");
    EXPECT_EQ(utf16Slice(text, 3, 5), "\U0001F600");
    EXPECT_EQ(utf16Slice(text, 2, 4), "\u20ac\uFFFD");  // cut through the pair
    EXPECT_EQ(utf16Slice(text, 4), "\uFFFDz");
    EXPECT_EQ(utf16Slice(text, 5, 100), "z");
    EXPECT_EQ(utf16Slice(text, 4, 2), "");
    EXPECT_EQ(utf16Slice(text, 50), "");

    EXPECT_EQ(utf16IndexOf(text, "z"), 5);
    EXPECT_EQ(utf16IndexOf(text, "\U0001F600"), 3);
    EXPECT_EQ(utf16IndexOf("abcabc", "bc", 2), 4);
    EXPECT_EQ(utf16IndexOf("abc", "x"), -1);
    EXPECT_EQ(utf16IndexOf("abc", "", 1), 1);
    EXPECT_EQ(utf16IndexOf("abc", "", 10), 3);
    EXPECT_EQ(utf16IndexOf("abc", "c", 10), -1);
}

TEST(TextUtf16, ReplacesMalformedUtf8)
{
    // A stray continuation byte, a truncated sequence and an encoded surrogate each become U+FFFD.
    EXPECT_EQ(toUtf16("a\x80z"), u"a\uFFFDz");
    EXPECT_EQ(toUtf16("a\xE2\x82"), u"a\uFFFD");
    EXPECT_EQ(toUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(utf16Length("\xF0\x9F\x98"), 1u);
    EXPECT_EQ(toUtf8(u"\xD800x"), "\uFFFDx");
}

TEST(TextCaseMapping, MapsEveryCharacterWithoutLocale)
{
    const std::vector<std::pair<std::string, std::string>> upper = {
        {"true", "TRUE"},
        {"i\u0131", "II"},  // dotless i has an upper case too
        {"stra\u00dfe", "STRASSE"},
        {"\u00e9t\u00e9 \u03c9", "\u00c9T\u00c9 \u03a9"},
        {"\U00010428", "\U00010400"},  // beyond the BMP
        {"123-_", "123-_"},
    };
    for (const auto& [text, expected] : upper)
        EXPECT_EQ(toUpperCase(text), expected) << text;

    const std::vector<std::pair<std::string, std::string>> lower = {
        {"TRUE", "true"},
        {"I", "i"},
        {"\u0130", "i\u0307"},
        {"\u00c9T\u00c9", "\u00e9t\u00e9"},
        {"\U00010400", "\U00010428"},
        {"\u039f\u0394\u039f\u03a3", "\u03bf\u03b4\u03bf\u03c2"},                // final sigma
        {"\u039f\u0394\u039f\u03a3 \u03a3\u0391", "\u03bf\u03b4\u03bf\u03c2 \u03c3\u03b1"},
        {"\u03a3", "\u03c3"},                                                    // alone: not final
        {"\u0391\u03a3'", "\u03b1\u03c2'"},                                      // ignorable after
        {"\u0391\u03a3'\u0391", "\u03b1\u03c3'\u03b1"},
    };
    for (const auto& [text, expected] : lower)
        EXPECT_EQ(toLowerCase(text), expected) << text;
}
