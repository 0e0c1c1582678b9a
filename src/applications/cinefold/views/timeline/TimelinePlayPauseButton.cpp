/*
 * Swaps the button's icon to match its play state, keeping the state alone until createChildren()
 * has read both icons.
 */
#include "applications/cinefold/views/timeline/TimelinePlayPauseButton.h"

#include "applications/cinefold/events/TimelineEvent.h"

namespace applications::cinefold::views {

void TimelinePlayPauseButton::createChildren()
{
    TimelineButton::createChildren();
    m_playIcon = getStyle(PLAY_ICON).classFactory();
    m_pauseIcon = getStyle(PAUSE_ICON).classFactory();
    // Must precede setState(), which shows no icon until this is set.
    m_iconsRead = true;
    setState(events::TimelineEvent::STATE_PAUSE);
}

void TimelinePlayPauseButton::setState(const std::string& value)
{
    m_state = value;
    if (m_iconsRead)
        setIcon(value == events::TimelineEvent::STATE_PLAY ? m_pauseIcon : m_playIcon);
}

}  // namespace applications::cinefold::views
