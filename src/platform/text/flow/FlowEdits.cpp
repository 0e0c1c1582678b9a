/*
 * Edits a text flow's tree by absolute positions: inserting and deleting text, splitting
 * paragraphs, setting formats and links. A content edit finds the paragraphs it touches, makes its
 * positions relative to each paragraph, and cuts the children with boundaryAt so that the range
 * covers whole children, which it then moves, removes or reformats. Edits that can empty a
 * paragraph end with tidy, which puts a leaf back. Nothing is kept between calls, as all state
 * lives in the tree. The raw element pointers passed around own nothing and hold good only while
 * the tree keeps the element.
 */
#include "platform/text/flow/FlowEdits.h"

#include <algorithm>

namespace platform::text::flow {

namespace {

// Walks nested divisions depth first with an explicit stack, so paragraphs come out in document
// order. `next` runs parallel to `stack` and holds, for each open group, the index of the child to
// visit next.
void forEachParagraph(const FlowElement& group, std::vector<FlowElement*>& out)
{
    std::vector<const FlowElement*> stack{&group};
    std::vector<std::size_t> next{0};
    while (!stack.empty()) {
        const FlowElement* g = stack.back();
        std::size_t& i = next.back();
        if (i >= g->children().size()) {
            stack.pop_back();
            next.pop_back();
            continue;
        }
        // The index is advanced through the reference before anything is pushed, because
        // next.push_back below can reallocate and leave `i` dangling.
        FlowElement* child = g->children()[i++].get();
        if (child->isParagraph())
            out.push_back(child);
        else if (child->kind() == FlowKind::DIV) {
            stack.push_back(child);
            next.push_back(0);
        }
    }
}

// Keeps at least one leaf in a paragraph and drops links and spans that became empty.
void tidy(FlowElement& paragraph, const FlowElementPtr& like)
{
    // Runs backwards so that a removal does not shift the indexes still to be visited. An empty
    // span stays when it is the only child left, since it is then the paragraph's one leaf.
    for (int i = paragraph.numChildren() - 1; i >= 0; --i) {
        auto child = paragraph.getChildAt(i);
        if (child->kind() == FlowKind::LINK && child->numChildren() == 0)
            paragraph.removeChildAt(i);
        else if (child->kind() == FlowKind::SPAN && child->textLength() == 0 && paragraph.numChildren() > 1)
            paragraph.removeChildAt(i);
    }
    if (paragraph.numChildren() == 0) {
        // A span in `like` lends its format, so an emptied paragraph keeps the look of the text
        // that stood there; the shallow copy brings no text. The id is cleared so that two
        // elements do not share it.
        auto span = like && like->kind() == FlowKind::SPAN ? like->shallowCopy() : FlowElement::create(FlowKind::SPAN);
        span->setId({});
        paragraph.addChild(span);
    }
}

// Removes [from, to) of a paragraph's content (relative positions, the terminator excluded).
void removeContent(FlowElement& paragraph, int32_t from, int32_t to)
{
    if (from >= to)
        return;
    // The start is cut first: the second cut falls at or after `i` and leaves that index valid,
    // while the reverse order could shift `j`. For "abcdef" with [2, 4), the cuts give "ab", "cd",
    // "ef" with i = 1 and j = 2, and child 1 goes.
    const int i = FlowEdits::boundaryAt(paragraph, from);
    const int j = FlowEdits::boundaryAt(paragraph, to);
    // Holding the element here keeps its format available to tidy after the tree has let go of it.
    FlowElementPtr first = paragraph.getChildAt(i);
    if (first && first->kind() == FlowKind::LINK)
        first = first->getChildAt(0);
    for (int k = j - 1; k >= i; --k)
        paragraph.removeChildAt(k);
    tidy(paragraph, first);
}

}  // namespace

// Both ends are inclusive, and a paragraph owns its terminator's position. With paragraphs "ab"
// and "c" (lengths 3 and 2), position 2 gives the first, 3 the second, and 5 none. Callers with a
// half-open range therefore pass end - 1.
std::vector<FlowElement*> FlowEdits::paragraphsInRange(const TextFlow& flow, int32_t start, int32_t end)
{
    std::vector<FlowElement*> all, out;
    forEachParagraph(flow, all);
    int32_t at = 0;
    for (FlowElement* p : all) {
        const int32_t length = p->textLength();
        if (at + length > start && at <= end)
            out.push_back(p);
        at += length;
        if (at > end)
            break;
    }
    return out;
}

int FlowEdits::boundaryAt(FlowElement& group, int32_t relative)
{
    int32_t start = 0;
    for (int i = 0; i < group.numChildren(); ++i) {
        auto child = group.getChildAt(i);
        const int32_t length = child->textLength();
        // A position between two children needs no cut. If empty children stand at that position,
        // the index of the first of them is answered, so they fall after the boundary.
        if (relative == start)
            return i;
        if (relative < start + length) {
            const int32_t inside = relative - start;
            if (child->kind() == FlowKind::SPAN) {
                auto tail = child->shallowCopy();
                tail->setId({});
                // The tail's text is taken before the child is shortened, as setText below
                // discards it. The head keeps the id and the tail goes without one.
                tail->setText(child->text().substr(static_cast<std::size_t>(inside)));
                child->setText(child->text().substr(0, static_cast<std::size_t>(inside)));
                group.addChildAt(i + 1, tail);
                return i + 1;
            }
            if (child->isGroup()) {
                // A link is cut by cutting its own children first, then moving those from `k` on
                // into a copy with the same address and format.
                const int k = boundaryAt(*child, inside);
                if (k == 0)
                    return i;
                if (k >= child->numChildren())
                    return i + 1;
                auto second = child->shallowCopy();
                second->setId({});
                // addChild takes the element away from `child`, so the count falls each round and
                // the next one to move is again at `k`.
                while (child->numChildren() > k)
                    second->addChild(child->getChildAt(k));
                group.addChildAt(i + 1, second);
                return i + 1;
            }
            return i + 1;
        }
        start += length;
    }
    return group.numChildren();
}

std::vector<FlowElement*> FlowEdits::leavesInRange(const TextFlow& flow, int32_t start, int32_t end)
{
    std::vector<FlowElement*> out;
    // An empty range still answers one leaf, so a caret position has a leaf to ask about its
    // format.
    if (start >= end) {
        if (FlowElement* leaf = flow.findLeaf(std::max(0, start)))
            out.push_back(leaf);
        return out;
    }
    int32_t at = 0;
    std::vector<FlowElement*> paragraphs;
    forEachParagraph(flow, paragraphs);
    for (FlowElement* p : paragraphs) {
        if (at >= end)
            break;
        std::vector<std::pair<FlowElement*, int32_t>> stack;
        // Children are pushed last to first so that they pop in document order; groups met on the
        // way are expanded likewise.
        for (int i = p->numChildren() - 1; i >= 0; --i)
            stack.emplace_back(p->getChildAt(i).get(), 0);
        // Leaf positions restart from the paragraph's own start, because its terminator belongs to
        // no leaf and would be lost from a running sum.
        int32_t position = at;
        while (!stack.empty()) {
            FlowElement* e = stack.back().first;
            stack.pop_back();
            if (e->isGroup()) {
                for (int i = e->numChildren() - 1; i >= 0; --i)
                    stack.emplace_back(e->getChildAt(i).get(), 0);
                continue;
            }
            if (position < end && position + e->textLength() > start)
                out.push_back(e);
            position += e->textLength();
        }
        at += p->textLength();
    }
    return out;
}

void FlowEdits::insertText(TextFlow& flow, int32_t position, const std::u16string& text)
{
    // The upper limit is the last terminator's position, so text inserted at or past the end still
    // lands inside the last paragraph.
    position = std::clamp(position, 0, std::max(0, flow.textLength() - 1));
    std::size_t from = 0;
    // The pass with `from` equal to the size handles a text that is empty or ends in a line break:
    // the piece is empty and the loop stops.
    while (from <= text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", from);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string piece = text.substr(from, end - from);
        if (!piece.empty()) {
            auto paragraphs = paragraphsInRange(flow, position, position);
            if (paragraphs.empty())
                return;
            FlowElement* p = paragraphs.front();
            const int32_t relative = position - p->getAbsoluteStart();
            // Looks up the character before the position, so that new text joins its span. With
            // spans "ab" and "cd", position 2 finds "ab" and appends to it. At a paragraph's start
            // there is no such character, and the leaf at 0 is used.
            FlowElement* leaf = p->findLeaf(relative > 0 ? relative - 1 : 0);
            if (leaf && leaf->kind() == FlowKind::SPAN) {
                const int32_t offset = position - leaf->getAbsoluteStart();
                std::u16string t = leaf->text();
                t.insert(static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int32_t>(t.size()))), piece);
                leaf->setText(t);
            } else {
                // Next to a break, tab or graphic, or in a paragraph without leaves, there is no
                // span to extend, so a new one without a format of its own is put in.
                const int index = boundaryAt(*p, relative);
                auto span = FlowElement::create(FlowKind::SPAN);
                span->setText(piece);
                p->addChildAt(index, span);
            }
            position += static_cast<int32_t>(piece.size());
        }
        if (end >= text.size())
            break;
        splitParagraph(flow, position);
        // Steps over the terminator just made, to the start of the second paragraph, where the
        // next piece goes. "\r\n" counts as a single break.
        position += 1;
        from = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
    }
}

// The first paragraph keeps its id and the children before the cut; the second is a copy of its
// format that takes the rest. The copy brings its own terminator, so the flow grows by one
// position.
void FlowEdits::splitParagraph(TextFlow& flow, int32_t position)
{
    auto paragraphs = paragraphsInRange(flow, position, position);
    if (paragraphs.empty())
        return;
    FlowElement* p = paragraphs.front();
    const int32_t relative = position - p->getAbsoluteStart();
    const int index = boundaryAt(*p, relative);
    auto second = p->shallowCopy();
    second->setId({});
    // Fetched before the children move, since at index 0 this very child goes over to the second
    // paragraph. It gives its format to whichever half ends up empty.
    FlowElementPtr like = p->getChildAt(std::max(0, index - 1));
    while (p->numChildren() > index)
        second->addChild(p->getChildAt(index));
    FlowElement* parent = p->parent();
    parent->addChildAt(parent->getChildIndex(p) + 1, second);
    tidy(*p, like);
    tidy(*second, like);
}

void FlowEdits::deleteRange(TextFlow& flow, int32_t start, int32_t end)
{
    end = std::min(end, flow.textLength() - 1);  // the last paragraph end stays
    if (start < 0 || start >= end)
        return;
    // The inclusive end matters: deleting just the terminator of "ab" before "cd" is [2, 3), and
    // position 3 brings in "cd" as the paragraph to join.
    auto paragraphs = paragraphsInRange(flow, start, end);
    if (paragraphs.empty())
        return;
    FlowElement* first = paragraphs.front();
    const int32_t firstStart = first->getAbsoluteStart();
    const int32_t firstEnd = firstStart + first->textLength() - 1;  // the position of its terminator
    if (end <= firstEnd) {
        removeContent(*first, start - firstStart, end - firstStart);
        return;
    }
    // The range takes the first paragraph's end: cut both ends, drop what lies between, join the rest.
    FlowElement* last = paragraphs.back();
    // Read before the first paragraph is trimmed, because that moves every later paragraph towards
    // the start and `end` would no longer match.
    const int32_t lastStart = last->getAbsoluteStart();
    removeContent(*first, start - firstStart, firstEnd - firstStart);
    removeContent(*last, 0, end - lastStart);
    // The tree may hold the last reference to these paragraphs, so their pointers must not be used
    // after this loop.
    for (std::size_t i = 1; i + 1 < paragraphs.size(); ++i)
        paragraphs[i]->parent()->removeChild(paragraphs[i]);
    // A length of 1 is the terminator alone, so the single child is an empty placeholder. It goes,
    // leaving the joined paragraph with the leaves of the last one.
    if (first->numChildren() == 1 && first->textLength() == 1)
        first->removeChildAt(0);
    while (last->numChildren() > 0)
        first->addChild(last->getChildAt(0));
    last->parent()->removeChild(last);
    // Clears away an empty span that the last paragraph may have brought along.
    tidy(*first, nullptr);
}

void FlowEdits::applyLeafFormat(TextFlow& flow, int32_t start, int32_t end, const TextLayoutFormat& format)
{
    if (format.empty() || start >= end)
        return;
    // All cuts are made before any format is set, so that the leaves found below lie wholly inside
    // the range. For "abcdef" with [2, 4), only the new span "cd" is changed. Cutting leaves
    // lengths as they were, so `ps` stays right for both calls.
    for (FlowElement* p : paragraphsInRange(flow, start, end - 1)) {
        const int32_t ps = p->getAbsoluteStart();
        boundaryAt(*p, std::clamp(start - ps, 0, p->textLength() - 1));
        boundaryAt(*p, std::clamp(end - ps, 0, p->textLength() - 1));
    }
    for (FlowElement* leaf : leavesInRange(flow, start, end)) {
        // setFormat replaces the whole format, so the new values are laid over a copy of the
        // leaf's own.
        TextLayoutFormat merged = leaf->format();
        merged.apply(format);
        leaf->setFormat(merged);
    }
}

void FlowEdits::applyParagraphFormat(TextFlow& flow, int32_t start, int32_t end, const TextLayoutFormat& format)
{
    if (format.empty())
        return;
    // With an empty range the limit falls back to `start`, so a caret formats the paragraph it
    // stands in, whereas applyLeafFormat does nothing then.
    for (FlowElement* p : paragraphsInRange(flow, start, std::max(start, end - 1))) {
        TextLayoutFormat merged = p->format();
        merged.apply(format);
        p->setFormat(merged);
    }
}

FlowElementPtr FlowEdits::applyLink(TextFlow& flow, int32_t start, int32_t end, const std::string& href,
    const std::string& target, bool extend)
{
    FlowElementPtr made;
    if (start >= end)
        return made;
    for (FlowElement* p : paragraphsInRange(flow, start, end - 1)) {
        const int32_t ps = p->getAbsoluteStart();
        // Clips the range to this paragraph's content. A range that covers nothing but the
        // terminator comes out empty and is skipped.
        int32_t rs = std::clamp(start - ps, 0, p->textLength() - 1);
        int32_t re = std::clamp(end - ps, 0, p->textLength() - 1);
        if (rs >= re)
            continue;
        if (extend) {
            // Climbs from the leaf towards the paragraph and answers the first link on the way, or
            // null.
            auto linkAt = [&](int32_t relative) -> FlowElement* {
                for (FlowElement* e = p->findLeaf(relative); e && e != p; e = e->parent())
                    if (e->kind() == FlowKind::LINK)
                        return e;
                return nullptr;
            };
            // Widens the range to whole links. With a link over 4 to 8 and a range [6, 10), `rs`
            // becomes 4.
            if (FlowElement* link = linkAt(rs))
                rs = link->getAbsoluteStart() - ps;
            // `re` is exclusive, so the last position inside the range is re - 1; asking at `re`
            // could pick up a link that merely begins there.
            if (FlowElement* link = linkAt(re - 1))
                re = link->getAbsoluteStart() - ps + link->textLength();
        }
        // Without `extend`, an end inside a link cuts that link in two, and the part outside the
        // range stays a link with the same address. The start is cut first to keep `i` valid.
        const int i = boundaryAt(*p, rs);
        const int j = boundaryAt(*p, re);
        std::vector<FlowElementPtr> moved;
        for (int k = i; k < j; ++k) {
            auto child = p->getChildAt(k);
            if (child->kind() == FlowKind::LINK)
                for (const auto& inner : child->children())
                    moved.push_back(inner);
            else
                moved.push_back(child);
        }
        for (int k = j - 1; k >= i; --k)
            p->removeChildAt(k);
        if (href.empty()) {
            int at = i;
            for (auto& e : moved)
                p->addChildAt(at++, e);
            made.reset();
        } else {
            auto link = FlowElement::create(FlowKind::LINK);
            link->setHref(href);
            link->setTarget(target);
            for (auto& e : moved)
                link->addChild(e);
            p->addChildAt(i, link);
            made = link;
        }
    }
    return made;
}

}  // namespace platform::text::flow
