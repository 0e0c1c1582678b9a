#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/text/flow/FlowElement.h"
#include "platform/text/flow/TextLayoutFormat.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class Sprite;
}

namespace platform::text::flow {

class ContainerController;
class TextFlow;

// How a selection is shown: the colour of a range and whether a caret is drawn for an empty one.
struct SelectionFormat {
    uint32_t rangeColor = 0xB4D5FE;
    bool showCaret = true;
    bool operator==(const SelectionFormat&) const = default;
};

// The selection of one flow: anchor and active positions (-1 for none), select a range or all, place
// the caret from a pointer press in a container, the format common to the selection. Sends
// "selectionChanged". Also follows the pointer over links and sends the link events on the flow.
class SelectionManager : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.text.flow::SelectionManager", core::EventDispatcher)
public:
    SelectionManager();
    ~SelectionManager() override;

    TextFlow* textFlow() const { return m_flow; }
    // Called by the flow when this manager becomes, or stops being, its interaction manager.
    virtual void attach(TextFlow* flow);
    virtual bool editable() const { return false; }

    int32_t anchorPosition() const { return m_anchor; }
    int32_t activePosition() const { return m_active; }
    int32_t absoluteStart() const { return std::min(m_anchor, m_active); }
    int32_t absoluteEnd() const { return std::max(m_anchor, m_active); }
    bool hasSelection() const { return m_anchor >= 0; }
    bool isRangeSelection() const { return hasSelection() && m_anchor != m_active; }

    // Positions are clamped to the flow; -1 for both clears the selection.
    void selectRange(int32_t anchor, int32_t active);
    void selectAll();
    // Draws the selection again (after the flow changed under it).
    void refreshSelection();
    void setFocus();
    bool focused() const { return m_focused; }
    void setFocused(bool value);

    // The caret at the position nearest to a point of a container (its own coordinates).
    void pointerPressAt(const ContainerController& controller, double x, double y, bool extend = false);

    // What every leaf, or every paragraph, of the selection has in common.
    TextLayoutFormat getCommonCharacterFormat() const;
    TextLayoutFormat getCommonParagraphFormat() const;

    virtual SelectionFormat focusedSelectionFormat() const { return m_focusedFormat; }
    virtual SelectionFormat unfocusedSelectionFormat() const { return m_unfocusedFormat; }
    virtual SelectionFormat inactiveSelectionFormat() const { return m_inactiveFormat; }
    void setFocusedSelectionFormat(const SelectionFormat& format) { m_focusedFormat = format; }
    void setUnfocusedSelectionFormat(const SelectionFormat& format) { m_unfocusedFormat = format; }

protected:
    // Containers of the flow get the pointer and key listeners of this manager.
    void listenToContainers();
    virtual void onKeyDown(core::Event& event) {}
    void onPointerDown(core::Event& event);
    void onPointerMove(core::Event& event);
    void onClick(core::Event& event);
    // The link under a point of a container, or null.
    FlowElementPtr linkAt(const ContainerController& controller, double x, double y) const;
    const ContainerController* controllerOf(const core::Event& event) const;

    TextFlow* m_flow = nullptr;
    int32_t m_anchor = -1, m_active = -1;
    bool m_focused = false;
    SelectionFormat m_focusedFormat;
    SelectionFormat m_unfocusedFormat{0xE8E8E8, false};
    SelectionFormat m_inactiveFormat{0xE8E8E8, false};
    std::vector<std::shared_ptr<display::Sprite>> m_listened;
    FlowElementPtr m_overLink;
};

}  // namespace platform::text::flow
