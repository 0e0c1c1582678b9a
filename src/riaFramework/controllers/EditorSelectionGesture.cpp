/*
 * Turns the pointer's press, moves and release into a selection change, a handover to the
 * transform tool, a rubber band or the start of text editing. The controller's clicked view and
 * drag start position must be set before press, because move and release read them again to choose
 * the same branch. One flag here records that the drag was handed over, another that a band was
 * begun. The wish to edit text is kept in the controller: press raises it, a real drag withdraws
 * it and release acts on it.
 */
#include "riaFramework/controllers/EditorSelectionGesture.h"

#include "TransformTool/TransformTool.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewMultiLineText.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::controllers {

using gui::utils::AdvancedCursorManager;
using views::shapes::ITextView;

// The flag is cleared even when no band is open, so a second call changes nothing.
void EditorSelectionGesture::abandon()
{
    if (m_editor.m_enableMultipleSelection && m_editor.m_selectionManager && m_bandStarted)
        m_editor.m_selectionManager->endMultipleSelection();
    m_bandStarted = false;
}

// Needs a selection manager, which is dereferenced here without a test.
void EditorSelectionGesture::press(const PointerEvent& event)
{
    auto& selection = *m_editor.m_selectionManager;
    const auto& pressed = m_editor.m_clickedShape;
    // Asked for ahead of the branches because a view drag and a rubber band both depend on pointer
    // moves.
    m_editor.listenToStage(PointerEvent::POINTER_MOVE, true);
    if (m_editor.isBackgroundOrLocked(pressed)) {
        // With Shift held the earlier selection stays while the new band is drawn.
        if (!event.shiftKey())
            selection.clearSelection();
        if (m_editor.m_enableMultipleSelection) {
            selection.beginMultipleSelection(m_editor.m_dragStartPosition);
            m_bandStarted = true;
        }
        return;
    }
    AdvancedCursorManager::instance().addMode(AdvancedCursorManager::DRAGGING);
    const auto& selected = selection.selectedShapeViews();
    // Worked out before processSelection runs, since the list is a reference to the manager's own
    // and may change with that call.
    bool holds = std::find(selected.begin(), selected.end(), pressed) != selected.end();
    // A plain press on one of several selected views changes nothing, so the whole selection is
    // still there for a drag.
    if (holds) {
        if (event.ctrlKey() || event.shiftKey())
            selection.processSelection(managers::SelectionManager::ShapeViews{pressed});
        else if (selected.size() == 1 && dynamic_cast<ITextView*>(pressed.get())
            && !dynamic_cast<views::shapes::ITextViewGroup*>(pressed.get()))
            m_editor.m_shouldStartEditing = true;
    } else {
        selection.processSelection(managers::SelectionManager::ShapeViews{pressed});
        if (dynamic_cast<ITextView*>(pressed.get()))
            m_editor.listenToTextFormat(pressed);
    }
}

void EditorSelectionGesture::move(const PointerEvent& event)
{
    if (!m_editor.m_selectionManager)
        return;
    auto& selection = *m_editor.m_selectionManager;
    const auto& start = m_editor.m_dragStartPosition;
    if (!m_editor.isBackgroundOrLocked(m_editor.m_clickedShape)) {
        // The tool gets one startDrag per press; later moves end here.
        if (m_startedMove)
            return;
        auto point = m_editor.pointerPosition(event, false);
        // Straight-line distance: from (10, 10) to (13, 14) it is 5, which starts the drag when
        // the threshold is 5 or less.
        double distance = std::hypot(point.x - start.x, point.y - start.y);
        if (distance >= m_editor.m_startEditingThreshold) {
            auto tool = selection.tool();
            auto transformable = std::dynamic_pointer_cast<TransformTool::ITransformable>(m_editor.m_clickedShape->shape());
            const auto& canvas = m_editor.m_canvas;
            // Counted from the press, so that the view keeps the pointer's whole travel.
            if (tool && transformable && canvas)
                tool->startDrag(transformable, canvas->localToGlobal(start), canvas->localToGlobal(point));
            else if (tool && transformable)
                tool->startDrag(transformable);
            // Set even when there was no tool or the shape cannot be transformed, so the threshold
            // is not tested again during this press.
            m_startedMove = true;
            // Once past the threshold the press no longer counts as a click, even if the pointer
            // returns to its start before the release.
            m_editor.m_shouldStartEditing = false;
        }
        return;
    }
    if (m_editor.m_enableMultipleSelection) {
        m_editor.m_endPoint = m_editor.pointerPosition(event, false);
        selection.modifySelectionRectangle(*m_editor.m_endPoint);
    }
}

void EditorSelectionGesture::release(PointerEvent& event, bool onHandle)
{
    auto& selection = *m_editor.m_selectionManager;
    const auto& pressed = m_editor.m_clickedShape;
    if (!onHandle && !m_editor.isBackgroundOrLocked(pressed)) {
        auto controller = EditorController::textControllerOf(pressed);
        if (m_editor.m_shouldStartEditing && controller && !controller->selectable()) {
            auto point = m_editor.pointerPosition(event, false);
            const auto& start = m_editor.m_dragStartPosition;
            double distance = std::hypot(point.x - start.x, point.y - start.y);
            const auto& selected = selection.selectedShapeViews();
            // Measured again at the release, whose position may differ from that of the last move
            // heard.
            if (distance < m_editor.m_startEditingThreshold && selected.size() == 1
                && countsAsSelected(selected.front())) {
                m_editor.m_shouldStartEditing = false;
                // Editing begun by a click drops the new-text mark, so that a later key does not
                // select the whole text as it would on a text just drawn.
                if (m_editor.m_newTextView.lock() == pressed)
                    m_editor.m_newTextView.reset();
                if (!controller->isFeedback()) {
                    // The casts cut the fraction off, so 12.7 becomes 12. The text gets its own
                    // clone of the event.
                    controller->startEditing(static_cast<int32_t>(event.localX()), static_cast<int32_t>(event.localY()),
                        std::static_pointer_cast<PointerEvent>(event.clone()));
                    controller->raiseTextFormatChange();
                    AdvancedCursorManager::instance().removeMode(AdvancedCursorManager::HOVER);
                }
            }
        }
        m_startedMove = false;
        return;
    }
    // Only a band this gesture began ends here (a press in another mode began none).
    if (m_editor.m_enableMultipleSelection && !onHandle && m_bandStarted)
        selection.endMultipleSelection();
    m_bandStarted = false;
}

// Pressing flow text inside a multi-line shape makes the inner frame the clicked view while the
// container is the selected one. The two match only if that frame is the container's own text
// view.
bool EditorSelectionGesture::countsAsSelected(const ShapeViewPtr& first) const
{
    const auto& pressed = m_editor.m_clickedShape;
    if (first == pressed)
        return true;
    auto* container = dynamic_cast<views::shapes::IShapeViewMultiLineText*>(first.get());
    return container && dynamic_cast<views::shapes::ShapeViewTLFEditor*>(pressed.get())
        && container->textView() == pressed;
}

}  // namespace riaFramework::controllers
