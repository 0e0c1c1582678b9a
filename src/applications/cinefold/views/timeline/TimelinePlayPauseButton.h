#pragma once

#include "applications/cinefold/views/timeline/TimelineButton.h"

#include <string>

namespace applications::cinefold::views {

// The play/pause toggle: "State_Play" shows the pause icon (style "pauseIcon"), any other state the play
// icon (style "playIcon").
class TimelinePlayPauseButton : public TimelineButton {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelinePlayPauseButton", TimelineButton)
public:
    static inline const std::string PLAY_ICON = "playIcon";
    static inline const std::string PAUSE_ICON = "pauseIcon";

    const std::string& state() const { return m_state; }
    // Before the styles are read only the state is kept.
    void setState(const std::string& value);

protected:
    // Once the button has set itself up from its styles: reads both icons and shows "State_Pause".
    void createChildren() override;

private:
    platform::ui::ClassFactoryPtr m_playIcon;
    platform::ui::ClassFactoryPtr m_pauseIcon;
    std::string m_state;
    bool m_iconsRead = false;
};

using TimelinePlayPauseButtonPtr = std::shared_ptr<TimelinePlayPauseButton>;

}  // namespace applications::cinefold::views
