#pragma once

#include "applications/mobile/controls/MobileIconButton.h"

#include <memory>
#include <string>

namespace applications::mobile::controls {

// An icon button with a play pair and a pause pair of icons: a playing state shows the pause icons, any
// other state the play icons.
class PlayPauseMobileIconButton : public MobileIconButton {
    PLATFORM_CLASS_NAME("applications.mobile.controls::PlayPauseMobileIconButton", MobileIconButton)
public:
    static inline const std::string PLAY_TOUCH_ICON = "playTouchIcon";
    static inline const std::string PLAY_UP_ICON = "playUpIcon";
    static inline const std::string PAUSE_TOUCH_ICON = "pauseTouchIcon";
    static inline const std::string PAUSE_UP_ICON = "pauseUpIcon";

    const std::string& state() const { return m_state; }
    void setState(const std::string& value);

    const std::shared_ptr<platform::display::DisplayObject>& playUpIcon() const { return m_playUpIcon; }
    const std::shared_ptr<platform::display::DisplayObject>& pauseUpIcon() const { return m_pauseUpIcon; }

protected:
    void createChildren() override;
    void centerComponents() override;

private:
    std::string m_state;
    std::shared_ptr<platform::display::DisplayObject> m_playTouchIcon;
    std::shared_ptr<platform::display::DisplayObject> m_playUpIcon;
    std::shared_ptr<platform::display::DisplayObject> m_pauseTouchIcon;
    std::shared_ptr<platform::display::DisplayObject> m_pauseUpIcon;
};

}  // namespace applications::mobile::controls
