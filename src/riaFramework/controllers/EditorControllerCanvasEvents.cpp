// The editor controller's side of its canvas's events: shapes added and removed keep the tab order without gaps,
// presses, releases and roll-overs on views set the cursor modes, the info bubble and button frames, the switch
// to and from navigation mode hides and restores views, and the canvas's own events are passed on.
#include "riaFramework/controllers/EditorController.h"

#include "TransformTool/TransformTool.h"
#include "riaFramework/common/gui/cursorManager/RIACursorManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/PointerEvent.h"
#include "platform/media/MovieClip.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/DragEvent.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"
#include "riaFramework/views/shapes/IShapeViewVideo.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

#include <algorithm>
#include <optional>

namespace riaFramework::controllers {

using enums::DrawingModes;
using foundation::riaFramework::events::CommandEvent;
using platform::core::Event;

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

// Turning on builds one listener per table entry, adds it to the canvas and remembers it; turning
// off removes exactly the remembered ones. Both directions return early without a canvas, so
// unsubscribing has to happen while m_canvas still points at the canvas that was subscribed. Two
// calls with true and no call with false between them would register a second set, and the
// handlers would run twice per event.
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
            // The listener wraps a lambda and cannot be rebuilt later for comparison, so the
            // object itself is stored with its event type for the removal.
            m_canvasListeners.push_back({*type, listener});
            m_canvas->addListener(*type, listener);
        }
    }
    if (!on) {
        for (const auto& [type, listener] : m_canvasListeners)
            m_canvas->removeListener(type, listener);
        // Emptied so that the next subscription starts from nothing and a later removal does not
        // go through stale entries.
        m_canvasListeners.clear();
    }
}

void EditorController::onSlideItemClick(Event&)
{
    if (m_selectionManager)
        m_selectionManager->clearSelection();
}

// Takes a new view into the controller's care. The view becomes m_clickedShape before the null
// check, so an event without a view clears that field. A background skips the numbering, locking,
// tab and drag set-up, but still gets the command manager for its text and the asset listener
// below. onShapeRemoved undoes the counter and the drag listener.
void EditorController::onShapeAdded(CanvasEvent& event)
{
    auto view = event.shapeView;
    m_clickedShape = view;
    if (!view || !view->shape())
        return;
    auto shape = view->shape();
    if (!dynamic_cast<data::ShapeBackground*>(shape.get())) {
        // Raised before the numbering, because numberAddedShape gives a new view the counter's
        // value: with the counter at 3, it becomes 4 here and the new shape gets number 4.
        // Deserialized shapes are counted too, though they skip the numbering.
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
    // Waits for the asset once; onShapeAssetAdded takes the listener off again when it fires.
    if (dynamic_cast<data::IShapeAsset*>(shape.get()))
        shape->addListener(events::ShapeEvent::SHAPE_ASSET_ADDED, guarded(&EditorController::onShapeAssetAdded));
}

// Numbers a view just added. For example, with shapes numbered 1 to 4, removing number 2 leaves 1,
// 2, 3 and a note of 2 for the removed view. When that view returns, the shapes at 2 and 3 move up
// to 3 and 4, and the view takes 2 again.
void EditorController::numberAddedShape(const ShapeViewPtr& view)
{
    // A view that comes back (an undone delete, a redone creation) takes its number again and the ones from
    // there on move up, as its removal moved them down; a new view is numbered last.
    std::optional<int32_t> previous;
    // The same pass finds the note for this view and clears out notes whose view no longer exists,
    // so the list does not grow with dead entries. The note is used up here; a later removal
    // writes a new one.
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
        // A shape that has its number already (read with it) is not updated again: its view would lay out anew.
        if (const int32_t number = std::max(0, m_indexingCounter); view->shape()->tabIndex() != number)
            view->shape()->setTabIndex(number);
        return;
    }
    // The returning view is left out of the shift because it gets its number at the end, and
    // backgrounds are left out because they take no part in the numbering.
    for (const auto& child : m_canvas->shapeViewList()) {
        auto other = child ? child->shape() : nullptr;
        if (!other || child == view || dynamic_cast<data::ShapeBackground*>(other.get()))
            continue;
        // The comparison includes the old number itself: the shape that moved into the gap holds
        // exactly that number now and has to make room.
        if (other->tabIndex() >= *previous)
            other->setTabIndex(other->tabIndex() + 1);
    }
    view->shape()->setTabIndex(*previous);
}

// Runs once per added asset: it removes itself from the shape that sent the event, then announces
// that the slide's properties changed.
void EditorController::onShapeAssetAdded(Event& event)
{
    if (auto* shape = dynamic_cast<platform::core::IEventDispatcher*>(event.currentTarget()))
        shape->removeListener(events::ShapeEvent::SHAPE_ASSET_ADDED, guarded(&EditorController::onShapeAssetAdded));
    dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::SLIDE_UPDATE_PROPERTIES));
}

// The reverse of onShapeAdded. The selection is cleared first, even when the event carries no
// view.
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
            // Keeps the number for numberAddedShape in case the same view object comes back. The
            // view is held weakly, so this note does not keep a deleted view alive.
            m_removedTabIndexes.emplace_back(view, removed);
            for (const auto& child : m_canvas->shapeViewList()) {
                auto other = child ? child->shape() : nullptr;
                if (!other || child == view || dynamic_cast<data::ShapeBackground*>(other.get()))
                    continue;
                // Strictly greater, since the removed shape's own number is the one that falls
                // free: after removing 2 from 1, 2, 3, the shape at 3 moves to 2 and the one at 1
                // stays.
                if (other->tabIndex() > removed)
                    other->setTabIndex(other->tabIndex() - 1);
            }
        }
    }
    // A removed view may live on, for instance to return by an undo, so its video is stopped here
    // and not left to the view's destruction.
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

// Compares by identity of the view object, and answers false for a null view or without a
// selection manager.
bool EditorController::isSelected(const ShapeViewPtr& view) const
{
    if (!m_selectionManager || !view)
        return false;
    const auto& selected = m_selectionManager->selectedShapeViews();
    return std::find(selected.begin(), selected.end(), view) != selected.end();
}

// True while the drawing manager has a shape under creation. The hover handlers ask this so that
// they leave the cursor alone during drawing.
bool EditorController::creating() const
{
    auto* manager = drawing();
    return manager && manager->shapeUnderCreation();
}

// Frame 1 is set on roll-out, 2 on roll-over and release, 3 on press. A null view, a view that is
// no button or a button without a custom clip is passed over, so callers need not check.
void EditorController::showButtonFrame(const ShapeViewPtr& view, int frame)
{
    auto* button = dynamic_cast<views::shapes::IShapeViewButton*>(view.get());
    if (auto clip = button ? button->customButton() : nullptr)
        clip->gotoAndStop(frame);
}

// The transform info is switched on here and off again in onShapeMouseUp. The dragging cursor
// depends on the lock of m_clickedShape, not on that of the view in the event.
void EditorController::onShapeMouseDown(CanvasEvent& event)
{
    auto view = ownerView(event.shapeView);
    if (view && m_selectionManager && m_selectionManager->tool())
        if (auto transformable = std::dynamic_pointer_cast<TransformTool::ITransformable>(view->shape()))
            m_selectionManager->tool()->showTransformInfoForTransformable(transformable, true);
    // The button can be released away from the shape, where no mouse-up reaches onShapeMouseUp;
    // the stage listener then lets onStageRelease take the dragging cursor off.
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

// Ends a press on a view. Dragging gives way to hover, unless the shape is locked, is being
// resized or another one is being created.
void EditorController::onShapeMouseUp(CanvasEvent& event)
{
    auto view = ownerView(event.shapeView);
    if (!view)
        return;
    if (m_selectionManager && m_selectionManager->tool())
        if (auto transformable = std::dynamic_pointer_cast<TransformTool::ITransformable>(view->shape()))
            m_selectionManager->tool()->showTransformInfoForTransformable(transformable, false);
    auto controller = textControllerOf(view);
    // With selectable text, or when editing is about to start, the cursor modes and the button
    // frame stay as they are; onStageRelease still removes the dragging mode.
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
    // Over the text of the clicked view, when that text is selectable, the hover cursor would be
    // in the way, so it is taken off and the handler ends before the button frame changes.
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
    // Leaving a view ends its candidacy for replacement, whether the delay is still running or the
    // view is marked already.
    stopReplaceTimer();
    unmarkShapeUnderDropPoint();
    // During a resize or a creation the pointer crosses views as a side effect, so the cursor
    // modes stay untouched then.
    if (!m_shapeIsResizing && !creating()) {
        auto& cursors = gui::utils::AdvancedCursorManager::instance();
        cursors.removeMode(applications::common::gui::cursorManager::RIACursorManager::REPLACE);
        cursors.removeMode(gui::utils::AdvancedCursorManager::HOVER);
    }
    showButtonFrame(view, 1);
}

// With true, a view that has a shape is displayed even if the shape is set invisible, as editing
// needs; with false, the display follows the shape's own visibility. Views without a shape keep
// their state.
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

// Navigation mode records the visibility of the shapes by uid and then shows the slide as it would
// play. Selection mode puts the recorded values back, since navigation may have changed them, and
// displays everything for editing. A missing mode is read as an empty string and matches neither
// branch.
void EditorController::onDrawingModeChanged(events::DrawEvent& event)
{
    if (m_selectionManager)
        m_selectionManager->clearSelection();
    const std::string mode = event.drawingMode.value_or(std::string());
    auto slide = m_slideManager && m_canvas ? m_slideManager->getSlideByView(m_canvas) : nullptr;
    if (mode == DrawingModes::NAVIGATION_MODE) {
        if (slide && slide->initialized())
            m_slideInitilizedBeforPlayerMode = true;
        // Starts an empty map, dropping values recorded on an earlier switch.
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
        // If the slide was not found initialized on entering navigation, the values recorded then
        // are not used; the slide's own initial values take their place.
        if (!m_slideInitilizedBeforPlayerMode && slide)
            m_oldVisibilityValues = VisibilityValues(slide->initialVisibilityValues().begin(),
                slide->initialVisibilityValues().end());
        if (m_oldVisibilityValues && m_canvas)
            for (const auto& [uid, visible] : *m_oldVisibilityValues) {
                // The uid is looked up afresh, so a shape that has left the canvas in the meantime
                // is skipped.
                auto shape = m_canvas->getShapeByUID(uid);
                if (shape && !dynamic_cast<data::ShapeBackground*>(shape.get()))
                    shape->setIsVisible(visible);
            }
        // Comes after the restoring: a shape put back to invisible keeps that value in its data,
        // yet its view is displayed while editing.
        setViewsVisibility(true);
        dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::SLIDE_UPDATE_PROPERTIES));
    }
    // The player holds the canvas in navigation mode; with another mode, an empty one included, it
    // is given null.
    if (auto player = m_playerController)
        player->setCanvas(mode == DrawingModes::NAVIGATION_MODE ? m_canvas : nullptr);
}

void EditorController::onShapeRemovedEvent(Event& event)
{
    // The cast is unchecked, so SHAPE_REMOVE must be dispatched with a CanvasEvent.
    onShapeRemoved(static_cast<CanvasEvent&>(event));
}

void EditorController::onDrawingModeEvent(Event& event)
{
    onDrawingModeChanged(static_cast<events::DrawEvent&>(event));
}

// A new stacking order can put shapes above the transform tool, so the tool is raised again.
void EditorController::onShapeArranged(Event&)
{
    if (m_selectionManager && m_selectionManager->tool())
        m_selectionManager->tool()->bringToFront();
}

void EditorController::onRelayedCanvasEvent(Event& event)
{
    // A copy goes out, so the event still being dispatched by the canvas is not sent a second time
    // itself.
    dispatchEvent(event.clone());
}

void EditorController::onShapeSizeChanged(Event&)
{
    if (m_transformTool)
        m_transformTool->updatePositions();
}

// Marks the slide as changed only if it is the current one and this controller is its own. Undo
// and redo can remove or bring back views, so the selection is dropped after them.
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

}  // namespace riaFramework::controllers
