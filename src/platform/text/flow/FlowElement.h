#pragma once

#include "platform/text/flow/TextLayoutFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::text::flow {

class TextFlow;

// The kinds of flow elements. Groups (flow, division, paragraph, link) hold children; the others are
// leaves. A paragraph ends with a terminator that counts one position.
enum class FlowKind { TEXT_FLOW, DIV, PARAGRAPH, LINK, SPAN, INLINE_GRAPHIC, BREAK, TAB };

// One element of a text flow: id, style name, its own format, a parent and (for groups) children.
// Positions and lengths count UTF-16 code units; a break, a tab and an inline graphic count one each.
class FlowElement : public std::enable_shared_from_this<FlowElement> {
public:
    static std::shared_ptr<FlowElement> create(FlowKind kind);
    virtual ~FlowElement() = default;
    FlowElement(const FlowElement&) = delete;
    FlowElement& operator=(const FlowElement&) = delete;

    FlowKind kind() const { return m_kind; }
    // The engine's name of the kind: "TextFlow", "DivElement", "ParagraphElement", "LinkElement",
    // "SpanElement", "InlineGraphicElement", "BreakElement", "TabElement".
    const char* kindName() const;
    bool isGroup() const { return m_kind <= FlowKind::LINK; }
    bool isParagraph() const { return m_kind == FlowKind::PARAGRAPH; }

    const std::string& id() const { return m_id; }
    void setId(const std::string& id);
    const std::string& styleName() const { return m_styleName; }
    void setStyleName(const std::string& name);

    // The element's own format; the computed format adds what the parent passes down and what the
    // flow's format resolver gives.
    const TextLayoutFormat& format() const { return m_format; }
    void setFormat(const TextLayoutFormat& format);
    void setStyle(std::string_view name, FormatValue value);
    void clearStyle(std::string_view name);
    const TextLayoutFormat& computedFormat() const;

    FlowElement* parent() const { return m_parent; }
    const std::vector<std::shared_ptr<FlowElement>>& children() const { return m_children; }
    int numChildren() const { return static_cast<int>(m_children.size()); }
    std::shared_ptr<FlowElement> getChildAt(int index) const;
    int getChildIndex(const FlowElement* child) const;
    // Attaches a child (taken from where it stood); only groups take children. Returns the child.
    std::shared_ptr<FlowElement> addChild(std::shared_ptr<FlowElement> child);
    std::shared_ptr<FlowElement> addChildAt(int index, std::shared_ptr<FlowElement> child);
    void removeChild(const FlowElement* child);
    void removeChildAt(int index);
    std::shared_ptr<FlowElement> getNextSibling() const;
    std::shared_ptr<FlowElement> getPreviousSibling() const;

    // The text a leaf holds (a span's text; "\u2028" for a break, "\t" for a tab, U+FFFC for a graphic).
    const std::u16string& text() const { return m_text; }
    // Span text; a paragraph end ("\n", "\r") inside is kept as it is.
    void setText(const std::u16string& text);
    void setText(const std::string& utf8);
    // The text of the element's leaves (paragraph ends included, "\n" each).
    std::u16string textContent() const;

    int32_t textLength() const { return m_textLength; }
    // Start relative to the parent, and within the whole flow.
    int32_t getParentRelativeStart() const;
    int32_t getAbsoluteStart() const;
    // The leaf holding a position relative to this element (the last leaf for the end of a paragraph).
    FlowElement* findLeaf(int32_t relativePosition) const;
    // The child holding a relative position (the last child for the end); -1 without children.
    int findChildIndexAtPosition(int32_t relativePosition) const;
    FlowElement* getParagraph() const;  // itself when a paragraph; the nearest enclosing one otherwise
    TextFlow* getTextFlow() const;
    FlowElement* getFirstLeaf() const;
    FlowElement* getLastLeaf() const;

    // Link and graphic data.
    const std::string& href() const { return m_href; }
    void setHref(const std::string& href) { m_href = href; changed(); }
    const std::string& target() const { return m_target; }
    void setTarget(const std::string& target) { m_target = target; changed(); }
    // A graphic's source: an address to load, or a display object shown as it is.
    const std::string& sourceURL() const { return m_sourceURL; }
    const std::shared_ptr<display::DisplayObject>& sourceObject() const { return m_sourceObject; }
    void setSource(const std::string& url);
    void setSource(std::shared_ptr<display::DisplayObject> object);
    void clearSource();
    bool hasSource() const { return !m_sourceURL.empty() || m_sourceObject != nullptr; }
    // The picture loaded from the source address, shown in its place (not part of the markup).
    const std::shared_ptr<display::DisplayObject>& loadedGraphic() const { return m_loaded; }
    void setLoadedGraphic(std::shared_ptr<display::DisplayObject> object);
    double graphicWidth() const { return m_graphicWidth; }
    double graphicHeight() const { return m_graphicHeight; }
    void setGraphicWidth(double width);
    void setGraphicHeight(double height);
    const std::string& floatValue() const { return m_float; }
    void setFloatValue(const std::string& value) { m_float = value; }

    // A deep copy, detached.
    std::shared_ptr<FlowElement> deepCopy() const;
    // A detached copy of id, style name, format and link or graphic data, without children or text.
    std::shared_ptr<FlowElement> shallowCopy() const;

    // Counts changes of the paragraph's content; new paragraphs take a fresh value.
    uint64_t revision() const { return m_revision; }

protected:
    explicit FlowElement(FlowKind kind);
    // A content change below: the paragraph lays out again and the flow learns of it.
    void changed();
    void formatChanged();

private:
    void adjustLength(int32_t delta);

    FlowKind m_kind;
    std::string m_id;
    std::string m_styleName;
    TextLayoutFormat m_format;
    FlowElement* m_parent = nullptr;
    std::vector<std::shared_ptr<FlowElement>> m_children;
    std::u16string m_text;
    int32_t m_textLength = 0;
    std::string m_href, m_target;
    std::string m_sourceURL;
    std::shared_ptr<display::DisplayObject> m_sourceObject;
    std::shared_ptr<display::DisplayObject> m_loaded;
    double m_graphicWidth = 0, m_graphicHeight = 0;
    std::string m_float = "none";
    uint64_t m_revision = 0;
    mutable TextLayoutFormat m_computed;
    mutable uint64_t m_computedGeneration = 0;
};

using FlowElementPtr = std::shared_ptr<FlowElement>;

}  // namespace platform::text::flow
