#include "platform/text/LegacyHtml.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::text::LegacyHtml;
using platform::text::TextField;
using platform::text::TextFormat;

namespace {

std::string throughField(const std::string& markup)
{
    auto field = TextField::create();
    field->setHtmlText(markup);
    return field->htmlText();
}

}  // namespace

// Markup already in the emitted form comes back byte for byte.
TEST(LegacyHtml, EmittedFormRoundTrips)
{
    const std::string cases[] = {
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="17" COLOR="#000000" LETTERSPACING="0" KERNING="0">Hi</FONT></P>)",
        R"(<P ALIGN="center"><FONT FACE="Arial" SIZE="14" COLOR="#ff0000" LETTERSPACING="0" KERNING="0">Hello <B>bold</B> &amp; <I><U>more</U></I></FONT></P>)",
        R"(<P ALIGN="right"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="1.5" KERNING="1">a</FONT><FONT FACE="Times New Roman" SIZE="20" COLOR="#00ff00" LETTERSPACING="0" KERNING="0">b</FONT></P>)",
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">one</FONT></P><P ALIGN="center"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">two</FONT></P>)",
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">go <A HREF="http://example.com/?a=1&amp;b=2" TARGET="_blank"><B>there</B></A> &lt;now&gt;</FONT></P>)",
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">a</FONT></P><P ALIGN="left"><FONT FACE="Arial" SIZE="26" COLOR="#000000" LETTERSPACING="0" KERNING="0"></FONT></P><P ALIGN="justify"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">c</FONT></P>)",
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="26" COLOR="#000000" LETTERSPACING="0" KERNING="0"></FONT></P>)",
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">x</FONT></P><P ALIGN="center"><FONT FACE="Arial" SIZE="30" COLOR="#000000" LETTERSPACING="0" KERNING="0"></FONT></P>)",
    };
    for (const auto& markup : cases)
        EXPECT_EQ(throughField(markup), markup);
}

// Hand-written markup in other spellings is read and emitted in the field's form.
TEST(LegacyHtml, ReadsLooseMarkupIntoTheEmittedForm)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        // The builders' form: decimal colour, upper-case names.
        {R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="17" COLOR="0" LETTERSPACING="0" KERNING="0">Hi</FONT></P>)",
            R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="17" COLOR="#000000" LETTERSPACING="0" KERNING="0">Hi</FONT></P>)"},
        {R"(<p align='CENTER'><font face=Verdana size="10" color="16711680">x</font></p>)",
            R"(<P ALIGN="center"><FONT FACE="Verdana" SIZE="10" COLOR="#ff0000" LETTERSPACING="0" KERNING="0">x</FONT></P>)"},
        // Relative sizes, BR, entities, unknown tags skipped with their text.
        {R"(<FONT SIZE="20"><FONT SIZE="-4">a<BR>b&#233;&#x41;&quot;&nbsp;<SPAN>c</SPAN></FONT></FONT>)",
            "<P ALIGN=\"left\"><FONT FACE=\"Times New Roman\" SIZE=\"16\" COLOR=\"#000000\" LETTERSPACING=\"0\" "
            "KERNING=\"0\">a</FONT></P><P ALIGN=\"left\"><FONT FACE=\"Times New Roman\" SIZE=\"16\" "
            "COLOR=\"#000000\" LETTERSPACING=\"0\" KERNING=\"0\">b\xC3\xA9" "A\"\xC2\xA0" "c</FONT></P>"},
        // Unclosed tags and a stray "<" as text.
        {R"(<B>bold <I>both</B> plain < 3)",
            R"(<P ALIGN="left"><FONT FACE="Times New Roman" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0"><B>bold </B><B><I>both</I></B> plain &lt; 3</FONT></P>)"},
        // Plain text without tags.
        {"just text", R"(<P ALIGN="left"><FONT FACE="Times New Roman" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">just text</FONT></P>)"},
        {"", R"(<P ALIGN="left"><FONT FACE="Times New Roman" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0"></FONT></P>)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(throughField(c.in), c.out) << c.in;
}

TEST(LegacyHtml, PlainTextRemovesTagsAndDecodesEntities)
{
    EXPECT_EQ(LegacyHtml::plainText(R"(<P ALIGN="left"><FONT FACE="Arial">a &amp; <B>b</B></FONT></P><P>c</P>)"),
        "a & b\rc");
    EXPECT_EQ(LegacyHtml::plainText("<P></P><P></P><P>x</P>"), "\r\rx");
    EXPECT_EQ(LegacyHtml::plainText("&unknown; &#xZZ; &lt"), "&unknown; &#xZZ; &lt");
    EXPECT_EQ(LegacyHtml::plainText("line\nbreak"), "line\rbreak");
}

TEST(LegacyHtml, CondenseWhiteCollapsesBlanksAndIgnoresLineBreaks)
{
    auto field = TextField::create();
    field->setCondenseWhite(true);
    field->setHtmlText("<P>a   b\n\n  c</P>\n<P>d</P>");
    EXPECT_EQ(field->text(), "a b c\rd");
}

TEST(LegacyHtml, FormatsReadFromMarkupReachTheCharacters)
{
    auto field = TextField::create();
    field->setHtmlText(R"(<P ALIGN="right"><FONT FACE="Arial" SIZE="14" COLOR="#0000FF" LETTERSPACING="2" KERNING="1">a<B>b</B><A HREF="u" TARGET="t"><U>c</U></A></FONT></P>)");
    ASSERT_EQ(field->text(), "abc");
    const TextFormat a = field->getTextFormat(0, 1);
    EXPECT_EQ(a.font, "Arial");
    EXPECT_EQ(a.size, 14);
    EXPECT_EQ(a.color, 0x0000FFu);
    EXPECT_EQ(a.letterSpacing, 2);
    EXPECT_EQ(a.kerning, true);
    EXPECT_EQ(a.align, "right");
    EXPECT_EQ(a.bold, false);
    EXPECT_EQ(field->getTextFormat(1, 2).bold, true);
    const TextFormat c = field->getTextFormat(2, 3);
    EXPECT_EQ(c.url, "u");
    EXPECT_EQ(c.target, "t");
    EXPECT_EQ(c.underline, true);
}

// A "<" that opens no complete tag is text; a tag may end past such a "<", or inside a quote that
// another "<" opened.
TEST(LegacyHtml, UnclosedTagsReadAsTextInOnePass)
{
    const struct {
        std::string in;
        std::string plain;
    } cases[] = {
        {"<b>a <i", "a <i"},
        {"a <i x=\"1 <b>c", "a <i x=\"1 c"},
        {"<a <b>c", "c"},
        {"<i x='<b>'>y</i> <z", "y <z"},
        {"&amp &#x41;", "&amp A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LegacyHtml::plainText(c.in), c.plain) << c.in;

    // Read again for every "<", these would take minutes; in one pass they take milliseconds.
    std::string unclosed;
    std::string quotes;
    std::string ampersands;
    for (int i = 0; i < 100000; ++i) {
        unclosed += "<a b";
        quotes += "<a x=\"";
        ampersands += "&a";
    }
    EXPECT_EQ(LegacyHtml::plainText(unclosed), unclosed);
    EXPECT_EQ(LegacyHtml::plainText(quotes + ">"), "");
    EXPECT_EQ(LegacyHtml::plainText(quotes + "z"), quotes + "z");
    EXPECT_EQ(LegacyHtml::plainText(ampersands), ampersands);
}

TEST(LegacyHtml, ColoursKeepTheirLowBitsAndHugeOnesAreRead)
{
    const TextFormat base = TextFormat::defaults();
    for (const auto& [colour, expected] : std::vector<std::pair<std::string, uint32_t>>{
             {"#00FF00", 0x00FF00u}, {"#1000000", 0u}, {"16777217", 1u}}) {
        const platform::text::StyledText styled = LegacyHtml::parse("<FONT COLOR=\"" + colour + "\">x</FONT>", base);
        ASSERT_EQ(styled.formats.size(), 1u) << colour;
        EXPECT_EQ(styled.formats[0].color, expected) << colour;
    }
    // Larger than any integer type: read, not undefined.
    for (const std::string colour : {"#00FF0CCCCCCCCCCCCCCCCCCCC", "1e300"}) {
        const platform::text::StyledText styled = LegacyHtml::parse("<FONT COLOR=\"" + colour + "\">x</FONT>", base);
        ASSERT_EQ(styled.formats.size(), 1u);
        EXPECT_LE(*styled.formats[0].color, 0xFFFFFFu) << colour;
    }
}
