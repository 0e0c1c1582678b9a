/*
 * Builds legacy text-field markup and text-flow markup from plain text, reads plain text back out
 * of markup, and measures how large markup becomes once laid out. The builders assemble strings
 * from the current defaults through a few private helpers. Measuring takes two paths: measure lays
 * the markup out in a view from the replaceable factory and hands back its first container, while
 * flowed drives a floating editor directly for callers that need single lines. When layout throws
 * a standard exception or yields nothing, both report null and their callers answer with fixed
 * sizes.
 */
#include "riaFramework/utils/TextUtils.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/StringTools.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/core/Text.h"
#include "platform/text/LegacyHtml.h"
#include "platform/text/TextField.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextFlow.h"
#include "platform/text/flow/TextFlowLine.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/utils/Defaults.h"

#include <cmath>
#include <exception>

namespace riaFramework::utils {

using platform::text::LegacyHtml;
using platform::text::TextField;
using platform::text::flow::TextLayoutFormat;
namespace flow = platform::text::flow;

namespace {

std::string escaped(const std::string& text)
{
    return LegacyHtml::escape(text);
}

// The size comes in as finished text because the callers hold different number types and each
// formats its own.
std::string legacyMarkup(const std::string& text, const std::string& size)
{
    // The colour is written as a decimal number, so 0xFF0000 would appear as 16711680.
    return "<P ALIGN=\"" + Defaults::FONT_ALIGN + "\"><FONT FACE=\"" + Defaults::FONT() + "\" SIZE=\"" + size
        + "\" COLOR=\"" + std::to_string(Defaults::FONT_COLOR) + "\" LETTERSPACING=\"0\" KERNING=\"0\">"
        + escaped(text) + "</FONT></P>";
}

std::string textFlowOpening()
{
    return "<TextFlow xmlns='" + foundation::utils::StringTools::TEXT_FLOW_NS + "'>";
}

const std::string TEXT_FLOW_CLOSING = "</TextFlow>";

// Stands in for the rich-text box view: a floating editor laid out at the box's size.
class EditorMeasuringView : public ITLFMeasuringView {
public:
    void setShape(const std::shared_ptr<data::ShapeTLFBox>& shape) override { m_shape = shape; }
    // The shape must be set before the markup, since its size is read here and a later setShape
    // does not lay the text out again. Without a shape the editor gets width 0 and a NaN height.
    void setHtmlText(const std::string& markup) override
    {
        m_editor->setHtmlText(markup);
        const double width = m_shape ? m_shape->width() : 0;
        const double height = m_shape ? m_shape->height() : std::nan("");
        m_editor->floatText(width, true, nullptr, height);
    }
    kernel::text::tlf::FloatingTLFRenderer* ftr() const override { return m_editor.get(); }
    int bottomPadding() const override { return 10; }
    int leftPadding() const override { return 8; }
    int interactionLeftPadding() const override { return 2; }
    int interactionBottomPadding() const override { return 2; }

private:
    std::shared_ptr<kernel::text::tlf::FloatingTLFEditor> m_editor = std::make_shared<kernel::text::tlf::FloatingTLFEditor>();
    std::shared_ptr<data::ShapeTLFBox> m_shape;
};

TextUtils::MeasuringViewFactory& measuringViewFactory()
{
    // A function-local static is built on first use, so a factory can be installed even while
    // other files' globals are still being initialised.
    static TextUtils::MeasuringViewFactory factory;
    return factory;
}

// The first container of the markup laid out by a hidden view in a box of the size, with the view;
// the container is null when nothing was laid out.
struct Measured {
    std::unique_ptr<ITLFMeasuringView> view;
    flow::ContainerControllerPtr container;
};

// Callers must test the container before they touch the view: the view can be null when the
// factory returns none, and after an exception it may be set while the container is null. Both
// travel together because the callers add the view's own paddings to the container's bounds.
Measured measure(double width, double height, const std::string& markup)
{
    Measured out;
    try {
        out.view = TextUtils::createMeasuringView();
        if (!out.view)
            return out;
        auto box = std::make_shared<data::ShapeTLFBox>(0, 0, width, height);
        box->setHtmlText(markup);
        // The box goes in first because a view may lay out as soon as it gets the markup, as
        // EditorMeasuringView does.
        out.view->setShape(box);
        out.view->setHtmlText(markup);
        auto* renderer = out.view->ftr();
        if (!renderer || !renderer->flow() || !renderer->flow()->flowComposer())
            return out;
        const auto& composer = renderer->flow()->flowComposer();
        if (composer->numControllers() > 0)
            out.container = composer->getControllerAt(0);
    } catch (const std::exception&) {
        out.container.reset();
    }
    return out;
}

// The markup flowed by a hidden floating editor at width 1000, rendering forced, no obstacles, height
// 1000, all containers composed; null when it has no flow with a composer.
std::shared_ptr<kernel::text::tlf::FloatingTLFEditor> flowed(const std::string& markup)
{
    try {
        auto editor = std::make_shared<kernel::text::tlf::FloatingTLFEditor>();
        editor->setHtmlText(markup);
        editor->floatText(1000, true, nullptr, 1000);
        if (!editor->flow() || !editor->flow()->flowComposer())
            return nullptr;
        editor->flow()->flowComposer()->compose();
        return editor;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The padding counts once above and once below: content 40 high with the built-in view's bottom
// padding of 10 gives 60.
double minimumHeight(double width, const std::string& markup)
{
    auto measured = measure(width, 1000, markup);
    if (!measured.container)
        return 35;
    return measured.container->getContentBounds().height + 2 * measured.view->bottomPadding();
}

}  // namespace

std::string TextUtils::createHtmlText(const std::string& text)
{
    return legacyMarkup(text, std::to_string(Defaults::FONT_SIZE()));
}

std::string TextUtils::createHtmlTextWithSize(const std::string& text, double size)
{
    // std::to_string would print a double size of 12 as "12.000000", hence the separate number
    // formatter.
    return legacyMarkup(text, platform::core::numberToString(size));
}

std::string TextUtils::createTextFlowText(const std::string& text, bool centred, std::optional<bool> embedded)
{
    // The missing case is decided first, so the optional is dereferenced only when it holds a
    // value.
    const std::string lookup = !embedded ? Defaults::FONT_LOOKUP() : *embedded ? "embeddedCFF" : "device";
    return textFlowOpening() + "<p textAlign=\"" + (centred ? std::string("center") : Defaults::FONT_ALIGN)
        + "\"><span fontFamily=\"" + Defaults::FONT() + "\" fontLookup=\"" + lookup + "\" fontSize=\""
        + std::to_string(Defaults::FONT_SIZE()) + "\">" + escaped(text) + "</span></p>" + TEXT_FLOW_CLOSING;
}

std::string TextUtils::createTLFSpanText(const std::string& text, const std::optional<TextLayoutFormat>& format)
{
    const TextLayoutFormat given = format.value_or(TextLayoutFormat());
    // Looks up one attribute by name. A value set in the format wins and is turned into text by
    // the rules for that attribute; otherwise the fallback text is used.
    auto value = [&](const char* name, const std::string& fallback) {
        const auto* set = given.find(name);
        return set ? TextLayoutFormat::valueText(name, *set) : fallback;
    };
    std::string out = "<span fontFamily=\"" + value("fontFamily", Defaults::FONT()) + "\" fontLookup=\""
        + value("fontLookup", "inherit") + "\" fontSize=\"" + value("fontSize", std::to_string(Defaults::FONT_SIZE()))
        + "\" fontStyle=\"" + value("fontStyle", "normal") + "\"";
    if (value("fontWeight", "normal") != "normal")
        out += " fontWeight=\"bold\"";
    return out + ">" + escaped(text) + "</span>";
}

// For "3" and "Intro" the runs are a blank, a bold "3" with two blanks before and one after, a
// blank, and "Intro". For "12" the padding run and the two leading blanks drop out, which lines up
// the numbers. An empty number leaves out its run but keeps the separator.
std::string TextUtils::createTOCitemTextFlowString(const std::string& title, const std::string& number)
{
    const auto dot = number.find('.');
    // Counts the digits before the first dot: "3" and "3.2" are one-digit, "12" and "12.1" are
    // not, and neither is an empty number.
    const bool oneDigit = dot != std::string::npos ? dot == 1 : number.size() == 1;
    const double size = Defaults::FONT_SIZE() + 2;

    std::string numberRun;
    if (!number.empty()) {
        TextLayoutFormat bold;
        bold.set("fontLookup", std::string("embeddedCFF"));
        bold.set("fontWeight", std::string("bold"));
        bold.set("fontSize", size);
        numberRun = createTLFSpanText((oneDigit ? "  " : "") + number + " ", bold);
    }
    std::optional<TextLayoutFormat> titleFormat;
    std::string titleRun;
    if (!title.empty()) {
        titleFormat.emplace();
        titleFormat->set("fontLookup", std::string("embeddedCFF"));
        titleFormat->set("fontSize", size);
        titleRun = createTLFSpanText(title, titleFormat);
    }
    // With an empty title the format is still unset, so this blank takes the default size and the
    // lookup "inherit" instead of the enlarged size.
    const std::string separatorRun = createTLFSpanText(" ", titleFormat);
    const std::string paddingRun = oneDigit ? separatorRun : std::string();
    return textFlowOpening() + "<p>" + paddingRun + numberRun + separatorRun + titleRun + "</p>" + TEXT_FLOW_CLOSING;
}

platform::text::TextFormat TextUtils::createTextFormat()
{
    platform::text::TextFormat format;
    format.color = Defaults::FONT_COLOR;
    format.font = Defaults::FONT();
    format.size = Defaults::FONT_SIZE();
    format.align = Defaults::FONT_ALIGN;
    format.bold = false;
    format.italic = false;
    format.underline = false;
    return format;
}

std::string TextUtils::getTextFromHmlText(const std::string& markup)
{
    // Plain text returns before any parsing, so a "<" or "&" in it is not read as markup. The
    // search is case-sensitive.
    if (markup.find("</span>") == std::string::npos && markup.find("</P>") == std::string::npos)
        return markup;
    auto field = TextField::create();
    field->setHtmlText(markup);
    return field->text();
}

std::string TextUtils::getHtmlTextFromText(const std::string& text, const std::optional<platform::text::TextFormat>& format)
{
    auto field = TextField::create();
    field->setDefaultTextFormat(format.value_or(createTextFormat()));
    field->setText(text);
    return field->htmlText();
}

std::string TextUtils::getCorrectHtmlText(const std::string& markup, int index)
{
    auto field = TextField::create();
    field->setWidth(2000);
    field->setHeight(100);
    field->setHtmlText(markup);
    const std::string plain = field->text();
    // The plain text is located inside the markup so that the tags around it survive. If it is
    // "Old" at position 10 and index is 2, the first 10 characters stay, then come the caption, a
    // blank and "3", then the markup from position 13.
    const auto at = markup.find(plain);
    if (at == std::string::npos)
        return markup;
    return markup.substr(0, at)
        + escaped(foundation::kernel::captions::CaptionManager::getCaption("BranchetOptionDefaultText")) + " "
        + std::to_string(index + 1) + markup.substr(at + plain.size());
}

bool TextUtils::strToBoolean(const std::optional<std::string>& text)
{
    // The length test settles null and other lengths before the copy, so "true " with a trailing
    // blank is false.
    if (!text || text->size() != 4)
        return false;
    std::string upper = *text;
    // std::toupper is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, so the cast to unsigned char has to stay.
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == "TRUE";
}

TextUtils::Size TextUtils::getTextFieldDimensions(const std::string& markup, double width)
{
    auto field = TextField::create();
    field->setWidth(width);
    field->setHeight(800);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setHtmlText(markup);
    return {field->numLines() == 1 ? field->textWidth() + 16 : width, field->textHeight() + 5};
}

double TextUtils::detectMinimumHeightForTLF(double width, const std::string& markup)
{
    return minimumHeight(width, markup);
}

double TextUtils::detectMaximumHeightForTLF(double width, const std::string& markup)
{
    return minimumHeight(width, markup);
}

double TextUtils::detectMinimumWidthForTLF(const std::string& markup)
{
    auto measured = measure(1000, 1000, markup);
    if (!measured.container)
        return 200;
    return measured.container->getContentBounds().width + 4 * measured.view->leftPadding();
}

TextUtils::Size TextUtils::detectTLFSize(const std::string& markup)
{
    auto measured = measure(1000, 1000, markup);
    if (!measured.container)
        return {50, 16};
    const auto n = measured.container->textLength();
    // The factor is 4 up to 10 characters and then grows by 2 for each full ten: 11 characters
    // give 6 and 25 give 8. With the built-in view's side padding of 2, 25 characters add 16 to
    // the width.
    const double k = 4 + (n > 10 ? 2 * std::floor(n / 10.0) : 0);
    const auto bounds = measured.container->getContentBounds();
    return {bounds.width + k * measured.view->interactionLeftPadding(),
        bounds.height + 2 * measured.view->interactionBottomPadding()};
}

int TextUtils::detectTopPadding(const std::string& markup)
{
    auto editor = flowed(markup);
    if (!editor || editor->flow()->flowComposer()->numLines() == 0)
        return 35;
    // The cast drops the fraction, so an ascent of 25 gives 12.
    return static_cast<int>(editor->flow()->flowComposer()->getLineAt(0)->totalAscent() / 2);
}

int TextUtils::getTlfContainersHeight(const std::string& markup)
{
    auto editor = flowed(markup);
    if (!editor)
        return 20;
    const auto& composer = editor->flow()->flowComposer();
    int height = 0;
    for (int i = 0; i < composer->numLines(); ++i) {
        const auto* line = composer->getLineAt(i);
        // Both parts are truncated on their own before they are added: a height of 20.7 with an
        // ascent of 15 gives 20 + 7 = 27. Lines without a text line do not count.
        if (line && line->hasTextLine())
            height = std::max(height, static_cast<int>(line->textHeight) + static_cast<int>(line->totalAscent() / 2));
    }
    return height;
}

// Reads the lines as they stand and does not compose. The result is a borrowed pointer into the
// flow, so the caller must keep the flow alive while using it.
const flow::TextFlowLine* TextUtils::getLastTextLineInTextFlow(const flow::TextFlow* textFlow)
{
    if (!textFlow || !textFlow->flowComposer())
        return nullptr;
    const auto& composer = textFlow->flowComposer();
    if (composer->numLines() == 0)
        return nullptr;
    const auto* line = composer->getLineAt(composer->numLines() - 1);
    return line && line->hasTextLine() ? line : nullptr;
}

void TextUtils::setMeasuringViewFactory(MeasuringViewFactory factory)
{
    // The factory is shared by the whole process and stays until replaced. Passing an empty
    // function brings the built-in editor view back.
    measuringViewFactory() = std::move(factory);
}

std::unique_ptr<ITLFMeasuringView> TextUtils::createMeasuringView()
{
    if (measuringViewFactory())
        return measuringViewFactory()();
    return std::make_unique<EditorMeasuringView>();
}

}  // namespace riaFramework::utils
