/*
 * Builds polylines and freehand strokes from pointer events, from the first press to the finished
 * or closed shape. A press opens the shape and moves extend it; ending it first checks whether the
 * end has come back near the start, in which case the user is asked about closing it, and
 * otherwise finishes it at once. The answer arrives later through callbacks on the editor, so the
 * shape stays open in the meantime. The open and left-the-start flags live here, while the end
 * point and drag start belong to the editor.
 */
#include "riaFramework/controllers/EditorPathGesture.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/controllers/EditorShapeCreationGesture.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/utils/DeleteAlert.h"
#include "riaFramework/views/ArtCanvas.h"

#include <cmath>

namespace riaFramework::controllers {

using enums::DrawingModes;
using foundation::kernel::captions::CaptionManager;

bool EditorPathGesture::isPathMode(const std::string& mode)
{
    return mode == DrawingModes::POLY_LINE || mode == DrawingModes::FREEHAND;
}

// The mode is tested as well because a freehand stroke sets the same flag.
bool EditorPathGesture::polyLineOpen(const std::string& mode) const
{
    return m_shapeUnderCreation && mode == DrawingModes::POLY_LINE;
}

void EditorPathGesture::press(const PointerEvent& event, const std::string& mode)
{
    if (mode == DrawingModes::FREEHAND) {
        // A press while a stroke is still open is ignored, so the creation is not begun twice.
        if (m_shapeUnderCreation)
            return;
        m_shapeUnderCreation = true;
        m_creation.begin();
        return;
    }
    auto* manager = m_editor.drawing();
    if (m_shapeUnderCreation) {
        // A further corner: the trailing point is fixed where the press is, and a new one follows the
        // pointer from there. A press on the last corner (the double click that ends the line) adds none.
        auto& end = m_editor.m_endPoint;
        end = m_editor.pointerPosition(event, false);
        auto* line = manager ? dynamic_cast<data::ShapePolyLine*>(manager->getCurrentShape().get()) : nullptr;
        // The last point is the trailing one, so the last fixed corner is the one before it: with
        // points A, B, T the press is compared with B.
        if (line && line->points().size() >= 2 && line->points()[line->points().size() - 2] == *end)
            return;
        if (manager) {
            // The first call replaces the trailing point, the second appends a new one: A, T
            // pressed at B becomes A, B and then A, B, B.
            manager->modifyShape(*end, true);
            manager->modifyShape(*end);
        }
        return;
    }
    m_shapeUnderCreation = true;
    listenToDoubleClick(true);
    m_creation.begin();
    // The press is the first corner, and the trailing point starts there.
    if (manager && manager->shapeUnderCreation()) {
        // Both calls append, giving two equal points; later moves replace only the second, so the
        // first corner stays put.
        manager->modifyShape(m_editor.m_dragStartPosition);
        manager->modifyShape(m_editor.m_dragStartPosition);
    }
}

void EditorPathGesture::move(const PointerEvent& event, const std::string& mode)
{
    auto* manager = m_editor.drawing();
    if (!manager)
        return;
    // Called for its side effect of recording that the pointer has left the start; without a
    // question to ask, it returns false.
    verifyEnclosed(false);
    if (mode != DrawingModes::POLY_LINE) {
        m_creation.move(event);
        return;
    }
    // The trailing point follows the pointer.
    m_editor.m_endPoint = m_editor.pointerPosition(event, false);
    manager->modifyShape(*m_editor.m_endPoint, true);
}

// True means the stroke was ended here or a question about it is showing; false means only the
// flag was cleared and the shape was not ended here.
bool EditorPathGesture::releaseFreehand()
{
    if (m_editor.m_supportsEnclosedShapes && m_shapeUnderCreation) {
        if (!verifyEnclosed(true))
            forceEnd(true);
        return true;
    }
    m_shapeUnderCreation = false;
    return false;
}

void EditorPathGesture::listenToDoubleClick(bool on)
{
    const auto& canvas = m_editor.m_canvas;
    // The canvas setting doubles as the record of whether the listener is attached, so repeated
    // calls with the same value do nothing.
    if (!canvas || canvas->doubleClickEnabled() == on)
        return;
    canvas->setDoubleClickEnabled(on);
    if (on)
        canvas->addEventListener(PointerEvent::DOUBLE_CLICK, &m_editor, &EditorController::onCanvasDoubleClick);
    else
        canvas->removeEventListener(PointerEvent::DOUBLE_CLICK, &m_editor, &EditorController::onCanvasDoubleClick);
}

// True also covers the case where the question is showing and the line is still open.
bool EditorPathGesture::endPolyLine()
{
    if (!polyLineOpen(m_editor.drawingMode()))
        return false;
    if (!verifyEnclosed(true))
        forceEnd(true);
    return true;
}

void EditorPathGesture::forceEnd(bool removeTrailingPoint)
{
    auto* manager = m_editor.drawing();
    if (!manager || !dynamic_cast<data::ShapeFreehand*>(manager->getCurrentShape().get()))
        return;
    listenToDoubleClick(false);
    if (m_editor.m_shapeIsResizing || !m_shapeUnderCreation)
        return;
    // Drops the point that was only following the pointer: A, B, T ends as A, B.
    if (removeTrailingPoint)
        manager->modifyShape();
    auto view = manager->endShapeCreation();
    m_editor.listenToStage(PointerEvent::POINTER_MOVE, false);
    m_shapeUnderCreation = false;
    // Left set, this would make the next shape count as having left its start from its first
    // point.
    m_shapeRangeOut = false;
    m_editor.m_endPoint.reset();
    if (view && manager->autoSelectShape())
        m_creation.select(view);
}

// Returns true only when the question has been shown, and the caller must then leave the shape
// open for the callbacks. A start at (0, 0) and an end at (3, 4) are 5 apart; a distance equal to
// the limit still counts as near.
bool EditorPathGesture::verifyEnclosed(bool askQuestion)
{
    auto* manager = m_editor.drawing();
    const auto& end = m_editor.m_endPoint;
    if (!manager || !m_shapeUnderCreation || !m_editor.m_supportsEnclosedShapes || !end || !manager->startPosition()
        || !dynamic_cast<data::ShapeFreehand*>(manager->getCurrentShape().get()))
        return false;
    const auto& start = *manager->startPosition();
    double d = std::hypot(start.x - end->x, start.y - end->y);
    if (d > EditorController::ENCLOSE_DISTANCE) {
        m_shapeRangeOut = true;
        return false;
    }
    // A new shape begins next to its own start, so nearness counts only after the pointer has once
    // been out of range.
    if (!m_shapeRangeOut || !askQuestion)
        return false;
    // Stops the pointer from altering the shape while the question waits for an answer.
    m_editor.listenToStage(PointerEvent::POINTER_MOVE, false);
    // Callbacks may outlive the controller (a pending alert): they hold it weakly.
    auto alive = std::weak_ptr<bool>(m_editor.m_alive);
    // The callbacks capture the editor, not this gesture, and touch that reference only once the
    // weak pointer has locked.
    auto& editor = m_editor;
    utils::DeleteAlert::instance().show(CaptionManager::getCaption("CreateEnclosedShapeAlertDialog"),
        CaptionManager::getCaption("CreateEnclosedShapeAlertTitle"),
        [&editor, alive] {
            if (alive.lock())
                editor.createEnclosedShape();
        },
        [&editor, alive] {
            if (alive.lock())
                editor.forceEndShapeCreation(true);
        });
    return true;
}

void EditorPathGesture::closeShape()
{
    auto* manager = m_editor.drawing();
    auto* shape = manager ? dynamic_cast<data::ShapeFreehand*>(manager->getCurrentShape().get()) : nullptr;
    if (!shape)
        return;
    if (!shape->points().empty()) {
        // A copy, since modifyShape() changes the list it comes from. A polyline's trailing point
        // is replaced, so A, B, C, T becomes A, B, C, A; a freehand stroke keeps its last point
        // and gains the first one after it.
        auto first = shape->points().front();
        if (dynamic_cast<data::ShapePolyLine*>(shape))
            manager->modifyShape(first, true);
        else
            manager->modifyShape(first);
    }
    // The last point now closes the shape, so it must not be removed as a trailing one.
    forceEnd(false);
}

}  // namespace riaFramework::controllers
