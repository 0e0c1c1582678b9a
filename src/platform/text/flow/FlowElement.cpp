/*
 * Implements the tree that a text flow is made of. Parents own their children through shared
 * pointers, while the pointer back to the parent owns nothing. Each element stores its text
 * length, and a change of text or children passes the difference up to the root, so positions are
 * found by summing sibling lengths. Content changes also give the enclosing paragraph a new
 * revision and notify the flow at the root; format changes notify the flow alone. Computed formats
 * are worked out on demand and cached against the flow's format generation.
 */
#include "platform/text/flow/FlowElement.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/flow/IFormatResolver.h"
#include "platform/text/flow/TextFlow.h"

#include <algorithm>
#include <atomic>

namespace platform::text::flow {

namespace {

// One counter serves all elements, so a value is not handed out twice, and a new paragraph cannot
// be mistaken for an older one by its revision.
uint64_t nextRevision()
{
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

FlowElement::FlowElement(FlowKind kind) : m_kind(kind), m_revision(nextRevision())
{
    // A paragraph starts at 1 for its terminator, which is not in m_text. Breaks, tabs and
    // graphics hold one code unit, so that text and length agree; the remaining kinds start at 0.
    switch (kind) {
    case FlowKind::PARAGRAPH: m_textLength = 1; break;
    case FlowKind::BREAK: m_text = u"\u2028"; m_textLength = 1; break;
    case FlowKind::TAB: m_text = u"\t"; m_textLength = 1; break;
    case FlowKind::INLINE_GRAPHIC: m_text = u"\uFFFC"; m_textLength = 1; break;
    default: break;
    }
}

std::shared_ptr<FlowElement> FlowElement::create(FlowKind kind)
{
    // A flow must be built as the derived class, because getTextFlow casts to TextFlow on the
    // strength of the kind alone.
    if (kind == FlowKind::TEXT_FLOW)
        return TextFlow::create();
    return std::shared_ptr<FlowElement>(new FlowElement(kind));
}

const char* FlowElement::kindName() const
{
    switch (m_kind) {
    case FlowKind::TEXT_FLOW: return "TextFlow";
    case FlowKind::DIV: return "DivElement";
    case FlowKind::PARAGRAPH: return "ParagraphElement";
    case FlowKind::LINK: return "LinkElement";
    case FlowKind::SPAN: return "SpanElement";
    case FlowKind::INLINE_GRAPHIC: return "InlineGraphicElement";
    case FlowKind::BREAK: return "BreakElement";
    case FlowKind::TAB: return "TabElement";
    }
    return "FlowElement";
}

void FlowElement::setId(const std::string& id)
{
    m_id = id;
    // The format resolver is given the element itself, so its answer can depend on the id or the
    // style name, and cached formats must be dropped.
    formatChanged();
}

void FlowElement::setStyleName(const std::string& name)
{
    m_styleName = name;
    formatChanged();
}

void FlowElement::setFormat(const TextLayoutFormat& format)
{
    m_format = format;
    formatChanged();
}

void FlowElement::setStyle(std::string_view name, FormatValue value)
{
    m_format.set(name, std::move(value));
    formatChanged();
}

void FlowElement::clearStyle(std::string_view name)
{
    m_format.clear(name);
    formatChanged();
}

// Layers the format from weakest to strongest: the parent's computed format (at the root, the
// defaults and then the flow's host format), the resolver's answer, and the element's own format.
// The returned reference is to the cache, so a later recomputation changes what it shows.
const TextLayoutFormat& FlowElement::computedFormat() const
{
    TextFlow* flow = getTextFlow();
    // Outside a flow the generation is 0, which turns the cache off, since no flow is there to say
    // when a format went stale.
    const uint64_t generation = flow ? flow->formatGeneration() : 0;
    if (generation != 0 && m_computedGeneration == generation)
        return m_computed;
    TextLayoutFormat result;
    if (m_parent)
        result = m_parent->computedFormat();
    else {
        result = TextLayoutFormat::defaults();
        if (flow)
            result.apply(flow->hostFormat());
    }
    if (flow && flow->formatResolver())
        if (auto resolved = flow->formatResolver()->resolveFormat(*this))
            result.apply(*resolved);
    result.apply(m_format);
    m_computed = std::move(result);
    m_computedGeneration = generation;
    return m_computed;
}

std::shared_ptr<FlowElement> FlowElement::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

int FlowElement::getChildIndex(const FlowElement* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<FlowElement> FlowElement::addChild(std::shared_ptr<FlowElement> child)
{
    return addChildAt(numChildren(), std::move(child));
}

std::shared_ptr<FlowElement> FlowElement::addChildAt(int index, std::shared_ptr<FlowElement> child)
{
    if (!isGroup() || !child || child->kind() == FlowKind::TEXT_FLOW)
        throw Error("A " + std::string(kindName()) + " cannot hold that child");
    // Walking up from here finds the child if it is this element or an ancestor. Attaching it
    // would make a cycle, and the loops that climb to the root would not end. These checks come
    // before any change, so a throw leaves the tree as it was.
    for (const FlowElement* up = this; up; up = up->m_parent)
        if (up == child.get())
            throw Error("An element cannot hold itself");
    if (child->m_parent) {
        FlowElement* old = child->m_parent;
        // Taking the child out moves later siblings down by one. With children A, B, C,
        // addChildAt(3, A) lowers the index to 2, and the result is B, C, A.
        if (old == this && old->getChildIndex(child.get()) < index)
            --index;
        old->removeChild(child.get());
    }
    // An index out of range is not an error: a negative one means the front, one too large the
    // end.
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, child);
    child->m_parent = this;
    adjustLength(child->m_textLength);
    // Comes after the parent is set, as the flow is reached through it. The child may carry a
    // format computed under its former parent.
    child->formatChanged();
    changed();
    return child;
}

void FlowElement::removeChild(const FlowElement* child)
{
    const int index = getChildIndex(child);
    if (index >= 0)
        removeChildAt(index);
}

void FlowElement::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return;
    // This copy keeps the child alive after the erase, so that its parent can be cleared and its
    // length read. If nobody else holds the child, it is destroyed on return.
    auto child = m_children[static_cast<std::size_t>(index)];
    m_children.erase(m_children.begin() + index);
    child->m_parent = nullptr;
    adjustLength(-child->m_textLength);
    changed();
}

std::shared_ptr<FlowElement> FlowElement::getNextSibling() const
{
    if (!m_parent)
        return nullptr;
    // For the last child the index is one too large, and getChildAt answers null.
    return m_parent->getChildAt(m_parent->getChildIndex(this) + 1);
}

std::shared_ptr<FlowElement> FlowElement::getPreviousSibling() const
{
    if (!m_parent)
        return nullptr;
    return m_parent->getChildAt(m_parent->getChildIndex(this) - 1);
}

void FlowElement::setText(const std::u16string& text)
{
    if (m_kind != FlowKind::SPAN)
        throw Error("Only a span holds text");
    // Worked out from the old length before adjustLength updates it. Replacing "abc" by "a" gives
    // -2, which is added here and in every ancestor.
    const auto delta = static_cast<int32_t>(text.size()) - m_textLength;
    m_text = text;
    adjustLength(delta);
    changed();
}

void FlowElement::setText(const std::string& utf8)
{
    setText(core::toUtf16(utf8));
}

std::u16string FlowElement::textContent() const
{
    if (!isGroup())
        return m_text;
    std::u16string out;
    for (const auto& child : m_children)
        out += child->textContent();
    // The terminator is written out as one character, so that the result is as long as textLength
    // says.
    if (m_kind == FlowKind::PARAGRAPH)
        out += u'\n';
    return out;
}

int32_t FlowElement::getParentRelativeStart() const
{
    if (!m_parent)
        return 0;
    int32_t start = 0;
    for (const auto& sibling : m_parent->m_children) {
        if (sibling.get() == this)
            break;
        start += sibling->m_textLength;
    }
    return start;
}

// Adds up the relative starts on the way to the root, which itself begins at 0. In a detached
// tree, the position is relative to that tree's top.
int32_t FlowElement::getAbsoluteStart() const
{
    int32_t start = 0;
    for (const FlowElement* e = this; e->m_parent; e = e->m_parent)
        start += e->getParentRelativeStart();
    return start;
}

int FlowElement::findChildIndexAtPosition(int32_t relativePosition) const
{
    if (m_children.empty())
        return -1;
    int32_t start = 0;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        const int32_t length = m_children[i]->m_textLength;
        // The comparison is strict, so a position between two children belongs to the later one,
        // and empty children are passed over. With lengths 2, 0 and 3, position 2 gives index 2.
        if (relativePosition < start + length)
            return static_cast<int>(i);
        start += length;
    }
    // Reached at or past the end of the children, as with a paragraph's terminator, which no child
    // holds.
    return numChildren() - 1;
}

FlowElement* FlowElement::findLeaf(int32_t relativePosition) const
{
    const FlowElement* e = this;
    while (e->isGroup()) {
        const int index = e->findChildIndexAtPosition(relativePosition);
        if (index < 0)
            return nullptr;
        const auto& child = e->m_children[static_cast<std::size_t>(index)];
        // The position becomes relative to the child before going down into it. A group without
        // children on the way ends the search with null.
        relativePosition -= child->getParentRelativeStart();
        e = child.get();
    }
    return const_cast<FlowElement*>(e);
}

FlowElement* FlowElement::getParagraph() const
{
    for (const FlowElement* e = this; e; e = e->m_parent)
        if (e->m_kind == FlowKind::PARAGRAPH)
            return const_cast<FlowElement*>(e);
    return nullptr;
}

TextFlow* FlowElement::getTextFlow() const
{
    const FlowElement* e = this;
    while (e->m_parent)
        e = e->m_parent;
    return e->m_kind == FlowKind::TEXT_FLOW ? static_cast<TextFlow*>(const_cast<FlowElement*>(e)) : nullptr;
}

// Follows first children only, and answers null if that path ends in a group without children.
// getLastLeaf does the same along the last children.
FlowElement* FlowElement::getFirstLeaf() const
{
    const FlowElement* e = this;
    while (e->isGroup()) {
        if (e->m_children.empty())
            return nullptr;
        e = e->m_children.front().get();
    }
    return const_cast<FlowElement*>(e);
}

FlowElement* FlowElement::getLastLeaf() const
{
    const FlowElement* e = this;
    while (e->isGroup()) {
        if (e->m_children.empty())
            return nullptr;
        e = e->m_children.back().get();
    }
    return const_cast<FlowElement*>(e);
}

void FlowElement::setSource(const std::string& url)
{
    m_sourceURL = url;
    // An address and a display object exclude each other, and a picture loaded for the former
    // address no longer fits the new one.
    m_sourceObject.reset();
    m_loaded.reset();
    changed();
}

void FlowElement::setSource(std::shared_ptr<display::DisplayObject> object)
{
    m_sourceObject = std::move(object);
    m_sourceURL.clear();
    changed();
}

void FlowElement::clearSource()
{
    m_sourceObject.reset();
    m_sourceURL.clear();
    m_loaded.reset();
    changed();
}

// A loaded picture leaves the text length alone but still counts as a content change, so the
// paragraph gets a new revision.
void FlowElement::setLoadedGraphic(std::shared_ptr<display::DisplayObject> object)
{
    m_loaded = std::move(object);
    changed();
}

void FlowElement::setGraphicWidth(double width)
{
    m_graphicWidth = width;
    changed();
}

void FlowElement::setGraphicHeight(double height)
{
    m_graphicHeight = height;
    changed();
}

// The fields are set directly and the copy has no parent, so no flow is notified. The id is copied
// too; callers that put the copy beside its source clear it. The loaded picture is left out.
std::shared_ptr<FlowElement> FlowElement::shallowCopy() const
{
    auto copy = m_kind == FlowKind::TEXT_FLOW ? std::shared_ptr<FlowElement>(TextFlow::create())
                                              : std::shared_ptr<FlowElement>(new FlowElement(m_kind));
    copy->m_id = m_id;
    copy->m_styleName = m_styleName;
    copy->m_format = m_format;
    copy->m_href = m_href;
    copy->m_target = m_target;
    copy->m_sourceURL = m_sourceURL;
    copy->m_sourceObject = m_sourceObject;
    copy->m_graphicWidth = m_graphicWidth;
    copy->m_graphicHeight = m_graphicHeight;
    copy->m_float = m_float;
    // Spans come out empty, while breaks, tabs and graphics have their one character from the
    // constructor, and a paragraph its terminator.
    if (m_kind == FlowKind::SPAN) {
        copy->m_text.clear();
        copy->m_textLength = 0;
    }
    return copy;
}

std::shared_ptr<FlowElement> FlowElement::deepCopy() const
{
    // Iterative, so that deep trees cannot exhaust the stack.
    auto top = shallowCopy();
    if (m_kind == FlowKind::SPAN) {
        top->m_text = m_text;
        top->m_textLength = m_textLength;
    }
    // Pairs each source element with its copy. The order in which pairs are taken does not matter,
    // because a parent's children are appended together in source order.
    std::vector<std::pair<const FlowElement*, FlowElement*>> work{{this, top.get()}};
    while (!work.empty()) {
        auto [from, to] = work.back();
        work.pop_back();
        for (const auto& child : from->m_children) {
            auto copy = child->shallowCopy();
            if (child->m_kind == FlowKind::SPAN) {
                copy->m_text = child->m_text;
                copy->m_textLength = child->m_textLength;
            }
            // Linked by hand instead of through addChild, which would add each child's length to
            // all ancestors on top of the totals copied below.
            copy->m_parent = to;
            to->m_children.push_back(copy);
            work.emplace_back(child.get(), copy.get());
        }
        to->m_textLength = from->m_textLength;
    }
    return top;
}

// Keeps the rule that a group's length is the sum of its children's, plus one for a paragraph. The
// child list and the length must change together, or positions after this element go wrong.
void FlowElement::adjustLength(int32_t delta)
{
    if (delta == 0)
        return;
    for (FlowElement* e = this; e; e = e->m_parent)
        e->m_textLength += delta;
}

void FlowElement::changed()
{
    // The nearest enclosing paragraph alone gets a new revision. A change above the paragraphs,
    // such as adding one to a division, finds none on the way up and is reported to the flow only.
    for (FlowElement* e = this; e; e = e->m_parent)
        if (e->m_kind == FlowKind::PARAGRAPH) {
            e->m_revision = nextRevision();
            break;
        }
    if (TextFlow* flow = getTextFlow())
        flow->contentChanged();
}

// Paragraph revisions stay as they are here; the flow is told through invalidateFormats. A
// detached element has nobody to tell.
void FlowElement::formatChanged()
{
    if (TextFlow* flow = getTextFlow())
        flow->invalidateFormats();
}

}  // namespace platform::text::flow
