/*
 * Routes pointer input on an editable canvas to the gesture object that matches the current
 * drawing mode, and ties the selection, its transform tool and the command manager together. A
 * press sets m_isMouseDown and starts a path, creation or selection gesture; moves feed that
 * gesture, and the release clears the flag before ending it. Stage listeners are taken and dropped
 * through listenToStage, which keeps one flag for each kind. Around a selection change the
 * controller stops recording, swaps the captured tool and listens again, so that the tool's change
 * records become commands. The managers come from the factory and may be null, so the methods
 * check them before use.
 */
#include "riaFramework/controllers/EditorController.h"

#include "TransformTool/Events/TransformCommandEvent.h"
#include "TransformTool/Handles/ITransformHandle.h"
#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/TransformToolBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Timer.h"
#include "riaFramework/commands/TransformCommand.h"
#include "riaFramework/controllers/EditorPathGesture.h"
#include "riaFramework/controllers/EditorSelectionGesture.h"
#include "riaFramework/controllers/EditorShapeCreationGesture.h"
#include "riaFramework/controllers/EditorShortcuts.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/IShapeViewMultiLineText.h"
#include "riaFramework/views/shapes/IShapeViewText.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::controllers {

using enums::DrawingModes;
using foundation::riaFramework::events::CommandEvent;
using platform::core::Event;
using views::shapes::IShapeView;
using views::shapes::ITextView;

// The cast of an empty pointer gives null, so an empty view and a view without text both end in no
// controller.
std::shared_ptr<ITextViewController> EditorController::textControllerOf(const ShapeViewPtr& view)
{
    auto* text = dynamic_cast<ITextView*>(view.get());
    return text ? text->controller() : nullptr;
}

// The gestures receive the controller before the body has fetched the managers, so their
// constructors see null managers. The path gesture borrows the creation gesture; this works
// because m_creationGesture is declared before m_pathGesture, so it is built earlier and destroyed
// later. Keep that order in the class.
EditorController::EditorController(
    std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<factories::FrameworkFactory> factory)
    : Controller(canvas, factory),
      m_selectionGesture(std::make_unique<EditorSelectionGesture>(*this)),
      m_creationGesture(std::make_unique<EditorShapeCreationGesture>(*this)),
      m_pathGesture(std::make_unique<EditorPathGesture>(*this, *m_creationGesture)),
      m_shortcuts(std::make_unique<EditorShortcuts>(*this))
{
    // Without a factory the managers stay null: drawingMode() then gives NONE, no press starts a
    // gesture and commands are dropped.
    if (factory) {
        m_drawingManager = factory->drawingManager();
        // A selection manager of another kind fails the cast and leaves m_selectionManager null,
        // which turns off selecting, moving and shortcuts here.
        m_selectionManager = std::dynamic_pointer_cast<managers::SelectionManager>(
            factory->createSelectionManager(canvas));
        m_commandManager = factory->commandManager();
        m_slideManager = factory->slideManager();
    }
    if (m_slideManager)
        m_slideManager->addEventListener("itemClick", this, &EditorController::onSlideItemClick);
    // Event dispatching is not part of the manager's interface as used here, so it is looked up by
    // a cast; a null manager gives null and is skipped as well.
    if (auto* modes = dynamic_cast<platform::core::IEventDispatcher*>(m_drawingManager.get()))
        modes->addEventListener(events::DrawEvent::DRAWING_MODE_CHANGE, this, &EditorController::onDrawingModeEvent);
    if (m_selectionManager) {
        m_selectionManager->addEventListener(
            events::SelectionEvent::BEFORE_SELECTION_CHANGE, this, &EditorController::onBeforeSelectionChanged);
        m_selectionManager->addEventListener(
            events::SelectionEvent::AFTER_SELECTION_CHANGE, this, &EditorController::onAfterSelectionChanged);
    }
    if (m_commandManager)
        m_commandManager->addEventListener(
            CommandEvent::AFTER_COMMAND_INVOKE, this, &EditorController::onCommandInvoked);
}

// The listeners were registered with a plain pointer to this controller, and the managers, stage
// and tool may live on, so they have to be removed here. A new subscription in the constructor
// needs its counterpart in this body.
EditorController::~EditorController()
{
    listenToStage(PointerEvent::POINTER_MOVE, false);
    listenToStage(PointerEvent::POINTER_UP, false);
    listenToStage(STAGE_RELEASE, false);
    stopReplaceTimer();
    if (m_canvas && m_canvas->doubleClickEnabled())
        m_canvas->removeEventListener(PointerEvent::DOUBLE_CLICK, this, &EditorController::onCanvasDoubleClick);
    if (auto* modes = dynamic_cast<platform::core::IEventDispatcher*>(m_drawingManager.get()))
        modes->removeEventListener(events::DrawEvent::DRAWING_MODE_CHANGE, this, &EditorController::onDrawingModeEvent);
    if (m_slideManager)
        m_slideManager->removeEventListener("itemClick", this, &EditorController::onSlideItemClick);
    if (m_selectionManager) {
        m_selectionManager->removeEventListener(
            events::SelectionEvent::BEFORE_SELECTION_CHANGE, this, &EditorController::onBeforeSelectionChanged);
        m_selectionManager->removeEventListener(
            events::SelectionEvent::AFTER_SELECTION_CHANGE, this, &EditorController::onAfterSelectionChanged);
    }
    if (m_commandManager)
        m_commandManager->removeEventListener(
            CommandEvent::AFTER_COMMAND_INVOKE, this, &EditorController::onCommandInvoked);
    listenToTransformTool(false);
    // Overrides in derived classes are out of reach during destruction; the qualified call makes
    // plain that only this class's version runs. A variant with subscriptions of its own must drop
    // them in its own destructor.
    if (m_canvas)
        EditorController::unsubscribeFromEvents();
}

std::shared_ptr<managers::ISelectionManager> EditorController::selectionManager() const
{
    return m_selectionManager;
}

void EditorController::cleanShapes()
{
    m_clickedShape.reset();
}

// The mode is returned by value, so a handler that stores it keeps to one branch even if the
// gesture it calls switches the mode.
std::string EditorController::drawingMode() const
{
    return m_drawingManager ? m_drawingManager->currentDrawingMode() : DrawingModes::NONE;
}

// Adds or removes one stage listener, and does nothing if it is already in the wanted state, so
// repeated calls never register a handler twice.
void EditorController::listenToStage(const std::string& type, bool on)
{
    // A type that is neither a move nor an up falls through to the release flag, and the handler
    // below is chosen the same way.
    bool& flag = type == PointerEvent::POINTER_MOVE ? m_listensMoves
        : type == PointerEvent::POINTER_UP             ? m_listensUps
                                                       : m_listensRelease;
    if (on == flag)
        return;
    std::shared_ptr<platform::core::EventDispatcher> stage;
    if (on) {
        // A canvas that is not on a stage leaves the flag false, so a later call can try again.
        auto* root = m_canvas ? m_canvas->stage() : nullptr;
        if (!root)
            return;
        stage = std::dynamic_pointer_cast<platform::core::EventDispatcher>(root->shared_from_this());
        m_stage = stage;
    } else {
        // Removal goes to the remembered stage, not to the canvas's current one, because the
        // canvas may have left it since.
        stage = m_stage.lock();
    }
    // Set before the null check, so switching off clears the flag even when the stage has already
    // gone.
    flag = on;
    if (!stage)
        return;
    auto handler = type == PointerEvent::POINTER_MOVE ? &EditorController::onStageMouseMove
        : type == PointerEvent::POINTER_UP             ? &EditorController::onStageMouseUp
                                                       : &EditorController::onStageRelease;
    // STAGE_RELEASE is only a key of this class, not an event name. It subscribes to POINTER_UP
    // with another handler, so onStageRelease and onStageMouseUp can be switched on and off
    // independently.
    const std::string& event = type == STAGE_RELEASE ? PointerEvent::POINTER_UP : type;
    if (on)
        stage->addEventListener(event, this, handler);
    else
        stage->removeEventListener(event, this, handler);
}

EditorController::Point EditorController::pointerPosition(const PointerEvent& event, bool atPress) const
{
    // With this delta the local coordinates are taken as they are, without conversion. At a press
    // they are rounded to whole pixels: (10.6, 20.3) becomes (11, 20), while a move to the same
    // place keeps its fractions.
    if (event.delta() == -1) {
        if (atPress)
            return {std::round(event.localX()), std::round(event.localY())};
        return {event.localX(), event.localY()};
    }
    if (!m_canvas)
        return {event.localX(), event.localY()};
    // Stage coordinates that are NaN or infinite would spoil the conversion, so the canvas's own
    // mouse position is used in their place.
    if (std::isfinite(event.stageX()) && std::isfinite(event.stageY()))
        return m_canvas->globalToLocal({event.stageX(), event.stageY()});
    return {m_canvas->mouseX(), m_canvas->mouseY()};
}

// Looks one level up only, and both conditions must hold: the parent is a text view and the view's
// shape is a text box. Otherwise the view stands for itself.
EditorController::ShapeViewPtr EditorController::ownerView(const ShapeViewPtr& view)
{
    if (!view || !view->displayObject())
        return view;
    auto* parent = view->displayObject()->parent();
    // A text box's inner frame belongs to the text view around it.
    if (dynamic_cast<views::shapes::IShapeViewText*>(parent)
        && dynamic_cast<data::ShapeTextBox*>(view->shape().get()))
        return std::dynamic_pointer_cast<IShapeView>(parent->shared_from_this());
    return view;
}

// No view, or a view without a shape, counts as background, so a caller needs no null check of its
// own before leaving it alone. The background is recognised either by being the canvas's
// background view or by the type of its shape.
bool EditorController::isBackgroundOrLocked(const ShapeViewPtr& view) const
{
    if (!view)
        return true;
    if (m_canvas && view == m_canvas->backgroundView())
        return true;
    auto shape = view->shape();
    return !shape || dynamic_cast<data::ShapeBackground*>(shape.get()) || shape->isLocked();
}

bool EditorController::isTextSelected() const
{
    if (!m_selectionManager || m_selectionManager->selectedShapeViews().size() != 1)
        return false;
    auto controller = textControllerOf(m_selectionManager->selectedShapeViews().front());
    // A selectable text controller is taken as the sign of editing in progress, as it is in
    // finishEditingSelectedText.
    return controller && controller->selectable();
}

// FREEHAND is not in the list, which is why onCanvasMouseUp names it separately. A new mode that
// drags out a shape has to be added here, or its press, moves and release are ignored.
bool EditorController::isCreationMode(const std::string& mode)
{
    static const std::string* modes[] = {&DrawingModes::CURVE, &DrawingModes::ELLIPSE, &DrawingModes::LINE,
        &DrawingModes::RECTANGLE, &DrawingModes::SCREAM_BUBBLE, &DrawingModes::SPEAK_BUBBLE, &DrawingModes::TEXTBOX,
        &DrawingModes::THOUGHT_BUBBLE, &DrawingModes::TLFBOX, &DrawingModes::BUTTON, &DrawingModes::SHAPE_CANVAS,
        &DrawingModes::SHAPE_RANDOMIZING};
    return std::any_of(std::begin(modes), std::end(modes), [&](const std::string* m) { return *m == mode; });
}

// Gives null when there is no manager or it is of another kind, so callers must test the result.
managers::DrawingManager* EditorController::drawing() const
{
    return dynamic_cast<managers::DrawingManager*>(m_drawingManager.get());
}

void EditorController::passModifiers(const PointerEvent& event)
{
    if (m_selectionManager) {
        m_selectionManager->setShiftKey(event.shiftKey());
        m_selectionManager->setControlKey(event.ctrlKey());
    }
}

// Starts a gesture. The order matters: the state of the previous press is reset first, the pressed
// view is found next, then open text editing ends, and only then does the mode's gesture see the
// press.
void EditorController::onCanvasMouseDown(PointerEvent& event)
{
    // A second press before the release cancels the gesture. The up listener stays, and the next
    // release finds m_isMouseDown false, so it tidies up the listeners and ends nothing.
    if (m_isMouseDown) {
        m_selectionGesture->abandon();
        listenToStage(PointerEvent::POINTER_MOVE, false);
        m_isMouseDown = false;
        return;
    }
    m_isMouseDown = true;
    // Heard on the stage, so that a release outside the canvas still reaches onCanvasMouseUp.
    listenToStage(PointerEvent::POINTER_UP, true);
    // A press on a transform handle belongs to the tool: no gesture starts and m_clickedShape
    // keeps its earlier value. m_shapeIsResizing carries this to the release, where it becomes
    // onHandle.
    if (dynamic_cast<TransformTool::Handles::ITransformHandle*>(event.target())) {
        m_useTransformTool = true;
        m_shapeIsResizing = true;
        return;
    }
    m_useTransformTool = false;
    passModifiers(event);
    m_dragStartPosition = pointerPosition(event, true);
    m_selectionGesture->reset();
    m_shouldStartEditing = false;
    // With zoom enabled, a Shift press starts no gesture here and leaves the clicked view and any
    // text editing as they were.
    if (auto* manager = drawing(); manager && manager->zoomEnable() && event.shiftKey())
        return;

    auto* target = dynamic_cast<platform::display::DisplayObject*>(event.target());
    m_clickedShape = pressedView(target, event);
    // This works on the selected view, so it has to run before the selection gesture can change
    // the selection.
    finishEditingSelectedText();

    const std::string mode = drawingMode();
    if (EditorPathGesture::isPathMode(mode))
        m_pathGesture->press(event, mode);
    else if (isCreationMode(mode))
        m_creationGesture->begin();
    else if (mode == DrawingModes::SELECTION && m_selectionManager)
        m_selectionGesture->press(event);
}

EditorController::ShapeViewPtr EditorController::pressedView(
    platform::display::DisplayObject* target, const PointerEvent& event) const
{
    ShapeViewPtr view;
    // Inside an embedded canvas the whole group wins if the canvas is grouped; otherwise the press
    // goes to the embedded canvas view itself, not to what getShapeView found.
    if (auto* canvasView = hasCanvasShapeAsParent(target)) {
        auto top = getShapeView(dynamic_cast<platform::display::DisplayObject*>(canvasView), &event);
        view = std::dynamic_pointer_cast<views::shapes::IShapeViewGroup>(top)
            ? top
            : std::dynamic_pointer_cast<IShapeView>(
                dynamic_cast<platform::display::DisplayObject*>(canvasView)->shared_from_this());
    } else {
        view = getShapeView(target, &event);
    }
    view = ownerView(view);
    // A flow-text frame of a multi-line container stands for the container.
    if (auto* editor = dynamic_cast<views::shapes::ShapeViewTLFEditor*>(view.get())) {
        if (const auto& container = editor->multiLineTextShape()) {
            view = container;
            auto* parent = container->displayObject() ? container->displayObject()->parent() : nullptr;
            // The container may itself sit in a group, so the search is repeated from its parent
            // to reach the outermost group.
            if (dynamic_cast<views::shapes::IShapeViewGroup*>(parent))
                view = getShapeView(parent, &event);
        }
    }
    return view;
}

// Starts at the object itself and climbs, so the nearest embedded canvas wins when they are
// nested. A null object gives null.
views::shapes::IShapeViewCanvas* EditorController::hasCanvasShapeAsParent(platform::display::DisplayObject* object)
{
    for (auto* current = object; current; current = current->parent())
        if (auto* canvasView = dynamic_cast<views::shapes::IShapeViewCanvas*>(current))
            return canvasView;
    return nullptr;
}

void EditorController::onCanvasMouseMove(PointerEvent& event)
{
    const std::string mode = drawingMode();
    // Moves without a button down matter only to an open polyline, whose trailing point follows
    // the pointer between clicks.
    if (!m_isMouseDown && !m_pathGesture->polyLineOpen(mode))
        return;
    if (mode == DrawingModes::SELECTION)
        m_selectionGesture->move(event);
    else if (EditorPathGesture::isPathMode(mode))
        m_pathGesture->move(event, mode);
    else if (isCreationMode(mode))
        m_creationGesture->move(event);
}

// Ends the gesture of the current press. Flags and listeners are cleared before the gesture's own
// release code runs, so a second call for the same release, or one made from within that code,
// finds nothing left to end.
void EditorController::onCanvasMouseUp(PointerEvent& event)
{
    passModifiers(event);
    // The canvas's release bubbles on to the stage: one release ends the gesture once.
    bool wasDown = m_isMouseDown;
    // Saved before the reset below, because the gestures need to know whether the press was on a
    // handle.
    bool onHandle = m_shapeIsResizing;
    m_isMouseDown = false;
    m_shapeIsResizing = false;
    listenToStage(PointerEvent::POINTER_UP, false);
    const std::string mode = drawingMode();
    // An open polyline lasts over several clicks, so its move listener has to survive each
    // release.
    if (!m_pathGesture->polyLineOpen(mode))
        listenToStage(PointerEvent::POINTER_MOVE, false);
    if (!wasDown)
        return;
    // True means the path gesture has dealt with the release; otherwise the freehand shape ends
    // below like the other created shapes.
    if (mode == DrawingModes::FREEHAND && m_pathGesture->releaseFreehand())
        return;
    if (mode == DrawingModes::FREEHAND || isCreationMode(mode))
        m_creationGesture->end(onHandle);
    else if (mode == DrawingModes::SELECTION && m_selectionManager)
        m_selectionGesture->release(event, onHandle);
}

bool EditorController::startedMoveShape() const
{
    return m_selectionGesture->startedMove();
}

void EditorController::onCanvasDoubleClick(PointerEvent&)
{
    endShapePolyLineCreation();
}

bool EditorController::endShapePolyLineCreation()
{
    return m_pathGesture->endPolyLine();
}

void EditorController::forceEndShapeCreation(bool removeTrailingPoint)
{
    m_pathGesture->forceEnd(removeTrailingPoint);
}

bool EditorController::verifyIfShapeCouldBeEnclosed(bool askQuestion)
{
    return m_pathGesture->verifyEnclosed(askQuestion);
}

void EditorController::createEnclosedShape()
{
    m_pathGesture->closeShape();
}

// Runs at presses outside the transform handles. Besides ending an edit, it makes sure that format
// changes of the selected text are relayed, so the last step is also reached when no edit was
// open. It does nothing unless exactly one view is selected.
void EditorController::finishEditingSelectedText()
{
    if (TransformTool::TransformTool::MOBILE_MODE || !m_selectionManager)
        return;
    const auto& selected = m_selectionManager->selectedShapeViews();
    if (selected.size() != 1)
        return;
    // Copied out of the manager's list, which is held by reference, so the view stays alive even
    // if ending the edit changes the selection.
    ShapeViewPtr view = selected.front();
    if (auto* container = dynamic_cast<views::shapes::IShapeViewMultiLineText*>(view.get()))
        view = container->textView();
    auto controller = textControllerOf(view);
    if (!controller)
        return;
    if (controller->selectable()) {
        // Supplied before finishEditing, so that the edit can be recorded; a command manager
        // already set is kept.
        if (!controller->commandManager())
            controller->setCommandManager(m_commandManager);
        controller->finishEditing();
        // Focus goes back to the canvas, so that the following keys reach it and no longer the
        // text.
        if (m_canvas)
            if (auto* stage = m_canvas->stage())
                stage->setFocus(std::dynamic_pointer_cast<platform::display::InteractiveObject>(m_canvas));
    }
    listenToTextFormat(view);
}

void EditorController::listenToTextFormat(const ShapeViewPtr& view)
{
    auto* source = view ? dynamic_cast<platform::core::EventDispatcher*>(view->displayObject()) : nullptr;
    // The check keeps repeated presses on the same text from stacking up listeners, which would
    // relay one change several times.
    if (source && !source->hasEventListener(events::TextFormatEvent::TEXT_FORMAT_CHANGE))
        source->addEventListener(events::TextFormatEvent::TEXT_FORMAT_CHANGE, this, &EditorController::onTextFormatChange);
}

void EditorController::onTextFormatChange(Event& event)
{
    // A clone goes out, so the event still being delivered keeps its own target and state.
    dispatchEvent(event.clone());
}

// Acts on the tool held in m_transformTool, so the old tool must be switched off before the member
// is replaced. With records false only the two gesture events are touched and the change records
// keep their listener.
void EditorController::listenToTransformTool(bool on, bool records)
{
    if (!m_transformTool)
        return;
    using TransformTool::Events::TransformCommandEvent;
    using TransformTool::Events::TransformEvent;
    if (on) {
        m_transformTool->addEventListener(TransformEvent::ON_INTERACTION_START, this, &EditorController::onToolInteractionStart);
        m_transformTool->addEventListener(TransformEvent::ON_INTERACTION, this, &EditorController::onToolInteraction);
        if (records)
            m_transformTool->addEventListener(TransformCommandEvent::ON_TRANSFORM_COMMAND, this, &EditorController::onTransformRecord);
        return;
    }
    m_transformTool->removeEventListener(TransformEvent::ON_INTERACTION_START, this, &EditorController::onToolInteractionStart);
    m_transformTool->removeEventListener(TransformEvent::ON_INTERACTION, this, &EditorController::onToolInteraction);
    if (records)
        m_transformTool->removeEventListener(TransformCommandEvent::ON_TRANSFORM_COMMAND, this, &EditorController::onTransformRecord);
}

// Moves a tab place between a view and the tool of its own shape, which need not be the captured
// m_transformTool. A view with tab index 3 passes 3 to its tool on selection and takes the tool's
// index back on deselection. Views without a tool are skipped.
void EditorController::handOverTabIndexes(bool toTools)
{
    auto owner = factory();
    if (!owner || !owner->supportsAccessibility() || !m_selectionManager)
        return;
    for (const auto& view : m_selectionManager->selectedShapeViews()) {
        auto* interactive = view ? dynamic_cast<platform::display::InteractiveObject*>(view->displayObject()) : nullptr;
        auto transformable = view ? std::dynamic_pointer_cast<TransformTool::ITransformable>(view->shape()) : nullptr;
        auto tool = transformable ? transformable->transformTool() : nullptr;
        if (!interactive || !tool)
            continue;
        if (toTools) {
            // While selected, tabbing reaches the handles in the view's place.
            tool->setTabIndex(interactive->tabIndex());
            interactive->setTabEnabled(false);
            view->setTabFocusEnabled(false);
        } else if (!interactive->tabEnabled()) {
            interactive->setTabIndex(tool->tabIndex());
            interactive->setTabEnabled(true);
            view->setTabFocusEnabled(true);
        }
    }
}

// Change records are cut off first, so adjusting the tool to the new selection cannot be turned
// into a command. The tab places return now, while the manager still lists the old views.
void EditorController::onBeforeSelectionChanged(Event&)
{
    if (m_transformTool)
        m_transformTool->removeEventListener(TransformTool::Events::TransformCommandEvent::ON_TRANSFORM_COMMAND,
            this, &EditorController::onTransformRecord);
    handOverTabIndexes(false);
}

void EditorController::onAfterSelectionChanged(Event& event)
{
    // Off, swap, on: if the tool is the same one, this still leaves exactly one set of listeners,
    // and it restores the record listener removed before the change. Without a tool the old one
    // stays captured but its records remain unheard.
    if (m_selectionManager && m_selectionManager->tool()) {
        listenToTransformTool(false);
        m_transformTool = m_selectionManager->tool();
        listenToTransformTool(true);
    }
    handOverTabIndexes(true);
    // Passed on last, so listeners of the controller find the tool and tab places already up to
    // date.
    dispatchEvent(event.clone());
}

void EditorController::onTransformCommand(TransformTool::Events::TransformCommandEvent& event)
{
    // The gesture events are heard again after the next selection change.
    listenToTransformTool(false, false);
    if (!m_commandManager)
        return;
    // The new data go before the old. Both are needed, since the command has to be able to apply
    // the change and to undo it.
    m_commandManager->invokeCommand(std::make_shared<commands::TransformCommand>(
        event.transformables, event.newTransformDatas, event.oldTransformDatas));
}

// Makes no command itself: the tool's change record comes back through onTransformCommand, which
// does. An empty selection or a missing tool means no move.
void EditorController::moveShape(double dx, double dy, bool withoutSnapping)
{
    if (!m_selectionManager || m_selectionManager->selectedShapeViews().empty())
        return;
    if (auto tool = m_selectionManager->tool())
        tool->moveSelectedObjects(dx, dy, withoutSnapping);
}

void EditorController::invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command)
{
    invoke(command, {});
}

void EditorController::invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command,
    const foundation::riaFramework::commands::InvokeOptions& options)
{
    // Without a command manager the command is dropped, not run directly.
    if (m_commandManager)
        m_commandManager->invokeCommand(command, options);
}

// The shortcuts act on the selection, so without a selection manager keys are ignored.
void EditorController::onCanvasKeyDown(KeyboardEvent& event)
{
    if (m_selectionManager)
        m_shortcuts->keyDown(event);
}

}  // namespace riaFramework::controllers
