#pragma once

#include <optional>

namespace gui::events {
class ItemEvent;
}

namespace applications::cinefold::timeline {

// What the tracks view hands the drag events of its tracks to.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void hideAllLayerHighlights(bool withAnimation) = 0;
    virtual void onDragHandler(::gui::events::ItemEvent& event) = 0;
    virtual void onStartDragHandler(::gui::events::ItemEvent& event) = 0;
    virtual void onEndDragHandler(::gui::events::ItemEvent& event) = 0;
    // The clip start the last positioned drag event snapped to, if it snapped.
    virtual std::optional<double> snapping() const = 0;
    virtual bool isDragging() const = 0;
    virtual void setIsDragging(bool value) = 0;
    virtual void setHighlightWhenDragging(bool value) = 0;
    virtual bool highlightWhenDragging() const = 0;
};

}  // namespace applications::cinefold::timeline
