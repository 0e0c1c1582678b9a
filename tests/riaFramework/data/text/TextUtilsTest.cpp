/*
 * Checks the text helpers from three sides: the markup they build, the plain text they read back
 * out of markup, and the sizes they measure for it. Builder tests compare whole strings, while
 * measuring tests mostly compare one result with another, because glyph sizes depend on the font.
 * The helpers read process-wide state (default font, flow namespace, measuring view factory), so
 * the fixture sets the font before each test and puts the other two back afterwards. Rich text is
 * measured first through the built-in view, then through a recording view that lets a test see
 * what was laid out.
 */
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/StringTools.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/core/Text.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/text/flow/TextFlow.h"
#include "platform/text/flow/TextFlowLine.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/TextUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using foundation::utils::StringTools;
using riaFramework::utils::Defaults;
using riaFramework::utils::ITLFMeasuringView;
using riaFramework::utils::TextUtils;
namespace flow = platform::text::flow;

namespace {

// The namespace is saved when the fixture is constructed, before a test body can change it. The
// font defaults are set again before each test instead of being restored, so a test may switch the
// family freely. Size 17 and Liberation Sans are what the expected strings below contain.
struct TextMarkup : testing::Test {
    std::string savedNamespace = StringTools::TEXT_FLOW_NS;
    void SetUp() override
    {
        Defaults::updateDefaultFontSize(17);
        Defaults::updateDefaultFontFamily("Liberation Sans");
    }
    void TearDown() override
    {
        StringTools::TEXT_FLOW_NS = savedNamespace;
        // A factory installed by a test can capture that test's locals by reference, so it must
        // not stay installed once the test has returned.
        TextUtils::setMeasuringViewFactory(nullptr);
    }
};

// Gives the plain text of flow markup. A failed import yields a marker string, so the comparison
// fails with a readable value instead of dereferencing null.
std::u16string flowText(const std::string& markup)
{
    auto imported = flow::TextConverter::importToFlow(markup, flow::TextConverter::TEXT_LAYOUT_FORMAT);
    if (!imported)
        return u"(not imported)";
    auto text = imported->textContent();
    // Drops one newline at most; a break between paragraphs stays in the result, so text that
    // split into two paragraphs would still show.
    if (!text.empty() && text.back() == u'\n')
        text.pop_back();  // the last paragraph's end
    return text;
}

// The text goes in unescaped, so callers pass only characters that need no escaping. The namespace
// is read at call time, and the size defaults to the fixture's 17.
std::string paragraphs(int count, const std::string& text, int size = 17)
{
    std::string out = "<TextFlow xmlns='" + StringTools::TEXT_FLOW_NS + "'>";
    for (int i = 0; i < count; ++i)
        out += "<p><span fontFamily=\"Liberation Sans\" fontSize=\"" + std::to_string(size) + "\">" + text + "</span></p>";
    return out + "</TextFlow>";
}

// A measuring view as the shape views will give one: a floating editor at the box's size, here with
// paddings of its own. What it measured outlives it.
struct Measured {
    // Null until the view is given its shape.
    std::shared_ptr<riaFramework::data::ShapeTLFBox> box;
    std::shared_ptr<kernel::text::tlf::FloatingTLFEditor> editor = std::make_shared<kernel::text::tlf::FloatingTLFEditor>();
};

// Writes into a shared record, so the test can inspect box and editor after the view itself is
// gone. Without a renderer it drives the helpers into their fallback results.
class RecordingView : public ITLFMeasuringView {
public:
    explicit RecordingView(std::shared_ptr<Measured> record, bool hasRenderer = true)
        : m_record(std::move(record)), m_hasRenderer(hasRenderer)
    {
    }
    void setShape(const std::shared_ptr<riaFramework::data::ShapeTLFBox>& shape) override { m_record->box = shape; }
    // Needs setShape first, since the box supplies the width and height for the layout.
    void setHtmlText(const std::string& markup) override
    {
        m_record->editor->setHtmlText(markup);
        m_record->editor->floatText(m_record->box->width(), true, nullptr, m_record->box->height());
    }
    // The pointer is not owned by the caller; the editor lives as long as the record does.
    kernel::text::tlf::FloatingTLFRenderer* ftr() const override { return m_hasRenderer ? m_record->editor.get() : nullptr; }
    // The four paddings all differ, so a sum in a result tells which of them was added and how
    // often.
    int bottomPadding() const override { return 1; }
    int leftPadding() const override { return 3; }
    int interactionLeftPadding() const override { return 5; }
    int interactionBottomPadding() const override { return 7; }

private:
    std::shared_ptr<Measured> m_record;
    bool m_hasRenderer;
};

}  // namespace

TEST_F(TextMarkup, BuildersWriteTheDefaultsAroundEscapedText)
{
    Defaults::updateDefaultFontFamily("Arial");
    EXPECT_EQ(TextUtils::createHtmlText("Hi"),
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="17" COLOR="0" LETTERSPACING="0" KERNING="0">Hi</FONT></P>)");
    EXPECT_EQ(TextUtils::createHtmlTextWithSize("Hi", 12.5),
        R"(<P ALIGN="left"><FONT FACE="Arial" SIZE="12.5" COLOR="0" LETTERSPACING="0" KERNING="0">Hi</FONT></P>)");
    // The list holds copies of the strings, so assigning the global inside the loop does not
    // change the values being walked.
    for (const std::string& ns : {StringTools::TEXT_FLOW_NS, std::string("urn:configured:flow")}) {
        StringTools::TEXT_FLOW_NS = ns;
        EXPECT_EQ(TextUtils::createTextFlowText("Hi"), "<TextFlow xmlns='" + ns
                + R"('><p textAlign="left"><span fontFamily="Arial" fontLookup="device" fontSize="17">Hi</span></p></TextFlow>)");
    }
    // With no explicit choice the lookup follows the font: Arial gave "device" above, this family
    // gives "embeddedCFF". The third case shows that an explicit false overrides that.
    Defaults::updateDefaultFontFamily("Liberation Sans");
    struct Case {
        bool centred;
        std::optional<bool> embedded;
        const char* align;
        const char* lookup;
    };
    for (const auto& c : {Case{false, std::nullopt, "left", "embeddedCFF"}, Case{true, true, "center", "embeddedCFF"},
             Case{false, false, "left", "device"}}) {
        const auto markup = TextUtils::createTextFlowText("x", c.centred, c.embedded);
        EXPECT_NE(markup.find(std::string("<p textAlign=\"") + c.align + "\">"), std::string::npos) << markup;
        EXPECT_NE(markup.find(std::string("fontLookup=\"") + c.lookup + "\""), std::string::npos) << markup;
    }

    // Typed and default texts stay text: the markup reads back as what was given.
    const std::string hostile = "a<b & </span></p><p>c>";
    EXPECT_EQ(flowText(TextUtils::createTextFlowText(hostile)), u"a<b & </span></p><p>c>");
    EXPECT_EQ(TextUtils::getTextFromHmlText(TextUtils::createHtmlText(hostile)), hostile);
    // The number run ends in a space and a blank run follows, hence two spaces after the 1.
    // Matching only the end leaves the padding in front of the number unchecked.
    EXPECT_TRUE(flowText(TextUtils::createTOCitemTextFlowString(hostile, "1")).ends_with(u"1  a<b & </span></p><p>c>"));
    EXPECT_NE(TextUtils::createTLFSpanText("<x>").find(">&lt;x&gt;</span>"), std::string::npos);
}

TEST_F(TextMarkup, RunsFallBackToTheDefaultsWhereTheFormatIsSilent)
{
    flow::TextLayoutFormat bold, normal, full;
    bold.set("fontWeight", std::string("bold"));
    normal.set("fontWeight", std::string("normal"));
    full.set("fontFamily", std::string("Times"));
    full.set("fontLookup", std::string("device"));
    full.set("fontSize", 9.0);
    full.set("fontStyle", std::string("italic"));
    const std::string defaults = R"(<span fontFamily="Liberation Sans" fontLookup="inherit" fontSize="17" fontStyle="normal")";
    EXPECT_EQ(TextUtils::createTLFSpanText("t"), defaults + ">t</span>");
    // A normal weight writes no fontWeight attribute, exactly like a format that does not mention
    // weight.
    EXPECT_EQ(TextUtils::createTLFSpanText("t", normal), defaults + ">t</span>");
    EXPECT_EQ(TextUtils::createTLFSpanText("t", bold), defaults + R"( fontWeight="bold">t</span>)");
    EXPECT_EQ(TextUtils::createTLFSpanText("t", full),
        R"(<span fontFamily="Times" fontLookup="device" fontSize="9" fontStyle="italic">t</span>)");
}

TEST_F(TextMarkup, ContentsEntriesPadOneDigitNumbers)
{
    const std::string open = "<TextFlow xmlns='" + StringTools::TEXT_FLOW_NS + "'><p>";
    const std::string close = "</p></TextFlow>";
    // Builds one expected run. With sized false it is a plain default run at 17, and the bold flag
    // is ignored.
    auto run = [](const std::string& text, bool bold, bool sized = true) {
        if (!sized)
            return R"(<span fontFamily="Liberation Sans" fontLookup="inherit" fontSize="17" fontStyle="normal">)" + text + "</span>";
        return std::string(R"(<span fontFamily="Liberation Sans" fontLookup="embeddedCFF" fontSize="19" fontStyle="normal")")
            + (bold ? R"( fontWeight="bold")" : "") + ">" + text + "</span>";
    };
    EXPECT_EQ(TextUtils::createTOCitemTextFlowString("Intro", "3"),
        open + run(" ", false) + run("  3 ", true) + run(" ", false) + run("Intro", false) + close);
    // Only the part before the dot matters for padding: 3.2 is padded like 3, while 12.1 below
    // gets neither the blank run nor the two leading spaces.
    EXPECT_EQ(TextUtils::createTOCitemTextFlowString("Intro", "3.2"),
        open + run(" ", false) + run("  3.2 ", true) + run(" ", false) + run("Intro", false) + close);
    EXPECT_EQ(TextUtils::createTOCitemTextFlowString("Intro", "12.1"),
        open + run("12.1 ", true) + run(" ", false) + run("Intro", false) + close);
    EXPECT_EQ(TextUtils::createTOCitemTextFlowString("Intro"), open + run(" ", false) + run("Intro", false) + close);
    // With an empty title the title run is left out and the blank runs fall back to the default
    // format, but the number run keeps its own size and weight.
    EXPECT_EQ(TextUtils::createTOCitemTextFlowString("", "7"),
        open + run(" ", false, false) + run("  7 ", true) + run(" ", false, false) + close);
}

TEST_F(TextMarkup, ReadersTakeThePlainTextOutOfMarkup)
{
    EXPECT_EQ(TextUtils::getTextFromHmlText("<b>kept</b> as it is"), "<b>kept</b> as it is");
    EXPECT_EQ(TextUtils::getTextFromHmlText(R"(<P ALIGN="left"><FONT FACE="Arial">a &amp; b</FONT></P>)"), "a & b");
    EXPECT_EQ(TextUtils::getTextFromHmlText(TextUtils::getHtmlTextFromText("round trip")), "round trip");
    // The builder escapes the ampersand once more, to &amp;amp;, and the reader undoes one level,
    // so the input comes back unchanged.
    EXPECT_EQ(TextUtils::getTextFromHmlText(TextUtils::createTextFlowText("flow &amp; text")), "flow &amp; text")
        << "flow markup read as a text field reads it";
    const auto html = TextUtils::getHtmlTextFromText("x");
    EXPECT_NE(html.find("FACE=\"Liberation Sans\""), std::string::npos) << html;
    EXPECT_NE(html.find("SIZE=\"17\""), std::string::npos) << html;

    const std::string caption = foundation::kernel::captions::CaptionManager::getCaption("BranchetOptionDefaultText");
    // The index counts from zero and the caption from one: index 0 gives "1", index 4 gives "5".
    EXPECT_EQ(TextUtils::getCorrectHtmlText(TextUtils::createHtmlText("Old text"), 0),
        TextUtils::createHtmlText(caption + " 1"));
    EXPECT_EQ(TextUtils::getCorrectHtmlText("<P></P>", 4), caption + " 5<P></P>") << "no text: in front";
    // The text read out is "a & b", which does not occur literally in the markup, so nothing is
    // replaced.
    EXPECT_EQ(TextUtils::getCorrectHtmlText("<P>a &amp; b</P>", 0), "<P>a &amp; b</P>") << "text not found as such";

    struct Case {
        std::optional<std::string> text;
        bool value;
    };
    // Only the word "true" counts, in any letter case. Surrounding space is not trimmed, and a
    // missing value is false.
    for (const auto& c : {Case{"true", true}, Case{"TRUE", true}, Case{"tRuE", true}, Case{"1", false},
             Case{"yes", false}, Case{"", false}, Case{std::nullopt, false}, Case{" true", false}})
        EXPECT_EQ(TextUtils::strToBoolean(c.text), c.value) << c.text.value_or("(none)");
}

TEST_F(TextMarkup, LegacyTextIsMeasuredInAWrappingField)
{
    const auto oneLine = TextUtils::createHtmlText("Hi");
    const auto narrow = TextUtils::getTextFieldDimensions(oneLine, 300);
    const auto wide = TextUtils::getTextFieldDimensions(oneLine, 600);
    EXPECT_EQ(narrow, wide) << "one line: its own width whatever the width given";
    EXPECT_GT(narrow[0], 16);
    EXPECT_LT(narrow[0], 100);
    // Sixty letters cannot fit into 120, so the full width is reported and the height must grow by
    // several lines.
    const auto wrapping = TextUtils::getTextFieldDimensions(TextUtils::createHtmlText(std::string(60, 'w') + " and more words"), 120);
    EXPECT_EQ(wrapping[0], 120);
    EXPECT_GT(wrapping[1], 2 * (narrow[1] - 5));
}

TEST_F(TextMarkup, RichTextIsMeasuredThroughTheHiddenBoxView)
{
    // The stand-in (a floating editor at the box's size, paddings 10 and 8) and a view given through the
    // hook, whose paddings show in the result.
    const auto one = paragraphs(1, "Hello");
    const auto three = paragraphs(3, "Hello");
    const double oneHigh = TextUtils::detectMinimumHeightForTLF(400, one);
    const double threeHigh = TextUtils::detectMinimumHeightForTLF(400, three);
    EXPECT_GT(oneHigh, 20);
    EXPECT_NEAR(threeHigh - 20, 3 * (oneHigh - 20), 3);
    EXPECT_EQ(TextUtils::detectMaximumHeightForTLF(400, three), threeHigh);
    const double shortWide = TextUtils::detectMinimumWidthForTLF(one);
    EXPECT_GT(TextUtils::detectMinimumWidthForTLF(paragraphs(1, "Hello, a longer line")), shortWide);

    std::shared_ptr<Measured> last;
    // Each call replaces the record, so the checks below look at the newest view.
    TextUtils::setMeasuringViewFactory([&] {
        last = std::make_shared<Measured>();
        return std::make_unique<RecordingView>(last);
    });
    EXPECT_DOUBLE_EQ(TextUtils::detectMinimumHeightForTLF(400, one), oneHigh - 20 + 2);
    EXPECT_EQ(last->box->width(), 400);
    EXPECT_EQ(last->box->height(), 1000);
    EXPECT_EQ(last->box->htmlText(), one) << "the box holds the markup";
    // Width counts the left padding four times: 4 * 8 is replaced by 4 * 3.
    EXPECT_DOUBLE_EQ(TextUtils::detectMinimumWidthForTLF(one), shortWide - 32 + 12);

    const auto twentyFive = paragraphs(1, "abcdefghijklmnopqrstuvwx");  // 24 letters and the paragraph end
    const auto size = TextUtils::detectTLFSize(twentyFive);
    const auto container = last->editor->flow()->flowComposer()->getControllerAt(0);
    ASSERT_EQ(container->textLength(), 25);
    // This measurement uses the interaction paddings, 5 and 7, not the plain 3 and 1 seen above.
    EXPECT_EQ(size[0], container->getContentBounds().width + 8 * 5);
    EXPECT_EQ(size[1], container->getContentBounds().height + 2 * 7);

    // With no renderer there is nothing to measure, and each helper returns a fixed size.
    TextUtils::setMeasuringViewFactory([] { return std::make_unique<RecordingView>(std::make_shared<Measured>(), false); });
    EXPECT_EQ(TextUtils::detectMinimumHeightForTLF(400, one), 35);
    EXPECT_EQ(TextUtils::detectMinimumWidthForTLF(one), 200);
    EXPECT_EQ(TextUtils::detectTLFSize(one), (TextUtils::Size{50, 16}));
}

TEST_F(TextMarkup, LinesGiveTheTopPaddingAndTheContainersHeight)
{
    const int padding17 = TextUtils::detectTopPadding(paragraphs(1, "Hi"));
    const int padding34 = TextUtils::detectTopPadding(paragraphs(1, "Hi", 34));
    EXPECT_GT(padding17, 4);
    // Doubling the font size doubles the padding; whole-number results can be off by one.
    EXPECT_NEAR(padding34, 2 * padding17, 1);

    const int one = TextUtils::getTlfContainersHeight(paragraphs(1, "Hi"));
    EXPECT_EQ(TextUtils::getTlfContainersHeight(paragraphs(4, "Hi")), one) << "the tallest line, not a sum";
    EXPECT_GT(one, padding17 * 3);
    const std::string mixed = "<TextFlow xmlns='" + StringTools::TEXT_FLOW_NS
        + "'><p><span fontSize=\"12\">small</span></p><p><span fontSize=\"40\">big</span></p></TextFlow>";
    // The 40 line decides: 40 / 17 is about 2.35, so it exceeds twice the height at 17, which the
    // 12 line could not.
    EXPECT_GT(TextUtils::getTlfContainersHeight(mixed), 2 * one);
}

TEST_F(TextMarkup, TheLastLineCountsOnlyWhenItWasLaidOut)
{
    EXPECT_EQ(TextUtils::getLastTextLineInTextFlow(nullptr), nullptr);
    kernel::text::tlf::FloatingTLFEditor editor;
    editor.setHtmlText(paragraphs(3, "Hello"));
    editor.floatText(300, true, nullptr, 1000);
    const auto* last = TextUtils::getLastTextLineInTextFlow(editor.flow().get());
    ASSERT_NE(last, nullptr);
    // Each paragraph takes six positions, five letters and its end, so the third starts at 2 * 6.
    EXPECT_EQ(last->absoluteStart, 12);

    editor.floatText(300, true, nullptr, 25);
    // Ensures the flow really has several lines, so the null below is not down to an empty layout.
    ASSERT_GT(editor.flow()->flowComposer()->numLines(), 1);
    EXPECT_EQ(TextUtils::getLastTextLineInTextFlow(editor.flow().get()), nullptr) << "the last line did not fit";
}
