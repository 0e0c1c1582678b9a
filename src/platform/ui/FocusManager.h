#pragma once

#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class InteractiveObject;
class Shape;
class Sprite;
}  // namespace platform::display

namespace platform::ui {

class IFocusManagerComponent;
class UIComponent;

// Keyboard focus within one container (the application, a popup) on top of the stage focus.
//
// The Tab key (Shift+Tab backwards) moves the focus along tabOrder(), wrapping round, while the focus
// is inside the container; with no focus on the stage, the newest manager whose container is on it
// takes the Tab. A pointer press gives the
// focus to the nearest component above the pressed object that takes mouse focus. When the focus
// moves, the component losing it clears its focus frame and the one gaining it draws its frame while
// showFocusIndicator() is on (Tab turns it on, a press off). The innermost manager of an object is the
// one whose container holds it most closely.
class FocusManager {
public:
    static inline const std::string FOCUS_COLOR_STYLE = "focusColor";
    static inline const std::string FOCUS_THICKNESS_STYLE = "focusThickness";
    static inline const std::string FOCUS_ALPHA_STYLE = "focusAlpha";
    static constexpr uint32_t DEFAULT_FOCUS_COLOR = 0x70B2EE;
    static constexpr double DEFAULT_FOCUS_THICKNESS = 2;
    static constexpr double DEFAULT_FOCUS_ALPHA = 0.55;

    struct FrameStyle {
        uint32_t color = DEFAULT_FOCUS_COLOR;
        double thickness = DEFAULT_FOCUS_THICKNESS;
        double alpha = DEFAULT_FOCUS_ALPHA;
    };

    // Throws platform::Error without a container.
    explicit FocusManager(const std::shared_ptr<display::DisplayObjectContainer>& container);
    virtual ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    // The innermost manager whose container holds the object (or is it), or null.
    static FocusManager* getFocusManager(const display::DisplayObject* object);

    // Null once the container is gone.
    std::shared_ptr<display::DisplayObjectContainer> container() const;

    // The focusable component that holds the stage focus (the focused object itself when no focusable
    // component encloses it); null when the focus is outside the container.
    std::shared_ptr<display::InteractiveObject> getFocus() const;
    // A focusable component takes the focus through its own setFocus(); another object takes the stage
    // focus directly. Null clears the focus when it is inside the container. An object off the stage
    // throws platform::Error.
    void setFocus(const std::shared_ptr<display::InteractiveObject>& object);

    // The objects Tab visits, in order: visible, enabled tab stops (focusable components that are
    // focus- and tab-focus-enabled, other objects that are tab-enabled), reached through containers whose
    // children may take tab focus (and, for focusable components, that have focusable children),
    // leaving out containers with a manager of their own. Those with a tab index come first by index,
    // then the rest in display order.
    virtual std::vector<std::shared_ptr<display::InteractiveObject>> tabOrder() const;
    // The stop after (or before) the present focus, wrapping round; null when there is none.
    std::shared_ptr<display::InteractiveObject> getNextFocusManagerComponent(bool backward = false) const;
    // Focus to that stop; false when the order is empty.
    bool moveFocus(bool backward = false);

    bool showFocusIndicator() const { return m_showFocusIndicator; }
    void setShowFocusIndicator(bool value) { m_showFocusIndicator = value; }

    // The drawing layer for focus frames: it takes no input and sits on top of its owner's children.
    // Components draw into it or place the focus indicator in it.
    const std::shared_ptr<display::Sprite>& focusLayer() const { return m_focusLayer; }
    display::DisplayObjectContainer* focusLayerOwner() const;
    // Moves the layer to the owner (on top of its children); null takes it off.
    void setFocusLayerOwner(const std::shared_ptr<display::DisplayObjectContainer>& owner);
    // The toolkit's focus frame inside the layer: a ring drawn inside its own bounds.
    const std::shared_ptr<display::Shape>& focusIndicator() const { return m_indicator; }
    // Moves the layer to `owner` and shows the frame as a ring of the style's thickness, colour and alpha
    // inside `box` (owner coordinates), unrotated.
    void drawFocusFrame(const std::shared_ptr<display::DisplayObjectContainer>& owner,
        const display::geom::Rectangle& box, const FrameStyle& style);
    // Clears the layer's drawing and hides the frame.
    void clearFocusFrame();
    // The frame style of a component: its "focusColor", "focusThickness" and "focusAlpha", each
    // falling back to the default when unset or not a number.
    static FrameStyle frameStyle(const UIComponent& component);

    // The toolkit's pending-focus slot: focusLater() puts the object there and, on the next
    // deferred-call pass, gives the stage focus to whatever the slot then holds (a later call wins) when
    // it is on a stage, and empties it.
    static std::shared_ptr<display::InteractiveObject> pendingFocus();
    static void setPendingFocus(const std::shared_ptr<display::InteractiveObject>& object);
    static void focusLater(const std::shared_ptr<display::InteractiveObject>& object);
    // Gives `target` the stage focus at once when `owner` is on a stage and no deferred pass runs,
    // otherwise through the pending-focus slot.
    static void requestFocus(const display::DisplayObject& owner, const std::shared_ptr<display::InteractiveObject>& target);
    // The focus frame of a component: drawn around its bounds in its frame style by the focus manager
    // that holds it, or cleared when the frame is its own.
    static void drawFrameAround(UIComponent& component);
    static void clearFrameOf(const display::DisplayObjectContainer& owner);

protected:
    // Whether `object` is a tab stop and whether the scan enters it.
    bool isTabStop(const display::InteractiveObject& object) const;
    bool entersChildren(const display::DisplayObjectContainer& container) const;
    // The nearest focusable component at or above `object` below the container that takes mouse focus
    // (`forMouse`) or any focus.
    std::shared_ptr<display::InteractiveObject> focusTarget(display::DisplayObject* object, bool forMouse) const;
    static IFocusManagerComponent* asFocusable(const display::DisplayObject* object);

private:
    void onKeyDown(core::Event& event);
    void onApplicationKeyDown(core::Event& event);
    void onPointerDownCapture(core::Event& event);
    void onPointerDownTarget(core::Event& event);
    void onFocusIn(core::Event& event);
    void onFocusOut(core::Event& event);
    void pointerFocus(core::Event& event);
    bool isMine(const core::Event& event) const;

    std::weak_ptr<display::DisplayObjectContainer> m_container;
    display::DisplayObjectContainer* m_containerPointer;
    std::shared_ptr<display::Sprite> m_focusLayer;
    std::shared_ptr<display::Shape> m_indicator;
    bool m_showFocusIndicator = false;
    bool m_tabTakenByApplication = false;
};

}  // namespace platform::ui
