#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Listener.h"

#include <memory>

namespace platform::core {
class Event;
}
namespace platform::display {
class DisplayObject;
class PointerEvent;
}  // namespace platform::display
namespace platform::ui {
class Fade;
}

namespace applications::cinefold::gui {

class IArrowButtonAnimatorTarget;

// Fades a trim handle in while the pointer is over it and out when it leaves, shows the resize cursor over
// a handle that shows its arrow, and blinks a pressed handle that asks for it. Hovering counts only in the
// editor states "idle" and "editClip".
class ArrowButtonAnimator {
    PLATFORM_CLASS_NAME("applications.cinefold.gui::ArrowButtonAnimator")
public:
    // Listens on the handle, which outlives the animator.
    explicit ArrowButtonAnimator(IArrowButtonAnimatorTarget& arrowButton);
    ~ArrowButtonAnimator();
    ArrowButtonAnimator(const ArrowButtonAnimator&) = delete;
    ArrowButtonAnimator& operator=(const ArrowButtonAnimator&) = delete;

    double fadeDuration() const { return m_fadeDuration; }
    // Takes effect for a fade not made yet.
    void setFadeDuration(double ms) { m_fadeDuration = ms; }
    // Ends a running fade, then fades the handle in, or out when reversed; without animation it jumps to
    // the end at once.
    void playAnimation(bool reversed, bool animate = true);

    bool isOver() const { return m_isOver; }
    bool isActive() const { return m_isActive; }
    bool isResizing() const { return m_isResizing; }
    const std::shared_ptr<platform::ui::Fade>& fade() const { return m_fade; }

private:
    void setResizing(bool value);
    static bool hoverAllowed();
    void onRollOver(platform::display::PointerEvent& event);
    void onRollOut(platform::display::PointerEvent& event);
    void onPress(platform::display::PointerEvent& event);
    void onStageRelease(platform::display::PointerEvent& event);
    void stopListeningToStage();

    IArrowButtonAnimatorTarget& m_arrowButton;
    std::shared_ptr<platform::ui::Fade> m_fade;
    double m_fadeDuration = 800;
    bool m_isOver = false;
    bool m_isActive = false;
    bool m_isResizing = false;
    std::weak_ptr<platform::display::DisplayObject> m_listenedStage;
};

}  // namespace applications::cinefold::gui
