/*
 * Makes the per-object tools of a selection act as one: when one tool reports a gesture the others
 * follow it, and the objects' old and new geometry goes out in a single command event. A list
 * holds the tools, a second list holds each one's last known geometry at the same index, and a map
 * finds a tool by its object. A gesture opens a record at its start, passes moves on, then
 * completes and sends the record at its end. Moving, aligning and handle moves by coordinates
 * drive the tools directly but fill the same record.
 */
#include "TransformTool/TransformTool.h"

#include "TransformTool/AlignObjects.h"
#include "TransformTool/Events/TransformContextEvent.h"
#include "TransformTool/Handles/TransformHandle.h"
#include "TransformTool/Types/TransformToolBase.h"
#include "TransformTool/Types/TransformToolConstants.h"

#include <algorithm>

namespace TransformTool {

using Events::TransformCommandEvent;
using Events::TransformContextEvent;
using Events::TransformEvent;
using Events::TransformInfo;
using Types::TransformToolBase;

TransformTool::TransformTool(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
    bool enableAccessibility, bool showTransformInfo)
    : m_enableAccessibility(enableAccessibility)
{
    // With a container this also installs the first grid model; with null there is none yet, which
    // is why the snapping checks test the model first.
    setContainer(container);
    setShowTransformInfo(showTransformInfo);
}

TransformTool::~TransformTool()
{
    // The tools are shared with their objects and can outlive this coordinator, so neither a
    // waiting hook nor a listener that points here may stay on them.
    for (const auto& tool : m_tools)
        listenTo(*tool, false);
    if (m_container)
        m_container->removeEventListener(
            TransformContextEvent::ASPECT_RATIO_CHANGE, this, &TransformTool::onAspectRatioChange);
}

// ---- selection ----

void TransformTool::addTransformable(const ITransformablePtr& object, bool snapOnAdd, bool snapToGridWhenIsCreated)
{
    // A null object or one already in the selection is ignored, so an object has at most one entry
    // in each of the three collections.
    if (!object || m_toolsByObject.count(object.get()))
        return;
    auto tool = object->transformTool();
    if (!tool)
        return;
    tool->setGridModel(m_gridModel);
    tool->setSnapToGridWhenIsCreated(snapToGridWhenIsCreated);
    tool->setTransformable(object);
    tool->setShowTransformInfo(m_showTransformInfo);
    tool->setTransformInfoLabels(m_transformInfoLabels);
    m_tools.push_back(tool);
    // The empty slot keeps this list in step with the tools; a null entry means that no geometry
    // is known yet.
    m_lastData.push_back(nullptr);
    m_toolsByObject[object.get()] = {object, tool};
    tool->setIsAccessibilityEnabled(m_enableAccessibility);
    if (snapOnAdd && m_gridModel && m_gridModel->snapToGrid())
        tool->executeSnapOnAdded();
    if (m_container)
        m_container->addChild(tool);
    // Listening begins after the snap above, so events sent during that snap do not reach the
    // handlers here and open no record.
    listenTo(*tool, true);
    // Only the handles of a freshly drawn line or curve end a gesture without its start, which is recorded
    // from the geometry last known.
    if (snapToGridWhenIsCreated && tool->transformData())
        m_lastData.back() = tool->transformData()->clone();
}

void TransformTool::removeTransformable(const ITransformablePtr& object)
{
    if (!object)
        return;
    auto found = m_toolsByObject.find(object.get());
    if (found == m_toolsByObject.end())
        return;
    // This copy of the shared pointer keeps the tool alive through the erasures below, which drop
    // the references held here.
    auto tool = found->second.second;
    tool->showInfoBubble(false);
    tool->updateTransformInfoBubbleData(Types::TransformToolConstants::DRAGGING);
    listenTo(*tool, false);
    if (tool->parent())
        tool->parent()->removeChild(tool);
    tool->clean();
    // One index serves both lists, so it is taken before either is changed. Erasing from just one
    // would pair every later tool with another object's geometry.
    const auto at = std::find(m_tools.begin(), m_tools.end(), tool) - m_tools.begin();
    m_tools.erase(m_tools.begin() + at);
    m_lastData.erase(m_lastData.begin() + at);
    m_toolsByObject.erase(found);
}

void TransformTool::clear()
{
    // The loop runs over a copy because removeTransformable erases from the member list. A tool
    // that answers a null object is passed over here and is left for the second loop.
    const auto held = m_tools;
    for (const auto& tool : held)
        removeTransformable(tool->transformable());
    // Tools whose object is gone cannot be found by it.
    for (const auto& tool : std::vector<ToolPtr>(m_tools)) {
        listenTo(*tool, false);
        if (tool->parent())
            tool->parent()->removeChild(tool);
        tool->clean();
    }
    m_tools.clear();
    m_lastData.clear();
    m_toolsByObject.clear();
}

bool TransformTool::isContaining(const ITransformablePtr& object) const
{
    return object && m_toolsByObject.count(object.get()) > 0;
}

// The caller gets a plain pointer without ownership, so it should not be kept beyond the object's
// stay in the selection. Null means that the object is null or not selected.
ITransformToolBase* TransformTool::getTransform(const ITransformablePtr& object) const
{
    if (!object)
        return nullptr;
    auto found = m_toolsByObject.find(object.get());
    return found == m_toolsByObject.end() ? nullptr : found->second.second.get();
}

void TransformTool::listenTo(TransformToolBase& tool, bool listen)
{
    // The listeners go on when the tool first sends an event; most tools of a large selection never do.
    if (listen) {
        // The hook holds a plain reference to the tool and a plain pointer to this coordinator, so
        // it has to be dropped before either goes away.
        tool.setBeforeFirstEvent([this, &tool] { attachTo(tool, true); });
        return;
    }
    // If the hook was still waiting, the listeners were not attached and dropping it is enough.
    // Otherwise they are in place and have to be taken off one by one.
    if (!tool.dropBeforeFirstEvent())
        attachTo(tool, false);
}

void TransformTool::attachTo(TransformToolBase& tool, bool listen)
{
    // The two branches mirror each other: a listener added to one needs its counterpart in the
    // other, or it stays on the tool after the object leaves the selection.
    if (listen) {
        tool.addEventListener(TransformEvent::ON_INTERACTION, this, &TransformTool::onToolMove);
        tool.addEventListener(TransformEvent::ON_INTERACTION_START, this, &TransformTool::onToolStart);
        tool.addEventListener(TransformEvent::ON_INTERACTION_END, this, &TransformTool::onToolEnd);
        tool.addEventListener(ON_MOUSE_OVER_CP, this, &TransformTool::onToolOver);
        tool.addEventListener(ON_MOUSE_OUT_CP, this, &TransformTool::onToolOut);
    } else {
        tool.removeEventListener(TransformEvent::ON_INTERACTION, this, &TransformTool::onToolMove);
        tool.removeEventListener(TransformEvent::ON_INTERACTION_START, this, &TransformTool::onToolStart);
        tool.removeEventListener(TransformEvent::ON_INTERACTION_END, this, &TransformTool::onToolEnd);
        tool.removeEventListener(ON_MOUSE_OVER_CP, this, &TransformTool::onToolOver);
        tool.removeEventListener(ON_MOUSE_OUT_CP, this, &TransformTool::onToolOut);
    }
}

// ---- records ----

void TransformTool::startRecord()
{
    // Each record is a new event object, so a listener that kept the previous one does not see its
    // lists change.
    m_record = std::make_shared<TransformCommandEvent>(TransformCommandEvent::ON_TRANSFORM_COMMAND);
}

void TransformTool::sendRecord()
{
    // Each object's new data is what the next record of it starts from.
    for (std::size_t i = 0; i < m_record->transformables.size() && i < m_record->newTransformDatas.size(); ++i) {
        // An object may have left the selection since the record was opened; it stays in the
        // record but has no slot to update.
        auto found = m_toolsByObject.find(m_record->transformables[i].get());
        if (found == m_toolsByObject.end())
            continue;
        const auto at = std::find(m_tools.begin(), m_tools.end(), found->second.second) - m_tools.begin();
        // The slot shares the geometry with the record rather than copying it, so a listener that
        // altered the data of a sent record would also alter the next starting point.
        rememberData(static_cast<std::size_t>(at), m_record->newTransformDatas[i]);
    }
    // The event goes out after the geometry is remembered, so a listener that triggers another
    // record already starts from the new state.
    dispatchEvent(m_record);
}

void TransformTool::rememberData(std::size_t index, const TransformDataPtr& data)
{
    // A search that finds no tool yields the list's size as index, which this check turns away.
    if (index < m_lastData.size())
        m_lastData[index] = data;
}

// Compares rotation and point positions exactly, without a tolerance; other properties of the
// points do not count. Equal sizes plus every key of the first found in the second mean that both
// have the same keys.
bool TransformTool::sameGeometry(const TransformData& a, const TransformData& b)
{
    if (a.rotation != b.rotation || a.controlPoints->size() != b.controlPoints->size())
        return false;
    for (const auto& [key, point] : *a.controlPoints) {
        const auto other = b.controlPoints->get(key);
        if (!other || other->x != point->x || other->y != point->y)
            return false;
    }
    return true;
}

// The point that drives the gesture decides the command: none gives a move, "rt" a rotation, a
// corner such as "tl" a scale that keeps the aspect ratio, and any other, such as "end", a plain
// scale.
std::string TransformTool::commandOf(const TransformEvent& event)
{
    if (!event.sourceControl)
        return TransformCommandEvent::MOVE;
    const auto& key = event.sourceControl->type;
    if (key == "rt")
        return TransformCommandEvent::ROTATE;
    if (key == "tl" || key == "tr" || key == "bl" || key == "br")
        return TransformCommandEvent::SCALE_ASPECT_RATIO;
    return TransformCommandEvent::SCALE;
}

// Passes the running gesture on to this coordinator's own listeners, but just for the two scale
// commands. It reads the command from the record, so the record's command has to be set first, as
// onToolStart does.
void TransformTool::relayInMobileMode(const TransformEvent& event)
{
    if (!MOBILE_MODE || !m_record)
        return;
    if (m_record->command() == TransformCommandEvent::SCALE_ASPECT_RATIO
        || m_record->command() == TransformCommandEvent::SCALE)
        dispatchEvent(event.copy());
}

// ---- gestures ----

void TransformTool::onToolStart(platform::core::Event& e)
{
    auto& event = static_cast<TransformEvent&>(e);
    // The current target is the tool that sent the event. It is already carrying out the gesture
    // itself, so the loops in the three gesture handlers skip it and drive the rest.
    auto* dragged = event.currentTarget();
    startRecord();
    // Tells onToolEnd that this record holds the old geometry and awaits the new.
    m_gestureOpen = true;
    m_record->setCommand(commandOf(event));
    for (const auto& tool : m_tools) {
        if (static_cast<platform::core::IEventDispatcher*>(tool.get()) != dragged) {
            if (event.isMoving)
                tool->executeStartMove();
            else
                tool->executeStartInteraction(event);
        }
        // The sending tool is recorded too. Objects and old geometry are added in list order here
        // and onToolEnd adds the new geometry in the same order, so the tool list must not change
        // during a gesture or the entries no longer match.
        m_record->transformables.push_back(tool->transformable());
        // Cloned so that the recorded state stays put while the gesture goes on changing the
        // tool's geometry.
        m_record->oldTransformDatas.push_back(tool->transformData()->clone());
    }
    relayInMobileMode(event);
}

void TransformTool::onToolMove(platform::core::Event& e)
{
    auto& event = static_cast<TransformEvent&>(e);
    auto* dragged = event.currentTarget();
    const bool snap = m_gridModel && m_gridModel->snapToGrid();
    for (const auto& tool : m_tools) {
        if (static_cast<platform::core::IEventDispatcher*>(tool.get()) == dragged)
            continue;
        // A move needs just the offset and the snap setting, whereas a resize or rotation hands
        // over the whole event, since the other tools need to know which point drives it.
        if (event.isMoving)
            tool->executeMove(event.dX, event.dY, snap);
        else
            tool->executeInteraction(event);
    }
    relayInMobileMode(event);
}

void TransformTool::onToolEnd(platform::core::Event& e)
{
    auto& event = static_cast<TransformEvent&>(e);
    auto* dragged = event.currentTarget();
    if (!m_gestureOpen) {
        // An end without a start (the snap of a freshly drawn line): a record of its own, from the
        // geometry last recorded to the geometry now, sent only when something changed.
        startRecord();
        bool changed = false;
        for (std::size_t i = 0; i < m_tools.size(); ++i) {
            const auto& tool = m_tools[i];
            auto now = tool->transformData()->clone();
            // With nothing remembered the present geometry stands for both states, so that tool
            // counts as unchanged.
            auto before = m_lastData[i] ? m_lastData[i] : now;
            // One changed tool is enough to send the record, and it then lists every tool. If a
            // line's "end" was last known at (10,10) and now lies at (12,10), the record is sent;
            // if all points match, it is not.
            changed = changed || !sameGeometry(*before, *now);
            m_record->transformables.push_back(tool->transformable());
            m_record->oldTransformDatas.push_back(before);
            m_record->newTransformDatas.push_back(now);
        }
        m_record->setCommand(commandOf(event));
        if (changed)
            sendRecord();
        // The other tools were given no start, so they are not given an end either.
        return;
    }
    m_gestureOpen = false;
    for (const auto& tool : m_tools) {
        if (static_cast<platform::core::IEventDispatcher*>(tool.get()) != dragged) {
            if (event.isMoving)
                tool->executeEndMove();
            else
                tool->executeEndInteraction(event);
        }
        // Read after the tool has ended its own part, so that anything the ending changes is
        // included.
        m_record->newTransformDatas.push_back(tool->transformData()->clone());
    }
    m_record->setCommand(commandOf(event));
    sendRecord();
}

void TransformTool::onToolOver(platform::core::Event&)
{
    dispatchEvent(ON_MOUSE_OVER_CP);
}

void TransformTool::onToolOut(platform::core::Event&)
{
    dispatchEvent(ON_MOUSE_OUT_CP);
}

void TransformTool::startDrag(const ITransformablePtr& object, const std::optional<platform::display::geom::Point>& from,
    const std::optional<platform::display::geom::Point>& at)
{
    if (!object)
        return;
    auto found = m_toolsByObject.find(object.get());
    // Just this object's tool is started. The rest of the selection joins through onToolStart when
    // that tool sends its start event.
    if (found != m_toolsByObject.end())
        found->second.second->startMove(from, at);
}

// ---- whole-selection operations ----

void TransformTool::moveSelectedObjects(double dx, double dy, bool withoutSnapping)
{
    if (m_tools.empty())
        return;
    startRecord();
    const bool snap = !withoutSnapping && m_gridModel && m_gridModel->snapToGrid();
    // There is no pointer gesture here, so each tool runs through start, move and end in one go.
    // The old geometry is cloned before the move and the new after the end, and one record covers
    // them all.
    for (const auto& tool : m_tools) {
        tool->executeStartMove();
        m_record->transformables.push_back(tool->transformable());
        m_record->oldTransformDatas.push_back(tool->transformData()->clone());
        tool->executeMove(dx, dy, snap);
        tool->executeEndMove();
        m_record->newTransformDatas.push_back(tool->transformData()->clone());
    }
    m_record->setCommand(TransformCommandEvent::MOVE);
    sendRecord();
}

void TransformTool::moveTransformTool(TransformToolBase* tool, double dx, double dy, bool restart)
{
    if (!tool)
        return;
    // Adds to the record that is open, which lets alignSelectedObjects gather many tools in one.
    // This method does not send it; that is left to the caller.
    if (!m_record)
        startRecord();
    tool->executeStartMove();
    m_record->transformables.push_back(tool->transformable());
    m_record->oldTransformDatas.push_back(tool->transformData()->clone());
    tool->executeMove(dx, dy, m_gridModel && m_gridModel->snapToGrid());
    tool->executeEndMove();
    // Begins another move from the position just reached, for a caller that goes on moving the
    // tool.
    if (restart)
        tool->executeStartMove();
    m_record->newTransformDatas.push_back(tool->transformData()->clone());
}

TransformTool::Rectangle TransformTool::boundsOf(const TransformToolBase& tool)
{
    return tool.bounds();
}

void TransformTool::alignSelectedObjects(int32_t code)
{
    if (m_tools.empty())
        return;
    startRecord();
    const bool distribute = code == AlignObjects::DISTRIBUTE_HORIZONTALLY || code == AlignObjects::DISTRIBUTE_VERTICALLY;
    // Spreading needs an object between two outer ones. With one or two objects the same codes
    // centre each of them on the canvas in the switch further down.
    if (distribute && m_tools.size() > 2) {
        const bool horizontal = code == AlignObjects::DISTRIBUTE_HORIZONTALLY;
        const auto start = [&](const Rectangle& r) { return horizontal ? r.x : r.y; };
        const auto end = [&](const Rectangle& r) { return horizontal ? r.x + r.width : r.y + r.height; };
        std::vector<std::pair<Rectangle, TransformToolBase*>> entries;
        for (const auto& tool : m_tools)
            entries.emplace_back(boundsOf(*tool), tool.get());
        // Gaps are measured between neighbours, so the boxes are put in order of their leading
        // edge; those with equal edges keep their selection order.
        std::stable_sort(entries.begin(), entries.end(),
            [&](const auto& a, const auto& b) { return start(a.first) < start(b.first); });
        // Overlapping neighbours add a negative gap. Boxes spanning 0 to 10, 12 to 20 and 40 to 50
        // have gaps of 2 and 20, so the even gap is 11 and the middle box shifts by 9 to span 21
        // to 29.
        double gaps = 0;
        for (std::size_t i = 1; i < entries.size(); ++i)
            gaps += start(entries[i].first) - end(entries[i - 1].first);
        const double even = gaps / static_cast<double>(entries.size() - 1);
        // The first and last box stay where they are and fix the total extent; just those between
        // them move.
        for (std::size_t i = 1; i + 1 < entries.size(); ++i) {
            const double current = start(entries[i].first) - end(entries[i - 1].first);
            const double shift = even - current;
            moveTransformTool(entries[i].second, horizontal ? shift : 0, horizontal ? 0 : shift);
            // The next gap is measured from this box, so its bounds are read again after the move.
            // Snapping may also have placed it elsewhere than the shift asked for.
            entries[i].first = boundsOf(*entries[i].second);
        }
        sendRecord();
        return;
    }
    // The union of the bounds, flat ones included.
    Rectangle selection = boundsOf(*m_tools.front());
    for (const auto& tool : m_tools) {
        const Rectangle b = boundsOf(*tool);
        const double left = std::min(selection.x, b.x), top = std::min(selection.y, b.y);
        selection = Rectangle(left, top, std::max(selection.x + selection.width, b.x + b.width) - left,
            std::max(selection.y + selection.height, b.y + b.height) - top);
    }
    // The union is complete before the first move and stays fixed, so all objects line up with the
    // same target even as their own bounds change.
    for (const auto& tool : m_tools) {
        const Rectangle b = boundsOf(*tool);
        double dx = 0, dy = 0;
        // Each case yields the offset from the box's edge or centre to the target's. For CENTER, a
        // selection from 0 to 100 and a box from 10 to 30 give 50 - 20 = 30, so the box goes to 40
        // to 60.
        switch (code) {
        case AlignObjects::LEFT: dx = selection.x - b.x; break;
        case AlignObjects::CENTER: dx = (selection.x + selection.width / 2) - (b.x + b.width / 2); break;
        case AlignObjects::RIGHT: dx = (selection.x + selection.width) - (b.x + b.width); break;
        case AlignObjects::TOP: dy = selection.y - b.y; break;
        case AlignObjects::MIDDLE: dy = (selection.y + selection.height / 2) - (b.y + b.height / 2); break;
        case AlignObjects::BOTTOM: dy = (selection.y + selection.height) - (b.y + b.height); break;
        case AlignObjects::DISTRIBUTE_HORIZONTALLY:
            // Without canvas bounds there is no centre to aim at, so the object is neither moved
            // nor added to the record.
            if (!m_canvasBounds)
                continue;
            dx = (m_canvasBounds->x + m_canvasBounds->width / 2) - (b.x + b.width / 2);
            break;
        case AlignObjects::DISTRIBUTE_VERTICALLY:
            if (!m_canvasBounds)
                continue;
            dy = (m_canvasBounds->y + m_canvasBounds->height / 2) - (b.y + b.height / 2);
            break;
        default: continue;
        }
        moveTransformTool(tool.get(), dx, dy);
    }
    sendRecord();
}

// ---- handle moves by coordinates ----

TransformToolBase* TransformTool::toolOf(Handles::ITransformHandle* handle)
{
    // A handle is usable here just when it is a TransformHandle placed directly in a tool; any
    // other kind or parent gives null, and the callers then do nothing.
    auto* widget = dynamic_cast<Handles::TransformHandle*>(handle);
    return widget ? dynamic_cast<TransformToolBase*>(widget->parent()) : nullptr;
}

std::shared_ptr<TransformEvent> TransformTool::handleMoveEvent(
    const std::string& type, Handles::ITransformHandle* handle, double x, double y) const
{
    // The tool is used unchecked, so callers must first have made sure that toolOf finds one for
    // this handle.
    auto* tool = toolOf(handle);
    auto event = std::make_shared<TransformEvent>(type, handle->controlPoint());
    // The position is converted to the tool's own space, while the offsets stay in stage units and
    // count from the start of the move. From (100,50) to (130,40) they are 30 and -10.
    const auto local = tool->globalToLocal(platform::display::geom::Point(x, y));
    event->x = local.x;
    event->y = local.y;
    event->dX = x - m_handleStartX;
    event->dY = y - m_handleStartY;
    TransformInfo info;
    info.type = TransformInfo::MOVE_HANDLE;
    event->transformInfo = info;
    return event;
}

void TransformTool::moveHandleStart(Handles::ITransformHandle* handle, double x, double y)
{
    auto* tool = handle ? toolOf(handle) : nullptr;
    if (!tool)
        return;
    // handleMoveEvent measures every later offset from this point, so it is set before any move.
    m_handleStartX = x;
    m_handleStartY = y;
    startRecord();
    m_record->transformables.push_back(tool->transformable());
    m_record->oldTransformDatas.push_back(tool->transformData()->clone());
    auto event = std::make_shared<TransformEvent>(TransformEvent::ON_INTERACTION_START, handle->controlPoint());
    TransformInfo info;
    info.type = TransformInfo::MOVE_HANDLE;
    event->transformInfo = info;
    // The tool is called directly instead of through onToolStart, so just this tool takes part and
    // the rest of the selection stays as it is.
    tool->executeStartInteraction(*event);
}

void TransformTool::moveHandle(Handles::ITransformHandle* handle, double x, double y)
{
    auto* tool = handle ? toolOf(handle) : nullptr;
    if (!tool)
        return;
    // Intermediate moves leave the record alone; it takes the old geometry at the start and the
    // new at the end.
    tool->executeInteraction(*handleMoveEvent(TransformEvent::ON_INTERACTION, handle, x, y));
}

void TransformTool::moveHandleEnd(Handles::ITransformHandle* handle, double x, double y)
{
    auto* tool = handle ? toolOf(handle) : nullptr;
    // An end that comes before any record was opened has nothing to complete and is ignored.
    if (!tool || !m_record)
        return;
    auto event = handleMoveEvent(TransformEvent::ON_INTERACTION_END, handle, x, y);
    // The last position is applied before the interaction ends.
    tool->executeInteraction(*event);
    tool->executeEndInteraction(*event);
    // Fills the place that pairs with the old geometry added by moveHandleStart, and so has to
    // come after the interaction has ended.
    m_record->newTransformDatas.push_back(tool->transformData()->clone());
    sendRecord();
}

// ---- settings ----

void TransformTool::showTransformInfoForTransformable(const ITransformablePtr& object, bool show)
{
    if (!object)
        return;
    auto found = m_toolsByObject.find(object.get());
    if (found == m_toolsByObject.end())
        return;
    found->second.second->showInfoBubble(show);
    found->second.second->updateTransformInfoBubbleData(Types::TransformToolConstants::DRAGGING);
}

void TransformTool::bringToFront()
{
    if (!m_container)
        return;
    // Each tool in turn goes to the top, so the tools keep their order among themselves and the
    // last one added ends up highest. Tools with another parent are passed over, since an index
    // can be set just for the container's own children.
    for (const auto& tool : m_tools)
        if (tool->parent() == m_container.get())
            m_container->setChildIndex(tool.get(), m_container->numChildren() - 1);
}

void TransformTool::updatePositions()
{
    for (std::size_t i = 0; i < m_tools.size(); ++i) {
        const auto& tool = m_tools[i];
        // Held before the tool is cleaned, so the same object can be handed back whatever the
        // cleaning drops.
        auto object = tool->transformable();
        tool->clean();
        tool->setTransformable(object);
        // Without this, a change made outside a gesture would later show up as part of one that
        // ends without a start.
        if (tool->transformData())
            m_lastData[i] = tool->transformData()->clone();
    }
}

void TransformTool::setContainer(const std::shared_ptr<platform::display::DisplayObjectContainer>& container)
{
    // The old container is let go first, so that a change of its aspect ratio no longer replaces
    // the grid model.
    if (m_container)
        m_container->removeEventListener(
            TransformContextEvent::ASPECT_RATIO_CHANGE, this, &TransformTool::onAspectRatioChange);
    m_container = container;
    if (!m_container)
        return;
    m_container->addEventListener(TransformContextEvent::ASPECT_RATIO_CHANGE, this, &TransformTool::onAspectRatioChange);
    std::optional<Rectangle> bounds;
    // The mask is measured in the container's own coordinates. Without a mask the grid model gets
    // no bounds.
    if (auto mask = m_container->mask())
        bounds = mask->getBounds(m_container.get());
    installFreshGridModel(bounds);
}

void TransformTool::onAspectRatioChange(platform::core::Event& e)
{
    installFreshGridModel(static_cast<TransformContextEvent&>(e).maskRectangle);
}

void TransformTool::installFreshGridModel(const std::optional<Rectangle>& bounds)
{
    // The whole model is replaced, not just its bounds, so settings made on the previous model do
    // not carry over.
    auto model = std::make_shared<GridModel>();
    model->setGridBounds(bounds);
    setGridModel(model);
}

void TransformTool::setGridModel(const GridModelPtr& model)
{
    // All tools share this one model, and addTransformable gives it to those that join later, so a
    // change made to it concerns the whole selection.
    m_gridModel = model;
    for (const auto& tool : m_tools)
        tool->setGridModel(model);
}

void TransformTool::setVisible(bool value)
{
    m_visible = value;
    for (const auto& tool : m_tools)
        tool->setVisible(value);
}

void TransformTool::setShowTransformInfo(bool value)
{
    // Kept as well as passed on, because addTransformable applies it to tools that join later; the
    // labels below work the same way.
    m_showTransformInfo = value;
    for (const auto& tool : m_tools)
        tool->setShowTransformInfo(value);
}

void TransformTool::setTransformInfoLabels(const Types::TransformInfoLabelsPtr& labels)
{
    m_transformInfoLabels = labels;
    for (const auto& tool : m_tools)
        tool->setTransformInfoLabels(labels);
}

}  // namespace TransformTool
