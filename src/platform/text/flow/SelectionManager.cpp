/*
 * Turns pointer input on a flow's containers into selection changes and link events, and hands the
 * selection's shape to the flow's composer for drawing. The pointer handlers first map the event's
 * current target back to a controller and do nothing when there is none. A press goes through a
 * hit test into selectRange, which clamps, redraws and then dispatches; moves and clicks go
 * through linkAt and dispatch on the flow itself. Anchor, active position, focus flag and last
 * hovered link are shared state, and attach resets all of these but the focus flag.
 */
#include "platform/text/flow/SelectionManager.h"

#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/FlowEdits.h"
#include "platform/text/flow/FlowElementMouseEvent.h"
#include "platform/text/flow/SelectionEvent.h"
#include "platform/text/flow/TextFlow.h"

#include <algorithm>

namespace platform::text::flow {

SelectionManager::SelectionManager() = default;

SelectionManager::~SelectionManager()
{
    // The listeners are bound to this object, so they must go before it does. The shared pointers
    // in m_listened keep each sprite alive until then.
    for (auto& sprite : m_listened) {
        sprite->removeEventListener(display::PointerEvent::POINTER_DOWN, this, &SelectionManager::onPointerDown);
        sprite->removeEventListener(display::PointerEvent::POINTER_MOVE, this, &SelectionManager::onPointerMove);
        sprite->removeEventListener(display::PointerEvent::CLICK, this, &SelectionManager::onClick);
        sprite->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &SelectionManager::onKeyDown);
    }
}

void SelectionManager::attach(TextFlow* flow)
{
    // The flow it leaves shows no caret or selection of it any longer.
    if (m_flow && m_flow != flow && m_flow->flowComposer())
        m_flow->flowComposer()->setSelectionShape(-1, -1, false, 0);
    m_flow = flow;
    // The reset sends no "selectionChanged". A null flow is accepted: listenToContainers then
    // returns at once.
    m_anchor = m_active = -1;
    m_overLink.reset();
    listenToContainers();
}

void SelectionManager::listenToContainers()
{
    if (!m_flow || !m_flow->flowComposer())
        return;
    const auto& composer = *m_flow->flowComposer();
    for (int i = 0; i < composer.numControllers(); ++i) {
        const auto& sprite = composer.getControllerAt(i)->container();
        // A container is registered only once, which lets refreshSelection call this each time to
        // pick up containers added since.
        if (std::find(m_listened.begin(), m_listened.end(), sprite) != m_listened.end())
            continue;
        sprite->addEventListener(display::PointerEvent::POINTER_DOWN, this, &SelectionManager::onPointerDown);
        sprite->addEventListener(display::PointerEvent::POINTER_MOVE, this, &SelectionManager::onPointerMove);
        sprite->addEventListener(display::PointerEvent::CLICK, this, &SelectionManager::onClick);
        sprite->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &SelectionManager::onKeyDown);
        m_listened.push_back(sprite);
    }
}

void SelectionManager::selectRange(int32_t anchor, int32_t active)
{
    if (!m_flow)
        return;
    const int32_t last = std::max(0, m_flow->textLength() - 1);
    // Only two negatives clear the selection; a single one is clamped. In a flow of length 6, (-1,
    // 99) becomes 0 and 5.
    if (anchor < 0 && active < 0)
        m_anchor = m_active = -1;
    else {
        m_anchor = std::clamp(anchor, 0, last);
        m_active = std::clamp(active, 0, last);
    }
    // The new positions are stored and drawn before the event goes out, so a listener that reads
    // the manager finds the same values as in the event.
    refreshSelection();
    dispatchEvent(std::make_shared<SelectionEvent>(m_flow, m_anchor, m_active));
}

void SelectionManager::selectAll()
{
    if (m_flow)
        selectRange(0, std::max(0, m_flow->textLength() - 1));
}

void SelectionManager::refreshSelection()
{
    if (!m_flow || !m_flow->flowComposer())
        return;
    listenToContainers();
    const SelectionFormat format = m_focused ? focusedSelectionFormat() : unfocusedSelectionFormat();
    // Without a selection both ends are -1, the same shape attach uses to remove the old one.
    m_flow->flowComposer()->setSelectionShape(absoluteStart(), absoluteEnd(), editable() && m_focused && format.showCaret,
        format.rangeColor);
}

void SelectionManager::setFocus()
{
    // Focus comes first so that the redraw inside selectRange already uses the focused format. An
    // existing selection is kept.
    setFocused(true);
    if (m_flow && !hasSelection())
        selectRange(0, 0);
}

void SelectionManager::setFocused(bool value)
{
    m_focused = value;
    refreshSelection();
}

const ContainerController* SelectionManager::controllerOf(const core::Event& event) const
{
    if (!m_flow || !m_flow->flowComposer())
        return nullptr;
    const auto& composer = *m_flow->flowComposer();
    // A container of a flow this manager has left still has its listeners but matches no
    // controller here, so its events are dropped.
    for (int i = 0; i < composer.numControllers(); ++i)
        if (composer.getControllerAt(i)->container().get() == event.currentTarget())
            return composer.getControllerAt(i).get();
    return nullptr;
}

void SelectionManager::pointerPressAt(const ContainerController& controller, double x, double y, bool extend)
{
    if (!m_flow || !m_flow->flowComposer())
        return;
    auto& composer = *m_flow->flowComposer();
    // Composing comes before the hit test so that the position is looked up in the current layout.
    composer.compose();
    const int32_t position = composer.positionAtPoint(composer.getControllerIndex(&controller), x, y);
    if (position < 0)
        return;
    m_focused = true;
    // With the anchor at 3, a press at 8 selects 3 to 8 when extending, and otherwise puts both
    // ends at 8.
    selectRange(extend && hasSelection() ? m_anchor : position, position);
}

FlowElementPtr SelectionManager::linkAt(const ContainerController& controller, double x, double y) const
{
    // The flow and composer are used unchecked: the handlers take their controller from
    // controllerOf, which gives null when either is absent.
    auto& composer = *m_flow->flowComposer();
    const int32_t position = composer.positionAtPoint(composer.getControllerIndex(&controller), x, y);
    if (position < 0)
        return nullptr;
    // The hit test gives the nearest position, so a point past the end of a line could still yield
    // a link's last character. The bounds check rejects such points.
    const auto bounds = composer.getAtomBounds(position);
    if (!bounds || x < bounds->x || x > bounds->right() || y < bounds->y || y > bounds->bottom())
        return nullptr;
    // The leaf is usually a span inside the link, so the search climbs through the parents.
    for (FlowElement* e = m_flow->findLeaf(position); e; e = e->parent())
        if (e->kind() == FlowKind::LINK)
            return e->shared_from_this();
    return nullptr;
}

void SelectionManager::onPointerDown(core::Event& event)
{
    const auto* controller = controllerOf(event);
    if (!controller)
        return;
    const auto& pointer = static_cast<display::PointerEvent&>(event);
    pointerPressAt(*controller, pointer.localX(), pointer.localY());
}

void SelectionManager::onPointerMove(core::Event& event)
{
    const auto* controller = controllerOf(event);
    if (!controller)
        return;
    const auto& pointer = static_cast<display::PointerEvent&>(event);
    auto link = linkAt(*controller, pointer.localX(), pointer.localY());
    // Moving within one link, or where there is none, sends nothing.
    if (link == m_overLink)
        return;
    if (m_overLink)
        m_flow->dispatchEvent(std::make_shared<FlowElementMouseEvent>(FlowElementMouseEvent::LINK_LEAVE, m_overLink,
            pointer.localX(), pointer.localY()));
    // Going straight from link A to link B sends "linkLeave" for A, then "linkEnter" for B.
    m_overLink = link;
    if (link)
        m_flow->dispatchEvent(std::make_shared<FlowElementMouseEvent>(FlowElementMouseEvent::LINK_ENTER, link,
            pointer.localX(), pointer.localY()));
}

void SelectionManager::onClick(core::Event& event)
{
    const auto* controller = controllerOf(event);
    if (!controller)
        return;
    const auto& pointer = static_cast<display::PointerEvent&>(event);
    if (auto link = linkAt(*controller, pointer.localX(), pointer.localY()))
        m_flow->dispatchEvent(std::make_shared<FlowElementMouseEvent>(FlowElementMouseEvent::LINK_ACTIVATED, link,
            pointer.localX(), pointer.localY()));
}

namespace {

// What the computed formats of all the elements have in common.
TextLayoutFormat common(const std::vector<FlowElement*>& elements)
{
    TextLayoutFormat shared;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The first element seeds the result, since intersecting with an empty format would leave
        // nothing in common. An empty list gives an empty format.
        if (i == 0)
            shared = elements[i]->computedFormat();
        else
            shared.intersect(elements[i]->computedFormat());
    }
    return shared;
}

}  // namespace

TextLayoutFormat SelectionManager::getCommonCharacterFormat() const
{
    if (!m_flow || !hasSelection())
        return {};
    return common(FlowEdits::leavesInRange(*m_flow, absoluteStart(), absoluteEnd()));
}

TextLayoutFormat SelectionManager::getCommonParagraphFormat() const
{
    if (!m_flow || !hasSelection())
        return {};
    return common(FlowEdits::paragraphsInRange(*m_flow, absoluteStart(), absoluteEnd()));
}

}  // namespace platform::text::flow
