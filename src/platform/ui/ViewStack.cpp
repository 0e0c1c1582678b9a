#include "platform/ui/ViewStack.h"

#include "platform/core/CollectionEvent.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/ui/IndexChangeEvent.h"

#include <algorithm>

namespace platform::ui {

ViewStack::ViewStack()
{
    addEventListener(ATTACHED, this, &ViewStack::onElementAttached);
    addEventListener(DETACHED, this, &ViewStack::onElementDetached);
}

ViewStack::~ViewStack() = default;

std::shared_ptr<UIComponent> ViewStack::getItemAt(int index) const
{
    return getElementAt(index);
}

int ViewStack::getItemIndex(const UIComponent* item) const
{
    return getElementIndex(item);
}

void ViewStack::addItemAt(std::shared_ptr<UIComponent> item, int index)
{
    if (!item)
        throw Error("addItemAt: no item");
    const int oldIndex = getElementIndex(item.get());
    {
        const bool wasQuiet = std::exchange(m_quiet, true);
        try {
            addElementAt(item, index);
        } catch (...) {
            m_quiet = wasQuiet;
            throw;
        }
        m_quiet = wasQuiet;
    }
    item->setVisible(false);
    item->setIncludeInLayout(false);
    if (oldIndex >= 0)
        announce(core::CollectionEvent::MOVE, getElementIndex(item.get()), item, oldIndex);
    else
        announce(core::CollectionEvent::ADD, getElementIndex(item.get()), item);
}

void ViewStack::addItem(std::shared_ptr<UIComponent> item)
{
    const int index = getElementIndex(item.get());
    addItemAt(std::move(item), index >= 0 ? numElements() - 1 : numElements());
}

std::shared_ptr<UIComponent> ViewStack::removeItemAt(int index)
{
    const bool wasQuiet = std::exchange(m_quiet, true);
    std::shared_ptr<UIComponent> item;
    try {
        item = removeElementAt(index);
    } catch (...) {
        m_quiet = wasQuiet;
        throw;
    }
    m_quiet = wasQuiet;
    announce(core::CollectionEvent::REMOVE, index, item);
    return item;
}

void ViewStack::removeAll()
{
    if (numElements() == 0)
        return;
    const bool wasQuiet = std::exchange(m_quiet, true);
    removeAllElements();
    m_quiet = wasQuiet;
    announce(core::CollectionEvent::RESET, -1, nullptr);
}

std::vector<std::shared_ptr<UIComponent>> ViewStack::toArray() const
{
    std::vector<std::shared_ptr<UIComponent>> out;
    out.reserve(static_cast<std::size_t>(numElements()));
    for (int i = 0; i < numElements(); ++i)
        out.push_back(getElementAt(i));
    return out;
}

void ViewStack::setSelectedIndex(int index)
{
    const int oldIndex = m_selectedIndex;
    m_selectedIndex = index;
    m_selectedChild = index >= 0 && index < numElements() ? getElementAt(index) : nullptr;
    // Hide the others first; a child that stays shown sees no hide and show.
    for (int i = 0; i < numElements(); ++i) {
        auto child = getElementAt(i);
        if (child == m_selectedChild)
            continue;
        child->setVisible(false);
        child->setIncludeInLayout(false);
    }
    if (m_selectedChild) {
        m_selectedChild->setPercentWidth(100);
        m_selectedChild->setPercentHeight(100);
        m_selectedChild->setVisible(true);
        m_selectedChild->setIncludeInLayout(true);
    }
    invalidateSize();
    invalidateDisplayList();
    dispatchEvent(IndexChangeEvent::make(oldIndex, index, CHANGE));
}

void ViewStack::setSelectedChild(const std::shared_ptr<UIComponent>& child)
{
    const int index = getElementIndex(child.get());
    if (index < 0)
        throw Error("the object is not a child of this view stack", 2025);
    setSelectedIndex(index);
}

void ViewStack::onElementAttached(core::Event& event)
{
    auto* child = dynamic_cast<UIComponent*>(event.target());
    if (m_quiet || !child || child->parent() != this)
        return;
    const int index = getElementIndex(child);
    if (index >= 0)
        announce(core::CollectionEvent::ADD, index, std::static_pointer_cast<UIComponent>(child->shared_from_this()));
}

void ViewStack::onElementDetached(core::Event& event)
{
    auto* child = dynamic_cast<UIComponent*>(event.target());
    if (m_quiet || !child || child->parent() != this)
        return;
    // The group has already forgotten the element's slot.
    announce(core::CollectionEvent::RESET, -1, nullptr);
}

void ViewStack::announce(
    const std::string& kind, int location, const std::shared_ptr<UIComponent>& item, int oldLocation)
{
    std::vector<core::Variant> items;
    if (item)
        items.push_back(core::Variant::native(item));
    dispatchEvent(core::CollectionEvent::make(kind, location, std::move(items), oldLocation));
}

}  // namespace platform::ui
