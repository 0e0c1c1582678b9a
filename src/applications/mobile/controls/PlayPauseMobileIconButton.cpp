#include "applications/mobile/controls/PlayPauseMobileIconButton.h"

#include "gui/controls/MediaPlayerConstants.h"

namespace applications::mobile::controls {

using gui::controls::MediaPlayerConstants;

void PlayPauseMobileIconButton::createChildren()
{
    MobileIconButton::createChildren();
    for (auto [slot, key] : {std::pair{&m_playTouchIcon, &PLAY_TOUCH_ICON}, std::pair{&m_playUpIcon, &PLAY_UP_ICON},
             std::pair{&m_pauseTouchIcon, &PAUSE_TOUCH_ICON}, std::pair{&m_pauseUpIcon, &PAUSE_UP_ICON}}) {
        *slot = createIcon(*key);
        if (*slot) {
            addChild(*slot);
            includeInSize(*slot);
        }
    }
    m_touchIcon = m_playTouchIcon;
    m_upIcon = m_playUpIcon;
    setState(MediaPlayerConstants::STATE_PAUSE);
}

void PlayPauseMobileIconButton::setState(const std::string& value)
{
    m_state = value;
    for (const auto& icon : {m_touchIcon, m_upIcon})
        if (icon)
            icon->setVisible(false);
    const bool playing = value == MediaPlayerConstants::STATE_PLAY;
    m_touchIcon = playing ? m_pauseTouchIcon : m_playTouchIcon;
    m_upIcon = playing ? m_pauseUpIcon : m_playUpIcon;
    updateIcon(false);
}

void PlayPauseMobileIconButton::centerComponents()
{
    MobileIconButton::centerComponents();
    for (const auto& picture : {m_playTouchIcon, m_playUpIcon, m_pauseTouchIcon, m_pauseUpIcon})
        centerComponent(picture);
}

}  // namespace applications::mobile::controls
