#pragma once

#include "platform/display/geom/Rectangle.h"
#include "platform/ui/Group.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class PointerEvent;
}
namespace platform::ui {
class Label;
}

namespace app::editor {

// The media a person can drag onto the timeline: one row per medium, with its title. A drag from a row
// carries the medium as "items" (a MediaInfo first) and, as "correctedDragPosition", how far from the drag
// picture's left edge the pointer went down. When not every row fits, the wheel scrolls the rows a row a step
// and a scroll bar at the right edge shows which part of the list is in view.
class MediaList : public platform::ui::Group {
    PLATFORM_CLASS_NAME("app.editor::MediaList", platform::ui::Group)
public:
    static constexpr double ROW_HEIGHT = 28;
    static constexpr double DRAG_THRESHOLD = 4;  // pixels the pointer moves before a drag starts
    static constexpr double SCROLL_BAR_WIDTH = 8;  // at 160 dpi; it grows with the density class
    static constexpr uint32_t SCROLL_TRACK_COLOR = 0x2A2A2A;
    static constexpr uint32_t SCROLL_THUMB_COLOR = 0xB0B0B0;

    struct Medium {
        std::string logicalName;
        std::string title;
    };

    MediaList();
    ~MediaList() override;

    void setMedia(std::vector<Medium> media);
    const std::vector<Medium>& media() const { return m_media; }
    // The first row shown.
    std::size_t firstRow() const { return m_firstRow; }
    // The scroll bar's thumb in the list's coordinates; empty while every row fits.
    const platform::display::geom::Rectangle& scrollThumb() const { return m_thumb; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    void onRowDown(platform::core::Event& event);
    void onWheel(platform::core::Event& event);
    double rowHeight() const;
    // The first row shown when the last row ends the list (0 while all fit).
    std::size_t lastFirstRow() const;
    void onStageMove(platform::core::Event& event);
    void onStageUp(platform::core::Event& event);
    void stopWatching();

    std::vector<Medium> m_media;
    std::vector<std::shared_ptr<platform::ui::Label>> m_rows;
    std::weak_ptr<platform::ui::Label> m_pressed;
    std::weak_ptr<platform::core::IEventDispatcher> m_stage;
    double m_pressX = 0, m_pressY = 0;  // stage position of the press
    double m_offsetX = 0;  // the press within its row
    std::size_t m_firstRow = 0;
    platform::display::geom::Rectangle m_thumb;
};

}  // namespace app::editor
