/*
 * Normalises the text-flow markup of a box and keeps the box's flags in step with its editor and
 * inner shapes. A write through setHtmlText() runs correctHtmlText(), which fills bare spans, adds
 * missing families and rewrites lookups, in that order; the result is then stored and announced.
 * addTextToShape() and clone() write through the same setter, so their markup takes the same path.
 * The helpers search the text as it came in and build the result in one go, so the positions they
 * collect stay valid throughout.
 */
#include "riaFramework/data/ShapeTLFBox.h"

#include "kernel/text/tlf/IFloatingTLFEditor.h"
#include "platform/text/LegacyHtml.h"
#include "riaFramework/controllers/InlineTextInteractionConstants.h"
#include "riaFramework/data/interactions/ITextInteraction.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/utils/Defaults.h"

#include <cctype>
#include <exception>
#include <string_view>

namespace riaFramework::data {

using controllers::InlineTextInteractionConstants;
using events::ShapeEvent;
using utils::Defaults;

namespace {

constexpr auto npos = std::string::npos;
constexpr std::string_view BARE_SPAN = "<span>";
constexpr std::string_view SPAN_START = "<span";
constexpr std::string_view SPAN_END = "</span>";

// Positions of every occurrence of `needle`, in order.
std::vector<std::size_t> occurrences(std::string_view text, std::string_view needle)
{
    std::vector<std::size_t> found;
    for (auto at = text.find(needle); at != npos; at = text.find(needle, at + 1))
        found.push_back(at);
    return found;
}

// Whether `needle` occurs in text[from, to).
bool occursBetween(std::string_view text, std::string_view needle, std::size_t from, std::size_t to)
{
    // The first test also keeps to - from from wrapping around when the range is reversed.
    return to > from && text.substr(from, to - from).find(needle) != npos;
}

// The bare spans get the opening tag `tag`. Each pass replaces the first bare span left and goes on
// while one stands at or after the first closing tag's place (taken before the pass) plus the tag's
// length. The passes are counted first, so that the text is written once.
std::string replaceBareSpans(const std::string& text, const std::string& tag)
{
    const auto bare = occurrences(text, BARE_SPAN);
    if (bare.empty())
        return text;
    const auto firstClose = text.find(SPAN_END);
    // How far each replacement pushes the text behind it: a tag of 40 characters in place of the 6
    // of a bare span gives 34.
    const auto growth = static_cast<std::ptrdiff_t>(tag.size() - BARE_SPAN.size());
    std::size_t passes = 0;
    std::size_t replacedBeforeClose = 0;
    // Take a 40 character tag and two runs in a row, with spans at 0 and 14 and the first closing
    // tag at 7. After one pass the second span stands at 48, which is not before 7 + 40, so
    // another pass follows. If the second span is nested at 6, with the closing tag at 13, it
    // moves to 40, which is before 53, so the loop stops and that span stays bare.
    while (passes < bare.size()) {
        // The first closing tag before this pass, in the text as it now stands.
        const std::ptrdiff_t close = firstClose == npos
            ? -1
            : static_cast<std::ptrdiff_t>(firstClose) + growth * static_cast<std::ptrdiff_t>(replacedBeforeClose);
        // Only a span ahead of the closing tag moves it. The count goes up after close was taken,
        // so the shift first shows in the next pass.
        if (firstClose != npos && bare[passes] < firstClose)
            ++replacedBeforeClose;
        ++passes;
        if (passes == bare.size())
            break;
        // The spans left stand after every replaced one; the last of them is the furthest.
        const auto last = static_cast<std::ptrdiff_t>(bare.back()) + growth * static_cast<std::ptrdiff_t>(passes);
        if (last < close + static_cast<std::ptrdiff_t>(tag.size()))
            break;
    }
    std::string out;
    out.reserve(text.size() + passes * tag.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < passes; ++i) {
        // The offsets in bare refer to the original text, so from also advances by the length of
        // the bare span, not by that of the new tag.
        out.append(text, from, bare[i] - from);
        out += tag;
        from = bare[i] + BARE_SPAN.size();
    }
    out.append(text, from, npos);
    return out;
}

// Every span without a family gets "Arial"; a span without a lookup also gets "device".
std::string addMissingFamilies(std::string text)
{
    static const std::string inlineName =
        "styleName=\"" + InlineTextInteractionConstants::INLINE_INTERACTIONS_STYLE_NAME + "\"";
    static const std::string placeholderName =
        "styleName=\"" + InlineTextInteractionConstants::INLINE_INTERACTION_PLACEHOLDER_STYLE_NAME + "\"";
    const auto inlineAt = occurrences(text, inlineName);
    const auto placeholderAt = occurrences(text, placeholderName);
    std::size_t nextInline = 0, nextPlaceholder = 0;
    const std::string_view view(text);
    std::string out;
    std::size_t copied = 0;
    for (auto p = view.find(SPAN_START); p != npos;) {
        const auto e = view.find(SPAN_END, p);
        if (e == npos)
            break;
        const auto end = e + SPAN_END.size();
        // Both position lists are sorted and p only moves forward, so the two cursors never need
        // to go back and each list is walked once.
        while (nextInline < inlineAt.size() && inlineAt[nextInline] < p)
            ++nextInline;
        while (nextPlaceholder < placeholderAt.size() && placeholderAt[nextPlaceholder] < p)
            ++nextPlaceholder;
        bool isInline;
        if (nextInline < inlineAt.size())
            isInline = inlineAt[nextInline] < e;
        else
            isInline = nextPlaceholder < placeholderAt.size() && placeholderAt[nextPlaceholder] < e;
        const bool hasFamily = isInline ? occursBetween(view, "fontFamily=", p, end)
                                        : occursBetween(view, "fontFamily", p, e);
        if (!hasFamily) {
            std::size_t insertAt;
            std::string_view insert;
            // An existing lookup keeps its value here and gets the family placed in front of it. A
            // span with only a fontSize attribute gets both, family first, ahead of that
            // attribute; embedLookups() later turns this "device" into "embeddedCFF".
            if (occursBetween(view, "fontLookup", p, e)) {
                insertAt = view.find("fontLookup", p);
                insert = "fontFamily=\"Arial\" ";
            } else {
                insertAt = p + 6;
                insert = "fontFamily=\"Arial\" fontLookup=\"device\" ";
            }
            if (out.empty())
                out.reserve(text.size() + 64);
            out.append(view.substr(copied, insertAt - copied));
            out.append(insert);
            copied = insertAt;
        }
        p = view.find(SPAN_START, end);
    }
    // An insertion point lies at least 6 characters into the text, so 0 can only mean that nothing
    // was inserted.
    if (copied == 0)
        return text;
    out.append(view.substr(copied));
    return out;
}

// Every fontLookup attribute (name in any case) whose quoted value is empty or letters only.
std::string embedLookups(std::string text)
{
    static constexpr std::string_view NAME = "fontlookup";
    static constexpr std::string_view REWRITTEN = "fontLookup=\"embeddedCFF\"";
    std::string out;
    std::size_t copied = 0;
    // The name's letters in either case, ASCII only.
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); };
    // Each `="` with the name before it, from where the last rewritten value ends on.
    std::size_t next = 0;
    // The search starts one name length in, so that v - NAME.size() cannot wrap below zero.
    for (auto v = text.find("=\"", NAME.size()); v != npos; v = text.find("=\"", v + 1)) {
        const std::size_t i = v - NAME.size();
        // The ten characters before this sign reach back into a value already handled, so they
        // cannot be a separate attribute name.
        if (i < next)
            continue;
        std::size_t k = 0;
        while (k < NAME.size() && lower(text[i + k]) == NAME[k])
            ++k;
        if (k < NAME.size())
            continue;
        std::size_t close = v + 2;
        // Values of "device" or nothing at all reach the closing quote and are rewritten; "a1"
        // stops at the digit and is left alone, as is a value that is never closed. The cast is
        // needed because isalpha is undefined for negative char values.
        while (close < text.size() && std::isalpha(static_cast<unsigned char>(text[close])))
            ++close;
        if (close >= text.size() || text[close] != '"')
            continue;
        // One written so already stays as it stands.
        if (std::string_view(text).substr(i, close + 1 - i) != REWRITTEN) {
            if (out.empty())
                out.reserve(text.size() + 16);
            out.append(text, copied, i - copied);
            out += REWRITTEN;
            copied = close + 1;
        }
        next = close + 1;
    }
    if (copied == 0)
        return text;
    out.append(text, copied, npos);
    return out;
}

}  // namespace

void ShapeTLFBox::accept(IShapeVisitor& visitor)
{
    visitor.visitTLF(std::static_pointer_cast<ShapeTLFBox>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeTLFBox::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    return targetOr<ShapeTLFBox>(target, x(), y(), width(), height());
}

std::shared_ptr<IShape> ShapeTLFBox::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = createClone(target);
    copyTextInto(*copy);
    // A target passed in may already hold inner shapes, which would otherwise stay next to the new
    // ones. The inner shapes are cloned, not shared, and null entries are dropped.
    copy->innerShapes.clear();
    for (const auto& inner : innerShapes)
        if (inner)
            copy->innerShapes.push_back(inner->clone());
    copy->setTextWrapsAroundShapes(m_textWrapsAroundShapes);
    // Has to be set before setUseOverflow(), which reads it to decide whether to restrict the
    // editor of a target that already has one.
    copy->isOneLineShape = isOneLineShape;
    copy->setUseOverflow(m_useOverflow);
    return copy;
}

void ShapeTLFBox::setHtmlText(const std::string& value)
{
    takeHtmlText(correctHtmlText(value));
}

std::string ShapeTLFBox::correctHtmlText(const std::string& markup) const
{
    if (markup.empty())
        return {};
    try {
        if (markup.find(BARE_SPAN) == npos)
            return embedLookups(addMissingFamilies(markup));
        const std::string bareTag = "<span fontFamily=\"" + Defaults::FONT() + "\" fontLookup=\"" + Defaults::FONT_LOOKUP()
            + "\" fontSize=\"" + std::to_string(fontSize) + "\">";
        // Bare spans go first so that they take the default family and the box's font size rather
        // than "Arial". Lookups go last so that those written by the two earlier steps are
        // rewritten as well.
        return embedLookups(addMissingFamilies(replaceBareSpans(markup, bareTag)));
    } catch (const std::exception&) {
        // The helpers work on copies, so the markup is still complete here and a failed
        // normalisation loses no text.
        return markup;
    }
}

void ShapeTLFBox::addTextToShape(const std::string& text)
{
    // Keeps the opening tag of the first run with its attributes, and everything from the next
    // closing tag on. With "old" in the first run and "tail" in the second, adding "new" leaves
    // "new" and "tail".
    const auto a = m_htmlText.find("span");
    if (a == npos)
        return;
    const auto gt = m_htmlText.find('>', a);
    if (gt == npos)
        return;
    const auto b = gt + 1;
    const auto c = m_htmlText.find(SPAN_END, b);
    if (c == npos)
        return;
    // What a user typed is text, never markup.
    setHtmlText(m_htmlText.substr(0, b) + platform::text::LegacyHtml::escape(text) + m_htmlText.substr(c));
}

void ShapeTLFBox::onInteractionChanged(platform::core::Event& event)
{
    if (auto text = std::dynamic_pointer_cast<interactions::ITextInteraction>(interaction()))
        addTextToShape(text->text());
    ShapeTextBox::onInteractionChanged(event);
}

void ShapeTLFBox::setTextWrapsAroundShapes(bool value)
{
    m_textWrapsAroundShapes = value;
    // The event object is built only when someone listens. The old value is not compared, so
    // writing the same value again sends the event too.
    if (isHeard(ShapeEvent::SHAPE_TEXT_CHANGED))
        dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_TEXT_CHANGED));
}

void ShapeTLFBox::setFtr(std::shared_ptr<kernel::text::tlf::IFloatingTLFEditor> value)
{
    m_ftr = std::move(value);
    restrictEditorInput();
}

void ShapeTLFBox::setUseOverflow(bool value)
{
    m_useOverflow = value;
    restrictEditorInput();
}

void ShapeTLFBox::restrictEditorInput()
{
    // Called from both setters because the editor and the overflow flag can arrive in either
    // order. isOneLineShape is a plain field, so changing it has no effect on the editor until one
    // of those setters runs again.
    if (m_ftr && isOneLineShape && !m_useOverflow)
        m_ftr->setRestrictTextInput(true);
}

void ShapeTLFBox::setIsGrouped(bool value)
{
    m_isGrouped = value;
    // An inner text-flow box hands the flag on to its own inner shapes in turn. Shapes added later
    // do not receive it from here.
    for (const auto& inner : innerShapes)
        if (auto groupable = std::dynamic_pointer_cast<IInlineShape>(inner))
            groupable->setIsGrouped(value);
}

void ShapeTLFBox::setIsHiddenByInline(bool value)
{
    // Stored first because setVisible() reads it: when hiding ends, the old flag would still hold
    // the box back.
    m_isHiddenByInline = value;
    setVisible(!value);
}

void ShapeTLFBox::setVisible(bool value)
{
    setVisibleUnless(value, m_isHiddenByInline);
}

const IShape::Actions& ShapeTLFBox::actions() const
{
    const auto& list = ShapeTextBox::actions();
    // The mark is made while the actions are read, which is why the field is mutable; a box whose
    // actions nobody has read yet does not carry it from here.
    if (list.size() == 1 && list.front() && list.front()->actionType() == interaction::ActionRegistry::ACTION_GO_TO_SLIDE
        && list.front()->triggerType() == interaction::ActionRegistry::TRIGGER_MOUSE_CLICK)
        m_isTableOfContentsLink = true;
    return list;
}

}  // namespace riaFramework::data
