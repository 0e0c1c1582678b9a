#pragma once

#include "app/editor/MediaList.h"

#include "platform/ui/Group.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace applications::cinefold::factory {
class CinefoldFactory;
}
namespace kernel::content {
class MediaClip;
}
namespace kernel::events {
class CustomMediaEvent;
}
namespace platform::ui {
class Label;
}
namespace projects::cinefoldMobile::views {
class MobileMediaPlayer;
}

namespace app::editor {

class DrawingModeButtons;
class EditorTimeline;

// The editor's window: the preview player at the top left, beside it the drawing tools, the media list and
// the message line, and the timeline editor below across the whole width.
class EditorScreen : public platform::ui::Group {
    PLATFORM_CLASS_NAME("app.editor::EditorScreen", platform::ui::Group)
public:
    static constexpr double PLAYER_WIDTH = 640;
    static constexpr double PLAYER_HEIGHT = 360;
    static constexpr double GAP = 10;
    static constexpr double TOOLS_HEIGHT = 34;
    static constexpr double MESSAGE_HEIGHT = 40;
    static constexpr int32_t MESSAGE_LINES = 3;  // the most lines a message shows

    EditorScreen();
    ~EditorScreen() override;

    void setPlayer(std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer> player);
    // The editor container and its parts, wired to the player and the factory, then put on the screen.
    void buildTimeline(const std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer>& player,
        const std::shared_ptr<applications::cinefold::factory::CinefoldFactory>& factory);

    // The container's requests, forwarded.
    void createInstances(const std::shared_ptr<kernel::content::MediaClip>& clip);
    void clear();
    // Rebuilds the tracks and headers, and lists the media of the clips.
    void invalidate();
    void onPositionChange(kernel::events::CustomMediaEvent& event);

    // A message in the window, broken into lines at the side column's width; empty hides it.
    void setMessage(const std::string& text);
    std::string message() const;

    const std::shared_ptr<EditorTimeline>& timeline() const { return m_timeline; }
    const std::shared_ptr<MediaList>& mediaList() const { return m_mediaList; }
    const std::shared_ptr<DrawingModeButtons>& drawingModes() const { return m_drawingModes; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer> m_player;
    void onRenderersCreated(platform::core::Event&);
    void onScrub(platform::core::Event& event);
    void onRulerViewerCreated(platform::core::Event& event);
    void listenForScrubs();
    std::vector<std::pair<std::weak_ptr<platform::core::IEventDispatcher>, std::string>> m_scrubSources;
    std::shared_ptr<EditorTimeline> m_timeline;
    std::shared_ptr<MediaList> m_mediaList;
    std::shared_ptr<DrawingModeButtons> m_drawingModes;
    std::shared_ptr<platform::ui::Label> m_message;
    bool m_showFrame = false;  // the tracks' next rebuild with clips shows the frame at the playhead
};

}  // namespace app::editor
