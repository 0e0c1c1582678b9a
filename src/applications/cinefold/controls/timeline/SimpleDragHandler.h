#pragma once

#include "applications/cinefold/controls/timeline/IDragHandler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class PointerEvent;
}  // namespace platform::display

namespace applications::cinefold::views {
class IDragView;
}

namespace applications::cinefold::timeline {

class TimelineContainer;

// Makes the playhead follow a drag over the tracks (to the end of the clip before the drop on sequence
// layers, to the dragged time on overlapping ones, snapping in video sync to the start of a nearby video,
// picture or transition), widens the playhead's range for the drag, tints the layers that can take the
// dragged medium and keeps the tracks view's autoscroll going while the pointer moves.
class SimpleDragHandler : public IDragHandler {
public:
    // A clip start counts when it lies less than this from the dragged time.
    static constexpr double SNAP_DISTANCE = 500;
    static constexpr double SUPPORTED_ALPHA = 0.4;
    static constexpr uint32_t UNSUPPORTED_COLOR = 0xFFFFFF;
    static constexpr double UNSUPPORTED_ALPHA = 0.7;
    static const std::vector<std::string>& snapTypes();

    explicit SimpleDragHandler(views::IDragView& view);
    ~SimpleDragHandler() override;

    void hideAllLayerHighlights(bool withAnimation) override;
    void onDragHandler(::gui::events::ItemEvent& event) override;
    void onStartDragHandler(::gui::events::ItemEvent& event) override;
    void onEndDragHandler(::gui::events::ItemEvent& event) override;
    std::optional<double> snapping() const override { return m_snapping; }
    bool isDragging() const override { return m_isDragging; }
    void setIsDragging(bool value) override { m_isDragging = value; }
    void setHighlightWhenDragging(bool value) override { m_highlightWhenDragging = value; }
    bool highlightWhenDragging() const override { return m_highlightWhenDragging; }

private:
    void highlightLayers(const std::string& logicalName, bool flag);
    // Writes a position that is not negative, then redraws the playhead.
    void movePlayhead(double position);
    void onStageMouseMove(platform::display::PointerEvent& event);
    void listenOnStage(bool on);
    double pixelsPerMs() const;

    views::IDragView& m_view;
    std::optional<double> m_snapping;
    bool m_isDragging = false;
    bool m_highlightWhenDragging = true;
    std::weak_ptr<platform::display::DisplayObject> m_stage;
};

}  // namespace applications::cinefold::timeline
