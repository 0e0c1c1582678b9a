/*
 * Connects a controller to the pointer, key and shape events of one canvas, and finds which shape
 * view a display object belongs to. Changing the canvas moves the listeners from the old one to
 * the new one. The lookup methods climb the display tree through parents, while video playback
 * goes down through the members of groups.
 */
#include "riaFramework/controllers/Controller.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/IShapeViewMpcMpr.h"
#include "riaFramework/views/shapes/IShapeViewResultOption.h"
#include "riaFramework/views/shapes/IShapeViewVideo.h"

namespace riaFramework::controllers {

using platform::display::DisplayObject;
using views::shapes::IShapeView;
using views::shapes::IShapeViewGroup;

namespace {

// False for null, so the parent tests further down can run off the top of the tree without checks
// of their own.
template <class T>
bool is(const DisplayObject* object)
{
    return object && dynamic_cast<const T*>(object) != nullptr;
}

const DisplayObject* parentOf(const DisplayObject* object)
{
    return object ? object->parent() : nullptr;
}

}  // namespace

// Stores the canvas but adds no listeners; they come with subscribeEvents(true), or when setCanvas
// receives a different canvas.
Controller::Controller(std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<factories::FrameworkFactory> factory)
    : m_canvas(std::move(canvas))
    , m_factory(std::move(factory))
{
}

Controller::~Controller()
{
    // The qualified name runs this class's version; by now the subclass part of the object has
    // already been destroyed.
    if (m_canvas)
        Controller::unsubscribeFromEvents();
}

void Controller::setCanvas(std::shared_ptr<views::ArtCanvas> value)
{
    if (value == m_canvas)
        return;
    // The listeners must come off before m_canvas changes, because unsubscribing finds its
    // dispatcher through that field.
    if (m_canvas)
        unsubscribeFromEvents();
    // Runs only when the canvas is being cleared, and while the old canvas is still set. A swap
    // from one canvas to another skips it.
    if (!value)
        cleanShapes();
    m_canvas = std::move(value);
    if (m_canvas)
        subscribeToEvents();
}

void Controller::subscribeEvents(bool on)
{
    if (on)
        subscribeToEvents();
    else
        unsubscribeFromEvents();
}

// Null when there is no canvas or the canvas is no event dispatcher; subscribing and unsubscribing
// then do nothing.
platform::core::IEventDispatcher* Controller::canvasEvents() const
{
    return dynamic_cast<platform::core::IEventDispatcher*>(m_canvas.get());
}

void Controller::subscribeToEvents()
{
    auto* events = canvasEvents();
    if (!events)
        return;
    // Each pair of event and handler here has its counterpart in unsubscribeFromEvents. One added
    // only here would stay attached to the old canvas after a swap.
    events->addEventListener(PointerEvent::POINTER_DOWN, this, &Controller::pointerDown);
    events->addEventListener(PointerEvent::POINTER_UP, this, &Controller::pointerUp);
    events->addEventListener(CanvasEvent::SHAPE_ADD, this, &Controller::shapeAdd);
    events->addEventListener(CanvasEvent::SHAPE_ROLL_OVER, this, &Controller::shapeRollOver);
    events->addEventListener(CanvasEvent::SHAPE_ROLL_OUT, this, &Controller::shapeRollOut);
    events->addEventListener(CanvasEvent::SHAPE_MOUSE_DOWN, this, &Controller::shapeMouseDown);
    events->addEventListener(CanvasEvent::SHAPE_MOUSE_UP, this, &Controller::shapeMouseUp);
    events->addEventListener(KeyboardEvent::KEY_DOWN, this, &Controller::keyDown);
    events->addEventListener(KeyboardEvent::KEY_UP, this, &Controller::keyUp);
}

void Controller::unsubscribeFromEvents()
{
    auto* events = canvasEvents();
    if (!events)
        return;
    events->removeEventListener(PointerEvent::POINTER_DOWN, this, &Controller::pointerDown);
    events->removeEventListener(PointerEvent::POINTER_UP, this, &Controller::pointerUp);
    events->removeEventListener(CanvasEvent::SHAPE_ADD, this, &Controller::shapeAdd);
    events->removeEventListener(CanvasEvent::SHAPE_ROLL_OVER, this, &Controller::shapeRollOver);
    events->removeEventListener(CanvasEvent::SHAPE_ROLL_OUT, this, &Controller::shapeRollOut);
    events->removeEventListener(CanvasEvent::SHAPE_MOUSE_DOWN, this, &Controller::shapeMouseDown);
    events->removeEventListener(CanvasEvent::SHAPE_MOUSE_UP, this, &Controller::shapeMouseUp);
    events->removeEventListener(KeyboardEvent::KEY_DOWN, this, &Controller::keyDown);
    events->removeEventListener(KeyboardEvent::KEY_UP, this, &Controller::keyUp);
}

void Controller::updateInteractions(const std::vector<ShapeViewPtr>&, bool,
    const std::shared_ptr<IInteractionEditorController>&)
{
}

void Controller::showFeedback(const std::shared_ptr<views::shapes::ITextView>&, const std::string&, bool) {}

// Climbs from the object to the nearest shape view that stands on its own, and gives null if the
// top is reached first. For a text field inside a shape inside a group, the field is no shape view
// and the shape has a group as parent, so the result is the group, provided nothing above makes it
// give way too.
Controller::ShapeViewPtr Controller::getShapeView(DisplayObject* object, const PointerEvent*) const
{
    using views::shapes::IShapeViewMpcMpr;
    using views::shapes::IShapeViewResultOption;
    using Branchet::views::IShapeViewBranchet;
    // An object is passed over if it is no shape view, is itself a result option, or is part of a
    // composite view. Groups and branchet views are looked for in the direct parent, the other two
    // kinds one level higher, past a container in between.
    auto givesWay = [](const DisplayObject* current) {
        const auto* parent = parentOf(current);
        const auto* grandparent = parentOf(parent);
        return !is<IShapeView>(current) || is<IShapeViewGroup>(parent) || is<IShapeViewMpcMpr>(grandparent)
            || is<IShapeViewBranchet>(parent) || is<IShapeViewResultOption>(current)
            || is<IShapeViewResultOption>(grandparent);
    };
    while (object && givesWay(object))
        object = object->parent();
    if (!object)
        return nullptr;
    return std::dynamic_pointer_cast<IShapeView>(object->shared_from_this());
}

// Follows direct group parents only: a shape in group A, itself in group B, gives B. A view
// outside any group is returned as it is, and null gives null.
Controller::ShapeViewPtr Controller::getBaseGroup(const ShapeViewPtr& view)
{
    auto current = view;
    while (current && current->displayObject()) {
        auto* parent = current->displayObject()->parent();
        if (!is<IShapeViewGroup>(parent))
            break;
        current = std::dynamic_pointer_cast<IShapeView>(parent->shared_from_this());
    }
    return current;
}

void Controller::playAllVideos(const ShapeViewPtr& view)
{
    // A video view ends the search here, even when it has no controller to restart.
    if (auto video = std::dynamic_pointer_cast<views::shapes::IShapeViewVideo>(view)) {
        if (auto controller = video->controller()) {
            controller->stop();
            controller->play();
        }
        return;
    }
    // Groups within groups are reached by recursion; a null view or one of another kind matches
    // neither cast and is ignored.
    if (auto group = std::dynamic_pointer_cast<IShapeViewGroup>(view)) {
        for (const auto& member : group->groupedShapeViews())
            playAllVideos(member);
    }
}

}  // namespace riaFramework::controllers
