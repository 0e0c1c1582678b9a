#include "platform/ui/Group.h"

#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace platform::ui {

Group::Group() : m_layout(std::make_shared<LayoutBase>())
{
    m_layout->setTarget(this);
    addEventListener(ATTACHED, this, &Group::onChildAttached);
    addEventListener(DETACHED, this, &Group::onChildDetached);
}

Group::~Group()
{
    if (m_layout)
        m_layout->setTarget(nullptr);
}

void Group::setLayout(std::shared_ptr<LayoutBase> layout)
{
    if (!layout)
        layout = std::make_shared<LayoutBase>();
    if (layout == m_layout)
        return;
    if (layout->target() && layout->target() != this)
        throw Error("the layout already serves another group");
    m_layout->setTarget(nullptr);
    m_layout = std::move(layout);
    m_layout->setTarget(this);
    invalidateSize();
    invalidateDisplayList();
}

void Group::checkElementIndex(int index, int size) const
{
    if (index < 0 || index >= size)
        throw Error("element index " + std::to_string(index) + " is out of range", 2006);
}

std::shared_ptr<UIComponent> Group::getElementAt(int index) const
{
    checkElementIndex(index, numElements());
    return m_elements[static_cast<std::size_t>(index)];
}

int Group::getElementIndex(const UIComponent* element) const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].get() == element)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<UIComponent> Group::addElement(std::shared_ptr<UIComponent> element)
{
    const int index = getElementIndex(element.get());
    return addElementAt(element, index >= 0 ? numElements() - 1 : numElements());
}

std::shared_ptr<UIComponent> Group::addElementAt(std::shared_ptr<UIComponent> element, int index)
{
    if (!element)
        throw Error("addElementAt: no element");
    if (element.get() == this || element->contains(this))
        throw Error("a group cannot hold itself or one of its ancestors");
    if (getElementIndex(element.get()) >= 0) {
        setElementIndex(element, index);
        return element;
    }
    if (index < 0 || index > numElements())
        throw Error("element index " + std::to_string(index) + " is out of range", 2006);
    // Take it from any group it belongs to, so that its old group forgets it.
    if (auto* oldGroup = dynamic_cast<Group*>(element->parent()))
        oldGroup->removeElement(element);
    m_elements.insert(m_elements.begin() + index, element);
    // Display order follows element order; raw children keep their places among them.
    int childIndex = numChildren();
    if (index + 1 < numElements())
        childIndex = getChildIndex(m_elements[static_cast<std::size_t>(index) + 1].get());
    addChildAt(element, childIndex);
    invalidateSize();
    invalidateDisplayList();
    return element;
}

std::shared_ptr<UIComponent> Group::removeElement(const std::shared_ptr<UIComponent>& element)
{
    const int index = getElementIndex(element.get());
    if (index < 0)
        throw Error("the object is not an element of this group", 2025);
    return removeElementAt(index);
}

std::shared_ptr<UIComponent> Group::removeElementAt(int index)
{
    checkElementIndex(index, numElements());
    auto element = m_elements[static_cast<std::size_t>(index)];
    m_elements.erase(m_elements.begin() + index);
    if (element->parent() == this)
        removeChild(element);
    invalidateSize();
    invalidateDisplayList();
    return element;
}

void Group::removeAllElements()
{
    while (!m_elements.empty())
        removeElementAt(numElements() - 1);
}

void Group::setElementIndex(const std::shared_ptr<UIComponent>& element, int index)
{
    const int from = getElementIndex(element.get());
    if (from < 0)
        throw Error("the object is not an element of this group", 2025);
    checkElementIndex(index, numElements());
    if (from == index)
        return;
    m_elements.erase(m_elements.begin() + from);
    m_elements.insert(m_elements.begin() + index, element);
    int childIndex = numChildren() - 1;
    if (index + 1 < numElements()) {
        childIndex = getChildIndex(m_elements[static_cast<std::size_t>(index) + 1].get());
        if (getChildIndex(element.get()) < childIndex)
            --childIndex;
    }
    setChildIndex(element.get(), childIndex);
    invalidateSize();
    invalidateDisplayList();
}

std::vector<UIComponent*> Group::layoutElements() const
{
    std::vector<UIComponent*> out;
    for (const auto& element : m_elements)
        if (element->includeInLayout())
            out.push_back(element.get());
    return out;
}

void Group::setContentSize(double width, double height)
{
    const double oldWidth = m_contentWidth, oldHeight = m_contentHeight;
    m_contentWidth = width;
    m_contentHeight = height;
    if (oldWidth != width)
        dispatchEvent(core::PropertyChangeEvent::createUpdateEvent(this, "contentWidth", oldWidth, width));
    if (oldHeight != height)
        dispatchEvent(core::PropertyChangeEvent::createUpdateEvent(this, "contentHeight", oldHeight, height));
}

void Group::setClipAndEnableScrolling(bool value)
{
    if (m_clip == value)
        return;
    if (value) {
        m_clip = true;
        shiftChildren(-m_horizontalScrollPosition, -m_verticalScrollPosition);
        m_clipMask = std::make_shared<display::Shape>();
        m_clipMask->setName("clip");
        addChild(m_clipMask);
        setMask(m_clipMask);
    } else {
        setMask(nullptr);
        removeChild(m_clipMask);
        m_clipMask.reset();
        shiftChildren(m_horizontalScrollPosition, m_verticalScrollPosition);
        m_clip = false;
    }
    invalidateDisplayList();
}

void Group::setHorizontalScrollPosition(double value)
{
    if (value == m_horizontalScrollPosition || std::isnan(value))
        return;
    const double old = m_horizontalScrollPosition;
    m_horizontalScrollPosition = value;
    if (m_clip)
        shiftChildren(old - value, 0);
    dispatchEvent(core::PropertyChangeEvent::createUpdateEvent(this, "horizontalScrollPosition", old, value));
}

void Group::setVerticalScrollPosition(double value)
{
    if (value == m_verticalScrollPosition || std::isnan(value))
        return;
    const double old = m_verticalScrollPosition;
    m_verticalScrollPosition = value;
    if (m_clip)
        shiftChildren(0, old - value);
    dispatchEvent(core::PropertyChangeEvent::createUpdateEvent(this, "verticalScrollPosition", old, value));
}

void Group::shiftChildren(double dx, double dy)
{
    for (const auto& child : *childList()) {
        if (child == m_clipMask)
            continue;
        child->DisplayObject::setX(child->DisplayObject::x() + dx);
        child->DisplayObject::setY(child->DisplayObject::y() + dy);
    }
}

void Group::onChildAttached(core::Event& event)
{
    auto* child = dynamic_cast<display::DisplayObject*>(event.target());
    if (!child || child->parent() != this || child == m_clipMask.get() || !m_clip)
        return;
    child->DisplayObject::setX(child->DisplayObject::x() - m_horizontalScrollPosition);
    child->DisplayObject::setY(child->DisplayObject::y() - m_verticalScrollPosition);
}

void Group::onChildDetached(core::Event& event)
{
    auto* child = dynamic_cast<display::DisplayObject*>(event.target());
    if (!child || child->parent() != this || child == m_clipMask.get())
        return;
    if (m_clip) {
        child->DisplayObject::setX(child->DisplayObject::x() + m_horizontalScrollPosition);
        child->DisplayObject::setY(child->DisplayObject::y() + m_verticalScrollPosition);
    }
    // An element taken away with the raw child operations leaves the elements too.
    auto it = std::find_if(m_elements.begin(), m_elements.end(), [&](const auto& e) { return e.get() == child; });
    if (it != m_elements.end()) {
        m_elements.erase(it);
        invalidateSize();
        invalidateDisplayList();
    }
}

void Group::measure()
{
    m_layout->measure();
}

void Group::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    m_layout->updateDisplayList(unscaledWidth, unscaledHeight);
    if (m_clipMask) {
        auto& g = m_clipMask->graphics();
        g.clear();
        g.beginFill(0x000000);
        g.drawRect(0, 0, unscaledWidth, unscaledHeight);
        g.endFill();
    }
}

}  // namespace platform::ui
