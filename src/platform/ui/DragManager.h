#pragma once

#include "platform/core/Listener.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/ui/DragSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class IEventDispatcher;
}
namespace platform::display {
class DisplayObject;
class InteractiveObject;
class PointerEvent;
class Sprite;
class Stage;
}  // namespace platform::display

namespace platform::ui {

class DragEvent;

// One drag at a time, driven by the stage's pointer input once doDrag() started it. A snapshot of the
// drag picture follows the pointer above everything else; it takes no input. When the object under the
// pointer changes, "dragEnter" goes to it (bubbling), and a listener accepts the drag for its current
// target with acceptDragDrop(); the accepted target then gets "dragOver" at each move, "dragLeave" when
// the pointer goes where nobody accepts (after the new object's "dragEnter"), and "drop" on release unless the feedback is "none". The
// initiator gets "dragEnd" with the action taken ("none" when nothing was dropped). The stage's own
// move and release events keep arriving as usual.
class DragManager {
public:
    static inline const std::string MOVE = "move";
    static inline const std::string COPY = "copy";
    static inline const std::string LINK = "link";
    static inline const std::string NONE = "none";
    static constexpr double DEFAULT_IMAGE_ALPHA = 0.6;
    static constexpr int MAX_PROXY_SIDE = 8191;

    static DragManager& instance();

    // Starts a drag from `initiator` (on a stage, else platform::Error) at the pointer event's stage
    // position. The picture is a snapshot of `dragImage`, or of the initiator when none is given, placed
    // where that object is (a picture off the stage in the initiator's space) plus the offsets. A drag
    // already on is cancelled first.
    void doDrag(const std::shared_ptr<display::InteractiveObject>& initiator,
        const std::shared_ptr<DragSource>& dragSource, const display::PointerEvent& pointerEvent,
        const std::shared_ptr<display::DisplayObject>& dragImage = nullptr, double xOffset = 0,
        double yOffset = 0, double imageAlpha = DEFAULT_IMAGE_ALPHA, bool allowMove = true);
    bool isDragging() const { return m_active; }

    // Makes `target` (an event's current target) the drop target; other objects are ignored.
    void acceptDragDrop(core::IEventDispatcher* target);
    void acceptDragDrop(const std::shared_ptr<display::InteractiveObject>& target);
    std::shared_ptr<display::InteractiveObject> dropTarget() const { return m_dropTarget.lock(); }
    // MOVE, COPY, LINK or NONE (NONE refuses the drop). A move that the drag does not allow is a copy.
    void showFeedback(const std::string& action);
    const std::string& getFeedback() const { return m_feedback; }

    std::shared_ptr<DragSource> dragSource() const { return m_source; }
    std::shared_ptr<display::InteractiveObject> dragInitiator() const { return m_initiator.lock(); }

    // The picture that follows the pointer (null when no drag is on).
    std::shared_ptr<display::Sprite> dragProxy() const { return m_proxy; }
    // Puts the picture's origin at a stage point; later moves keep the pointer's offset from there.
    void moveProxy(double stageX, double stageY);
    // Shows the picture only inside the union of these stage rectangles; empty: everywhere.
    void setProxyClip(const std::vector<display::geom::Rectangle>& stageRects);
    void setProxyVisible(bool visible);

    // Ends the drag as if released over nothing ("dragLeave" to an accepted target, "dragEnd" "none").
    void cancelDrag();

private:
    DragManager() = default;
    void onPointerMove(display::PointerEvent& event);
    void onPointerUp(display::PointerEvent& event);
    void track(double stageX, double stageY, uint32_t modifiers);
    void finish(bool drop, double stageX, double stageY, uint32_t modifiers);
    std::shared_ptr<DragEvent> makeEvent(const std::string& type, const display::InteractiveObject& target,
        double stageX, double stageY, uint32_t modifiers) const;
    void defaultFeedback(uint32_t modifiers);
    void detach();

    bool m_active = false;
    bool m_allowMove = true;
    std::weak_ptr<display::InteractiveObject> m_initiator;
    std::shared_ptr<DragSource> m_source;
    std::weak_ptr<display::Stage> m_stage;
    std::shared_ptr<display::Sprite> m_proxy;
    double m_proxyDX = 0;  // proxy origin minus pointer
    double m_proxyDY = 0;
    double m_pointerX = 0;
    double m_pointerY = 0;
    uint32_t m_modifiers = 0;
    std::weak_ptr<display::InteractiveObject> m_lastTarget;
    std::weak_ptr<display::InteractiveObject> m_dropTarget;
    std::string m_feedback = NONE;
    // Capture listeners see input on the stage's children; target listeners see input on the stage.
    core::Listener m_moveListener;
    core::Listener m_upListener;
    core::Listener m_stageMoveListener;
    core::Listener m_stageUpListener;
};

}  // namespace platform::ui
