/*
 * Pins the text forms used when drawings are written as SVG and read back: numbers, colours, path
 * data, escaped markup, gradients, references and rotations. Routines with their own number or
 * markup handling are compared with the general ones in platform::core over many inputs, so a
 * difference on either side shows up. Attribute lookup, player mode captions and the animation
 * registry used by tests are checked as well. Tests that change process-wide settings, such as the
 * escape switch or the framework namespace, put them back before they end.
 */
#include "riaFramework/serialization/SVGEncoding.h"

#include "applications/cinefold/enums/SMILNamespaces.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/serialization/DocumentValues.h"
#include "riaFramework/serialization/PlayerModeCaptions.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "riaFramework/serialization/Serializer.h"
#include "support/riaFramework/ShippedCaptions.h"
#include "support/riaFramework/TestAnimationRegistry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using riaFramework::serialization::PlayerModeCaptions;
using riaFramework::serialization::Serializer;
using riaFramework::serialization::SVGEncoding;
using riaFramework::serialization::SVGNamespaces;

namespace {

// Equal to nothing, itself included, so tests compare its text form or ask std::isnan().
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The two-decimal form rounds, while the plain form keeps the number's shortest text.
TEST(SVGEncoding, NumbersInTheirTwoForms)
{
    struct Case {
        double value;
        const char* twoDecimals;
        const char* plain;
    };
    // Some rows are there for their edges. 2.675 gives 2.67 because the nearest double lies just
    // below 2.675. 1e-7 vanishes to 0.00 in one form and keeps its exponent in the other. At 1e21
    // both forms switch to an exponent.
    for (const Case& c : {Case{12, "12.00", "12"}, Case{-3.456, "-3.46", "-3.456"}, Case{NaN, "NaN", "NaN"},
             Case{0.5, "0.50", "0.5"}, Case{0.1, "0.10", "0.1"}, Case{800, "800.00", "800"}, Case{-1, "-1.00", "-1"},
             Case{1e-7, "0.00", "1e-7"}, Case{2.675, "2.67", "2.675"}, Case{1e21, "1e+21", "1e+21"}}) {
        EXPECT_EQ(SVGEncoding::twoDecimals(c.value), c.twoDecimals) << c.plain;
        EXPECT_EQ(SVGEncoding::plainNumber(c.value), c.plain);
    }
    EXPECT_EQ(SVGEncoding::wholeNumber(-12), "-12");
    EXPECT_EQ(SVGEncoding::boolean(true), "true");
    EXPECT_EQ(SVGEncoding::boolean(false), "false");
}

TEST(SVGEncoding, ColoursAreSixLowerCaseDigitsOrMore)
{
    EXPECT_EQ(SVGEncoding::color(0), "#000000");
    EXPECT_EQ(SVGEncoding::color(255), "#0000ff");
    // 16744448 is 0xFF8000: 255 * 65536 + 128 * 256 + 0.
    EXPECT_EQ(SVGEncoding::color(16744448), "#ff8000");
    // Six digits are the least, reached by padding with zeros; a larger value is neither cut nor
    // masked. Reading accepts the seven digits again below.
    EXPECT_EQ(SVGEncoding::color(0x1000000), "#1000000");
    EXPECT_EQ(SVGEncoding::colorFromText("#ff8000"), 16744448u);
    EXPECT_EQ(SVGEncoding::colorFromText("#FF8000"), 16744448u);
    EXPECT_EQ(SVGEncoding::colorFromText("#1000000"), 0x1000000u);
    // Refused are a missing sign, no digits, a letter outside the hexadecimal range and a colour
    // name. Nine digits are too many for a 32-bit value, which holds eight.
    for (const char* bad : {"", "#", "ff8000", "#ff80zz", "#123456789", "red"})
        EXPECT_FALSE(SVGEncoding::colorFromText(bad)) << bad;
}

TEST(SVGEncoding, PathDataOfStraightAndQuadraticSegments)
{
    EXPECT_EQ(SVGEncoding::pathData({{10, 20}, {30, 40}}), "M10.00,20.00L30.00,40.00");
    // After the starting point the points are taken in pairs, control point then end point, so
    // three points make one curve.
    EXPECT_EQ(SVGEncoding::quadraticPathData({{0, 0}, {5, 5}, {10, 0}}), "M0.00,0.00Q5.00,5.00,10.00,0.00");
    EXPECT_EQ(SVGEncoding::pathData({{0, 0}, {5, 5}, {10, 0}}), "M0.00,0.00L5.00,5.00L10.00,0.00");
    // Nothing to write for no point, and a point without its partner is no segment.
    EXPECT_EQ(SVGEncoding::pathData({}), "");
    EXPECT_EQ(SVGEncoding::quadraticPathData({}), "");
    EXPECT_EQ(SVGEncoding::quadraticPathData({{1, 2}, {3, 4}}), "M1.00,2.00");
    // 1.005 is stored slightly below its written value and rounds down to 1.00. A small negative
    // number keeps its sign as -0.00.
    EXPECT_EQ(SVGEncoding::pathData({{1.005, -0.004}}), "M1.00,-0.00");
}

TEST(SVGEncoding, MarkupIsEscapedWhileTheSwitchIsOn)
{
    EXPECT_EQ(SVGEncoding::escapeMarkup("a b<"), "a%20b%3C");
    // The listed punctuation stays as it is. Input is read as UTF-8: the two bytes of U+00E9
    // become %E9, and a character above U+00FF takes the longer form, as in %u20AC.
    EXPECT_EQ(SVGEncoding::escapeMarkup("@*_+-./\xC3\xA9\xE2\x82\xAC"), "@*_+-./%E9%u20AC");
    EXPECT_EQ(SVGEncoding::unescapeMarkup("a%20b%3C%u20AC"), "a b<\xE2\x82\xAC");

    // With the switch off, writing leaves the text alone. Reading leaves a%20b alone too, but
    // still turns an escaped tag such as %3CP%3E into <P>.
    Serializer::ESCAPE_TEXT_CONTENT = false;
    EXPECT_EQ(SVGEncoding::escapeMarkup("a b<"), "a b<");
    EXPECT_EQ(SVGEncoding::unescapeMarkup("a%20b"), "a%20b");
    EXPECT_EQ(SVGEncoding::unescapeMarkup("%3CP%3E"), "<P>");
    // The switch is static. Left off, it would make escapeMarkup() return plain text in later
    // tests that expect the escaped form.
    Serializer::ESCAPE_TEXT_CONTENT = true;
}

// The writer's and readers' own forms of numbers and markup give what the runtime's general ones give.
TEST(SVGEncoding, InPlaceFormsAgreeWithTheRuntime)
{
    // Chosen for the edges of rounding: exact ties such as 0.125, near ties such as 1.005, both
    // zeros, the smallest doubles, a half just below 2^52, and sizes on both sides of 1e21.
    std::vector<double> values = {0, -0.0, 0.125, -0.125, 0.375, 2.675, 0.005, -0.005, 1.005, -0.001, 5e-324,
        -5e-324, 2.2250738585072014e-308, 99.995, 1e14 + 0.125, 999999999999999.9, 1e15, -1e15, 4503599627370495.5,
        1e21, -1e22, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), NaN};
    // Steps of 1/8 give exact ties at the third decimal, as in 0.125 and 0.375. Steps of 1/1000
    // give values such as 0.005, which lie close to a tie but not on it. The last product spreads
    // the digits more widely.
    for (int k = -4000; k <= 4000; ++k) {
        values.push_back(k / 8.0);
        values.push_back(k / 1000.0);
        values.push_back(k * 123.456789);
    }
    for (double value : values) {
        EXPECT_EQ(SVGEncoding::twoDecimals(value), platform::core::toFixed(value, 2)) << value;
        // Starts with a letter to show that the number is added behind the text already there and
        // does not replace it.
        std::string appended = "M";
        SVGEncoding::appendTwoDecimals(appended, value);
        EXPECT_EQ(appended, "M" + platform::core::toFixed(value, 2)) << value;
    }

    // Besides ordinary text the list has cut-off and malformed escapes such as %4, %zz and %u004,
    // a surrogate pair, and a byte that is not valid UTF-8. The malformed ones must come out as
    // the runtime's own functions give them.
    for (const char* text : {"", "plain", "a b<c>&\"d'", "%", "%4", "%41", "%7F", "%80", "%e9", "%zz", "%u", "%u004",
             "%u0041", "%u007f", "%u0080", "%u20AC", "%uD83D%uDE00", "%%41", "100%", "%00", "caf\xC3\xA9 %41",
             "\xE2\x82\xAC", "\xFF", "tab\tline\n"}) {
        EXPECT_EQ(SVGEncoding::escapeMarkup(text), platform::core::escape(text)) << text;
        EXPECT_EQ(SVGEncoding::unescapeMarkup(text), platform::core::unescape(text)) << text;
        // Takes the same texts through a full round as well, so that unescaping is also tried on
        // properly escaped input.
        const std::string escaped = platform::core::escape(text);
        EXPECT_EQ(SVGEncoding::unescapeMarkup(escaped), platform::core::unescape(escaped)) << escaped;
    }
}

TEST(DocumentValues, NumbersReadAsTheRuntimeReadsThem)
{
    using riaFramework::serialization::DocumentValues;
    // Mixes plain decimals with signs, exponents, blanks, units and very long digit strings.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so both readers must round it the
    // same way.
    for (const char* text : {"0", "-0", "12", "-3.46", "0.50", ".5", "5.", "-.5", "1.2.3", ".", "-", "--1", "-",
             "007", "123.45", "-0.07", "0.30", "999999999999999", "99999999999999.9", "9007199254740993",
             "1e3", "0x1F", " 12 ", "12px", "", "123456789012345678901234567890", "0.1000000000000000055511151231257827",
             "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
             "1797693134862315700000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"}) {
        const double expected = platform::core::parseNumber(text);
        const double read = DocumentValues::number(std::string_view(text));
        // The one intended difference: where the runtime's parser overflows to infinity, the
        // reader gives NaN. Finite results are compared bit by bit, which also tells -0 from 0; a
        // plain == would take them as equal.
        if (std::isinf(expected))
            EXPECT_TRUE(std::isnan(read)) << text;
        else if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(read)) << text;
        else
            EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(expected)) << text;
    }
}

// More names than there are signs, so that many share one: each is found with its own value, in any
// order asked, and a name not written (or written in another case) is absent.
TEST(DocumentValues, AttributesAreFoundByNameWhateverTheyShare)
{
    using riaFramework::serialization::DocumentValues;
    std::string text = "<e";
    // Writes n0='v0' to n149='v149', so a value returned for the wrong name shows at once.
    for (int i = 0; i < 150; ++i)
        text += " n" + std::to_string(i) + "='v" + std::to_string(i) + "'";
    text += " tovrand:Z='z' x='' xmlns:tovrand='urn:t'/>";
    auto parsed = platform::xml::XMLDocument::parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const DocumentValues::Attributes attributes(parsed.document().root());
    // Goes backwards in steps of 7, from 149 down to 2, before the full forward pass, so a lookup
    // that relied on document order would fail.
    for (int i = 149; i >= 0; i -= 7)
        EXPECT_EQ(attributes.find("n" + std::to_string(i)), "v" + std::to_string(i)) << i;
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(attributes.find("n" + std::to_string(i)), "v" + std::to_string(i)) << i;
    EXPECT_EQ(attributes.find("tovrand:Z"), "z");
    // An attribute with an empty value is found and gives an empty text, which differs from the
    // absent result below.
    EXPECT_EQ(attributes.find("x"), "");
    // Names must match as a whole and in case: "n" is not taken as the start of "n1", nor "N1" as
    // "n1". The namespace declaration in the element is not listed as an attribute.
    for (const char* absent : {"n150", "N1", "n", "", "tovrand:z", "xmlns:tovrand", "y"})
        EXPECT_FALSE(attributes.find(absent)) << absent;
    // A default-made set has no element behind it and answers every name as absent.
    EXPECT_FALSE(DocumentValues::Attributes().find("n1"));
}

TEST(SVGEncoding, GradientsFiltersAndTransforms)
{
    EXPECT_EQ(SVGEncoding::gradientId(0), "SVGID_0_");
    EXPECT_EQ(SVGEncoding::url(SVGEncoding::gradientId(3)), "url(#SVGID_3_)");
    EXPECT_EQ(SVGEncoding::idFromUrl("url(#SVGID_3_)"), "SVGID_3_");
    // In turn: an empty id, no number sign, no url( around it, no closing bracket, and a plain
    // keyword.
    for (const char* bad : {"url(#)", "url(SVGID_3_)", "#SVGID_3_", "url(#a", "none"})
        EXPECT_FALSE(SVGEncoding::idFromUrl(bad)) << bad;

    // The start point comes first and the end point second, so this vector runs from top to
    // bottom. Type 1 runs along the diagonal, and type 8 from right to left.
    const SVGEncoding::GradientVector down{"0%", "0%", "0%", "100%"};
    EXPECT_EQ(SVGEncoding::gradientVector(5), down);
    EXPECT_EQ(SVGEncoding::gradientVector(1), (SVGEncoding::GradientVector{"0%", "0%", "100%", "100%"}));
    EXPECT_EQ(SVGEncoding::gradientVector(8), (SVGEncoding::GradientVector{"100%", "0%", "0%", "0%"}));
    // Types run from 1 to 8; a number on either side of that range has no vector.
    EXPECT_FALSE(SVGEncoding::gradientVector(0));
    EXPECT_FALSE(SVGEncoding::gradientVector(9));
    // Turns each type into its vector and back. This also proves that no two types share a vector,
    // since the reverse lookup could not tell them apart.
    for (int32_t type = 1; type <= 8; ++type)
        EXPECT_EQ(SVGEncoding::fillTypeOf(*SVGEncoding::gradientVector(type)), type);
    // Start and end are the same point, which is no direction and matches no type.
    EXPECT_FALSE(SVGEncoding::fillTypeOf({"0%", "0%", "0%", "0%"}));

    EXPECT_EQ(SVGEncoding::stopOffset(0), "0%");
    EXPECT_EQ(SVGEncoding::stopOffset(1), "100%");
    // The offset is given as a fraction and written as a percentage, so 0.25 becomes 25%.
    EXPECT_EQ(SVGEncoding::stopOffset(0.25), "25%");
    // The angle is followed by the centre it turns about, with two decimals throughout.
    EXPECT_EQ(SVGEncoding::rotate(90, 60, 45), "rotate(90.00,60.00,45.00)");
    EXPECT_EQ(SVGEncoding::rotate(-12.5, 100, 80), "rotate(-12.50,100.00,80.00)");
}

TEST(SVGEncoding, AssetAddressesLoseTheFirstHostPrefix)
{
    // The host occurs twice, but just the leading one is removed. An empty host, or an address
    // that does not begin with the host, leaves the address unchanged.
    EXPECT_EQ(SVGEncoding::withoutHost("http://h/a/http://h/b", "http://h"), "/a/http://h/b");
    EXPECT_EQ(SVGEncoding::withoutHost("http://h/a", ""), "http://h/a");
    EXPECT_EQ(SVGEncoding::withoutHost("/a", "http://h"), "/a");
}

TEST(SVGNamespaces, TheFrameworkNamespaceIsTheProjectDocumentsSetting)
{
    // A copy, not a reference: the framework name follows the project setting, so a reference
    // would change along with it and there would be nothing to restore.
    const std::string before = SVGNamespaces::NS_TOVRAND;
    applications::cinefold::enums::SMILNamespaces::NS_TOVRAND = "urn:test:framework";
    EXPECT_EQ(SVGNamespaces::NS_TOVRAND, "urn:test:framework");
    // Puts the shared setting back, as other code in the same process reads the namespace from it.
    applications::cinefold::enums::SMILNamespaces::NS_TOVRAND = before;
    EXPECT_EQ(SVGNamespaces::NS_TOVRAND, before);
}

// Loads the captions once for the whole suite, then makes Norwegian the current locale before each
// test. An English result is therefore not just the current captions showing through.
class PlayerModeCaptionsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::ShippedCaptions::load(); }
    void SetUp() override { test::ShippedCaptions::use("no_NO"); }
    void TearDown() override { test::ShippedCaptions::reset(); }
};

// Two conversions are checked: a caption or key to the English text that is written, and a caption
// to its key. They treat unknown text differently: writtenText() returns it unchanged, while
// keyOf() returns an empty text.
TEST_F(PlayerModeCaptionsTest, WrittenInOneLocaleAndKnownInEveryShippedOne)
{
    // Written in English whatever the captions of the moment say.
    EXPECT_EQ(PlayerModeCaptions::writtenText("Interaktiv"), "Interactive");
    EXPECT_EQ(PlayerModeCaptions::writtenText("Tidsstyrt"), "Timed");
    EXPECT_EQ(PlayerModeCaptions::writtenText("PlayerModeTimed"), "Timed");
    EXPECT_EQ(PlayerModeCaptions::writtenText("Normal"), "Normal");
    EXPECT_EQ(PlayerModeCaptions::writtenText("something else"), "something else");

    // English and Norwegian captions lead to the same key, and a key is accepted as its own name.
    // Case matters: "interactive" is unknown.
    for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{{"Interactive", "PlayerModeInteractive"},
             {"Interaktiv", "PlayerModeInteractive"}, {"Timed", "PlayerModeTimed"}, {"Tidsstyrt", "PlayerModeTimed"},
             {"Normal", "PlayerModeNormal"}, {"PlayerModeNormal", "PlayerModeNormal"}, {"interactive", ""}, {"", ""}})
        EXPECT_EQ(PlayerModeCaptions::keyOf(text), key) << text;
}

TEST(TestAnimationRegistry, FindsEachOfTheTwentyTwoKindsByExactType)
{
    using applications::common::gui::controls::animation::data::AnimationRegistry;
    // Puts the test registry in place for the length of this block, which the identity check on
    // the next line confirms.
    test::TestAnimationRegistry::Scope scope;
    ASSERT_EQ(AnimationRegistry::instance().get(), &scope.registry());
    const auto types = test::TestAnimationRegistry::allTypes();
    ASSERT_EQ(types.size(), 22u);
    for (const auto& type : types) {
        auto model = AnimationRegistry::instance()->getModelByType(type);
        // Ends the test when a type is missing, since the following lines read through the
        // pointer.
        ASSERT_TRUE(model) << type;
        EXPECT_EQ(model->type(), type);
        EXPECT_EQ(model, AnimationRegistry::instance()->getModelByType(type)) << "one shared kind per type";
    }
    EXPECT_TRUE(AnimationRegistry::instance()->getModelByType("fadeIn")->enter());
    EXPECT_FALSE(AnimationRegistry::instance()->getModelByType("fadeOut")->enter());
    // Near misses in case or number must not fall back to a similar kind.
    for (const char* unknown : {"fadein", "ZoomIn150", "ZoomOut100", ""})
        EXPECT_FALSE(AnimationRegistry::instance()->getModelByType(unknown)) << unknown;
    // Counts every question asked, found or not: two for each of the 22 types, one each for fadeIn
    // and fadeOut, and four for the unknown names, 50 in all.
    EXPECT_EQ(scope.registry().askedFor.size(), 2 * 22u + 2 + 4);
}
