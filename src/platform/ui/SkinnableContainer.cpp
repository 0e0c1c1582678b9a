#include "platform/ui/SkinnableContainer.h"

#include "platform/core/Error.h"
#include "platform/ui/LayoutBase.h"
#include "platform/ui/SkinnableContainerSkin.h"

#include <algorithm>

namespace platform::ui {

SkinnableContainer::SkinnableContainer() = default;

SkinnableContainer::~SkinnableContainer() = default;

const std::shared_ptr<ClassFactory>& SkinnableContainer::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.SkinnableContainerSkin", [] { return std::make_shared<SkinnableContainerSkin>(); });
    return factory;
}

void SkinnableContainer::checkIndex(int index, int size) const
{
    if (index < 0 || index >= size)
        throw Error("element index " + std::to_string(index) + " is out of range", 2006);
}

int SkinnableContainer::numElements() const
{
    return m_contentGroup ? m_contentGroup->numElements() : static_cast<int>(m_pending.size());
}

std::shared_ptr<UIComponent> SkinnableContainer::getElementAt(int index) const
{
    if (m_contentGroup)
        return m_contentGroup->getElementAt(index);
    checkIndex(index, numElements());
    return m_pending[static_cast<std::size_t>(index)];
}

int SkinnableContainer::getElementIndex(const UIComponent* element) const
{
    if (m_contentGroup)
        return m_contentGroup->getElementIndex(element);
    for (std::size_t i = 0; i < m_pending.size(); ++i)
        if (m_pending[i].get() == element)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<UIComponent> SkinnableContainer::addElement(std::shared_ptr<UIComponent> element)
{
    const int index = getElementIndex(element.get());
    return addElementAt(std::move(element), index >= 0 ? numElements() - 1 : numElements());
}

std::shared_ptr<UIComponent> SkinnableContainer::addElementAt(std::shared_ptr<UIComponent> element, int index)
{
    if (!element)
        throw Error("addElementAt: no element");
    if (element.get() == this || element->contains(this))
        throw Error("a container cannot hold itself or one of its ancestors");
    if (m_contentGroup)
        return m_contentGroup->addElementAt(std::move(element), index);
    if (getElementIndex(element.get()) >= 0) {
        setElementIndex(element, index);
        return element;
    }
    if (index < 0 || index > numElements())
        throw Error("element index " + std::to_string(index) + " is out of range", 2006);
    if (auto* oldGroup = dynamic_cast<Group*>(element->parent()))
        oldGroup->removeElement(element);
    else if (auto* oldParent = element->parent())
        oldParent->removeChild(element.get());
    m_pending.insert(m_pending.begin() + index, element);
    return element;
}

std::shared_ptr<UIComponent> SkinnableContainer::removeElement(const std::shared_ptr<UIComponent>& element)
{
    const int index = getElementIndex(element.get());
    if (index < 0)
        throw Error("the object is not an element of this container", 2025);
    return removeElementAt(index);
}

std::shared_ptr<UIComponent> SkinnableContainer::removeElementAt(int index)
{
    if (m_contentGroup)
        return m_contentGroup->removeElementAt(index);
    checkIndex(index, numElements());
    auto element = m_pending[static_cast<std::size_t>(index)];
    m_pending.erase(m_pending.begin() + index);
    return element;
}

void SkinnableContainer::removeAllElements()
{
    if (m_contentGroup)
        m_contentGroup->removeAllElements();
    m_pending.clear();
}

void SkinnableContainer::setElementIndex(const std::shared_ptr<UIComponent>& element, int index)
{
    if (m_contentGroup) {
        m_contentGroup->setElementIndex(element, index);
        return;
    }
    const int from = getElementIndex(element.get());
    if (from < 0)
        throw Error("the object is not an element of this container", 2025);
    checkIndex(index, numElements());
    m_pending.erase(m_pending.begin() + from);
    m_pending.insert(m_pending.begin() + index, element);
}

std::shared_ptr<LayoutBase> SkinnableContainer::layout() const
{
    if (m_layout)
        return m_layout;
    return m_contentGroup ? m_contentGroup->layout() : nullptr;
}

void SkinnableContainer::setLayout(std::shared_ptr<LayoutBase> layout)
{
    if (layout == m_layout)
        return;
    if (layout && layout->target() && layout->target() != m_contentGroup.get())
        throw Error("the layout already serves another group");
    m_layout = std::move(layout);
    if (!m_contentGroup)
        return;
    if (m_layout) {
        if (!m_skinLayout)
            m_skinLayout = m_contentGroup->layout();
        m_contentGroup->setLayout(m_layout);
    } else {
        m_contentGroup->setLayout(std::move(m_skinLayout));
        m_skinLayout.reset();
    }
}

std::vector<SkinPartInfo> SkinnableContainer::skinParts() const
{
    return {{CONTENT_GROUP, false}};
}

void SkinnableContainer::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName != CONTENT_GROUP)
        return;
    auto group = std::dynamic_pointer_cast<Group>(instance);
    if (!group)
        return;
    m_contentGroup = group;
    if (m_layout) {
        m_skinLayout = group->layout();
        group->setLayout(m_layout);
    }
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& element : pending)
        group->addElement(std::move(element));
}

void SkinnableContainer::partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName != CONTENT_GROUP || instance != m_contentGroup)
        return;
    auto group = std::move(m_contentGroup);
    m_contentGroup.reset();
    // The elements wait for the next skin's content group.
    while (group->numElements() > 0)
        m_pending.push_back(group->removeElementAt(0));
    if (m_layout && group->layout() == m_layout) {
        group->setLayout(std::move(m_skinLayout));
        m_skinLayout.reset();
    }
}

void SkinnableContainer::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, fallbackSkinClass());
    SkinnableComponent::createChildren();
}

}  // namespace platform::ui
