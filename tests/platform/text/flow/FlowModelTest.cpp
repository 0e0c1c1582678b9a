#include "FlowTestSupport.h"

#include "platform/text/flow/FlowEdits.h"
#include "platform/text/flow/IFormatResolver.h"

using namespace flowtest;

TEST(FlowMarkup, SmallFlowRoundTripsByteForByte)
{
    const std::string markup = "<TextFlow fontFamily=\"Arial\" fontSize=\"14\" whiteSpaceCollapse=\"preserve\" "
                               "styleName=\"doc\" xmlns=\"" + NS + "\">"
                               "<p textAlign=\"center\" id=\"p1\"><span fontWeight=\"bold\" color=\"#ff0000\">Hi &amp; "
                               "&lt;there&gt;</span><a href=\"https://example.org/a\" target=\"_blank\"><span>link</span></a>"
                               "<br/><tab/><img source=\"pics/x.png\" width=\"20\" height=\"10\" float=\"left\" id=\"i1\"/></p>"
                               "<div styleName=\"box\"><p><span lineHeight=\"120%\"> two  spaces </span></p></div></TextFlow>";
    auto f = importMarkup(markup);
    ASSERT_TRUE(f);
    EXPECT_EQ(exportMarkup(*f), markup);
}

TEST(FlowMarkup, PlainTextGivesAParagraphPerLine)
{
    auto f = flow::TextConverter::importToFlow("a\nb", flow::TextConverter::PLAIN_TEXT_FORMAT);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->numChildren(), 2);
    EXPECT_EQ(f->textLength(), 4);
    EXPECT_EQ(exportMarkup(*f), "<TextFlow whiteSpaceCollapse=\"preserve\" xmlns=\"" + NS
            + "\"><p><span>a</span></p><p><span>b</span></p></TextFlow>");
    EXPECT_EQ(flow::TextConverter::exportToString(*f, flow::TextConverter::PLAIN_TEXT_FORMAT), "a\nb");
}

TEST(FlowMarkup, CollapsesWhiteSpaceUnlessPreserved)
{
    auto f = importMarkup("<TextFlow><p>\n  <span>a \n b</span>\n</p>\n</TextFlow>");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->textContent(), u"a b\n");
}

TEST(FlowMarkup, LegacyMarkupImportsAsFlow)
{
    auto f = flow::TextConverter::importToFlow("<P ALIGN=\"center\"><FONT FACE=\"Verdana\" SIZE=\"20\" COLOR=\"#00FF00\">"
                                               "<B>x</B><A HREF=\"http://a.example/\" TARGET=\"_blank\">y</A></FONT></P>",
        flow::TextConverter::TEXT_FIELD_HTML_FORMAT);
    ASSERT_TRUE(f);
    EXPECT_EQ(exportMarkup(*f), "<TextFlow xmlns=\"" + NS + "\"><p textAlign=\"center\"><span fontFamily=\"Verdana\" "
            "fontSize=\"20\" color=\"#00ff00\" fontWeight=\"bold\">x</span><a href=\"http://a.example/\" target=\"_blank\">"
            "<span fontFamily=\"Verdana\" fontSize=\"20\" color=\"#00ff00\">y</span></a></p></TextFlow>");
}

TEST(FlowMarkup, MarkupThatIsNotWellFormedGivesNoFlow)
{
    std::vector<std::string> errors;
    for (const char* bad : {"<TextFlow><p><span>a</p></TextFlow>", "plain words", "<other/>", ""}) {
        errors.clear();
        EXPECT_FALSE(flow::TextConverter::importToFlow(bad, flow::TextConverter::TEXT_LAYOUT_FORMAT, {}, &errors)) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
}

TEST(FlowModel, PositionsCountParagraphEnds)
{
    auto f = importMarkup("<TextFlow><p><span>ab</span><span>cd</span></p><p><span>ef</span></p></TextFlow>");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->textLength(), 8);
    auto* leaf = f->findLeaf(3);
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->text(), u"cd");
    EXPECT_EQ(leaf->getAbsoluteStart(), 2);
    EXPECT_EQ(f->findLeaf(5)->text(), u"ef");
    EXPECT_EQ(f->findLeaf(4)->text(), u"cd");  // the first paragraph's end
    EXPECT_EQ(leaf->getParagraph(), f->getChildAt(0).get());
}

namespace {

struct TableResolver : flow::IFormatResolver {
    std::optional<flow::TextLayoutFormat> resolveFormat(const flow::FlowElement& e) override
    {
        if (e.styleName() != "big")
            return std::nullopt;
        flow::TextLayoutFormat f;
        f.set("fontSize", 30.0);
        f.set("color", 255.0);
        return f;
    }
    std::optional<flow::FormatValue> resolveUserFormat(const flow::FlowElement&, const std::string&) override { return {}; }
    void invalidate(const flow::FlowElement&) override {}
    void invalidateAll(flow::TextFlow*) override {}
    std::shared_ptr<flow::IFormatResolver> getResolverForNewFlow(flow::TextFlow*, flow::TextFlow*) override { return nullptr; }
};

}  // namespace

TEST(FlowModel, ComputedFormatCascadesHostResolverAndOwnFormat)
{
    auto f = importMarkup("<TextFlow fontSize=\"10\"><p styleName=\"big\"><span>a</span><span color=\"#00ff00\">b</span>"
                          "</p></TextFlow>");
    ASSERT_TRUE(f);
    flow::TextLayoutFormat host;
    host.set("fontFamily", std::string("Times"));
    host.set("fontSize", 8.0);
    f->setHostFormat(host);
    auto a = f->findLeaf(0), b = f->findLeaf(1);
    EXPECT_EQ(a->computedFormat().text("fontFamily"), "Times");
    EXPECT_EQ(a->computedFormat().number("fontSize", 0), 10);  // the flow's own beats the host's
    f->setFormatResolver(std::make_shared<TableResolver>());
    EXPECT_EQ(a->computedFormat().number("fontSize", 0), 30);
    EXPECT_EQ(a->computedFormat().number("color", -1), 255);
    EXPECT_EQ(b->computedFormat().number("color", -1), 0x00ff00);  // the element's own beats the resolved
}

TEST(FlowEdits, DeleteAcrossParagraphsJoinsThem)
{
    auto f = importMarkup("<TextFlow><p><span>abc</span></p><p><span>def</span></p><p><span>ghi</span></p></TextFlow>");
    flow::FlowEdits::deleteRange(*f, 2, 9);  // "c", two ends, "def", "g"
    EXPECT_EQ(f->textContent(), u"abhi\n");
    EXPECT_EQ(f->numChildren(), 1);
}

TEST(FlowEdits, LinksCoverTheRangeAndCanBeRemoved)
{
    auto f = importMarkup("<TextFlow><p><span>hello world</span></p></TextFlow>");
    auto link = flow::FlowEdits::applyLink(*f, 6, 11, "https://a.example/", "_blank", false);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->textContent(), u"world");
    EXPECT_EQ(exportMarkup(*f), "<TextFlow xmlns=\"" + NS + "\"><p><span>hello </span><a href=\"https://a.example/\" "
            "target=\"_blank\"><span>world</span></a></p></TextFlow>");
    // Extended to the link's ends from a range that touches it.
    auto wider = flow::FlowEdits::applyLink(*f, 3, 8, "https://b.example/", "", true);
    EXPECT_EQ(wider->textContent(), u"lo world");
    flow::FlowEdits::applyLink(*f, 0, 11, "", "", true);
    EXPECT_EQ(exportMarkup(*f), "<TextFlow xmlns=\"" + NS + "\"><p><span>hel</span><span>lo </span><span>world</span>"
            "</p></TextFlow>");
}
