#include "FlowTestSupport.h"

using namespace flowtest;

namespace {

// The flow's text after writing it as flow markup and reading that back.
std::u16string readBack(const flow::TextFlow& f, std::string* markup = nullptr)
{
    const std::string written = exportMarkup(f);
    if (markup)
        *markup = written;
    std::vector<std::string> errors;
    auto again = flow::TextConverter::importToFlow(written, flow::TextConverter::TEXT_LAYOUT_FORMAT, {}, &errors);
    EXPECT_TRUE(again) << written << (errors.empty() ? "" : ": " + errors.front());
    return again ? again->textContent() : u"<refused>";
}

}  // namespace

TEST(FlowRoundTrip, CharactersXmlCannotHoldAreDroppedAndTheRestReadsBackAsWritten)
{
    struct Case {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {std::u16string(u"a\0b", 3), u"ab"},
        {u"a\x01\x08\x0B\x0C\x1F" u"b", u"ab"},
        {u"x\ry\r\nz", u"x\ry\r\nz"},
        {u"t\tt\nn  two", u"t\tt\nn  two"},
        {u"<&>\"'", u"<&>\"'"},
        {u"\uFFFEk\uFFFF", u"k"},
        // A lone surrogate half has no UTF-8 form and writes as the replacement character.
        {std::u16string(u"z") + char16_t(0xD800) + u"y" + char16_t(0xDC00), u"z\uFFFDy\uFFFD"},
        {u"\U0001F600 \u00E9\u20AC", u"\U0001F600 \u00E9\u20AC"},
    };
    for (const auto& c : cases) {
        auto f = plainFlow("");
        f->findLeaf(0)->setText(c.text);
        std::string markup;
        EXPECT_EQ(readBack(*f, &markup), c.expected + u"\n") << markup;
        EXPECT_EQ(markup.find('\0'), std::string::npos);
    }
}

TEST(FlowRoundTrip, AttributeValuesLoseOnlyWhatXmlCannotHold)
{
    auto f = plainFlow("x");
    f->getChildAt(0)->setId(std::string("p\x01q\0r", 5));
    f->findLeaf(0)->setStyleName("a\tb\nc");
    const std::string markup = exportMarkup(*f);
    auto again = importMarkup(markup);
    ASSERT_TRUE(again) << markup;
    EXPECT_EQ(again->getChildAt(0)->id(), "pqr");
    EXPECT_EQ(again->findLeaf(0)->styleName(), "a\tb\nc");
}

TEST(FlowRoundTrip, LegacyMarkupKeepsItsWhiteSpaceWhenStoredAndReadAgain)
{
    // Runs of blanks and tabs are text in the legacy markup; the flow must keep them through its own markup.
    for (const char* legacy : {"<P>a   b\tc</P><P>  two</P>", "<P><B>x </B> <I>\ty</I></P>"}) {
        auto f = flow::TextConverter::importToFlow(legacy, flow::TextConverter::TEXT_FIELD_HTML_FORMAT);
        ASSERT_TRUE(f);
        EXPECT_EQ(readBack(*f), f->textContent()) << legacy;
    }
    // Markup without such runs writes as before.
    auto plain = flow::TextConverter::importToFlow("<P>a b</P>", flow::TextConverter::TEXT_FIELD_HTML_FORMAT);
    EXPECT_EQ(exportMarkup(*plain), "<TextFlow xmlns=\"" + NS + "\"><p><span>a b</span></p></TextFlow>");
}

TEST(FlowRoundTrip, RunsOfWhiteSpaceSetIntoACollapsingFlowAreKept)
{
    const std::string markup = "<TextFlow whiteSpaceCollapse=\"collapse\" fontSize=\"12\" xmlns=\"" + NS
        + "\"><p><span>a b</span></p><p><span>c</span></p></TextFlow>";
    auto f = importMarkup(markup);
    ASSERT_TRUE(f);
    EXPECT_EQ(exportMarkup(*f), markup);  // nothing to keep: written as read
    for (const std::u16string typed : {u"a  b", u"a\tb", u"line\nbreak", u" \r "}) {
        f->findLeaf(0)->setText(typed);
        std::string written;
        EXPECT_EQ(readBack(*f, &written), typed + u"\nc\n") << written;
    }
}
