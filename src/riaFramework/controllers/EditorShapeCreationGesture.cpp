/*
 * Draws a shape through the drawing manager, from begin over move to end, and then passes the new
 * view to the selection. It holds no state of its own: start and end points lie in the controller,
 * the growing shape with the manager. Without a drawing manager, begin still clears the selection
 * and listens for moves, while move and end do nothing.
 */
#include "riaFramework/controllers/EditorShapeCreationGesture.h"

#include "platform/display/PointerEvent.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/controllers/EditorPathGesture.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::controllers {

void EditorShapeCreationGesture::begin()
{
    if (m_editor.m_selectionManager)
        m_editor.m_selectionManager->clearSelection();
    if (auto* manager = m_editor.drawing())
        manager->beginShapeCreation(m_editor.m_dragStartPosition);
    m_editor.listenToStage(PointerEvent::POINTER_MOVE, true);
}

void EditorShapeCreationGesture::move(const PointerEvent& event)
{
    auto* manager = m_editor.drawing();
    if (!manager)
        return;
    m_editor.m_endPoint = m_editor.pointerPosition(event, false);
    manager->modifyShape(*m_editor.m_endPoint, false, event.shiftKey());
}

void EditorShapeCreationGesture::end(bool onHandle)
{
    if (onHandle)
        return;
    auto* manager = m_editor.drawing();
    if (!manager)
        return;
    auto view = manager->endShapeCreation();
    // Told even when no view came back, so the path gesture does not go on treating the shape as
    // open.
    m_editor.m_pathGesture->creationEnded();
    m_editor.m_endPoint.reset();
    if (view && manager->autoSelectShape())
        select(view);
    // Remembered whether or not it was selected; the first key typed into it then selects its
    // whole text.
    if (view && EditorController::textControllerOf(view))
        m_editor.m_newTextView = view;
}

void EditorShapeCreationGesture::select(const ShapeViewPtr& view)
{
    if (!m_editor.m_selectionManager || !view)
        return;
    // Shapes that are neither line nor curve pass through unchanged.
    auto setSnap = [&](bool value) {
        if (auto* line = dynamic_cast<data::ShapeLine*>(view->shape().get()))
            line->setSnapToGridWhenIsCreated(value);
        else if (auto* curve = dynamic_cast<data::ShapeCurve*>(view->shape().get()))
            curve->setSnapToGridWhenIsCreated(value);
    };
    // The flag must be up while processSelection runs and down afterwards, or later selections
    // would snap the shape too.
    setSnap(true);
    m_editor.m_selectionManager->processSelection(managers::SelectionManager::ShapeViews{view});
    setSnap(false);
}

}  // namespace riaFramework::controllers
