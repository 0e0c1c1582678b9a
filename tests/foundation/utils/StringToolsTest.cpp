#include "foundation/utils/StringTools.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/RandomNumbers.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using foundation::utils::StringTools;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;

namespace {

using Params = std::map<std::string, std::string>;

TEST(StringTools, URLParamsToObjectSplitsOnlyUntilAPieceWithoutEquals)
{
    struct Case {
        const char* url;
        Params expected;
    };
    const Case cases[] = {
        {"page?x=1&y=2", {{"base_url", "page"}, {"x", "1"}, {"y", "2"}}},
        {"x=1", {{"base_url", ""}, {"x", "1"}}},
        {"p?a=1&flag&b=2&c=3", {{"base_url", "p"}, {"a", "1"}, {"b", "2&c=3"}}},
        {"p?k=a=b", {{"base_url", "p"}, {"k", "a=b"}}},
        {"p?x=%20&x=2", {{"base_url", "p"}, {"x", "2"}}},
        {"p?base_url=q", {{"base_url", "q"}}},
        {"p?", {{"base_url", "p"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringTools::URLParamsToObject(c.url), c.expected) << c.url;
}

TEST(StringTools, XMLEntitiesAndEscapedElementContents)
{
    EXPECT_EQ(StringTools::getValidXMLString("a<b & 'c'"), "a&lt;b &amp; &apos;c&apos;");
    EXPECT_EQ(StringTools::getValidXMLString("&amp; \"q\" >"), "&amp;amp; &quot;q&quot; &gt;");

    EXPECT_EQ(StringTools::validateXMLAttribute("<t>a b</t><t>c&d</t>", "t"), "<t>a%20b</t><t>c%26d</t>");
    // Tags with attributes or blanks are not touched; other names stay.
    EXPECT_EQ(StringTools::validateXMLAttribute("<t x=\"1\">a b</t><u>a b</u>", "t"), "<t x=\"1\">a b</t><u>a b</u>");
    EXPECT_EQ(StringTools::validateXMLAttribute("<t>open only", "t"), "<t>open only");

    // Content XML with user-typed texts parses once its elements are escaped.
    const std::string item = "<item><title>Tom & Jerry <3</title><creatorEmail>a&b@x.no</creatorEmail>"
                             "<other>k</other><title>Ω é</title></item>";
    std::string safe = StringTools::validateXMLAttributes(item, {"title", "creatorEmail"});
    EXPECT_EQ(safe, "<item><title>Tom%20%26%20Jerry%20%3C3</title><creatorEmail>a%26b@x.no</creatorEmail>"
                    "<other>k</other><title>%u03A9%20%E9</title></item>");
    auto parsed = platform::xml::XMLDocument::parse(safe);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_FALSE(platform::xml::XMLDocument::parse(item).ok());
}

TEST(StringTools, ReplaceInsertsTheReplacementLiterally)
{
    EXPECT_EQ(StringTools::replace_char("a", "$&x", "banana"), "b$&xn$&xn$&x");
    EXPECT_EQ(StringTools::replace_group({"a|o", "n|m", "no bar"}, "banana"), "bomomo");
    EXPECT_EQ(StringTools::replace_char("x", "y", ""), "");
    // An unreadable pattern changes nothing.
    EXPECT_EQ(StringTools::replace_char("(", "y", "a(b"), "a(b");
}

TEST(StringTools, WhiteSpaceFileNamesAndEscapes)
{
    EXPECT_EQ(StringTools::trimAllWhiteSpaces("\xC2\xA0 \t a\xC2\xA0" "b \r\n\f"), "a b");
    EXPECT_EQ(StringTools::prepareFilename("My clip (1).mp4"), "My_clip__1_.mp4");
    EXPECT_EQ(StringTools::prepareFilename("Ålø.mov"), "_l_.mov");
    EXPECT_EQ(StringTools::preserveSpaceCharEscape("a b+Ω"), "a%20b+%u03A9");
    EXPECT_EQ(StringTools::preserveSpaceCharUnscape("a%20b%21"), "a+b!");
    EXPECT_EQ(StringTools::preserveSpaceCharUnscape("%u03A9%zz%"), "Ω%zz%");
}

// Text that deflate cannot shrink much, so that its Base64 runs over several lines.
std::string noisyText(std::size_t length)
{
    std::string out;
    uint32_t state = 12345;
    for (std::size_t i = 0; i < length; ++i) {
        state = state * 1103515245 + 12345;
        out += static_cast<char>('!' + (state >> 16) % 90);
    }
    return out;
}

TEST(StringTools, ZipRoundTripsAndRefusesOtherData)
{
    const std::string texts[] = {"", "plain", "Åse ΩΩ 日本 \xF0\x9F\x8E\xAC", noisyText(500)};
    for (const auto& text : texts) {
        auto bytes = StringTools::zipCompressString(text);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes[0] & 0x0F, 8) << "zlib header: deflate";
        EXPECT_EQ(((bytes[0] << 8) | bytes[1]) % 31, 0) << "zlib header check";

        std::string packed = StringTools::zipCompressStringAsString(text);
        for (std::size_t start = 0; start < packed.size();) {
            auto end = packed.find('\n', start);
            std::size_t length = (end == std::string::npos ? packed.size() : end) - start;
            EXPECT_LE(length, 76u);
            if (end != std::string::npos) {
                EXPECT_EQ(length, 76u);
            }
            start = end == std::string::npos ? packed.size() : end + 1;
        }
        auto back = StringTools::zipUncompressStringFromString(packed);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value(), text);

        auto inPlace = bytes;
        auto direct = StringTools::zipUncompressStringFromByteArray(inPlace);
        ASSERT_TRUE(direct.ok());
        EXPECT_EQ(direct.value(), text);
        EXPECT_EQ(inPlace, platform::codecs::Bytes(text.begin(), text.end()));
    }
    EXPECT_NE(StringTools::zipCompressStringAsString(noisyText(500)).find('\n'), std::string::npos);

    platform::codecs::Bytes notZlib{'p', 'l', 'a', 'i', 'n'};
    auto failed = StringTools::zipUncompressStringFromByteArray(notZlib);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error().empty());
    EXPECT_EQ(notZlib, (platform::codecs::Bytes{'p', 'l', 'a', 'i', 'n'}));
    EXPECT_FALSE(StringTools::zipUncompressStringFromString("cGxhaW4=").ok());
    EXPECT_FALSE(StringTools::zipUncompressStringFromString("not base64!").ok());
}

TEST(StringTools, HasPropertyValueSkipsMissingStepsAndComparesLoosely)
{
    Variant shape = Variant::object(
        {{"linkAction", Variant::object({{"target", Variant::object({{"index", Variant(3)}})}})}, {"n", Variant(1)}});
    EXPECT_TRUE(StringTools::hasPropertyValue(shape, "linkAction.target.index", Variant(-1), true));
    EXPECT_FALSE(StringTools::hasPropertyValue(shape, "linkAction.target.index", Variant(3), true));
    EXPECT_TRUE(StringTools::hasPropertyValue(shape, "linkAction.target.index", Variant("3")));
    EXPECT_TRUE(StringTools::hasPropertyValue(shape, "n", Variant("1")));

    // A missing step is skipped and the walk stays where it is.
    Variant skipping = Variant::object({{"b", Variant::object({{"c", Variant("v")}})}});
    EXPECT_TRUE(StringTools::hasPropertyValue(skipping, "a.b.c", Variant("v")));

    Variant noTarget = Variant::object({{"linkAction", Variant::object({{"target", Variant::null()}})}});
    EXPECT_FALSE(StringTools::hasPropertyValue(noTarget, "linkAction.target.index", Variant(-1), true));
    EXPECT_FALSE(StringTools::hasPropertyValue(shape, "", Variant(1)));
    EXPECT_FALSE(StringTools::hasPropertyValue(Variant::null(), "n", Variant(1), true));
    EXPECT_FALSE(StringTools::hasPropertyValue(shape, "missing", Variant(1), true));
}

TEST(StringTools, GetTextReadsTheFirstParagraphWithLineBreaks)
{
    auto parsed = platform::xml::XMLDocument::parse(
        "<root>outside<p>one<br/>two<span>three<p>inner</p></span><!-- c -->four<![CDATA[<five>]]></p>"
        "<p>second</p></root>");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(StringTools::getText(parsed.document().root()), "one\ntwothreeinner\nfour<five>");

    auto noP = platform::xml::XMLDocument::parse("<root>text<span>more</span></root>");
    ASSERT_TRUE(noP.ok());
    EXPECT_EQ(StringTools::getText(noP.document().root()), "");
}

TEST(StringTools, RandomTextUsesLettersAToYInBothCases)
{
    test::ManualClock clock;
    std::vector<double> draws = {0.0, 0.9, 0.9999, 0.1, 0.5, 0.5};
    std::size_t next = 0;
    platform::runtime::RandomNumbers::setSource([&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(StringTools::createRandomText(3), "AyM");
    platform::runtime::RandomNumbers::reset();

    std::string many = StringTools::createRandomText(2000);
    EXPECT_EQ(many.size(), 2000u);
    bool upper = false, lower = false;
    for (char c : many) {
        EXPECT_TRUE((c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y')) << c;
        upper |= c >= 'A' && c <= 'Y';
        lower |= c >= 'a' && c <= 'y';
    }
    EXPECT_TRUE(upper && lower);
    EXPECT_EQ(StringTools::createRandomText(0), "");
}

TEST(StringTools, MaxStringIndex)
{
    EXPECT_EQ(StringTools::getMaxStringIndex({Variant("ab"), Variant("cd"), Variant("e")}), 0);
    EXPECT_EQ(StringTools::getMaxStringIndex({}), -1);
    EXPECT_EQ(StringTools::getMaxStringIndex({Variant(""), Variant("")}), -1);
    // Elements count as their texts; length is in characters, not bytes.
    EXPECT_EQ(StringTools::getMaxStringIndex({Variant("ÅÅ"), Variant(123), Variant("abc")}), 1);
}

TEST(StringTools, PlainTextBecomesTextFlowMarkup)
{
    const std::string open = "<TextFlow whiteSpaceCollapse=\"preserve\" xmlns=\"" + StringTools::TEXT_FLOW_NS + "\">";
    EXPECT_EQ(StringTools::getTLFHtmlText(), open + "<p><span> </span></p></TextFlow>");
    EXPECT_EQ(StringTools::getTLFHtmlText("a < b & c\nsecond\r\n\rlast"),
        open + "<p><span>a &lt; b &amp; c</span></p><p><span>second</span></p><p><span></span></p>"
               "<p><span>last</span></p></TextFlow>");

    auto parsed = platform::xml::XMLDocument::parse(StringTools::getTLFHtmlText("x > y"));
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.document().root().namespaceURI(), StringTools::TEXT_FLOW_NS);
    EXPECT_EQ(parsed.document().root().textContent(), "x > y");
}

TEST(StringTools, ContentItemIdFromLogicalName)
{
    test::ManualClock clock;
    CustomLogger::setInstance(nullptr);
    struct Target : platform::logging::ILogTarget {
        std::vector<std::string> lines;
        void logEvent(const platform::logging::LogEvent& e) override { lines.push_back(e.formattedMessage()); }
    };
    auto target = std::make_shared<Target>();
    CustomLogger::getInstance().addTarget(target);

    EXPECT_EQ(StringTools::getContentItemIdFromLogicalName("content_item_1234"), 1234);
    EXPECT_TRUE(std::isnan(StringTools::getContentItemIdFromLogicalName("content_item_")));
    EXPECT_EQ(StringTools::getContentItemIdFromLogicalName("content_item_7_89x"), 89);
    EXPECT_EQ(StringTools::getContentItemIdFromLogicalName("clip_1234"), -1);
    ASSERT_EQ(target->lines.size(), 3u);
    EXPECT_NE(target->lines[0].find(" - StringTools.getContentItemIdFromLogicalName logicalName content_item_1234"),
        std::string::npos);
    CustomLogger::setInstance(nullptr);
}

TEST(StringTools, CompareStringsPutsLeadingNumbersInNumericOrder)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"10 clips", "9 clips", 1},
        {"9 clips", "10 clips", -1},
        {"file10", "file9", -1},
        {"007", "7", 0},
        {"Abc", "abc", 0},
        {"2a10", "2a9", -1},
        {"1a1b", "1a1c", 0},
        {"3 x", "b", -1},
        {"b", "3 x", 1},
        {"ab", "abc", -1},
        {"b", "a", 1},
        {"", "", 0},
        {"", "a", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringTools::compareStrings(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

}  // namespace
