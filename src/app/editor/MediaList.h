#pragma once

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
// picture's left edge the pointer went down. When not every row fits, the wheel scrolls the rows a row a step.
class MediaList : public platform::ui::Group {
    PLATFORM_CLASS_NAME("app.editor::MediaList", platform::ui::Group)
public:
    static constexpr double ROW_HEIGHT = 28;
    static constexpr double DRAG_THRESHOLD = 4;  // pixels the pointer moves before a drag starts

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
};

}  // namespace app::editor
