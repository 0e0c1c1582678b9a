/*
 * Connects the views of a canvas to the canvas and to their shape models. Pointer input takes two
 * paths: one set of handlers works out which view is meant and raises a canvas event naming it,
 * while onShapeEvent sends a copy of the event to the listening view's own shape. Events of shapes
 * and text views are dispatched again from the canvas by onShapePassThrough. The add and remove
 * methods come in pairs that look up the display, shape and group members afresh at each call, so
 * removal has to run while the view still has those it was wired with.
 */
#include "riaFramework/views/CanvasShapeWiring.h"

#include "gui/accessibility/FocusActivateEvent.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/TextToSpeechManager.h"
#include "riaFramework/utils/ShapeHighlighter.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/CanvasViewLists.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewCharacter.h"
#include "riaFramework/views/shapes/IShapeViewMpcMpr.h"
#include "riaFramework/views/shapes/IShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

#include <vector>

namespace riaFramework::views {

using platform::display::DisplayObject;
using platform::display::PointerEvent;
using canvasViews::displayOf;
using shapes::IShapeView;

namespace {

const std::vector<std::string>& forwardedPointerTypes()
{
    // Built on the first call and shared afterwards. POINTER_DOWN is not in the list because the
    // callers register it separately, with a priority of its own.
    static const std::vector<std::string> types{PointerEvent::POINTER_OVER, PointerEvent::CLICK,
        PointerEvent::DOUBLE_CLICK, PointerEvent::POINTER_LEAVE, PointerEvent::POINTER_ENTER};
    return types;
}

const std::vector<std::string>& mediaTypes()
{
    static const std::vector<std::string> types{kernel::events::CustomMediaEvent::MEDIA_PLAY,
        kernel::events::CustomMediaEvent::MEDIA_PAUSE, kernel::events::CustomMediaEvent::MEDIA_STOP,
        kernel::events::CustomMediaEvent::MEDIA_POSITION};
    return types;
}

// The shared pointer of a display object through its parent's child list (or its own weak reference).
CanvasShapeWiring::ViewPtr viewOf(DisplayObject* object)
{
    if (!object)
        return nullptr;
    // The lock gives null for an object that no shared_ptr owns, and the cast gives null for one
    // that is not a view, so callers have to accept a null result.
    return std::dynamic_pointer_cast<IShapeView>(object->weak_from_this().lock());
}

// The text views of a view whose shape holds text: the members of a text-view group, else the view itself.
std::vector<platform::core::IEventDispatcher*> textViewsOf(const CanvasShapeWiring::ViewPtr& view)
{
    // The pointers do not own anything: they are meant for use at once, while the caller holds the
    // view.
    std::vector<platform::core::IEventDispatcher*> out;
    if (!std::dynamic_pointer_cast<data::ITextContainer>(view->shape()))
        return out;
    if (auto group = std::dynamic_pointer_cast<shapes::ITextViewGroup>(view)) {
        for (const auto& member : group->textViews())
            if (auto* dispatcher = dynamic_cast<platform::core::IEventDispatcher*>(member.get());
                dispatcher && dynamic_cast<shapes::ITextView*>(member.get()))
                out.push_back(dispatcher);
        // A group none of whose members qualifies falls through, and is then listed itself if it
        // is a text view in its own right.
        if (!out.empty())
            return out;
    }
    if (std::dynamic_pointer_cast<shapes::ITextView>(view))
        if (auto display = displayOf(view))
            out.push_back(display.get());
    return out;
}

}  // namespace

// The canvas is held by reference and has to outlive this object.
CanvasShapeWiring::CanvasShapeWiring(ArtCanvas& canvas)
    : m_canvas(canvas)
{
}

CanvasShapeWiring::ViewPtr CanvasShapeWiring::getShapeView(DisplayObject* object)
{
    // Climbs from the object hit towards the root until a view is found that stands for itself.
    // For a picture in a group that lies in another group, the picture and the inner group both
    // have a ShapeViewGroup as parent, so the outer group is returned.
    while (object) {
        auto* parent = object->parent();
        auto* grandparent = parent ? parent->parent() : nullptr;
        // Only the direct parent is tested for a group or an IShapeViewBranchet, but the
        // grandparent for an IShapeViewMpcMpr, whose views are thus recognised two levels down. At
        // the root the parent is null, the casts give null, and a view there is accepted.
        const bool stop = dynamic_cast<IShapeView*>(object) && !dynamic_cast<shapes::ShapeViewGroup*>(parent)
            && !dynamic_cast<shapes::IShapeViewMpcMpr*>(grandparent)
            && !dynamic_cast<Branchet::views::IShapeViewBranchet*>(parent);
        if (stop)
            return viewOf(object);
        object = parent;
    }
    // Reached when the object was null or no ancestor qualified; the canvas event is then raised
    // with a null view.
    return nullptr;
}

void CanvasShapeWiring::addShapeListeners(const ViewPtr& view)
{
    auto display = displayOf(view);
    if (!display)
        return;
    display->addEventListener(PointerEvent::POINTER_ENTER, this, &CanvasShapeWiring::onRollOver);
    display->addEventListener(PointerEvent::POINTER_LEAVE, this, &CanvasShapeWiring::onRollOut);
    // TOP_PRIORITY is the largest int32_t, so no other listener can be given a higher priority
    // than these three.
    display->addEventListener(PointerEvent::DOUBLE_CLICK, this, &CanvasShapeWiring::onDoubleClick, false, TOP_PRIORITY);
    display->addEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeMouseDown, false, TOP_PRIORITY);
    display->addEventListener(PointerEvent::POINTER_UP, this, &CanvasShapeWiring::onShapeMouseUp, false, TOP_PRIORITY);
    // Enter, leave and double click therefore have two listeners on this display: one raises the
    // canvas event, the other forwards to the shape.
    for (const auto& type : forwardedPointerTypes())
        display->addEventListener(type, this, &CanvasShapeWiring::onShapeEvent);
    if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view))
        registerGroupedShapesEvents(view, true);
    // Priority 1 ranks the forwarding to the shape below onShapeMouseDown, which raises the canvas
    // event for the same press, yet above listeners at priority 0.
    display->addEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeEvent, false, 1);
    addShapeViewVideoListeners(view);
    display->addEventListener(gui::accessibility::FocusActivateEvent::KEY_PRESS_ACTIVATE, this,
        &CanvasShapeWiring::onShapePassThrough);
}

void CanvasShapeWiring::addShapeViewVideoListeners(const ViewPtr& view)
{
    if (!std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view))
        return;
    // The display is used without a test, so a video view passed in directly must have one;
    // addShapeListeners has already checked it.
    auto display = displayOf(view);
    for (const auto& type : mediaTypes())
        display->addEventListener(type, this, &CanvasShapeWiring::onShapeEvent);
}

void CanvasShapeWiring::removeShapeViewVideoListeners(const ViewPtr& view)
{
    if (!std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view))
        return;
    auto display = displayOf(view);
    for (const auto& type : mediaTypes())
        display->removeEventListener(type, this, &CanvasShapeWiring::onShapeEvent);
}

void CanvasShapeWiring::registerGroupedShapesEvents(const ViewPtr& group, bool add)
{
    auto groupView = std::dynamic_pointer_cast<shapes::ShapeViewGroup>(group);
    if (!groupView)
        return;
    // Covers the members only. The listeners of the group's own display are the business of
    // addShapeListeners and removeShapeListeners.
    for (const auto& member : groupView->groupedShapeViews()) {
        auto display = displayOf(member);
        // Skipping a member without a display also skips whatever is nested in it.
        if (!display)
            continue;
        if (add) {
            display->addEventListener(PointerEvent::POINTER_ENTER, this, &CanvasShapeWiring::onRollOver);
            display->addEventListener(PointerEvent::POINTER_LEAVE, this, &CanvasShapeWiring::onRollOut);
            // One below TOP_PRIORITY, at 2147483646, so a member's handler ranks just under the
            // same handler on a view wired by addShapeListeners. Members get no onDoubleClick
            // listener here, though their double clicks are still forwarded to their shapes.
            display->addEventListener(
                PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeMouseDown, false, TOP_PRIORITY - 1);
            display->addEventListener(
                PointerEvent::POINTER_UP, this, &CanvasShapeWiring::onShapeMouseUp, false, TOP_PRIORITY - 1);
            for (const auto& type : forwardedPointerTypes())
                display->addEventListener(type, this, &CanvasShapeWiring::onShapeEvent);
            display->addEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeEvent, false, 1);
        } else {
            // Mirrors the branch above. A listener added there has to be removed here too, or it
            // stays on the member.
            display->removeEventListener(PointerEvent::POINTER_ENTER, this, &CanvasShapeWiring::onRollOver);
            display->removeEventListener(PointerEvent::POINTER_LEAVE, this, &CanvasShapeWiring::onRollOut);
            display->removeEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeMouseDown);
            display->removeEventListener(PointerEvent::POINTER_UP, this, &CanvasShapeWiring::onShapeMouseUp);
            for (const auto& type : forwardedPointerTypes())
                display->removeEventListener(type, this, &CanvasShapeWiring::onShapeEvent);
            display->removeEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeEvent);
        }
        // Nested groups are wired to any depth, with the same priority at every level.
        if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(member))
            registerGroupedShapesEvents(member, add);
    }
}

void CanvasShapeWiring::removeShapeListeners(const ViewPtr& view)
{
    auto display = displayOf(view);
    if (!display)
        return;
    // These listeners were put on the shape by addPassThroughs, not by addShapeListeners. The size
    // and text-editing ones stay until removePassThroughs is called.
    removeShapeVisibilityChangeListeners(view);
    display->removeEventListener(PointerEvent::POINTER_ENTER, this, &CanvasShapeWiring::onRollOver);
    display->removeEventListener(PointerEvent::POINTER_LEAVE, this, &CanvasShapeWiring::onRollOut);
    display->removeEventListener(PointerEvent::DOUBLE_CLICK, this, &CanvasShapeWiring::onDoubleClick);
    display->removeEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeMouseDown);
    display->removeEventListener(PointerEvent::POINTER_UP, this, &CanvasShapeWiring::onShapeMouseUp);
    for (const auto& type : forwardedPointerTypes())
        display->removeEventListener(type, this, &CanvasShapeWiring::onShapeEvent);
    display->removeEventListener(PointerEvent::POINTER_DOWN, this, &CanvasShapeWiring::onShapeEvent);
    if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view))
        registerGroupedShapesEvents(view, false);
    removeShapeViewVideoListeners(view);
    display->removeEventListener(gui::accessibility::FocusActivateEvent::KEY_PRESS_ACTIVATE, this,
        &CanvasShapeWiring::onShapePassThrough);
}

void CanvasShapeWiring::addPassThroughs(const ViewPtr& view)
{
    auto shape = view->shape();
    if (!shape)
        return;
    shape->addEventListener(events::ShapeEvent::SHAPE_VISIBLE, this, &CanvasShapeWiring::onShapePassThrough);
    shape->addEventListener(events::ShapeEvent::SHAPE_INVISIBLE, this, &CanvasShapeWiring::onShapePassThrough);
    // Size changes are passed on for character views alone; other views' shapes get just the two
    // visibility listeners.
    if (std::dynamic_pointer_cast<shapes::IShapeViewCharacter>(view))
        shape->addEventListener(events::ShapeEvent::SHAPE_SIZE_CHANGED, this, &CanvasShapeWiring::onShapePassThrough);
    for (auto* text : textViewsOf(view)) {
        text->addEventListener(events::TextFormatEvent::START_EDITING, this, &CanvasShapeWiring::onShapePassThrough);
        text->addEventListener(events::TextFormatEvent::FINISH_EDITING, this, &CanvasShapeWiring::onShapePassThrough);
    }
}

void CanvasShapeWiring::removePassThroughs(const ViewPtr& view)
{
    removeShapeVisibilityChangeListeners(view);
    auto shape = view->shape();
    // Removed without asking whether the view is a character view, unlike when it was added.
    if (shape)
        shape->removeEventListener(events::ShapeEvent::SHAPE_SIZE_CHANGED, this, &CanvasShapeWiring::onShapePassThrough);
    // The text views are listed again rather than remembered, so this has to run before the view
    // loses its shape or a text group its members.
    for (auto* text : textViewsOf(view)) {
        text->removeEventListener(events::TextFormatEvent::START_EDITING, this, &CanvasShapeWiring::onShapePassThrough);
        text->removeEventListener(events::TextFormatEvent::FINISH_EDITING, this, &CanvasShapeWiring::onShapePassThrough);
    }
}

void CanvasShapeWiring::removeShapeVisibilityChangeListeners(const ViewPtr& view)
{
    if (auto shape = view->shape()) {
        shape->removeEventListener(events::ShapeEvent::SHAPE_VISIBLE, this, &CanvasShapeWiring::onShapePassThrough);
        shape->removeEventListener(events::ShapeEvent::SHAPE_INVISIBLE, this, &CanvasShapeWiring::onShapePassThrough);
    }
}

void CanvasShapeWiring::onShapePassThrough(platform::core::Event& event)
{
    // A clone is dispatched because the original is still on its way through its own source's
    // listeners.
    m_canvas.dispatchEvent(event.clone());
}

void CanvasShapeWiring::raiseViewEvent(const std::string& type, const ViewPtr& view, platform::core::Event& event)
{
    auto canvasEvent = std::make_shared<events::CanvasEvent>(type);
    canvasEvent->shapeView = view;
    // For an event that is not a PointerEvent, relatedMouseEvent keeps its default. The static
    // cast relies on a PointerEvent cloning to a PointerEvent.
    if (auto* pointer = dynamic_cast<PointerEvent*>(&event))
        canvasEvent->relatedMouseEvent = std::static_pointer_cast<PointerEvent>(pointer->clone());
    m_canvas.dispatchEvent(canvasEvent);
}

void CanvasShapeWiring::onRollOver(platform::core::Event& event)
{
    auto* source = dynamic_cast<DisplayObject*>(event.currentTarget());
    // Names the view that listens, so rolling over a group member names the member itself and not
    // its group, as getShapeView would.
    raiseViewEvent(events::CanvasEvent::SHAPE_ROLL_OVER, viewOf(source), event);
}

void CanvasShapeWiring::onRollOut(platform::core::Event& event)
{
    auto* source = dynamic_cast<DisplayObject*>(event.currentTarget());
    raiseViewEvent(events::CanvasEvent::SHAPE_ROLL_OUT, viewOf(source), event);
}

void CanvasShapeWiring::onDoubleClick(platform::core::Event& event)
{
    // Works from the target, the object actually hit, so a double click inside a group names the
    // outermost group.
    raiseViewEvent(events::CanvasEvent::SHAPE_MOUSE_DOUBLE_CLICK,
        getShapeView(dynamic_cast<DisplayObject*>(event.target())), event);
}

void CanvasShapeWiring::onShapeMouseDown(platform::core::Event& event)
{
    auto listenerView = viewOf(dynamic_cast<DisplayObject*>(event.currentTarget()));
    const bool tts = managers::TextToSpeechManager::instance().isTTSMode();
    ViewPtr named;
    // Some views answer for themselves instead of being looked up from the target: an embedded
    // canvas, and an IShapeViewMpcMpr while text-to-speech mode is on. Without this, getShapeView
    // could return a view inside them or climb past them.
    if (std::dynamic_pointer_cast<shapes::IShapeViewCanvas>(listenerView)
        || (tts && std::dynamic_pointer_cast<shapes::IShapeViewMpcMpr>(listenerView)))
        named = listenerView;
    else if (std::dynamic_pointer_cast<shapes::IShapeViewTLFEditor>(listenerView)) {
        auto box = std::dynamic_pointer_cast<data::ShapeTLFBox>(listenerView->shape());
        // A text editor names itself only for a one-line box; otherwise the target decides, as for
        // other views.
        if (box && box->isOneLineShape)
            named = listenerView;
    }
    if (!named)
        named = getShapeView(dynamic_cast<DisplayObject*>(event.target()));
    // In text-to-speech mode a press on a shape that carries a click-triggered ACTION_ACTIVATE_TTS
    // clears its highlight before the canvas event goes out. A shape without such an action keeps
    // its highlight.
    if (tts && named)
        if (auto shape = named->shape())
            for (const auto& action : shape->actions())
                if (action && action->actionType() == interaction::ActionRegistry::ACTION_ACTIVATE_TTS
                    && action->triggerType() == interaction::ActionRegistry::TRIGGER_MOUSE_CLICK)
                    utils::ShapeHighlighter::undoHighlight(named);
    raiseViewEvent(events::CanvasEvent::SHAPE_MOUSE_DOWN, named, event);
}

void CanvasShapeWiring::onShapeMouseUp(platform::core::Event& event)
{
    auto listenerView = viewOf(dynamic_cast<DisplayObject*>(event.currentTarget()));
    ViewPtr named;
    // Of the exceptions made on pointer down, only the IShapeViewMpcMpr one applies on release; an
    // embedded canvas or one-line box is looked up from the target.
    if (managers::TextToSpeechManager::instance().isTTSMode()
        && std::dynamic_pointer_cast<shapes::IShapeViewMpcMpr>(listenerView))
        named = listenerView;
    else
        named = getShapeView(dynamic_cast<DisplayObject*>(event.target()));
    raiseViewEvent(events::CanvasEvent::SHAPE_MOUSE_UP, named, event);
}

void CanvasShapeWiring::onShapeEvent(platform::core::Event& event)
{
    // Uses the listening view, not the one getShapeView would name, so a group member's shape
    // receives its own events even though the canvas event names the group.
    auto* view = dynamic_cast<IShapeView*>(event.currentTarget());
    if (!view)
        return;
    if (auto shape = view->shape())
        shape->dispatchEvent(event.clone());
}

void CanvasShapeWiring::registerActionsForView(const ViewPtr& view)
{
    auto shape = view ? view->shape() : nullptr;
    auto factory = m_canvas.m_factory;
    // Returns without registering and without a later retry, so the canvas needs its factory
    // before this is called.
    if (!shape || !factory)
        return;
    auto actionManager = factory->actionManager();
    if (!actionManager)
        return;
    // A copy of the list, so that a registration which changes the shape's actions cannot disturb
    // the loop.
    const auto actions = shape->actions();
    for (const auto& action : actions)
        actionManager->registerAction(shape, shape, action);
}

void CanvasShapeWiring::registerActionsInsideGroup(const ViewPtr& group)
{
    auto groupView = std::dynamic_pointer_cast<shapes::ShapeViewGroup>(group);
    if (!groupView)
        return;
    for (const auto& member : groupView->groupedShapeViews()) {
        // Goes through the canvas's methods of the same name rather than this object's own. The
        // actions of the group passed in are not registered here, only those of its members, and a
        // nested group's own come before its members'.
        m_canvas.registerActionsForView(member);
        if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(member))
            m_canvas.registerActionsInsideGroup(member);
    }
}

}  // namespace riaFramework::views
