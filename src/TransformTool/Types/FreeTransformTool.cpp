/*
 * Moves the points of a line or curve, either from a drag on one handle or from a gesture record
 * applied to the whole tool. updateHandles serves the drag: it shifts the dragged point, snaps the
 * ends and returns a record. executeInteraction serves the record: it sets one point or turns them
 * all from their start locations. Both finish in updateAfterExecution once the points are final.
 */
#include "TransformTool/Types/FreeTransformTool.h"

#include "TransformTool/Types/TransformToolConstants.h"
#include "foundation/MatrixTransformer.h"
#include "platform/ui/FocusManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TransformTool::Types {

using Events::TransformEvent;
using Events::TransformInfo;

FreeTransformTool::FreeTransformTool(bool mouseFocus) : TransformToolBase(mouseFocus) {}

ControlPointMapPtr FreeTransformTool::getSnapableControlPoints()
{
    // Clones let a caller shift the points without moving the tool's own.
    auto copies = std::make_shared<ControlPointMap>();
    for (const char* key : {"start", "end"})
        if (auto p = _controlPoints->get(key))
            copies->set(key, p->clone());
    return copies;
}

void FreeTransformTool::executeResizeSnap(ControlPointMap& points, bool)
{
    TransformToolBase::executeResizeSnap(points, true);
}

std::optional<TransformInfo> FreeTransformTool::updateHandles(TransformEvent& event)
{
    TransformToolBase::updateHandles(event);
    auto& source = event.sourceControl;
    if (!source || !_controlPoints)
        return std::nullopt;
    // The delta counts from the start position, so repeated moves do not add up. With startX 100,
    // dX 30 and a parent scale of 2, x becomes 115. NaN deltas leave the point where it is.
    if (!std::isnan(event.dX) && !std::isnan(event.dY)) {
        source->x = source->startX + event.dX / parentScaleX();
        source->y = source->startY + event.dY / parentScaleY();
    }
    const std::string& key = source->type;
    if ((key == "start" || key == "end") && _gridModel && _gridModel->snapToGrid()) {
        // The map holds the live points, not clones, so what snapping changes lands on the tool
        // itself. A curve's "control" never enters here.
        ControlPointMap pair;
        const char* other = key == "start" ? "end" : "start";
        pair.set(key, source);
        if (auto p = _controlPoints->get(other))
            pair.set(other, p);
        executeResizeSnap(pair, true);
    }
    updateAfterExecution();
    updateTransformInfoBubbleData(TransformToolConstants::RESIZING);
    TransformInfo info;
    info.type = TransformInfo::MOVE_FREE_CONTROL_POINT;
    return info;
}

void FreeTransformTool::moveHandle(TransformEvent& event)
{
    if (!event.sourceControl)
        return;
    event.sourceControl->x = event.x;
    event.sourceControl->y = event.y;
}

void FreeTransformTool::executeInteraction(TransformEvent& event)
{
    if (!_controlPoints || !_controlPoints->has("start") || !_controlPoints->has("end") || !event.transformInfo)
        return;
    const auto& info = *event.transformInfo;
    if (info.type == TransformInfo::MOVE_HANDLE) {
        moveHandle(event);
    } else if (event.sourceControl && event.sourceControl->type == "rt") {
        const Point* start = startLocation("start");
        const Point* end = startLocation("end");
        if (!start || !end || !info.dRotation)
            return;
        // The points turn by the change of angle alone; the data's rotation stays as it is.
        Matrix turn;
        // The centre is the midpoint of the two ends, even for a curve. Ends (0,0) and (100,0)
        // turned by 90 degrees about (50,0) put "start" at (50,-50).
        foundation::MatrixTransformer::rotateAroundInternalPoint(
            turn, (start->x + end->x) / 2, (start->y + end->y) / 2, *info.dRotation);
        for (const auto& [name, p] : *_controlPoints)
            if (const Point* s = startLocation(name)) {
                const Point turned = turn.transformPoint(*s);
                p->x = turned.x;
                p->y = turned.y;
            }
    } else {
        // Other records leave the points alone and skip the update below.
        return;
    }
    updateAfterExecution();
}

void FreeTransformTool::adjustFocusRect()
{
    auto* manager = platform::ui::FocusManager::getFocusManager(this);
    if (!manager || !manager->focusIndicator() || !_controlPoints || _controlPoints->empty())
        return;
    // The infinities make the first point set all four limits; the empty map has already returned
    // above, so they never reach the frame.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const auto& [name, p] : *_controlPoints) {
        const Point at = _matrix.transformPoint(Point(p->x, p->y));
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    manager->drawFocusFrame(std::static_pointer_cast<platform::display::DisplayObjectContainer>(shared_from_this()),
        Rectangle(minX, minY, maxX - minX, maxY - minY), platform::ui::FocusManager::frameStyle(*this));
}

}  // namespace TransformTool::Types
