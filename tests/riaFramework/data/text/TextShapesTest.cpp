/*
 * Checks the text-carrying shapes: how their markup is normalised, how text and interactions reach
 * it, what a copy keeps, and how strokes, transforms, visibility, editors and actions behave. Most
 * tests build a shape, attach a listener, change one property and compare both the state and the
 * number of events. The fixture sets the font defaults, which are shared by the whole process, and
 * the expected markup is built from those same values. The single-pass normalisation is also
 * compared with a slower step-by-step model on random markup.
 */
#include "support/riaFramework/InteractionDoubles.h"

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMultiLineText.h"
#include "riaFramework/data/ShapeOption.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "platform/core/Reflection.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <memory>
#include <string>
#include <vector>

using namespace riaFramework::data;
using riaFramework::events::InteractionEvent;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::Defaults;
using riaFramework::utils::FormattingUtils;
using riaFramework::interaction::Action;
using riaFramework::interaction::ActionRegistry;
using TransformTool::ControlPoint;
using TransformTool::Types::RectangularTransformData;

namespace {

// Collects the types of the chosen events in order of arrival. The listeners hold the address of
// this object, so it must stay where it is, uncopied and unmoved, and be alive whenever the source
// dispatches.
struct Heard {
    template <class Source>
    Heard(Source& source, std::vector<std::string> types)
    {
        for (const auto& type : types)
            source.addEventListener(type, [this](platform::core::Event& e) { events.push_back(e.type()); });
    }
    int count(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
    std::vector<std::string> events;
};

// The default size of the examples, and a family that keeps the embedded lookup.
struct TextShapes : testing::Test {
    // The defaults are static, so they outlast a test. Setting them before each one makes the
    // results independent of the order in which tests run.
    void SetUp() override
    {
        Defaults::updateDefaultFontSize(17);
        Defaults::updateDefaultFontFamily("Helvetica");  // "Arial" would choose the device lookup
    }
};

// What a bare run turns into under the defaults chosen in SetUp. The family and size here have to
// change together with those.
const std::string T17 = R"(<span fontFamily="Helvetica" fontLookup="embeddedCFF" fontSize="17">)";

// Uses a new box for each call, so no markup from an earlier case can leak in. The size is set
// first so that it is in place when the markup arrives.
std::string normalised(const std::string& markup, int fontSize = 17)
{
    auto box = std::make_shared<ShapeTLFBox>();
    box->fontSize = fontSize;
    box->setHtmlText(markup);
    return box->htmlText();
}

// A slide-like action target that publishes its index.
class IndexedTarget : public platform::core::EventDispatcher, public platform::core::Reflectable {
    // Exposes its index through reflection, so code that knows a target just as an event
    // dispatcher can still look the index up by name.
    PLATFORM_CLASS_NAME("tests.text::IndexedTarget", platform::core::EventDispatcher)
public:
    explicit IndexedTarget(int32_t i = 0) : index(i) {}
    int32_t index;
    const platform::core::ClassDescriptor& descriptor() const override { return staticDescriptor(); }
    static const platform::core::ClassDescriptor& staticDescriptor()
    {
        // Built once, on the first call, and then returned by reference. The name given here is
        // what a lookup has to match.
        static const platform::core::ClassDescriptor d =
            platform::core::ReflectedClass<IndexedTarget>().variable("index", &IndexedTarget::index).build();
        return d;
    }
};

// Leaving the target out gives an action with a null target, which the link tests use as a case of
// its own.
std::shared_ptr<Action> action(int32_t trigger, int32_t type, std::shared_ptr<platform::core::IEventDispatcher> target = nullptr)
{
    return std::make_shared<Action>(trigger, type, std::move(target));
}

// Turns a position and size into two corner points: 5, 6, 70, 80 becomes (5, 6) and (75, 86). The
// flag before vFlip is fixed at false.
std::shared_ptr<RectangularTransformData> boxData(double x, double y, double w, double h, double rotation, bool vFlip)
{
    return std::make_shared<RectangularTransformData>(std::make_shared<ControlPoint>(x, y),
        std::make_shared<ControlPoint>(x + w, y + h), 255, rotation, false, vFlip);
}

}  // namespace

// A plain TEST without the fixture, because SetUp would replace the very defaults that are checked
// here.
TEST(TextBoxDefaults, ABareRunTakesTheUntouchedDefaults)
{
    // The defaults belong to the process, so once a fixture test has run before this one, the
    // expected text no longer applies and the test is skipped.
    if (Defaults::FONT() != "Arial" || Defaults::FONT_LOOKUP() != "embeddedCFF" || Defaults::FONT_SIZE() != 17)
        GTEST_SKIP() << "another test of this process changed the defaults";
    auto box = std::make_shared<ShapeTLFBox>();
    box->setHtmlText("<p><span>Hi</span></p>");
    EXPECT_EQ(box->htmlText(), R"(<p><span fontFamily="Arial" fontLookup="embeddedCFF" fontSize="17">Hi</span></p>)");
}

TEST_F(TextShapes, MarkupIsNormalisedToEmbeddedFamilies)
{
    struct Case {
        const char* name;
        std::string in, out;
    };
    // A bare run receives the whole default tag, while a run that has attributes but no family
    // receives Arial, not the default family. Lookup values are rewritten last: for
    // fontLookup="device" with a weight, the family goes in before the lookup, and then device
    // becomes embeddedCFF. The value a-b stays because the pattern accepts nothing but letters.
    const Case cases[] = {
        {"bare run", "<p><span>Hi</span></p>", "<p>" + T17 + "Hi</span></p>"},
        {"two bare runs", "<p><span>a</span><span>b</span></p>", "<p>" + T17 + "a</span>" + T17 + "b</span></p>"},
        {"family kept", R"(<span fontFamily="Verdana" fontLookup="device">x</span>)",
            R"(<span fontFamily="Verdana" fontLookup="embeddedCFF">x</span>)"},
        {"no family, no lookup", R"(<span fontSize="12">x</span>)",
            R"(<span fontFamily="Arial" fontLookup="embeddedCFF" fontSize="12">x</span>)"},
        {"no family, a lookup", R"(<span fontLookup="device" fontWeight="bold">x</span>)",
            R"(<span fontFamily="Arial" fontLookup="embeddedCFF" fontWeight="bold">x</span>)"},
        {"inline run with a family", R"(<span styleName="inlineInteraction" fontFamily="Times">?</span>)",
            R"(<span styleName="inlineInteraction" fontFamily="Times">?</span>)"},
        {"inline run without", R"(<span styleName="inlineInteractionPlaceholder">?</span>)",
            R"(<span fontFamily="Arial" fontLookup="embeddedCFF" styleName="inlineInteractionPlaceholder">?</span>)"},
        {"lookup name in any case, letters only", R"(<p FONTLOOKUP="Device" x="1"/><b fontlookup=""/><i fontLookup="a-b"/>)",
            R"(<p fontLookup="embeddedCFF" x="1"/><b fontLookup="embeddedCFF"/><i fontLookup="a-b"/>)"},
        {"unclosed run: scan ends, lookups still rewritten", R"(<span fontLookup="device">open)",
            R"(<span fontLookup="embeddedCFF">open)"},
        // Left over by one pass (the first closing tag decides) and replaced by the next.
        {"nested bare run", "<span><span>a</span></span>", T17 + "<span>a</span></span>"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalised(c.in), c.out) << c.name;
        // Normalising a finished text again has to leave it unchanged. The nested run is the
        // exception, as its inner tag is replaced by a second pass.
        if (std::string(c.name) != "nested bare run") {
            EXPECT_EQ(normalised(c.out), c.out) << c.name << ": again";
        }
    }
    // The first pass handles the outer run and skips the inner one, and the second pass then finds
    // the inner one still bare.
    EXPECT_EQ(normalised(normalised("<span><span>a</span></span>")), T17 + T17 + "a</span></span>");
    // The size comes from the box, 12 here, while the family still comes from the defaults.
    EXPECT_EQ(normalised("<span>x</span>", 12),
        R"(<span fontFamily="Helvetica" fontLookup="embeddedCFF" fontSize="12">x</span>)");
}

// Builds 200,000 runs. Editing the whole text for each of them would move the tail every time, and
// the cost would grow with the square of the length. No time is asserted, just the result.
TEST_F(TextShapes, NormalisingManyRunsTakesOnePassOverTheText)
{
    std::string many, expected;
    for (int i = 0; i < 100000; ++i) {
        // Alternates the two kinds of run, so both the full replacement and the inserted Arial are
        // met throughout the text.
        many += "<span>w</span><span fontSize=\"9\">v</span>";
        expected += T17 + "w</span><span fontFamily=\"Arial\" fontLookup=\"embeddedCFF\" fontSize=\"9\">v</span>";
    }
    EXPECT_EQ(normalised("<p>" + many + "</p>"), "<p>" + expected + "</p>");
}

namespace {

// The normalisation step by step as written, one edit of the whole text at a time.
std::string normalisedStepByStep(std::string s, const std::string& tag)
{
    // Serves as the reference for the random comparison. It works in three stages, and their order
    // matters: bare runs first, then missing families, then lookups, which also rewrites the
    // device value inserted by the second stage.
    constexpr auto npos = std::string::npos;
    for (auto i = s.find("<span>"); i != npos;) {
        // Looks for the first closing tag of the whole text, not the one that belongs to this run.
        // It is taken before the replacement, so the position refers to the shorter text.
        const auto e = s.find("</span>");
        s.replace(s.find("<span>"), 6, tag);
        // The scan resumes at the old closing position plus the tag length. With the 68 characters
        // of T17, the nested case gives 13 + 68 = 81, which is past the inner run at 68, so that
        // run stays bare. Without a closing tag, -1 + 68 resumes at 67.
        const auto from = static_cast<std::ptrdiff_t>(e == npos ? -1 : static_cast<std::ptrdiff_t>(e)) + tag.size();
        i = s.find("<span>", static_cast<std::size_t>(from));
    }
    for (auto p = s.find("<span"); p != npos;) {
        const auto e = s.find("</span>", p);
        // An unclosed run ends the stage, so neither it nor anything after it gets a family. The
        // lookups are still rewritten below.
        if (e == npos)
            break;
        const std::string span = s.substr(p, e + 7 - p);
        const auto in = s.find("styleName=\"inlineInteraction\"", p);
        const auto ph = s.find("styleName=\"inlineInteractionPlaceholder\"", p);
        // The placeholder style counts only when no inlineInteraction style follows anywhere in
        // the rest of the text. A placeholder run with such a run after it is therefore treated as
        // an ordinary one.
        const bool isInline = in != npos ? in < e : ph != npos && ph < e;
        const auto family = s.find("fontFamily", p);
        // An inline run needs the name followed by an equals sign. For other runs the bare word is
        // enough, even if it stands in the text between the tags.
        const bool hasFamily = isInline ? span.find("fontFamily=") != npos : family != npos && family < e;
        if (!hasFamily) {
            const auto lookup = s.find("fontLookup", p);
            // The family goes directly before an existing lookup, so the run does not end up with
            // two lookups. Without one, both attributes go in 6 characters after the start, which
            // is just behind "<span ".
            if (lookup != npos && lookup < e)
                s.insert(lookup, "fontFamily=\"Arial\" ");
            else
                s.insert(p + 6, "fontFamily=\"Arial\" fontLookup=\"device\" ");
        }
        // The closing tag is searched again because an insertion has moved it. Adding 7, its
        // length, continues after it, so runs nested in this one before that tag are not visited.
        p = s.find("<span", s.find("</span>", p) + 7);
    }
    // Static, so the expression is compiled once and not in each of the 3000 rounds. It matches in
    // any case and accepts an empty value, but a digit, as in a1, prevents a match.
    static const std::regex lookups(R"(fontlookup="[a-z]*")", std::regex::icase);
    return std::regex_replace(s, lookups, "fontLookup=\"embeddedCFF\"");
}

}  // namespace

TEST_F(TextShapes, NormalisingInOnePassGivesWhatTheStepsGive)
{
    // Includes broken tags and halves such as "<spa" and "n>", which form a run only when they
    // happen to meet, besides lookups in odd case, empty or with a digit.
    const std::vector<std::string> pieces{"<span>", "</span>", "<span fontSize=\"9\">", "x", "fontLookup=\"device\"",
        "FontLookup=\"\"", "fontLookup=\"a1\"", "fontFamily=\"Times\" ", "<p>", "</p>", " styleName=\"inlineInteraction\"",
        " styleName=\"inlineInteractionPlaceholder\"", "<span ", ">", "<spa", "n>"};
    // A fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string markup;
        // Between 1 and 14 pieces, since the remainder lies between 0 and 13.
        const int count = 1 + static_cast<int>(random() % 14);
        for (int i = 0; i < count; ++i)
            markup += pieces[random() % pieces.size()];
        // Stops at the first difference and prints the markup that caused it. The two sides agree
        // only while T17 matches the defaults of the fixture.
        ASSERT_EQ(normalised(markup), normalisedStepByStep(markup, T17)) << markup;
    }
}

TEST_F(TextShapes, SettingMarkupAlwaysTellsListeners)
{
    auto box = std::make_shared<ShapeTLFBox>();
    auto button = std::make_shared<ShapeButton>();
    Heard heardBox(*box, {ShapeEvent::SHAPE_TEXT_CHANGED});
    Heard heardButton(*button, {ShapeEvent::SHAPE_TEXT_CHANGED});
    box->setHtmlText("");
    box->setTextWrapsAroundShapes(true);
    button->setHtmlText("<span>raw</span>");
    EXPECT_EQ(box->htmlText(), "");
    // One event from setting the empty markup, although the text was empty already, and one from
    // the wrapping flag.
    EXPECT_EQ(heardBox.count(ShapeEvent::SHAPE_TEXT_CHANGED), 2);
    EXPECT_EQ(button->htmlText(), "<span>raw</span>") << "buttons keep their markup as it is";
    EXPECT_EQ(heardButton.count(ShapeEvent::SHAPE_TEXT_CHANGED), 1);
}

// Covers a box without markup, a box with runs and markup without any run. Only the middle one
// takes the text.
TEST_F(TextShapes, TextGoesIntoTheFirstRunEscaped)
{
    auto box = std::make_shared<ShapeTLFBox>();
    Heard heard(*box, {ShapeEvent::SHAPE_TEXT_CHANGED});
    // No markup has been set, so there is no run to write into: the text is dropped and no event
    // is raised.
    box->addTextToShape("never set");
    EXPECT_EQ(box->htmlText(), "");
    EXPECT_EQ(heard.count(ShapeEvent::SHAPE_TEXT_CHANGED), 0);

    box->setHtmlText(R"(<p><span fontSize="12">old</span><span>next</span></p>)");
    // The new text replaces "old" and leaves the second run and the attributes of the first as
    // they are.
    box->addTextToShape("42");
    EXPECT_EQ(box->htmlText(), R"(<p><span fontFamily="Arial" fontLookup="embeddedCFF" fontSize="12">42</span>)" + T17
        + "next</span></p>");
    // Replaces the earlier 42 instead of being appended. The angle brackets and the ampersand are
    // escaped, so a typed closing tag stays text and cannot end the run.
    box->addTextToShape("a<b & </span><span>c>");
    EXPECT_EQ(box->htmlText(), R"(<p><span fontFamily="Arial" fontLookup="embeddedCFF" fontSize="12">)"
        "a&lt;b &amp; &lt;/span&gt;&lt;span&gt;c&gt;</span>" + T17 + "next</span></p>");

    box->setHtmlText("<p>no run</p>");
    box->addTextToShape("x");
    EXPECT_EQ(box->htmlText(), "<p>no run</p>");
}

TEST_F(TextShapes, ATextInteractionWritesWhatWasTypedIntoTheBox)
{
    auto box = std::make_shared<ShapeTLFBox>();
    box->setHtmlText("<p><span>?</span></p>");
    auto typed = std::make_shared<test::TextInteractionDouble>();
    typed->decorates = true;
    box->setInteraction(typed);
    // Attached after setInteraction, so events raised while the interaction is being set are not
    // part of the count.
    Heard heard(*box, {InteractionEvent::INTERACTION_UPDATED});
    typed->setText("<b>bold</b> & more");
    typed->update();
    EXPECT_EQ(box->htmlText(), "<p>" + T17 + "&lt;b&gt;bold&lt;/b&gt; &amp; more</span></p>");
    EXPECT_EQ(heard.count(InteractionEvent::INTERACTION_UPDATED), 1) << "the event is passed on";
}

// Checks the visitor method and the class of the copy for each kind. The option is the special
// case: it is visited, and copied, as a rich-text box.
TEST_F(TextShapes, EachKindIsVisitedAndCopiedAsItself)
{
    struct Case {
        std::shared_ptr<ShapeBasic> shape;
        const char* visit;
        const char* copyKind;
    };
    const Case cases[] = {
        {std::make_shared<ShapeTextBox>(1, 2, 30, 40), "visitText", "ShapeTextBox"},
        {std::make_shared<ShapeTLFBox>(1, 2, 30, 40), "visitTLF", "ShapeTLFBox"},
        {std::make_shared<ShapeMultiLineText>(1, 2, 30, 40), "visitMultiLineText", "ShapeMultiLineText"},
        {std::make_shared<ShapeRTEBox>(1, 2, 30, 40), "visitRTE", "ShapeRTEBox"},
        {std::make_shared<ShapeOption>(1, 2, 30, 40), "visitTLF", "ShapeTLFBox"},
        {std::make_shared<ShapeButton>(1, 2, 30, 40), "visitButton", "ShapeButton"},
    };
    for (const auto& c : cases) {
        test::RecordingShapeVisitor visitor;
        c.shape->accept(visitor);
        // Compares the whole list, so a second visit would fail as well as a wrong one.
        ASSERT_EQ(visitor.operations(), std::vector<std::string>{c.visit});
        auto copy = std::dynamic_pointer_cast<ShapeBasic>(c.shape->clone());
        ASSERT_TRUE(copy);
        // Keeps what follows the last colon of a qualified name. Without a colon, npos + 1 wraps
        // to 0 and the whole name is compared.
        EXPECT_EQ(copy->className().substr(copy->className().rfind(':') + 1), c.copyKind) << c.visit;
        EXPECT_EQ(copy->bounds(), (platform::display::geom::Rectangle{1, 2, 30, 40})) << c.copyKind;
        EXPECT_NE(copy.get(), c.shape.get());
    }
}

// Gives the properties values that differ from those of a new box, so that a copied one and a
// dropped one can be told apart.
TEST_F(TextShapes, ARichTextCopyKeepsTextAndFlagsButNotItsPlacement)
{
    auto box = std::make_shared<ShapeTLFBox>(0, 0, 100, 50);
    box->setFill(FormattingUtils::createFill(0, {0x336699}, 0.5));
    box->setHtmlText("<p><span>text</span></p>");
    box->setData(std::string("M0 0"));
    box->fontSize = 30;
    box->setTextWrapsAroundShapes(true);
    box->isOneLineShape = true;
    box->setUseOverflow(true);
    box->editorHtmlText = "<p>set aside</p>";
    auto inner = std::make_shared<ShapeMpcInline>(1, 1, 5, 5);
    box->innerShapes.push_back(inner);
    // Comes after the inner shape was added, because the call passes the flag on to the shapes
    // that are present.
    box->setIsGrouped(true);
    box->setIsTableOfContentsLink(true);
    box->setFtr(std::make_shared<kernel::text::tlf::FloatingTLFEditor>());
    EXPECT_TRUE(inner->isGrouped()) << "grouping reaches the inner shapes";

    auto copy = std::dynamic_pointer_cast<ShapeTLFBox>(box->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->htmlText(), box->htmlText());
    EXPECT_EQ(copy->data().toString(), "M0 0");
    EXPECT_TRUE(copy->textWrapsAroundShapes());
    EXPECT_TRUE(copy->isOneLineShape);
    EXPECT_TRUE(copy->useOverflow());
    ASSERT_EQ(copy->innerShapes.size(), 1u);
    // The inner shape is copied too and not shared, so changing the copy leaves the original's
    // inner shape alone.
    EXPECT_NE(copy->innerShapes[0], inner);
    EXPECT_TRUE(std::dynamic_pointer_cast<ShapeMpcInline>(copy->innerShapes[0]));
    EXPECT_FALSE(copy->isGrouped());
    EXPECT_FALSE(copy->isTableOfContentsLink());
    EXPECT_FALSE(copy->ftr());
    EXPECT_EQ(copy->editorHtmlText, "");
    // Back at the default from SetUp, not the 30 set above.
    EXPECT_EQ(copy->fontSize, 17) << "the size is not copied";
    auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(copy->fill());
    ASSERT_TRUE(fill);
    // The fill is a new object with the same colour, so the two boxes can be recoloured
    // separately.
    EXPECT_NE(fill, box->fill());
    EXPECT_EQ(fill->color(), 0x336699u);

    auto option = std::make_shared<ShapeOption>();
    option->setInteractionAnswer(std::make_shared<test::AnswerDouble>());
    auto optionCopy = option->clone();
    EXPECT_FALSE(std::dynamic_pointer_cast<ShapeOption>(optionCopy)) << "an option is copied as a plain rich-text box";
}

TEST_F(TextShapes, TheStrokeIsDrawnOnlyWhereTheBoxSaysSo)
{
    // The cast reaches the stroke held by Geometry, which is the drawn one. Calling stroke() on
    // the box itself gives the remembered one, and the two can differ.
    auto geometryStroke = [](ShapeTextBox& box) { return static_cast<platform::vector::Geometry&>(box).stroke(); };
    auto box = std::make_shared<ShapeTextBox>();
    ASSERT_TRUE(box->stroke()) << "a remembered invisible stroke";
    EXPECT_FALSE(geometryStroke(*box));
    auto red = FormattingUtils::createStroke(0xFF0000, 1, 2);
    box->setStroke(red);
    // The flag is looked at when a stroke is set. Setting it after the stroke changes nothing
    // drawn, so the same stroke is set once more below.
    box->setHasStroke(true);
    EXPECT_EQ(box->stroke(), red);
    EXPECT_FALSE(geometryStroke(*box)) << "hasStroke waits for the next stroke";
    box->setStroke(red);
    EXPECT_EQ(geometryStroke(*box), red);

    const auto& carried = box->transferableProperties();
    // A fatal check, because end() - 2 needs at least two entries.
    ASSERT_GE(carried.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(carried.end() - 2, carried.end()), (std::vector<std::string>{"patternType", "decorators"}));
    EXPECT_EQ(std::make_shared<ShapeButton>()->stroke(), nullptr) << "a button has no default stroke";

    auto multi = std::make_shared<ShapeMultiLineText>();
    EXPECT_TRUE(geometryStroke(*multi)) << "a multi-line text always draws its outline";
    // Clearing the flag before setting the stroke shows that this kind ignores it.
    multi->setHasStroke(false);
    multi->setStroke(red);
    EXPECT_EQ(geometryStroke(*multi), red);

    auto copy = std::dynamic_pointer_cast<ShapeTextBox>(box->clone());
    // The copy starts with its own invisible stroke, so neither the red stroke nor the permission
    // to draw it carries over.
    EXPECT_FALSE(copy->hasStroke()) << "hasStroke is not copied";
    EXPECT_FALSE(geometryStroke(*copy));
    EXPECT_NE(copy->stroke(), red);
    ASSERT_TRUE(copy->stroke());
}

// Runs the same steps on a button and on a text box, as they differ in whether a hidden tool
// blocks transform data.
TEST_F(TextShapes, TransformDataMovesTheBoxUnlessTheToolIsHidden)
{
    for (bool button : {false, true}) {
        std::shared_ptr<ShapeBasic> shape = button ? std::shared_ptr<ShapeBasic>(std::make_shared<ShapeButton>(0, 0, 10, 10))
                                                   : std::make_shared<ShapeTextBox>(0, 0, 10, 10);
        Heard heard(*shape, {ShapeEvent::SHAPE_UPDATED});
        shape->setShowTransformTool(false);
        shape->setTransformData(boxData(5, 6, 70, 80, 30, true));
        if (button) {
            EXPECT_EQ(shape->bounds(), (platform::display::geom::Rectangle{5, 6, 70, 80})) << "buttons always apply";
            // 30 from the data plus 180 for the flip. The rotate transform keeps the plain 30, so
            // the two angles differ by half a turn after a vertical flip.
            EXPECT_EQ(shape->rotation(), 210) << "a vertical flip turns the shape by 180 more";
            EXPECT_EQ(shape->rotateTransform()->angle(), 30);
            EXPECT_TRUE(shape->isVerticalFlip());
            EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), 1);
        } else {
            EXPECT_EQ(shape->bounds(), (platform::display::geom::Rectangle{0, 0, 10, 10})) << "ignored";
            EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), 0);
            shape->setShowTransformTool(true);
            // Clears one option bit, leaving 247. The box in the data is still applied, but its
            // rotation of 30 is not.
            shape->setTransformOptions(255 & ~8);
            shape->setTransformData(boxData(5, 6, 70, 80, 30, false));
            EXPECT_EQ(shape->bounds(), (platform::display::geom::Rectangle{5, 6, 70, 80}));
            EXPECT_EQ(shape->rotation(), 0) << "no rotation without the rotation handle";
            // One event in total, since the ignored data above raised none.
            EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), 1);
        }
        auto data = std::dynamic_pointer_cast<RectangularTransformData>(shape->transformData());
        ASSERT_TRUE(data);
        // Holds for the button too, although the shape itself was flipped vertically just before.
        EXPECT_FALSE(data->isFlippedVertically()) << "the data read is never flipped";
    }
}

// Two things are kept apart here: the visibility that was asked for, which listeners hear, and the
// one in effect, which stays false while the inline flag is set.
TEST_F(TextShapes, InlineHidingKeepsTheBoxHiddenWhileListenersHearTheValue)
{
    auto box = std::make_shared<ShapeTLFBox>();
    std::vector<platform::core::Variant> heard;
    box->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& e) {
        heard.push_back(static_cast<platform::core::PropertyChangeEvent&>(e).newValue());
    });
    box->setIsHiddenByInline(true);
    EXPECT_FALSE(box->visible());
    box->setVisible(true);
    EXPECT_FALSE(box->visible());
    // One event for the inline flag and one for the call to setVisible. The latter carries true
    // even though visible() still answers false.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard.back().toBoolean());
    // Lifting the flag brings back the value asked for in the meantime, which is true.
    box->setIsHiddenByInline(false);
    EXPECT_TRUE(box->visible());
}

TEST_F(TextShapes, AOneLineFieldRestrictsItsEditorUnlessItMayOverflow)
{
    // The overflow flag is set before the editor arrives, or after it.
    struct Case {
        bool oneLine, overflow, overflowFirst, restricted;
    };
    // The editor is restricted for a one-line box without overflow, whichever of the two calls
    // comes first. One combination is left to the end of the test: overflow allowed after the
    // editor has arrived.
    const Case cases[] = {{true, false, true, true}, {true, false, false, true}, {true, true, true, false},
        {false, false, true, false}, {false, false, false, false}};
    for (const auto& c : cases) {
        auto box = std::make_shared<ShapeTLFBox>();
        auto editor = std::make_shared<kernel::text::tlf::FloatingTLFEditor>();
        box->isOneLineShape = c.oneLine;
        if (c.overflowFirst)
            box->setUseOverflow(c.overflow);
        box->setFtr(editor);
        if (!c.overflowFirst)
            box->setUseOverflow(c.overflow);
        EXPECT_EQ(editor->restrictTextInput(), c.restricted) << c.oneLine << c.overflow << c.overflowFirst;
    }
    auto box = std::make_shared<ShapeTLFBox>();
    auto editor = std::make_shared<kernel::text::tlf::FloatingTLFEditor>();
    // The restriction is applied when the editor is set, as overflow is still off then. Allowing
    // overflow afterwards does not lift it, so the order of the two calls matters.
    box->isOneLineShape = true;
    box->setFtr(editor);
    box->setUseOverflow(true);
    EXPECT_TRUE(editor->restrictTextInput()) << "nothing sets it back";
}

TEST_F(TextShapes, AnOptionFollowsItsAnswersQuestion)
{
    auto option = std::make_shared<ShapeOption>();
    Heard heard(*option, {InteractionEvent::INTERACTION_UPDATED});
    std::vector<std::string> kinds;
    // Notes the kind of each event, with an empty string for an event that has none, so resets can
    // be told from plain updates.
    option->addEventListener(InteractionEvent::INTERACTION_UPDATED,
        [&](platform::core::Event& e) { kinds.push_back(static_cast<InteractionEvent&>(e).kind.value_or("")); });
    auto question = std::make_shared<test::MpcInteractionDouble>();
    auto answer = std::make_shared<test::AnswerDouble>();
    answer->setParentInteraction(question);
    answer->decorates = true;
    option->setInteractionAnswer(answer);
    EXPECT_TRUE(option->shapeDecorator());
    // Setting an answer raises one reset and nothing else.
    ASSERT_EQ(kinds, std::vector<std::string>{InteractionEvent::INTERACTION_RESET});
    option->setInteractionAnswer(answer);
    EXPECT_EQ(kinds.size(), 1u) << "the same answer again does nothing";
    question->update();
    EXPECT_EQ(kinds.size(), 2u) << "the question's updates are passed on";

    auto plainQuestion = std::make_shared<test::MpcInteractionDouble>();
    // Left without setting decorates, so the option gets no decorator from this answer.
    auto plain = std::make_shared<test::AnswerDouble>();
    plain->setParentInteraction(plainQuestion);
    // Raises the third event, a reset. The updates of both questions after it add nothing, because
    // the option has let go of the first and does not listen to the second.
    option->setInteractionAnswer(plain);
    EXPECT_FALSE(option->shapeDecorator());
    question->update();
    plainQuestion->update();
    EXPECT_EQ(kinds.size(), 3u) << "only the reset: the old question is left and an undecorated one not followed";
    option->setInteractionAnswer(nullptr);
    // Removing the answer counts as a change as well and brings the fourth event.
    EXPECT_EQ(kinds.size(), 4u);
}

// Follows the text of a button from empty, through markup it cannot take apart, to a full
// paragraph.
TEST_F(TextShapes, AButtonReadsItsPlainText)
{
    auto button = std::make_shared<ShapeButton>();
    EXPECT_EQ(button->text(), "");
    button->setHtmlText("<b>no closing run or paragraph</b>");
    // Neither a closing run nor a closing paragraph is found, so the markup comes back as it is,
    // tags included.
    EXPECT_EQ(button->text(), "<b>no closing run or paragraph</b>");
    button->setHtmlText(R"(<P ALIGN="left"><FONT FACE="Arial">Go &amp; see</FONT></P>)");
    // The tags are removed and the entity is decoded: "Go &amp; see" reads as "Go & see".
    // Upper-case tag names are accepted.
    EXPECT_EQ(button->text(), "Go & see");
    EXPECT_EQ(button->title(), "Go & see");
    EXPECT_FALSE(button->linkAction());
    // Without an action to follow, the index is -1 and the filter answers false.
    EXPECT_EQ(ShapeButton::mapMyLinkIndex(button, 0, {button}), -1);
    EXPECT_FALSE(ShapeButton::filterHasLinkIndex(button, 0, {button}));
    button->feedbackText = "well done";
    // The feedback text is not copied, so the copy starts with an empty one.
    EXPECT_EQ(std::dynamic_pointer_cast<ShapeButton>(button->clone())->feedbackText, "");
}

// The mark is set by reading the actions, not by setting them, and it is not taken back later. The
// order of the checks below depends on that.
TEST_F(TextShapes, ASingleGoToSlideOnClickMakesAContentsLinkForGood)
{
    constexpr auto CLICK = ActionRegistry::TRIGGER_MOUSE_CLICK;
    constexpr auto GO = ActionRegistry::ACTION_GO_TO_SLIDE;
    struct Case {
        const char* name;
        IShape::Actions actions;
        bool link;
    };
    // Just one action, with the right trigger and the right type, makes a link. Two matching
    // actions do not.
    const Case cases[] = {
        {"go to slide on click", {action(CLICK, GO)}, true},
        {"another trigger", {action(ActionRegistry::TRIGGER_MOUSE_OVER, GO)}, false},
        {"another action", {action(CLICK, ActionRegistry::ACTION_SHOW)}, false},
        {"two actions", {action(CLICK, GO), action(CLICK, GO)}, false},
        {"none", {}, false},
    };
    for (const auto& c : cases) {
        auto box = std::make_shared<ShapeTLFBox>();
        box->setActions(c.actions);
        EXPECT_FALSE(box->isTableOfContentsLink()) << c.name << ": only reading the actions marks it";
        // Besides comparing the size, this call is the read that sets the mark.
        EXPECT_EQ(box->actions().size(), c.actions.size());
        EXPECT_EQ(box->isTableOfContentsLink(), c.link) << c.name;
        box->setActions({});
        // Reads the now empty list for its side effect, to show that it does not clear the mark.
        box->actions();
        EXPECT_EQ(box->isTableOfContentsLink(), c.link) << c.name << ": kept";
    }
}

TEST_F(TextShapes, AButtonLinksToTheSlideOfItsLastGoToSlideAction)
{
    constexpr auto GO = ActionRegistry::ACTION_GO_TO_SLIDE;
    struct Case {
        const char* name;
        IShape::Actions actions;
        int32_t index;
    };
    // Used as the go-to-slide target that should win and, in the last case, as the target of
    // another action, where its index must not count.
    auto third = std::make_shared<IndexedTarget>(3);
    // In the first case, the second action wins with index 3: it comes after the click action with
    // 1, its enter trigger does not matter, and the show action with 7 behind it is of another
    // type.
    const Case cases[] = {
        {"the last go-to-slide, whatever its trigger",
            {action(ActionRegistry::TRIGGER_MOUSE_CLICK, GO, std::make_shared<IndexedTarget>(1)),
                action(ActionRegistry::TRIGGER_ENTER, GO, third),
                action(ActionRegistry::TRIGGER_MOUSE_CLICK, ActionRegistry::ACTION_SHOW, std::make_shared<IndexedTarget>(7))},
            3},
        {"index -1", {action(ActionRegistry::TRIGGER_MOUSE_CLICK, GO, std::make_shared<IndexedTarget>(-1))}, -1},
        {"a target without an index", {action(ActionRegistry::TRIGGER_MOUSE_CLICK, GO, std::make_shared<platform::core::EventDispatcher>())}, -1},
        {"no target", {action(ActionRegistry::TRIGGER_MOUSE_CLICK, GO)}, -1},
        {"no go-to-slide", {action(ActionRegistry::TRIGGER_MOUSE_CLICK, ActionRegistry::ACTION_SHOW, third)}, -1},
    };
    for (const auto& c : cases) {
        auto button = std::make_shared<ShapeButton>();
        button->setActions(c.actions);
        EXPECT_EQ(ShapeButton::mapMyLinkIndex(button, 0, {button}), c.index) << c.name;
        // The index -1 stands for no link, so a target whose own index is -1 is filtered out just
        // like a missing one.
        EXPECT_EQ(ShapeButton::filterHasLinkIndex(button, 0, {button}), c.index != -1) << c.name;
    }
    auto button = std::make_shared<ShapeButton>();
    button->setActions(cases[0].actions);
    // Compares pointers: the button returns the very action it was given, the second of the three.
    EXPECT_EQ(button->linkAction(), cases[0].actions[1]);
}
