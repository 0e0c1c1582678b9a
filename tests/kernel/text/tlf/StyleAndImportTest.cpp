/*
 * Covers two steps between stored content and a styled flow. The resolver tests declare styles in
 * the shared StyleManager and ask CSSFormatResolver for the format of single elements or of a
 * whole flow. The import tests run section XML through ContentSectionImporter into a flow and
 * compare its exported markup, which shows paragraphs, spans and attributes in one string. Both
 * rest on the fixture clearing the shared registries around each test.
 */
#include "TLFTestSupport.h"

#include "foundation/utils/NamespaceConstants.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/text/tlf/css/CSSFormatResolver.h"
#include "kernel/text/tlf/parsers/ContentSectionImporter.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/text/flow/TextFlow.h"
#include "platform/ui/StyleSheet.h"

using namespace tlftest;
using kernel::text::tlf::css::CSSFormatResolver;
using kernel::text::tlf::parsers::ContentSectionImporter;
namespace flow = platform::text::flow;

namespace {

// Writes into the process-wide style registry, so a declaration holds for later lookups until the
// fixture clears it.
void declare(const std::string& selector, const std::string& name, const platform::ui::StyleValue& value)
{
    platform::ui::StyleManager::instance().declaration(selector)->setStyle(name, value);
}

flow::FlowElementPtr spanWith(const std::string& id, const std::string& styleName)
{
    auto span = flow::FlowElement::create(flow::FlowKind::SPAN);
    span->setId(id);
    span->setStyleName(styleName);
    return span;
}

// The short namespace "ns" keeps the expected strings readable; it shows up as the xmlns of the
// root.
std::string exported(const flow::TextFlow& f)
{
    return flow::TextConverter::exportToString(f, flow::TextConverter::TEXT_LAYOUT_FORMAT, "ns");
}

// Holds one flow and one importer per test. The importer collects obstacles as it runs, so a test
// that needs a second independent import makes its own importer and flow.
struct Import : TLFTest {
    flow::TextFlowPtr f = flow::TextFlow::create();
    ContentSectionImporter importer;
    void run(const std::string& section)
    {
        auto doc = parse(section);
        importer.addTextToFlow(doc.root(), *f);
    }
    void TearDown() override
    {
        // The link address is static and would otherwise leak into later tests, where links are
        // expected to become plain spans.
        ContentSectionImporter::CONTENT_LINK_URL.clear();
        TLFTest::TearDown();
    }
};

}  // namespace

using Resolver = TLFTest;

TEST_F(Resolver, IdBeatsClassBeatsType)
{
    CSSFormatResolver resolver;
    declare("span", "fontSize", 10);
    declare(".b", "fontSize", 20);
    declare("#a", "fontSize", 30);
    // All three selectors match this span, and the id's 30 wins. Without the id the class gives
    // 20, and with neither the type gives 10.
    auto both = spanWith("a", "b");
    EXPECT_EQ(resolver.resolveFormat(*both)->number("fontSize", 0), 30);
    auto classed = spanWith("", "b");
    EXPECT_EQ(resolver.resolveFormat(*classed)->number("fontSize", 0), 20);
    auto plain = spanWith("", "");
    EXPECT_EQ(resolver.resolveFormat(*plain)->number("fontSize", 0), 10);
    // The cache answers until the element is invalidated.
    declare(".b", "fontSize", 25);
    EXPECT_EQ(resolver.resolveFormat(*classed)->number("fontSize", 0), 20);
    resolver.invalidate(*classed);
    EXPECT_EQ(resolver.resolveFormat(*classed)->number("fontSize", 0), 25);
}

TEST_F(Resolver, ZeroAndFalseFromAStyleSheetAreApplied)
{
    CSSFormatResolver resolver;
    declare(".x", "color", platform::ui::StyleValue::color(0));
    declare(".x", "paddingLeft", 0);
    auto span = spanWith("", "x");
    auto format = resolver.resolveFormat(*span);
    ASSERT_TRUE(format);
    // The fallback of -1 tells a stored 0 from a missing value: a resolver that skipped zeros as
    // if unset would return -1 here.
    EXPECT_EQ(format->number("color", -1), 0);
    EXPECT_EQ(format->number("paddingLeft", -1), 0);
    EXPECT_EQ(std::get<double>(*resolver.resolveUserFormat(*span, "color")), 0);
    // A style that no selector declares gives an empty optional, which differs from the optional
    // holding 0 above.
    EXPECT_FALSE(resolver.resolveUserFormat(*span, "missing"));
}

TEST_F(Resolver, SelectorsOfAParsedStyleSheetResolve)
{
    platform::ui::StyleManager::instance().apply(platform::ui::StyleSheet::parse(
        "p { fontSize: 11; }\n.lead { color: #336699; }\n#intro { fontWeight: bold; }\n"));
    auto f = flow::TextFlow::create();
    auto p = f->addChild(flow::FlowElement::create(flow::FlowKind::PARAGRAPH));
    p->setStyleName("lead");
    p->setId("intro");
    p->addChild(flow::FlowElement::create(flow::FlowKind::SPAN))->setText(std::string("x"));
    auto resolver = std::make_shared<CSSFormatResolver>();
    f->setFormatResolver(resolver);
    const auto& computed = f->findLeaf(0)->computedFormat();  // the span inherits the paragraph's
    // Each of the three values comes from another selector that matches the paragraph: size from
    // the type, colour from the class, weight from the id. Matches are merged property by
    // property, so a stronger selector does not discard what a weaker one alone sets.
    EXPECT_EQ(computed.number("fontSize", 0), 11);
    EXPECT_EQ(computed.number("color", 0), 0x336699);
    EXPECT_EQ(computed.text("fontWeight"), "bold");
    // The resolver hands itself out for a new flow, so its cache is shared with that flow too.
    EXPECT_EQ(resolver->getResolverForNewFlow(f.get(), nullptr).get(), resolver.get());
    // A kind outside the table goes by its own name.
    declare("LinkElement", "fontSize", 40);
    auto link = flow::FlowElement::create(flow::FlowKind::LINK);
    EXPECT_EQ(resolver->resolveFormat(*link)->number("fontSize", 0), 40);
}

TEST_F(Import, TheSpanExampleKeepsEveryTextInOrder)
{
    run("<contentSection><p><span class=\"x\">A<b>B</b>C</span></p></contentSection>");
    // The nested bold element splits the span in three. B gets the bold weight but not the style
    // name x of the span around it, while C after it has the name again.
    EXPECT_EQ(exported(*f), "<TextFlow xmlns=\"ns\"><p><span styleName=\"x\">A</span><span fontWeight=\"bold\">B</span>"
                            "<span styleName=\"x\">C</span></p></TextFlow>");
}

TEST_F(Import, ElementsMapToParagraphsAndSpans)
{
    run("<contentSection>loose<headline level=\"4\">h</headline><h2>two</h2><para>a<em>b<u>c</u></em>"
        "<br/>d<para>lost</para><em><a>lost too</a></em></para><x:p xmlns:x=\"urn:other\">ns</x:p>"
        "<p><inlineQTIInteraction>q</inlineQTIInteraction></p></contentSection>");
    // Loose text gets a paragraph of its own, and both heading forms become a style name with
    // their level. Nested em and u add up to italic plus underline. The inner para, the link
    // inside em and the element from another namespace lose their text; the em around the lost
    // link stays as an empty span, and the paragraph of the interaction stays as an empty
    // paragraph.
    EXPECT_EQ(exported(*f), "<TextFlow xmlns=\"ns\"><p><span>loose</span></p><p styleName=\"ftr-h4\"><span>h</span></p>"
                            "<p styleName=\"ftr-h2\"><span>two</span></p><p><span>a</span><span fontStyle=\"italic\">b"
                            "</span><span fontStyle=\"italic\" textDecoration=\"underline\">c</span><span>d</span>"
                            "<span fontStyle=\"italic\"></span></p><p></p></TextFlow>");
}

TEST_F(Import, LinksGoToTheConfiguredAddressOrBecomeSpans)
{
    run("<contentSection><p><a href=\"javascript:x\">one</a></p></contentSection>");
    // No address is configured at this point, so the link text survives as an ordinary span.
    EXPECT_EQ(exported(*f), "<TextFlow xmlns=\"ns\"><p><span>one</span></p></TextFlow>");
    ContentSectionImporter::CONTENT_LINK_URL = "https://learn.example/";
    auto g = flow::TextFlow::create();
    ContentSectionImporter second;
    auto doc = parse("<contentSection><p><a href=\"javascript:x\">one</a><a>two</a></p></contentSection>");
    second.addTextToFlow(doc.root(), *g);
    // The section's own href is ignored: both links get the configured address, including the one
    // that had no href.
    EXPECT_EQ(exported(*g), "<TextFlow xmlns=\"ns\"><p><a href=\"https://learn.example/\"><span>one</span></a>"
                            "<a href=\"https://learn.example/\"><span>two</span></a></p></TextFlow>");
}

TEST_F(Import, ImagesBecomePlaceholdersAndObstacles)
{
    auto image = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>();
    const std::string ns = foundation::utils::NamespaceConstants::TOVRAND;
    // The uid attribute is looked up in this namespace, so the test XML must bind its prefix to
    // the same constant.
    run("<contentSection xmlns:t=\"" + ns + "\"><img t:uid=\"" + image->uid() + "\"/><p>x<img t:uid=\"" + image->uid()
        + "\"/><img t:uid=\"nothing\"/></p></contentSection>");
    // Of the three img elements two give obstacles; the last one names a uid that no object in the
    // registry has.
    ASSERT_EQ(importer.obstacles().size(), 2u);
    // The image outside the paragraph adds an obstacle but no child to the flow, so the only child
    // is the paragraph.
    EXPECT_EQ(f->numChildren(), 1);
    // Child 0 is the span with "x". The graphic after it is a placeholder of width 0 that carries
    // the image's uid, so the line can be tied to the obstacle.
    auto graphic = f->getChildAt(0)->getChildAt(1);
    ASSERT_EQ(graphic->kind(), flow::FlowKind::INLINE_GRAPHIC);
    EXPECT_EQ(graphic->id(), image->uid());
    EXPECT_TRUE(graphic->sourceObject());
    EXPECT_EQ(graphic->graphicWidth(), 0);
}

TEST_F(Import, DeepSectionsAreCutWithOneLogLine)
{
    std::string section = "<contentSection><p>";
    for (int i = 0; i < 10000; ++i)
        section += "<span>";
    section += "deep";
    for (int i = 0; i < 10000; ++i)
        section += "</span>";
    section += "</p></contentSection>";
    // Calls the XML module directly, because the parse helper would report the expected refusal as
    // a test failure.
    auto result = platform::xml::XMLDocument::parse(section);
    ASSERT_FALSE(result.ok());  // the XML module itself refuses this depth
    // 200 levels pass the XML module but exceed the importer's own limit of 64. The text at the
    // bottom is lost, the paragraph remains, and the log gets one line, not one for each level
    // cut.
    std::string fits = "<contentSection><p>";
    for (int i = 0; i < 200; ++i)
        fits += "<span>";
    fits += "deep";
    for (int i = 0; i < 200; ++i)
        fits += "</span>";
    run(fits + "</p></contentSection>");
    EXPECT_EQ(log->count("nested deeper than 64"), 1);
    EXPECT_EQ(f->textContent(), u"\n");
}

TEST_F(Import, WhiteSpaceRunsCollapseAsTheFlowShowsThemAndSurviveStoring)
{
    run("<contentSection><p>a \n\t  b<b>\r\n c  </b><span class=\"x\">\t</span></p>"
        "<headline level=\"1\">  two\n   lines </headline></contentSection>");
    // Runs collapse within each piece of text but not across elements: the space that ends the
    // bold text and the tab in the next span stay as two spaces after c. Spaces at the start and
    // end of a paragraph are kept as well.
    EXPECT_EQ(f->textContent(), u"a b c  \n two lines \n");
    EXPECT_EQ(exported(*f), "<TextFlow xmlns=\"ns\"><p><span>a b</span><span fontWeight=\"bold\"> c </span>"
                            "<span styleName=\"x\"> </span></p><p styleName=\"ftr-h1\"><span> two lines </span></p>"
                            "</TextFlow>");
    // Storing and reading back must not collapse anything further, or the text would change with
    // each save.
    auto again = flow::TextConverter::importToFlow(exported(*f), flow::TextConverter::TEXT_LAYOUT_FORMAT);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->textContent(), f->textContent());
}
