#include "platform/ui/List.h"

#include "platform/core/CollectionEvent.h"
#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/IItemRenderer.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ScrollPolicy.h"
#include "platform/ui/ScrollSnappingMode.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

using core::CollectionEvent;
using core::Variant;
using display::PointerEvent;

List::List()
    : m_dataGroup(std::make_shared<DataGroup>()), m_scroller(std::make_shared<Scroller>()),
      m_snappingMode(ScrollSnappingMode::NONE)
{
    m_dataGroup->setRendererUpdateDelegate(this);
    m_scroller->setViewport(m_dataGroup);
    // Capture: rows are chosen, and dragged presses swallowed, before the rows' own parts see the tap.
    addEventListener(PointerEvent::POINTER_DOWN, this, &List::onPointerDown, true);
    addEventListener(PointerEvent::POINTER_DOWN, this, &List::onPointerDown);
    addEventListener(PointerEvent::CLICK, this, &List::onClick, true);
    addEventListener(PointerEvent::CLICK, this, &List::onClick);
    addEventListener(LEFT_STAGE, this, &List::onLeftStage);
}

List::~List()
{
    if (m_listenedProvider)
        m_listenedProvider->removeEventListener(CollectionEvent::COLLECTION_CHANGE, this, &List::onCollectionChange);
    if (auto stage = m_pressStage.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &List::onStagePointerMove);
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &List::onStagePointerUp);
    }
    m_dataGroup->setRendererUpdateDelegate(nullptr);
    for (int i = 0; i < m_dataGroup->numElements(); ++i)
        if (auto renderer = m_dataGroup->getElementAt(i); renderer->owner() == this)
            renderer->setOwner(nullptr);
}

void List::createChildren()
{
    UIComponent::createChildren();
    addChild(m_scroller);
}

const std::shared_ptr<LayoutBase>& List::layout() const
{
    return m_dataGroup->layout();
}

void List::setLayout(std::shared_ptr<LayoutBase> layout)
{
    m_dataGroup->setLayout(std::move(layout));
}

void List::setDataProvider(std::shared_ptr<core::ObservableList> provider)
{
    if (provider == m_dataGroup->dataProvider())
        return;
    if (m_listenedProvider)
        m_listenedProvider->removeEventListener(CollectionEvent::COLLECTION_CHANGE, this, &List::onCollectionChange);
    m_dataGroup->setDataProvider(provider);
    m_listenedProvider = std::move(provider);
    // After the data group's own listener, so that renderers already follow the change.
    if (m_listenedProvider)
        m_listenedProvider->addEventListener(
            CollectionEvent::COLLECTION_CHANGE, this, &List::onCollectionChange, false, -1);
    endPress();
    commitSelection(NO_SELECTION);
}

void List::setItemRenderer(std::shared_ptr<ClassFactory> factory)
{
    m_dataGroup->setItemRenderer(std::move(factory));
}

void List::setItemRendererFunction(DataGroup::RendererFunction function)
{
    m_dataGroup->setItemRendererFunction(std::move(function));
}

void List::setLabelField(const std::string& value)
{
    if (value == m_labelField)
        return;
    m_labelField = value;
    relabel();
}

void List::setLabelFunction(LabelFunction function)
{
    m_labelFunction = std::move(function);
    relabel();
}

std::string List::itemToLabel(const Variant& item) const
{
    return DataGroup::labelOf(item, m_labelField, m_labelFunction);
}

void List::updateRenderer(UIComponent& renderer, int itemIndex, const Variant& data)
{
    renderer.setOwner(this);
    if (auto* item = dynamic_cast<IItemRenderer*>(&renderer)) {
        item->setItemIndex(itemIndex);
        item->setLabel(itemToLabel(data));
        item->setSelected(itemIndex == m_selectedIndex);
        item->setShowsCaret(false);
    }
    if (auto* dataRenderer = dynamic_cast<IDataRenderer*>(&renderer))
        dataRenderer->setData(data);
}

void List::relabel()
{
    m_dataGroup->relabelRenderers();
}

// Selection

Variant List::selectedItem() const
{
    const auto& provider = dataProvider();
    if (!provider || m_selectedIndex < 0 || m_selectedIndex >= provider->length())
        return {};
    return provider->getItemAt(m_selectedIndex);
}

void List::setSelectedIndex(int index)
{
    const auto& provider = dataProvider();
    if (!provider || index < 0 || index >= provider->length())
        index = NO_SELECTION;
    commitSelection(index);
}

void List::setSelectedItem(const Variant& item)
{
    const auto& provider = dataProvider();
    commitSelection(provider ? provider->getItemIndex(item) : NO_SELECTION);
}

void List::commitSelection(int index)
{
    const Variant item = index >= 0 ? dataProvider()->getItemAt(index) : Variant();
    const bool changed = index != m_selectedIndex || !Variant::strictEquals(item, m_selectedItem);
    m_selectedIndex = index;
    m_selectedItem = item;
    if (!changed)
        return;
    pushSelection();
    dispatchEvent(VALUE_COMMITTED);
}

void List::pushSelection()
{
    for (int i = 0; i < m_dataGroup->numRenderers(); ++i)
        if (auto renderer = m_dataGroup->rendererAt(i))
            if (auto* item = dynamic_cast<IItemRenderer*>(renderer.get()))
                item->setSelected(item->itemIndex() == m_selectedIndex);
}

void List::onCollectionChange(core::Event& event)
{
    auto& change = static_cast<CollectionEvent&>(event);
    const std::string& kind = change.kind();
    const int location = change.location();
    const int count = static_cast<int>(change.items().size());
    int index = m_selectedIndex;
    if (kind == CollectionEvent::RESET) {
        index = NO_SELECTION;
    } else if (kind == CollectionEvent::REFRESH) {
        index = m_selectedIndex >= 0 ? dataProvider()->getItemIndex(m_selectedItem) : NO_SELECTION;
    } else if (index >= 0) {
        if (kind == CollectionEvent::ADD) {
            if (location <= index)
                index += count;
        } else if (kind == CollectionEvent::REMOVE) {
            if (index >= location && index < location + count)
                index = NO_SELECTION;
            else if (index >= location + count)
                index -= count;
        } else if (kind == CollectionEvent::MOVE) {
            const int from = change.oldLocation();
            if (index == from)
                index = location;
            else if (from < index && index <= location)
                --index;
            else if (location <= index && index < from)
                ++index;
        }
    }
    if (index >= dataProvider()->length())
        index = NO_SELECTION;
    commitSelection(index);
    // New renderers were set up before the selection moved.
    pushSelection();
}

// Pointer

void List::onPointerDown(core::Event& event)
{
    // The capture listener handles presses on the rows, the other one presses on the list itself.
    if (event.eventPhase() == core::Event::BUBBLING_PHASE)
        return;
    endPress();
    m_suppressClick = false;
    if (!enabled())
        return;
    auto& pointer = static_cast<PointerEvent&>(event);
    m_pressX = pointer.stageX();
    m_pressY = pointer.stageY();
    m_pressScrollH = horizontalScrollPosition();
    m_pressScrollV = verticalScrollPosition();
    if (auto* s = stage()) {
        m_pressStage = s->shared_from_this();
        s->addEventListener(PointerEvent::POINTER_MOVE, this, &List::onStagePointerMove);
        s->addEventListener(PointerEvent::POINTER_UP, this, &List::onStagePointerUp);
    }
    setPressed(m_dataGroup->rendererIndexOf(dynamic_cast<display::DisplayObject*>(event.target())));
}

bool List::canDragHorizontally() const
{
    return horizontalScrollPolicy() != ScrollPolicy::OFF && m_scroller->maxHorizontalScrollPosition() > 0;
}

bool List::canDragVertically() const
{
    return verticalScrollPolicy() != ScrollPolicy::OFF && m_scroller->maxVerticalScrollPosition() > 0;
}

void List::onStagePointerMove(core::Event& event)
{
    auto& pointer = static_cast<PointerEvent&>(event);
    const double dx = pointer.stageX() - m_pressX;
    const double dy = pointer.stageY() - m_pressY;
    if (!m_dragging) {
        m_draggedH = canDragHorizontally();
        m_draggedV = canDragVertically();
        if (!(m_draggedH && std::abs(dx) >= DRAG_THRESHOLD) && !(m_draggedV && std::abs(dy) >= DRAG_THRESHOLD))
            return;
        m_dragging = true;
        setPressed(NO_SELECTION);
    }
    if (m_draggedH)
        setHorizontalScrollPosition(std::clamp(m_pressScrollH - dx, 0.0, m_scroller->maxHorizontalScrollPosition()));
    if (m_draggedV)
        setVerticalScrollPosition(std::clamp(m_pressScrollV - dy, 0.0, m_scroller->maxVerticalScrollPosition()));
}

void List::onStagePointerUp(core::Event&)
{
    const bool dragged = m_dragging;
    endPress();
    if (dragged) {
        // The click that may follow this release selects nothing.
        m_suppressClick = true;
        snap();
    }
}

void List::onClick(core::Event& event)
{
    if (event.eventPhase() == core::Event::BUBBLING_PHASE)
        return;
    if (m_suppressClick) {
        m_suppressClick = false;
        event.stopImmediatePropagation();
        return;
    }
    if (!enabled())
        return;
    const int index = m_dataGroup->rendererIndexOf(dynamic_cast<display::DisplayObject*>(event.target()));
    if (index < 0 || index == m_selectedIndex)
        return;
    const int old = m_selectedIndex;
    commitSelection(index);
    dispatchEvent(IndexChangeEvent::make(old, index));
}

void List::onLeftStage(core::Event& event)
{
    if (event.target() == this)
        endPress();
}

void List::setPressed(int index)
{
    if (index == m_pressedIndex)
        return;
    if (auto old = std::dynamic_pointer_cast<ItemRenderer>(m_dataGroup->rendererAt(m_pressedIndex)))
        old->setDown(false);
    m_pressedIndex = index;
    if (auto renderer = std::dynamic_pointer_cast<ItemRenderer>(m_dataGroup->rendererAt(index)))
        renderer->setDown(true);
}

void List::endPress()
{
    if (auto stage = m_pressStage.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_MOVE, this, &List::onStagePointerMove);
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &List::onStagePointerUp);
    }
    m_pressStage.reset();
    m_dragging = false;
    setPressed(NO_SELECTION);
}

// Scrolling

double List::horizontalScrollPosition() const
{
    return m_dataGroup->horizontalScrollPosition();
}

double List::verticalScrollPosition() const
{
    return m_dataGroup->verticalScrollPosition();
}

void List::setHorizontalScrollPosition(double value)
{
    m_dataGroup->setHorizontalScrollPosition(value);
}

void List::setVerticalScrollPosition(double value)
{
    m_dataGroup->setVerticalScrollPosition(value);
}

void List::setHorizontalScrollPolicy(const std::string& policy)
{
    m_scroller->setHorizontalScrollPolicy(policy);
}

void List::setVerticalScrollPolicy(const std::string& policy)
{
    m_scroller->setVerticalScrollPolicy(policy);
}

void List::setScrollSnappingMode(const std::string& mode)
{
    if (mode != ScrollSnappingMode::NONE && mode != ScrollSnappingMode::LEADING_EDGE)
        throw Error("unknown scroll snapping mode " + mode);
    m_snappingMode = mode;
}

void List::snap()
{
    if (m_snappingMode != ScrollSnappingMode::LEADING_EDGE)
        return;
    // The end of the content is a resting place too, so that the last row can be seen whole.
    auto nearestEdge = [this](double position, double maximum, bool vertical) {
        double best = maximum, bestDistance = std::abs(maximum - position);
        for (int i = 0; i < m_dataGroup->numRenderers(); ++i) {
            auto renderer = m_dataGroup->rendererAt(i);
            if (!renderer || !renderer->includeInLayout())
                continue;
            const double edge = vertical ? renderer->y() : renderer->x();
            if (std::abs(edge - position) < bestDistance) {
                bestDistance = std::abs(edge - position);
                best = edge;
            }
        }
        return std::clamp(best, 0.0, maximum);
    };
    if (m_draggedH)
        setHorizontalScrollPosition(
            nearestEdge(horizontalScrollPosition(), m_scroller->maxHorizontalScrollPosition(), false));
    if (m_draggedV)
        setVerticalScrollPosition(nearestEdge(verticalScrollPosition(), m_scroller->maxVerticalScrollPosition(), true));
}

// Layout

void List::measure()
{
    setMeasuredWidth(m_scroller->preferredWidth());
    setMeasuredHeight(m_scroller->preferredHeight());
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void List::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // A transparent face, so that presses between and below the rows reach the list.
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
    m_scroller->setActualSize(unscaledWidth, unscaledHeight);
    m_scroller->move(0, 0);
}

}  // namespace platform::ui
