/*
 * Drives a rich text field through markup, selections and style changes, and reads the result back
 * as text formats, reports and pixels. The field asks the shared font manager which bold and
 * italic styles the current family offers, and its format reports in turn move that family, so
 * each test starts with a new manager made before the field. A style goes to the whole text while
 * the field is only shown; while it is edited, it goes to the selected range or is kept for the
 * next typed text at the caret.
 */
#include "FontFixture.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "riaFramework/enums/FontVersion.h"
#include "riaFramework/richText/RichTextView.h"

#include <gmock/gmock.h>

using fonttest::liberation;
using platform::core::Variant;
using platform::text::TextFormat;
using riaFramework::events::TextFormatEvent;
using riaFramework::managers::FontManager;
using riaFramework::richText::RichTextView;
namespace V = riaFramework::enums;

namespace {

// One call makes one paragraph, and joined calls make several. Size 17 and black are the values
// the tests expect on characters that no style has touched.
std::string markup(const std::string& face, const std::string& inner)
{
    return "<P ALIGN=\"left\"><FONT FACE=\"" + face + "\" SIZE=\"17\" COLOR=\"#000000\">" + inner + "</FONT></P>";
}

// Stands apart from the font manager's fixture: no font folder, server or log is needed, since
// most checks read formats and not glyphs.
class RichTextViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Drops a manager left by an earlier test, whose family list would change the answers for
        // bold and italic.
        FontManager::resetInstance();
        manager = FontManager::create();
        field = std::make_shared<RichTextView>();
        field->setWidth(300);
        field->setHeight(60);
        // Collects each format report in order, so a test can check both that a report came and
        // what it said.
        field->addEventListener(TextFormatEvent::TEXT_FORMAT_CHANGE, [this](platform::core::Event& event) {
            reports.push_back(static_cast<TextFormatEvent&>(event).textFormat);
        });
    }
    void TearDown() override
    {
        // The field goes before the manager it consults. The registry is cleared as well because
        // it is shared by the whole process and one test registers a font.
        field.reset();
        manager.reset();
        FontManager::resetInstance();
        platform::text::FontRegistry::instance().clear();
    }

    // The family the style answers follow.
    void useFamily(const std::string& name, int styles)
    {
        // The entry is marked available and then chosen, so from here the style answers are
        // exactly those of the given mask.
        manager->setFontFamilyList({{name, styles, true}});
        manager->setCurrentFont(name);
    }
    // Puts the field into editing: selectable input.
    void edit(int32_t begin, int32_t end)
    {
        // Type and selectability come first, as they are what puts the field into editing; begin
        // equal to end gives a caret.
        field->setType("input");
        field->setSelectable(true);
        field->setSelection(begin, end);
    }
    // Covers a single character, so its properties have definite values; a mixed range would leave
    // some unset.
    TextFormat at(int32_t index) const { return field->getTextFormat(index, index + 1); }

    // Declared before the manager and the field, so it exists before them and is destroyed after
    // them. Deferred work waits until a test runs it.
    test::ManualClock clock;
    std::shared_ptr<FontManager> manager;
    std::shared_ptr<RichTextView> field;
    std::vector<std::optional<TextFormat>> reports;
};

}  // namespace

TEST_F(RichTextViewTest, StartsAsAnEmbeddedMultilineDisplayField)
{
    EXPECT_TRUE(field->embedFonts());
    EXPECT_EQ(field->antiAliasType(), "advanced");
    EXPECT_TRUE(field->multiline());
    EXPECT_FALSE(field->wordWrap());
    EXPECT_FALSE(field->selectable());
    EXPECT_FALSE(field->mouseWheelEnabled());
    EXPECT_TRUE(field->alwaysShowSelection());
    EXPECT_FALSE(field->condenseWhite());
    EXPECT_TRUE(field->useRichTextClipboard());
}

// Writing the same markup twice counts twice: the event tells of a write, not of a difference.
TEST_F(RichTextViewTest, EveryMarkupWriteAnnouncesTextChanged)
{
    int changes = 0;
    auto handle = field->addEventListener(RichTextView::TEXT_CHANGED, [&](platform::core::Event&) { ++changes; });
    field->setHtmlText(markup("Arial", "Hello"));
    field->setHtmlText(markup("Arial", "Hello"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(field->text(), "Hello");
}

// A requested style is fitted to what the family has. With regular and bold but no bold italic,
// making italic text bold takes the italic away; with bold italic alone, either request sets both.
TEST_F(RichTextViewTest, BoldAndItalicFollowWhatTheFamilyOffers)
{
    struct Case {
        std::string name;
        std::optional<int> styles;  // none: no family list
        std::string style;
        std::string inner;
        std::optional<bool> bold, italic;  // of the whole text afterwards
    };
    const std::vector<Case> cases = {
        {"no family list: bold changes nothing", std::nullopt, "bold", "Hi", false, false},
        {"no family list: italic changes nothing", std::nullopt, "italic", "Hi", false, false},
        {"regular and bold: bold on, italic off", V::FontVersion::REGULAR | V::FontVersion::BOLD, "bold", "<I>Hi</I>",
            true, false},
        {"only bold italic: bold sets both", V::FontVersion::BOLDITALIC, "bold", "Hi", true, true},
        {"only bold italic: italic sets both", V::FontVersion::BOLDITALIC, "italic", "Hi", true, true},
        {"regular and italic: italic on, bold off", V::FontVersion::REGULAR | V::FontVersion::ITALIC, "italic",
            "<B>Hi</B>", false, true},
        {"regular only: bold changes nothing", V::FontVersion::REGULAR, "bold", "Hi", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new manager and field, so a family list from the case before cannot
        // leak into one that needs none.
        FontManager::resetInstance();
        manager = FontManager::create();
        field = std::make_shared<RichTextView>();
        if (c.styles)
            useFamily("F", *c.styles);
        field->setHtmlText(markup("F", c.inner));
        field->setTextStyles(c.style, Variant(true));
        const TextFormat whole = field->getTextFormat();
        EXPECT_EQ(whole.bold, c.bold);
        EXPECT_EQ(whole.italic, c.italic);
        // The change mark is set even in the cases where the request altered nothing.
        EXPECT_TRUE(field->isFormattingChanged());
    }
}

// The field is not being edited here, so no selection is needed for a style to reach both
// paragraphs.
TEST_F(RichTextViewTest, OtherStylesApplyToTheWholeTextWhileShown)
{
    field->setHtmlText(markup("Arial", "Hello") + markup("Arial", "World"));
    field->setTextStyles("underline", Variant(true));
    field->setTextStyles("font", Variant(std::string("Courier")));
    field->setTextStyles("size", Variant(30));
    // A size of zero is ignored: the check below still finds 30.
    field->setTextStyles("size", Variant(0));
    field->setTextStyles("color", Variant(0xFF0000));
    field->setTextStyles("url", Variant(std::string("http://example.org/")));
    field->setTextStyles("align", Variant(std::string("center")));
    // No such style exists; the call must pass without disturbing the others.
    field->setTextStyles("shadow", Variant(true));
    // Asked without a range, the format covers the whole text, so a value here means that every
    // character shares it.
    const TextFormat whole = field->getTextFormat();
    EXPECT_EQ(whole.underline, true);
    EXPECT_EQ(whole.font, "Courier");
    EXPECT_EQ(whole.size, 30);
    EXPECT_EQ(whole.color, 0xFF0000u);
    EXPECT_EQ(whole.url, "http://example.org/");
    // Only to the paragraph before the last character: both paragraphs here.
    EXPECT_EQ(whole.align, "center");
    // The default format is changed along with the text, so text added later would match.
    EXPECT_EQ(field->defaultTextFormat().font, "Courier");
}

TEST_F(RichTextViewTest, WhileEditingACaretStyleGoesToTheNextTypedText)
{
    // "Hel" is plain and "lo" is bold, so the results show which character a format was taken
    // from.
    field->setHtmlText(markup("Arial", "Hel<B>lo</B>"));
    edit(5, 5);
    // At the end, with no kept format: the last character's format is the start.
    field->setTextStyles("underline", Variant(true));
    // Bold comes from the final "o" and the underline from the call; the text itself stays without
    // underline.
    EXPECT_EQ(field->defaultTextFormat().bold, true);
    EXPECT_EQ(field->defaultTextFormat().underline, true);
    EXPECT_TRUE(field->textFormatChanged());
    EXPECT_EQ(at(4).underline, false);
    // Then the kept format is the start.
    field->setSelection(1, 1);
    // The caret now stands in plain text, yet the result is bold and underlined, because the
    // format kept from the first call is built on and not the neighbouring character's.
    field->setTextStyles("size", Variant(30));
    ASSERT_TRUE(field->previousTextFormat());
    EXPECT_EQ(field->previousTextFormat()->size, 30);
    EXPECT_EQ(field->previousTextFormat()->bold, true);
    EXPECT_EQ(field->defaultTextFormat().underline, true);
    EXPECT_EQ(at(1).size, 17);

    // A range gets only the one style.
    field->setSelection(0, 2);
    // The range 0 to 2 covers characters 0 and 1, and its end is exclusive, so character 2 stays
    // black. The kept size of 30 and the bold must not spill onto the range.
    field->setTextStyles("color", Variant(0x00FF00));
    EXPECT_EQ(at(0).color, 0x00FF00u);
    EXPECT_EQ(at(1).color, 0x00FF00u);
    EXPECT_EQ(at(2).color, 0u);
    EXPECT_EQ(at(0).size, 17);
    EXPECT_EQ(at(0).bold, false);

    // Reading the styles back clears the change mark and keeps the range's format.
    field->getTextStyles();
    // Reading the styles also sends a report, checked below to carry the range's colour.
    EXPECT_FALSE(field->textFormatChanged());
    EXPECT_EQ(field->previousTextFormat()->color, 0x00FF00u);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back()->color, 0x00FF00u);
}

TEST_F(RichTextViewTest, AlignWithACaretGoesFromTheFirstToTheLastButOneCharacter)
{
    // With the paragraph break as one character, "d" has index 4. The range stops before it but
    // reaches "c", and since alignment belongs to a paragraph, "d" is aligned too.
    field->setHtmlText(markup("Arial", "ab") + markup("Arial", "cd"));
    edit(1, 1);
    field->setTextStyles("align", Variant(std::string("right")));
    EXPECT_EQ(at(0).align, "right");
    EXPECT_EQ(at(4).align, "right");

    // On an empty text it goes to the default format and the kept caret format.
    field->setHtmlText("");
    field->setCurrentTextFormat(TextFormat{});
    edit(0, 0);
    field->setTextStyles("align", Variant(std::string("center")));
    EXPECT_EQ(field->defaultTextFormat().align, "center");
    ASSERT_TRUE(field->previousTextFormat());
    EXPECT_EQ(field->previousTextFormat()->align, "center");
}

// A report does two things: it sends the format to listeners and makes that format's font the
// manager's current family.
TEST_F(RichTextViewTest, FormatReportsAndTheFormatAtTheCaret)
{
    useFamily("Plain", V::FontVersion::REGULAR);
    manager->setFontFamilyList({{"Plain", 1, true}, {"Other", 3, true}});
    manager->setCurrentFont("Plain");
    // An empty field reports nothing and leaves the current family alone.
    field->raiseTextFormatChange();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(field->currentTextFormat());
    EXPECT_EQ(manager->currentFamilyEntry()->fontName, "Plain");

    // "a" is at index 0, the bold "b" at 1 and "c" in the other family at 3.
    field->setHtmlText(markup("Other", "a<B>b</B>") + markup("Plain", "c"));
    edit(0, 2);
    field->raiseTextFormatChange();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->bold, true);  // the character before the selection's end
    // The family moved from Plain to Other through the report alone.
    EXPECT_EQ(manager->currentFamilyEntry()->fontName, "Other");
    EXPECT_EQ(field->lastReportedFormat(), reports[0]);

    // The caret at the very end gives the first character's format.
    field->setSelection(field->length(), field->length());
    // The last character is in Plain, so Other shows that the format was not taken from it.
    EXPECT_EQ(field->currentTextFormat()->font, "Other");
    EXPECT_EQ(field->currentTextFormat()->bold, false);
    field->setSelection(1, 1);
    // A caret at 1 stands between "a" and "b" and takes the format of the character after it.
    EXPECT_EQ(field->currentTextFormat()->bold, true);
    field->setSelection(0, 3);
    // The range mixes plain and bold, so bold has no value, which is different from false.
    EXPECT_FALSE(field->currentTextFormat()->bold.has_value());
}

// The focus is requested through a deferred call, so it must still be elsewhere right after the
// style and arrive once the clock runs.
TEST_F(RichTextViewTest, TakesTheFocusOnTheNextPassAfterAStyle)
{
    auto stage = std::make_shared<platform::display::Stage>(400, 300);
    stage->addChild(field);
    field->setHtmlText(markup("Arial", "Hi"));
    field->setTextStyles("underline", Variant(true));
    EXPECT_NE(stage->focus(), field);
    clock.runDeferred();
    EXPECT_EQ(stage->focus(), field);
    // The stage is local while the fixture keeps the field, so the two are parted before the stage
    // goes away.
    stage->removeChild(field);
}

// The field uses embedded fonts, so a family missing from the registry draws nothing instead of
// falling back to another font.
TEST_F(RichTextViewTest, DrawsOnlyRegisteredEmbeddedFonts)
{
    // Counts dark pixels by their lowest byte. On opaque white that byte is 0xFF and black text
    // brings it towards 0, so values under 0x80 are glyph pixels and faint edges are left out.
    auto ink = [this] {
        auto image = platform::display::BitmapData::create(300, 60, false, 0xFFFFFFFF);
        image->draw(*field);
        int n = 0;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                if ((image->getPixel32(x, y) & 0xFF) < 0x80)
                    ++n;
        return n;
    };
    field->setHtmlText(markup("Loaded", "Hello world"));
    EXPECT_EQ(ink(), 0);
    const std::string bytes = fonttest::readFile(liberation("LiberationSans-Regular.ttf"));
    // The registry takes the file as unsigned bytes, under the family name used in the markup.
    ASSERT_TRUE(platform::text::FontRegistry::instance().registerFont(
        "Loaded", "regular", "embedded", std::vector<uint8_t>(bytes.begin(), bytes.end())));
    field->setHtmlText(markup("Loaded", "Hello world"));
    // A low floor that shows text was drawn without depending on exact glyph shapes.
    EXPECT_GT(ink(), 100);
}
