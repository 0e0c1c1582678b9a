#include "riaFramework/controllers/EditorController.h"

#include "applications/common/gui/cursorManager/RIACursorManager.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/DragEvent.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"
#include "riaFramework/views/shapes/IShapeViewVideo.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "platform/media/MovieClip.h"
#include "platform/runtime/Timer.h"

#include "TransformTool/Events/TransformCommandEvent.h"
#include "TransformTool/Handles/ITransformHandle.h"
#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/TransformToolBase.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextFormat.h"
#include "riaFramework/commands/ChangeTextStyleCommand.h"
#include "riaFramework/commands/Clipboard.h"
#include "riaFramework/commands/ClipboardCommands.h"
#include "riaFramework/commands/CopySlideCommand.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/commands/GroupCommands.h"
#include "riaFramework/commands/TransformCommand.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/enums/GameMode.h"
#include "riaFramework/enums/Shortcuts.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/utils/DeleteAlert.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/MouseCursor.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/IShapeViewMultiLineText.h"
#include "riaFramework/views/shapes/IShapeViewText.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::controllers {

using enums::DrawingModes;
using enums::Shortcuts;
using foundation::kernel::captions::CaptionManager;
using foundation::riaFramework::events::CommandEvent;
using platform::core::Event;
using views::shapes::IShapeView;
using views::shapes::ITextView;

namespace {

constexpr uint32_t KEY_BACKSPACE = 8;
constexpr uint32_t KEY_ESCAPE = 27;
constexpr uint32_t KEY_LEFT = 37;
constexpr uint32_t KEY_UP = 38;
constexpr uint32_t KEY_RIGHT = 39;
constexpr uint32_t KEY_DOWN = 40;
constexpr uint32_t KEY_DELETE = 46;
constexpr uint32_t KEY_A = 65;
constexpr uint32_t KEY_B = 66;
constexpr uint32_t KEY_C = 67;
constexpr uint32_t KEY_G = 71;
constexpr uint32_t KEY_I = 73;
constexpr uint32_t KEY_U = 85;
constexpr uint32_t KEY_V = 86;
constexpr uint32_t KEY_X = 88;
constexpr uint32_t KEY_Y = 89;
constexpr uint32_t KEY_Z = 90;
constexpr uint32_t KEY_NUMPAD_PLUS = 107;
constexpr uint32_t KEY_NUMPAD_MINUS = 109;
constexpr uint32_t KEY_EQUALS = 187;
constexpr uint32_t KEY_COMMA = 188;
constexpr uint32_t KEY_MINUS = 189;
constexpr uint32_t KEY_PERIOD = 190;

std::shared_ptr<ITextView::Controller::element_type> textControllerOf(const Controller::ShapeViewPtr& view)
{
    auto* text = dynamic_cast<ITextView*>(view.get());
    return text ? text->controller() : nullptr;
}

}  // namespace

EditorController::EditorController(
    std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<factories::FrameworkFactory> factory)
    : Controller(canvas, factory)
{
    if (factory) {
        m_drawingManager = factory->drawingManager();
        m_selectionManager = std::dynamic_pointer_cast<managers::SelectionManager>(
            factory->createSelectionManager(canvas));
        m_commandManager = factory->commandManager();
        m_slideManager = factory->slideManager();
    }
    if (m_slideManager)
        m_slideManager->addEventListener("itemClick", this, &EditorController::onSlideItemClick);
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
    if (m_canvas)
        EditorController::unsubscribeFromEvents();
}

std::shared_ptr<managers::ISelectionManager> EditorController::selectionManager() const
{
    return m_selectionManager;
}

void EditorController::subscribeToEvents()
{
    Controller::subscribeToEvents();
    subscribeCanvas(true);
}

void EditorController::unsubscribeFromEvents()
{
    Controller::unsubscribeFromEvents();
    subscribeCanvas(false);
}

void EditorController::subscribeCanvas(bool on)
{
    if (!m_canvas)
        return;
    using Handler = void (EditorController::*)(Event&);
    const std::pair<const std::string*, Handler> table[] = {
        {&CanvasEvent::SHAPE_REMOVE, &EditorController::onShapeRemovedEvent},
        {&CanvasEvent::SHAPE_ARRANGE_CHANGE, &EditorController::onShapeArranged},
        {&CanvasEvent::BACKGROUND_FILL_IMAGE_CHANGED, &EditorController::onRelayedCanvasEvent},
        {&CanvasEvent::SHOW_HIDE_GRID, &EditorController::onRelayedCanvasEvent},
        {&CanvasEvent::BACKGROUND_UPDATE, &EditorController::onRelayedCanvasEvent},
        {&events::ShapeEvent::SHAPE_SIZE_CHANGED, &EditorController::onShapeSizeChanged},
    };
    for (const auto& entry : table) {
        const auto* type = entry.first;
        const auto handler = entry.second;
        // One handler relays three kinds: each kind is its own subscription.
        auto listener = platform::core::Listener::of([this, handler](Event& event) { (this->*handler)(event); });
        if (on) {
            m_canvasListeners.push_back({*type, listener});
            m_canvas->addListener(*type, listener);
        }
    }
    if (!on) {
        for (const auto& [type, listener] : m_canvasListeners)
            m_canvas->removeListener(type, listener);
        m_canvasListeners.clear();
    }
}

void EditorController::cleanShapes()
{
    m_clickedShape.reset();
}

std::string EditorController::drawingMode() const
{
    return m_drawingManager ? m_drawingManager->currentDrawingMode() : DrawingModes::NONE;
}

void EditorController::listenToStage(const std::string& type, bool on)
{
    bool& flag = type == PointerEvent::POINTER_MOVE ? m_listensMoves
        : type == PointerEvent::POINTER_UP             ? m_listensUps
                                                       : m_listensRelease;
    if (on == flag)
        return;
    std::shared_ptr<platform::core::EventDispatcher> stage;
    if (on) {
        auto* root = m_canvas ? m_canvas->stage() : nullptr;
        if (!root)
            return;
        stage = std::dynamic_pointer_cast<platform::core::EventDispatcher>(root->shared_from_this());
        m_stage = stage;
    } else {
        stage = m_stage.lock();
    }
    flag = on;
    if (!stage)
        return;
    auto handler = type == PointerEvent::POINTER_MOVE ? &EditorController::onStageMouseMove
        : type == PointerEvent::POINTER_UP             ? &EditorController::onStageMouseUp
                                                       : &EditorController::onStageRelease;
    const std::string& event = type == STAGE_RELEASE ? PointerEvent::POINTER_UP : type;
    if (on)
        stage->addEventListener(event, this, handler);
    else
        stage->removeEventListener(event, this, handler);
}

EditorController::Point EditorController::pointerPosition(const PointerEvent& event, bool atPress) const
{
    if (event.delta() == -1) {
        if (atPress)
            return {std::round(event.localX()), std::round(event.localY())};
        return {event.localX(), event.localY()};
    }
    if (!m_canvas)
        return {event.localX(), event.localY()};
    if (std::isfinite(event.stageX()) && std::isfinite(event.stageY()))
        return m_canvas->globalToLocal({event.stageX(), event.stageY()});
    return {m_canvas->mouseX(), m_canvas->mouseY()};
}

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
    return controller && controller->selectable();
}

bool EditorController::isCreationMode(const std::string& mode)
{
    static const std::string* modes[] = {&DrawingModes::CURVE, &DrawingModes::ELLIPSE, &DrawingModes::LINE,
        &DrawingModes::RECTANGLE, &DrawingModes::SCREAM_BUBBLE, &DrawingModes::SPEAK_BUBBLE, &DrawingModes::TEXTBOX,
        &DrawingModes::THOUGHT_BUBBLE, &DrawingModes::TLFBOX, &DrawingModes::BUTTON, &DrawingModes::SHAPE_CANVAS,
        &DrawingModes::SHAPE_RANDOMIZING};
    return std::any_of(std::begin(modes), std::end(modes), [&](const std::string* m) { return *m == mode; });
}

managers::DrawingManager* EditorController::drawing() const
{
    return dynamic_cast<managers::DrawingManager*>(m_drawingManager.get());
}

void EditorController::onCanvasMouseDown(PointerEvent& event)
{
    if (m_isMouseDown) {
        if (m_enableMultipleSelection && m_selectionManager && m_bandStarted)
            m_selectionManager->endMultipleSelection();
        m_bandStarted = false;
        listenToStage(PointerEvent::POINTER_MOVE, false);
        m_isMouseDown = false;
        return;
    }
    m_isMouseDown = true;
    listenToStage(PointerEvent::POINTER_UP, true);
    if (dynamic_cast<TransformTool::Handles::ITransformHandle*>(event.target())) {
        m_useTransformTool = true;
        m_shapeIsResizing = true;
        return;
    }
    m_useTransformTool = false;
    if (m_selectionManager) {
        m_selectionManager->setShiftKey(event.shiftKey());
        m_selectionManager->setControlKey(event.ctrlKey());
    }
    m_dragStartPosition = pointerPosition(event, true);
    m_startedMoveShape = false;
    m_shouldStartEditing = false;
    if (auto* manager = drawing(); manager && manager->zoomEnable() && event.shiftKey())
        return;

    auto* target = dynamic_cast<platform::display::DisplayObject*>(event.target());
    m_clickedShape = pressedView(target, event);
    finishEditingSelectedText();

    const std::string mode = drawingMode();
    if (mode == DrawingModes::POLY_LINE) {
        auto* manager = drawing();
        if (m_shapeUnderCreation) {
            // A further corner: the trailing point is fixed where the press is, and a new one follows the
            // pointer from there. A press on the last corner (the double click that ends the line) adds none.
            m_endPoint = pointerPosition(event, false);
            auto* line = manager ? dynamic_cast<data::ShapePolyLine*>(manager->getCurrentShape().get()) : nullptr;
            if (line && line->points().size() >= 2 && line->points()[line->points().size() - 2] == *m_endPoint)
                return;
            if (manager) {
                manager->modifyShape(*m_endPoint, true);
                manager->modifyShape(*m_endPoint);
            }
            return;
        }
        m_shapeUnderCreation = true;
        if (m_canvas && !m_canvas->doubleClickEnabled()) {
            m_canvas->setDoubleClickEnabled(true);
            m_canvas->addEventListener(PointerEvent::DOUBLE_CLICK, this, &EditorController::onCanvasDoubleClick);
        }
        beginShapeCreation();
        // The press is the first corner, and the trailing point starts there.
        if (manager && manager->shapeUnderCreation()) {
            manager->modifyShape(m_dragStartPosition);
            manager->modifyShape(m_dragStartPosition);
        }
        return;
    }
    if (mode == DrawingModes::FREEHAND) {
        if (m_shapeUnderCreation)
            return;
        m_shapeUnderCreation = true;
        beginShapeCreation();
        return;
    }
    if (isCreationMode(mode)) {
        beginShapeCreation();
        return;
    }
    if (mode != DrawingModes::SELECTION || !m_selectionManager)
        return;
    listenToStage(PointerEvent::POINTER_MOVE, true);
    if (isBackgroundOrLocked(m_clickedShape)) {
        if (!event.shiftKey())
            m_selectionManager->clearSelection();
        if (m_enableMultipleSelection) {
            m_selectionManager->beginMultipleSelection(m_dragStartPosition);
            m_bandStarted = true;
        }
        return;
    }
    gui::utils::AdvancedCursorManager::instance().addMode(gui::utils::AdvancedCursorManager::DRAGGING);
    const auto& selected = m_selectionManager->selectedShapeViews();
    bool holds = std::find(selected.begin(), selected.end(), m_clickedShape) != selected.end();
    if (holds) {
        if (event.ctrlKey() || event.shiftKey())
            m_selectionManager->processSelection(managers::SelectionManager::ShapeViews{m_clickedShape});
        else if (selected.size() == 1 && dynamic_cast<ITextView*>(m_clickedShape.get())
            && !dynamic_cast<views::shapes::ITextViewGroup*>(m_clickedShape.get()))
            m_shouldStartEditing = true;
    } else {
        m_selectionManager->processSelection(managers::SelectionManager::ShapeViews{m_clickedShape});
        if (dynamic_cast<ITextView*>(m_clickedShape.get()))
            listenToTextFormat(m_clickedShape);
    }
}

EditorController::ShapeViewPtr EditorController::pressedView(
    platform::display::DisplayObject* target, const PointerEvent& event) const
{
    ShapeViewPtr view;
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
            if (dynamic_cast<views::shapes::IShapeViewGroup*>(parent))
                view = getShapeView(parent, &event);
        }
    }
    return view;
}

views::shapes::IShapeViewCanvas* EditorController::hasCanvasShapeAsParent(platform::display::DisplayObject* object)
{
    for (auto* current = object; current; current = current->parent())
        if (auto* canvasView = dynamic_cast<views::shapes::IShapeViewCanvas*>(current))
            return canvasView;
    return nullptr;
}

void EditorController::beginShapeCreation()
{
    if (m_selectionManager)
        m_selectionManager->clearSelection();
    if (auto* manager = drawing())
        manager->beginShapeCreation(m_dragStartPosition);
    listenToStage(PointerEvent::POINTER_MOVE, true);
}

void EditorController::onCanvasMouseMove(PointerEvent& event)
{
    if (!m_isMouseDown && !(m_shapeUnderCreation && drawingMode() == DrawingModes::POLY_LINE))
        return;
    const std::string mode = drawingMode();
    if (mode == DrawingModes::SELECTION) {
        if (!m_selectionManager)
            return;
        if (!isBackgroundOrLocked(m_clickedShape)) {
            if (m_startedMoveShape)
                return;
            auto point = pointerPosition(event, false);
            double distance = std::hypot(point.x - m_dragStartPosition.x, point.y - m_dragStartPosition.y);
            if (distance >= m_startEditingThreshold) {
                auto tool = m_selectionManager->tool();
                auto transformable =
                    std::dynamic_pointer_cast<TransformTool::ITransformable>(m_clickedShape->shape());
                // Counted from the press, so that the view keeps the pointer's whole travel.
                if (tool && transformable && m_canvas)
                    tool->startDrag(transformable, m_canvas->localToGlobal(m_dragStartPosition), m_canvas->localToGlobal(point));
                else if (tool && transformable)
                    tool->startDrag(transformable);
                m_startedMoveShape = true;
                m_shouldStartEditing = false;
            }
            return;
        }
        if (m_enableMultipleSelection) {
            m_endPoint = pointerPosition(event, false);
            m_selectionManager->modifySelectionRectangle(*m_endPoint);
        }
        return;
    }
    const bool path = mode == DrawingModes::POLY_LINE || mode == DrawingModes::FREEHAND;
    if (!path && !isCreationMode(mode))
        return;
    auto* manager = drawing();
    if (!manager)
        return;
    if (path)
        verifyIfShapeCouldBeEnclosed(false);
    m_endPoint = pointerPosition(event, false);
    if (mode == DrawingModes::POLY_LINE)
        manager->modifyShape(*m_endPoint, true);
    else
        manager->modifyShape(*m_endPoint, false, event.shiftKey());
}

void EditorController::onCanvasMouseUp(PointerEvent& event)
{
    if (m_selectionManager) {
        m_selectionManager->setShiftKey(event.shiftKey());
        m_selectionManager->setControlKey(event.ctrlKey());
    }
    // The canvas's release bubbles on to the stage: one release ends the gesture once.
    bool wasDown = m_isMouseDown;
    bool onHandle = m_shapeIsResizing;
    m_isMouseDown = false;
    m_shapeIsResizing = false;
    listenToStage(PointerEvent::POINTER_UP, false);
    const std::string mode = drawingMode();
    if (!(m_shapeUnderCreation && mode == DrawingModes::POLY_LINE))
        listenToStage(PointerEvent::POINTER_MOVE, false);
    if (!wasDown)
        return;
    if (mode == DrawingModes::FREEHAND) {
        if (m_supportsEnclosedShapes && m_shapeUnderCreation) {
            if (!verifyIfShapeCouldBeEnclosed())
                forceEndShapeCreation();
            return;
        }
        m_shapeUnderCreation = false;
    }
    if (mode == DrawingModes::FREEHAND || isCreationMode(mode)) {
        if (onHandle)
            return;
        auto* manager = drawing();
        if (!manager)
            return;
        auto view = manager->endShapeCreation();
        m_shapeUnderCreation = false;
        m_endPoint.reset();
        if (view && manager->autoSelectShape())
            selectNewShape(view);
        if (view && textControllerOf(view))
            m_newTextView = view;
        return;
    }
    if (mode != DrawingModes::SELECTION || !m_selectionManager)
        return;
    if (!onHandle && !isBackgroundOrLocked(m_clickedShape)) {
        auto controller = textControllerOf(m_clickedShape);
        if (m_shouldStartEditing && controller && !controller->selectable()) {
            auto point = pointerPosition(event, false);
            double distance = std::hypot(point.x - m_dragStartPosition.x, point.y - m_dragStartPosition.y);
            const auto& selected = m_selectionManager->selectedShapeViews();
            if (distance < m_startEditingThreshold && selected.size() == 1 && countsAsSelected(selected.front())) {
                m_shouldStartEditing = false;
                if (m_newTextView.lock() == m_clickedShape)
                    m_newTextView.reset();
                if (!controller->isFeedback()) {
                    controller->startEditing(static_cast<int32_t>(event.localX()),
                        static_cast<int32_t>(event.localY()),
                        std::static_pointer_cast<PointerEvent>(event.clone()));
                    controller->raiseTextFormatChange();
                    gui::utils::AdvancedCursorManager::instance().removeMode(gui::utils::AdvancedCursorManager::HOVER);
                }
            }
        }
        m_startedMoveShape = false;
        return;
    }
    // Only a band this gesture began ends here (a press in another mode began none).
    if (m_enableMultipleSelection && !onHandle && m_bandStarted)
        m_selectionManager->endMultipleSelection();
    m_bandStarted = false;
}

bool EditorController::countsAsSelected(const ShapeViewPtr& first) const
{
    if (first == m_clickedShape)
        return true;
    auto* container = dynamic_cast<views::shapes::IShapeViewMultiLineText*>(first.get());
    return container && dynamic_cast<views::shapes::ShapeViewTLFEditor*>(m_clickedShape.get())
        && container->textView() == m_clickedShape;
}

void EditorController::selectNewShape(const ShapeViewPtr& view)
{
    if (!m_selectionManager || !view)
        return;
    // A new line or curve snaps to the grid as it is selected the first time.
    auto setSnap = [&](bool value) {
        if (auto* line = dynamic_cast<data::ShapeLine*>(view->shape().get()))
            line->setSnapToGridWhenIsCreated(value);
        else if (auto* curve = dynamic_cast<data::ShapeCurve*>(view->shape().get()))
            curve->setSnapToGridWhenIsCreated(value);
    };
    setSnap(true);
    m_selectionManager->processSelection(managers::SelectionManager::ShapeViews{view});
    setSnap(false);
}

void EditorController::onCanvasDoubleClick(PointerEvent&)
{
    endShapePolyLineCreation();
}

bool EditorController::endShapePolyLineCreation()
{
    if (!m_shapeUnderCreation || drawingMode() != DrawingModes::POLY_LINE)
        return false;
    if (!verifyIfShapeCouldBeEnclosed())
        forceEndShapeCreation(true);
    return true;
}

void EditorController::forceEndShapeCreation(bool removeTrailingPoint)
{
    auto* manager = drawing();
    if (!manager || !dynamic_cast<data::ShapeFreehand*>(manager->getCurrentShape().get()))
        return;
    if (m_canvas && m_canvas->doubleClickEnabled()) {
        m_canvas->setDoubleClickEnabled(false);
        m_canvas->removeEventListener(PointerEvent::DOUBLE_CLICK, this, &EditorController::onCanvasDoubleClick);
    }
    if (m_shapeIsResizing || !m_shapeUnderCreation)
        return;
    if (removeTrailingPoint)
        manager->modifyShape();
    auto view = manager->endShapeCreation();
    listenToStage(PointerEvent::POINTER_MOVE, false);
    m_shapeUnderCreation = false;
    m_shapeRangeOut = false;
    m_endPoint.reset();
    if (view && manager->autoSelectShape())
        selectNewShape(view);
}

bool EditorController::verifyIfShapeCouldBeEnclosed(bool askQuestion)
{
    auto* manager = drawing();
    if (!manager || !m_shapeUnderCreation || !m_supportsEnclosedShapes || !m_endPoint || !manager->startPosition()
        || !dynamic_cast<data::ShapeFreehand*>(manager->getCurrentShape().get()))
        return false;
    const auto& start = *manager->startPosition();
    double d = std::hypot(start.x - m_endPoint->x, start.y - m_endPoint->y);
    if (d <= ENCLOSE_DISTANCE) {
        if (m_shapeRangeOut && askQuestion) {
            listenToStage(PointerEvent::POINTER_MOVE, false);
            auto alive = std::weak_ptr<bool>(m_alive);
            utils::DeleteAlert::instance().show(CaptionManager::getCaption("CreateEnclosedShapeAlertDialog"),
                CaptionManager::getCaption("CreateEnclosedShapeAlertTitle"),
                [this, alive] {
                    if (alive.lock())
                        createEnclosedShape();
                },
                [this, alive] {
                    if (alive.lock())
                        forceEndShapeCreation(true);
                });
            return true;
        }
        return false;
    }
    m_shapeRangeOut = true;
    return false;
}

void EditorController::createEnclosedShape()
{
    auto* manager = drawing();
    if (!manager)
        return;
    auto* shape = dynamic_cast<data::ShapeFreehand*>(manager->getCurrentShape().get());
    if (!shape)
        return;
    if (!shape->points().empty()) {
        Point first = shape->points().front();
        if (dynamic_cast<data::ShapePolyLine*>(shape))
            manager->modifyShape(first, true);
        else
            manager->modifyShape(first);
    }
    forceEndShapeCreation(false);
}

void EditorController::finishEditingSelectedText()
{
    if (TransformTool::TransformTool::MOBILE_MODE || !m_selectionManager)
        return;
    const auto& selected = m_selectionManager->selectedShapeViews();
    if (selected.size() != 1)
        return;
    ShapeViewPtr view = selected.front();
    if (auto* container = dynamic_cast<views::shapes::IShapeViewMultiLineText*>(view.get()))
        view = container->textView();
    auto controller = textControllerOf(view);
    if (!controller)
        return;
    if (controller->selectable()) {
        if (!controller->commandManager())
            controller->setCommandManager(m_commandManager);
        controller->finishEditing();
        if (m_canvas)
            if (auto* stage = m_canvas->stage())
                stage->setFocus(std::dynamic_pointer_cast<platform::display::InteractiveObject>(m_canvas));
    }
    listenToTextFormat(view);
}

void EditorController::listenToTextFormat(const ShapeViewPtr& view)
{
    auto* source = view ? dynamic_cast<platform::core::EventDispatcher*>(view->displayObject()) : nullptr;
    if (source && !source->hasEventListener(events::TextFormatEvent::TEXT_FORMAT_CHANGE))
        source->addEventListener(events::TextFormatEvent::TEXT_FORMAT_CHANGE, this, &EditorController::onTextFormatChange);
}

void EditorController::onTextFormatChange(Event& event)
{
    dispatchEvent(event.clone());
}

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

void EditorController::onBeforeSelectionChanged(Event&)
{
    if (m_transformTool)
        m_transformTool->removeEventListener(TransformTool::Events::TransformCommandEvent::ON_TRANSFORM_COMMAND,
            this, &EditorController::onTransformRecord);
    handOverTabIndexes(false);
}

void EditorController::onAfterSelectionChanged(Event& event)
{
    if (m_selectionManager && m_selectionManager->tool()) {
        listenToTransformTool(false);
        m_transformTool = m_selectionManager->tool();
        listenToTransformTool(true);
    }
    handOverTabIndexes(true);
    dispatchEvent(event.clone());
}

void EditorController::onSlideItemClick(Event&)
{
    if (m_selectionManager)
        m_selectionManager->clearSelection();
}

void EditorController::onTransformCommand(TransformTool::Events::TransformCommandEvent& event)
{
    // The gesture events are heard again after the next selection change.
    listenToTransformTool(false, false);
    if (!m_commandManager)
        return;
    m_commandManager->invokeCommand(std::make_shared<commands::TransformCommand>(
        event.transformables, event.newTransformDatas, event.oldTransformDatas));
}

void EditorController::moveShape(double dx, double dy, bool withoutSnapping)
{
    if (!m_selectionManager || m_selectionManager->selectedShapeViews().empty())
        return;
    if (auto tool = m_selectionManager->tool())
        tool->moveSelectedObjects(dx, dy, withoutSnapping);
}

void EditorController::onShapeAdded(CanvasEvent& event)
{
    auto view = event.shapeView;
    m_clickedShape = view;
    if (!view || !view->shape())
        return;
    auto shape = view->shape();
    if (!dynamic_cast<data::ShapeBackground*>(shape.get())) {
        ++m_indexingCounter;
        if (!event.deserializeShape)
            numberAddedShape(view);
        if (auto* group = dynamic_cast<views::shapes::ShapeViewGroup*>(view.get()))
            group->updateGroupedShapes();
        if (shape->isLocked() && m_canvas)
            m_canvas->lockShape(view);
        auto owner = factory();
        if (owner && owner->supportsAccessibility())
            if (auto* interactive = dynamic_cast<platform::display::InteractiveObject*>(view->displayObject())) {
                interactive->setTabEnabled(true);
                view->setFocusEnabled(true);
            }
        if (auto* source = dynamic_cast<platform::core::IEventDispatcher*>(view->displayObject()))
            source->addListener(platform::ui::DragEvent::DRAG_ENTER, guarded(&EditorController::onDragEnterEvent));
    }
    if (auto controller = textControllerOf(view))
        controller->setCommandManager(m_commandManager);
    if (dynamic_cast<data::IShapeAsset*>(shape.get()))
        shape->addListener(events::ShapeEvent::SHAPE_ASSET_ADDED, guarded(&EditorController::onShapeAssetAdded));
}

void EditorController::numberAddedShape(const ShapeViewPtr& view)
{
    // A view that comes back (an undone delete, a redone creation) takes its number again and the ones from
    // there on move up, as its removal moved them down; a new view is numbered last.
    std::optional<int32_t> previous;
    for (auto it = m_removedTabIndexes.begin(); it != m_removedTabIndexes.end();) {
        auto removed = it->first.lock();
        if (removed == view)
            previous = it->second;
        if (!removed || removed == view)
            it = m_removedTabIndexes.erase(it);
        else
            ++it;
    }
    if (!previous || !m_canvas) {
        view->shape()->setTabIndex(std::max(0, m_indexingCounter));
        return;
    }
    for (const auto& child : m_canvas->shapeViewList()) {
        auto other = child ? child->shape() : nullptr;
        if (!other || child == view || dynamic_cast<data::ShapeBackground*>(other.get()))
            continue;
        if (other->tabIndex() >= *previous)
            other->setTabIndex(other->tabIndex() + 1);
    }
    view->shape()->setTabIndex(*previous);
}

void EditorController::onShapeAssetAdded(Event& event)
{
    if (auto* shape = dynamic_cast<platform::core::IEventDispatcher*>(event.currentTarget()))
        shape->removeListener(events::ShapeEvent::SHAPE_ASSET_ADDED, guarded(&EditorController::onShapeAssetAdded));
    dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::SLIDE_UPDATE_PROPERTIES));
}

void EditorController::onShapeRemoved(CanvasEvent& event)
{
    if (m_selectionManager)
        m_selectionManager->clearSelection();
    auto view = event.shapeView;
    if (!view)
        return;
    auto shape = view->shape();
    if (shape && !dynamic_cast<data::ShapeBackground*>(shape.get())) {
        --m_indexingCounter;
        // The numbering closes the gap the removed shape leaves.
        auto slide = m_slideManager && m_canvas ? m_slideManager->getSlideByView(m_canvas) : nullptr;
        if (slide) {
            int32_t removed = shape->tabIndex();
            m_removedTabIndexes.emplace_back(view, removed);
            for (const auto& child : m_canvas->shapeViewList()) {
                auto other = child ? child->shape() : nullptr;
                if (!other || child == view || dynamic_cast<data::ShapeBackground*>(other.get()))
                    continue;
                if (other->tabIndex() > removed)
                    other->setTabIndex(other->tabIndex() - 1);
            }
        }
    }
    if (auto* video = dynamic_cast<views::shapes::IShapeViewVideo*>(view.get()))
        if (auto controller = video->controller())
            controller->stop();
    if (auto* source = dynamic_cast<platform::core::IEventDispatcher*>(view->displayObject()))
        source->removeListener(platform::ui::DragEvent::DRAG_ENTER, guarded(&EditorController::onDragEnterEvent));
    if (view == m_clickedShape)
        m_clickedShape.reset();
    if (!isCursorLocked())
        platform::ui::CursorManager::instance().removeAllCursors();
}

bool EditorController::isSelected(const ShapeViewPtr& view) const
{
    if (!m_selectionManager || !view)
        return false;
    const auto& selected = m_selectionManager->selectedShapeViews();
    return std::find(selected.begin(), selected.end(), view) != selected.end();
}

bool EditorController::creating() const
{
    auto* manager = drawing();
    return manager && manager->shapeUnderCreation();
}

void EditorController::showButtonFrame(const ShapeViewPtr& view, int frame)
{
    auto* button = dynamic_cast<views::shapes::IShapeViewButton*>(view.get());
    if (auto clip = button ? button->customButton() : nullptr)
        clip->gotoAndStop(frame);
}

void EditorController::onShapeMouseDown(CanvasEvent& event)
{
    auto view = ownerView(event.shapeView);
    if (view && m_selectionManager && m_selectionManager->tool())
        if (auto transformable = std::dynamic_pointer_cast<TransformTool::ITransformable>(view->shape()))
            m_selectionManager->tool()->showTransformInfoForTransformable(transformable, true);
    listenToStage(STAGE_RELEASE, true);
    if (m_clickedShape && m_clickedShape->shape() && !m_clickedShape->shape()->isLocked())
        gui::utils::AdvancedCursorManager::instance().addMode(gui::utils::AdvancedCursorManager::DRAGGING);
    showButtonFrame(view, 3);
}

void EditorController::onStageRelease(PointerEvent&)
{
    listenToStage(STAGE_RELEASE, false);
    gui::utils::AdvancedCursorManager::instance().removeMode(gui::utils::AdvancedCursorManager::DRAGGING);
}

void EditorController::onShapeMouseUp(CanvasEvent& event)
{
    auto view = ownerView(event.shapeView);
    if (!view)
        return;
    if (m_selectionManager && m_selectionManager->tool())
        if (auto transformable = std::dynamic_pointer_cast<TransformTool::ITransformable>(view->shape()))
            m_selectionManager->tool()->showTransformInfoForTransformable(transformable, false);
    auto controller = textControllerOf(view);
    if ((controller && controller->selectable()) || m_shouldStartEditing)
        return;
    auto& cursors = gui::utils::AdvancedCursorManager::instance();
    cursors.removeMode(gui::utils::AdvancedCursorManager::DRAGGING);
    if (!m_shapeIsResizing && !creating() && view->shape() && !view->shape()->isLocked())
        cursors.addMode(gui::utils::AdvancedCursorManager::HOVER);
    showButtonFrame(view, 2);
}

void EditorController::onShapeRollOver(CanvasEvent& event)
{
    auto view = ownerView(event.shapeView);
    auto& cursors = gui::utils::AdvancedCursorManager::instance();
    if (view && view == m_clickedShape) {
        auto controller = textControllerOf(view);
        if (controller && controller->selectable() && controller->isOverText()) {
            cursors.removeMode(gui::utils::AdvancedCursorManager::HOVER);
            return;
        }
    }
    // The hover cursor shows only over selected, unlocked views.
    if (view && !m_shapeIsResizing && !creating() && view->shape() && !view->shape()->isLocked() && isSelected(view))
        cursors.addMode(gui::utils::AdvancedCursorManager::HOVER);
    showButtonFrame(view, 2);
}

void EditorController::onShapeRollOut(CanvasEvent& event)
{
    auto view = ownerView(event.shapeView);
    stopReplaceTimer();
    unmarkShapeUnderDropPoint();
    if (!m_shapeIsResizing && !creating()) {
        auto& cursors = gui::utils::AdvancedCursorManager::instance();
        cursors.removeMode(applications::common::gui::cursorManager::RIACursorManager::REPLACE);
        cursors.removeMode(gui::utils::AdvancedCursorManager::HOVER);
    }
    showButtonFrame(view, 1);
}

void EditorController::setViewsVisibility(bool showAll)
{
    if (!m_canvas)
        return;
    for (const auto& view : m_canvas->shapeViewList()) {
        auto* object = view ? view->displayObject() : nullptr;
        if (object && view->shape())
            object->setVisible(showAll || view->shape()->isVisible());
    }
}

void EditorController::onDrawingModeChanged(events::DrawEvent& event)
{
    if (m_selectionManager)
        m_selectionManager->clearSelection();
    const std::string mode = event.drawingMode.value_or(std::string());
    auto slide = m_slideManager && m_canvas ? m_slideManager->getSlideByView(m_canvas) : nullptr;
    if (mode == DrawingModes::NAVIGATION_MODE) {
        if (slide && slide->initialized())
            m_slideInitilizedBeforPlayerMode = true;
        m_oldVisibilityValues.emplace();
        if (m_canvas)
            for (const auto& view : m_canvas->shapeViewList()) {
                auto shape = view ? view->shape() : nullptr;
                if (shape && !dynamic_cast<data::ShapeBackground*>(shape.get()))
                    (*m_oldVisibilityValues)[shape->uid()] = shape->isVisible();
            }
        setViewsVisibility(false);
        dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::SLIDE_UPDATE_PROPERTIES));
    } else if (mode == DrawingModes::SELECTION) {
        if (!m_slideInitilizedBeforPlayerMode && slide)
            m_oldVisibilityValues = VisibilityValues(slide->initialVisibilityValues().begin(),
                slide->initialVisibilityValues().end());
        if (m_oldVisibilityValues && m_canvas)
            for (const auto& [uid, visible] : *m_oldVisibilityValues) {
                auto shape = m_canvas->getShapeByUID(uid);
                if (shape && !dynamic_cast<data::ShapeBackground*>(shape.get()))
                    shape->setIsVisible(visible);
            }
        setViewsVisibility(true);
        dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::SLIDE_UPDATE_PROPERTIES));
    }
    if (auto player = m_playerController)
        player->setCanvas(mode == DrawingModes::NAVIGATION_MODE ? m_canvas : nullptr);
}

void EditorController::onShapeRemovedEvent(Event& event)
{
    onShapeRemoved(static_cast<CanvasEvent&>(event));
}

void EditorController::onDrawingModeEvent(Event& event)
{
    onDrawingModeChanged(static_cast<events::DrawEvent&>(event));
}

void EditorController::onShapeArranged(Event&)
{
    if (m_selectionManager && m_selectionManager->tool())
        m_selectionManager->tool()->bringToFront();
}

void EditorController::onRelayedCanvasEvent(Event& event)
{
    dispatchEvent(event.clone());
}

void EditorController::onShapeSizeChanged(Event&)
{
    if (m_transformTool)
        m_transformTool->updatePositions();
}

void EditorController::onAfterCommandInvoke(CommandEvent& event)
{
    if (m_slideManager) {
        auto slide = m_slideManager->currentSlide();
        if (slide && slide->controller().get() == static_cast<Controller*>(this))
            slide->setHasChanged(true);
    }
    if ((event.operation() == "undo" || event.operation() == "redo") && m_selectionManager)
        m_selectionManager->clearSelection();
}

bool EditorController::enabled(const std::string& shortcut) const
{
    auto owner = factory();
    return !owner || owner->isShortcutEnabled(shortcut);
}

void EditorController::deleteSlideAsked()
{
    if (m_slideManager)
        m_slideManager->dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::DELETE_SLIDE));
}

void EditorController::invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command,
    bool addToHistory)
{
    if (m_commandManager)
        m_commandManager->invokeCommand(command, true, true, addToHistory);
}

void EditorController::toggleTextStyle(const std::string& style)
{
    const auto& selected = m_selectionManager->selectedShapeViews();
    if (selected.empty())
        return;
    // Each selected text view toggles the whole selection from its own current state.
    for (const auto& view : selected) {
        auto controller = textControllerOf(view);
        if (!controller)
            continue;
        auto format = controller->textFormat();
        std::optional<bool> current;
        if (format)
            current = style == "bold" ? format->bold : style == "italic" ? format->italic : format->underline;
        invoke(std::make_shared<commands::ChangeTextStyleCommand>(
            selected, style, platform::core::Variant(!current.value_or(false))));
    }
}

void EditorController::onCanvasKeyDown(KeyboardEvent& event)
{
    if (!m_selectionManager)
        return;
    const bool editingText = isTextSelected();
    const auto& selected = m_selectionManager->selectedShapeViews();
    if (stopKeyDownPropagation() && !m_selectionManager->selectedShapes().empty())
        event.stopImmediatePropagation();
    const uint32_t key = event.keyCode();
    const bool slideMode = m_slideManager && m_slideManager->isSlideCommand();

    if (event.shiftKey() && event.ctrlKey() && key == KEY_G && !editingText) {
        invoke(std::make_shared<commands::UngroupCommand>(selected));
        return;
    }
    if (event.shiftKey()) {
        struct Nudge {
            uint32_t key;
            const std::string* gate;
            double dx, dy;
        };
        static const Nudge nudges[] = {{KEY_LEFT, &Shortcuts::SHIFT_LEFT, -10, 0},
            {KEY_RIGHT, &Shortcuts::SHIFT_RIGHT, 10, 0}, {KEY_UP, &Shortcuts::SHIFT_UP, 0, -10},
            {KEY_DOWN, &Shortcuts::SHIFT_DOWN, 0, 10}};
        bool arrow = false;
        for (const auto& nudge : nudges) {
            arrow = arrow || key == nudge.key;
            if (key == nudge.key && enabled(*nudge.gate))
                moveShape(nudge.dx, nudge.dy, true);
        }
        // A capital letter or another shifted sign is typing too.
        if (!arrow && !event.ctrlKey() && event.charCode() >= 0x20 && event.charCode() != 0x7F)
            typeIntoSelectedText(event);
        return;
    }
    if (event.ctrlKey()) {
        onControlKey(key, editingText, slideMode);
        return;
    }
    switch (key) {
    case KEY_BACKSPACE:
    case KEY_DELETE:
        if (!enabled(key == KEY_DELETE ? Shortcuts::DELETE : Shortcuts::BACKSPACE))
            return;
        if (slideMode) {
            utils::DeleteAlert::instance().show(CaptionManager::getCaption("DeleteAlertSlideDialog"),
                CaptionManager::getCaption("DeleteAlertSlideTitle"),
                [this, alive = std::weak_ptr<bool>(m_alive)] {
                    if (alive.lock())
                        deleteSlideAsked();
                });
        } else if (auto views = m_selectionManager->selectedViewsForDelete(); !views.empty()) {
            invoke(std::make_shared<commands::DeleteCommand>(views));
        }
        return;
    case KEY_ESCAPE:
        if (enabled(Shortcuts::ESCAPE) && !endShapePolyLineCreation() && !m_isMouseDown)
            m_selectionManager->clearSelection();
        return;
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_UP:
    case KEY_DOWN: {
        static const std::string* gates[] = {&Shortcuts::LEFT, &Shortcuts::UP, &Shortcuts::RIGHT, &Shortcuts::DOWN};
        if (!enabled(*gates[key - KEY_LEFT]))
            return;
        if (!slideMode) {
            double dx = key == KEY_LEFT ? -1 : key == KEY_RIGHT ? 1 : 0;
            double dy = key == KEY_UP ? -1 : key == KEY_DOWN ? 1 : 0;
            moveShape(dx, dy, true);
            return;
        }
        auto editing = std::dynamic_pointer_cast<factories::EditorFrameworkFactory>(factory());
        bool horizontal = !editing || editing->slidesOrientation() == "horizontal";
        bool backward = key == KEY_LEFT || key == KEY_UP;
        if ((key == KEY_LEFT || key == KEY_RIGHT) != horizontal)
            return;
        int index = m_slideManager->currentSlideIndex();
        if (backward && index > 0)
            m_slideManager->setCurrentSlideIndex(index - 1);
        else if (!backward)
            m_slideManager->setCurrentSlideIndex(index + 1);
        return;
    }
    default:
        typeIntoSelectedText(event);
    }
}

void EditorController::typeIntoSelectedText(KeyboardEvent& event)
{
    const auto& selected = m_selectionManager->selectedShapeViews();
    if (selected.size() != 1)
        return;
    const ShapeViewPtr view = selected.front();
    auto controller = textControllerOf(view);
    if (!controller || controller->isFeedback())
        return;
    if (!controller->selectable()) {
        const bool placeholder = view == m_newTextView.lock();
        controller->startEditing(-1, -1);
        if (placeholder && controller->selectable()) {
            m_newTextView.reset();
            controller->selectAllText();
        }
    }
    // The key that started the editing, or one that came before the focus moved, is typed too.
    if (controller->selectable())
        handKeyToText(event, view);
}

void EditorController::handKeyToText(KeyboardEvent& event, const ShapeViewPtr& view)
{
    auto* stage = m_canvas ? m_canvas->stage() : nullptr;
    auto* viewObject = view ? view->displayObject() : nullptr;
    const auto focus = stage ? stage->focus() : nullptr;
    // Only a key aimed at the canvas itself: one that bubbled up from the text was already offered to it.
    auto* canvasTarget = dynamic_cast<platform::core::IEventDispatcher*>(m_canvas.get());
    if (m_handingKeyToText || event.target() != canvasTarget || !focus || !viewObject || focus.get() == m_canvas.get())
        return;
    bool inside = false;
    for (platform::display::DisplayObject* at = focus.get(); at && !inside; at = at->parent())
        inside = at == viewObject;
    if (!inside)
        return;
    m_handingKeyToText = true;
    focus->dispatchEvent(event.clone());
    m_handingKeyToText = false;
}

void EditorController::onControlKey(uint32_t key, bool editingText, bool slideMode)
{
    const auto selected = m_selectionManager->selectedShapeViews();
    switch (key) {
    case KEY_A:
        if (enabled(Shortcuts::CTRL_A) && !slideMode
            && enums::GameMode::CURRENT_EDITOR_MODE != DrawingModes::NAVIGATION_MODE)
            m_selectionManager->selectAll();
        return;
    case KEY_Z:
        if (!enabled(Shortcuts::CTRL_Z) || !m_commandManager)
            return;
        // A flow-text editor in editing keeps its own undo.
        if (editingText && dynamic_cast<views::shapes::ShapeViewTLFEditor*>(selected.front().get()))
            return;
        m_commandManager->undo();
        m_selectionManager->clearSelection();
        return;
    case KEY_Y:
        if (!enabled(Shortcuts::CTRL_Y) || !m_commandManager)
            return;
        m_commandManager->redo();
        m_selectionManager->clearSelection();
        return;
    case KEY_C:
        if (!enabled(Shortcuts::CTRL_C))
            return;
        if (slideMode) {
            if (auto current = m_slideManager->currentSlide())
                m_slideManager->setCopyedOrCutedSlide(m_slideManager->copySlide(current));
        } else if (!selected.empty()) {
            invoke(std::make_shared<commands::CopyCommand>(selected), false);
        }
        return;
    case KEY_V:
        if (!enabled(Shortcuts::CTRL_V))
            return;
        if (slideMode) {
            if (auto copied = m_slideManager->copyedOrCutedSlide())
                invoke(std::make_shared<commands::CopySlideCommand>(
                    m_slideManager->currentSlideIndex() + 1, copied));
        } else if (!commands::Clipboard::instance().shapes().empty()) {
            invoke(std::make_shared<commands::PasteCommand>());
        }
        return;
    case KEY_X:
        if (!enabled(Shortcuts::CTRL_X))
            return;
        if (slideMode) {
            auto current = m_slideManager->currentSlide();
            m_slideManager->setCopyedOrCutedSlide(current);
            m_slideManager->dispatchEvent(std::make_shared<events::SlideEvent>(
                events::SlideEvent::DELETE_SLIDE, false, false, nullptr, current));
        } else if (auto views = m_selectionManager->selectedViewsForDelete(); !views.empty()) {
            invoke(std::make_shared<commands::CutCommand>(views));
            m_selectionManager->clearSelection();
        }
        return;
    case KEY_G:
        if (selected.size() > 1 && !editingText)
            invoke(std::make_shared<commands::CreateGroupCommand>(selected));
        return;
    case KEY_B:
        if (enabled(Shortcuts::CTRL_B))
            toggleTextStyle("bold");
        return;
    case KEY_I:
        if (enabled(Shortcuts::CTRL_I))
            toggleTextStyle("italic");
        return;
    case KEY_U:
        if (enabled(Shortcuts::CTRL_U))
            toggleTextStyle("underline");
        return;
    default:
        break;
    }
    // The numeric-pad minus answers to the "ctrl+<" gate, as the comma key does.
    struct FontKey {
        uint32_t key;
        const std::string* gate;
        const std::string* type;
    };
    static const FontKey fontKeys[] = {{KEY_NUMPAD_MINUS, &Shortcuts::CTRL_LT, &DECREASE_FONT_SIZE},
        {KEY_COMMA, &Shortcuts::CTRL_LT, &DECREASE_FONT_SIZE},
        {KEY_MINUS, &Shortcuts::CTRL_GRAY_MINUS, &DECREASE_FONT_SIZE},
        {KEY_NUMPAD_PLUS, &Shortcuts::CTRL_GT, &INCREASE_FONT_SIZE},
        {KEY_EQUALS, &Shortcuts::CTRL_PLUS, &INCREASE_FONT_SIZE},
        {KEY_PERIOD, &Shortcuts::CTRL_GRAY_PLUS, &INCREASE_FONT_SIZE}};
    for (const auto& fontKey : fontKeys) {
        if (key != fontKey.key || !enabled(*fontKey.gate))
            continue;
        for (const auto& view : selected)
            if (dynamic_cast<ITextView*>(view.get()))
                dispatchEvent(std::make_shared<events::TextFormatEvent>(*fontKey.type));
    }
}


EditorController::Rectangle EditorController::fitDropped(
    const Rectangle& bounds, const Point& drop, double width, double height)
{
    if (width > bounds.width || height > bounds.height) {
        double left = bounds.x, right = bounds.x + bounds.width;
        double top = bounds.y, bottom = bounds.y + bounds.height;
        double centreX = left + bounds.width / 2, centreY = top + bounds.height / 2;
        double boxX = drop.x <= centreX ? left : drop.x - (right - drop.x);
        double boxWidth = drop.x <= centreX ? 2 * (drop.x - left) : 2 * (right - drop.x);
        double boxY = drop.y <= centreY ? top : drop.y - (bottom - drop.y);
        double boxHeight = drop.y <= centreY ? 2 * (drop.y - top) : 2 * (bottom - drop.y);
        double scale = std::min(boxWidth / width, boxHeight / height);
        double w = width * scale, h = height * scale;
        return {boxX + (boxWidth - w) / 2, boxY + (boxHeight - h) / 2, w, h};
    }
    return {drop.x - width / 2, drop.y - height / 2, width, height};
}

void EditorController::correctDropPosition(data::ShapeBasic& shape)
{
    // A shape that replaces another takes its place from the hand-over.
    if (!m_canvas || m_replacing)
        return;
    Point drop = m_dropPoint.value_or(Point{0, 0});
    if (const auto& cursor = m_canvas->mouseCursor())
        drop = {cursor->x(), cursor->y()};
    auto box = fitDropped(m_canvas->correctBounds(), drop, shape.width(), shape.height());
    shape.setX(box.x);
    shape.setY(box.y);
    shape.setWidth(box.width);
    shape.setHeight(box.height);
}

}  // namespace riaFramework::controllers
