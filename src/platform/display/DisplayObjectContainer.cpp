#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform::display {

DisplayObjectContainer::~DisplayObjectContainer()
{
    for (auto& child : m_children)
        child->m_parent = nullptr;
    ++s_parentGeneration;
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::checkIndex(int index, int size) const
{
    if (index < 0 || index >= size)
        throw Error("Error #2006: The supplied index is out of bounds.", 2006);
}

void DisplayObjectContainer::notifyTree(DisplayObject& root, const std::string& type)
{
    // The list is taken first: listeners may change the tree.
    std::vector<std::shared_ptr<DisplayObject>> all{root.shared_from_this()};
    for (std::size_t i = 0; i < all.size(); ++i)
        if (const auto* children = all[i]->childList()) {
            std::vector<std::shared_ptr<DisplayObject>> below(children->begin(), children->end());
            all.insert(all.begin() + static_cast<long>(i) + 1, below.begin(), below.end());
        }
    for (auto& object : all)
        object->dispatchEvent(core::Event::make(type));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child)
{
    return addChildAt(child, child && child->m_parent == this ? numChildren() - 1 : numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (!child)
        throw Error("Error #2007: Parameter child must be non-null.", 2007);
    if (child.get() == this)
        throw Error("Error #2024: An object cannot be added as a child of itself.", 2024);
    if (child->classInfo().isA(Stage::staticClassInfo()))  // told by the run-time name: no cast of a deep class
        throw Error("Error #3783: A Stage object cannot be added as the child of another object.", 3783);
    for (const DisplayObject* a = m_parent; a; a = a->m_parent)
        if (a == child.get())
            throw Error("Error #2150: An object cannot be added as a child to one of its children.", 2150);

    std::shared_ptr<DisplayObject> keep = child;
    if (child->m_parent == this) {
        // Already here: only the order changes.
        setChildIndex(child.get(), index);
        return keep;
    }
    checkIndex(index, numChildren() + 1);
    if (child->m_parent)
        child->m_parent->removeChild(child);
    if (child->m_parent)
        child->m_parent->removeChild(child);  // a listener put it somewhere else meanwhile

    index = std::min(index, numChildren());
    m_children.insert(m_children.begin() + index, keep);
    keep->m_parent = this;
    ++s_parentGeneration;
    noteChangedChild(keep.get());
    invalidateDrawing();
    keep->invalidateDrawing();
    keep->dispatchEvent(core::Event::make(DisplayObject::ATTACHED, true));
    if (keep->m_parent == this && stage())
        notifyTree(*keep, DisplayObject::ENTERED_STAGE);
    return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child)
{
    return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child)
{
    const int index = child ? indexOf(child) : -1;
    if (index < 0)
        throw Error("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
    std::shared_ptr<DisplayObject> keep = m_children[static_cast<std::size_t>(index)];
    keep->dispatchEvent(core::Event::make(DisplayObject::DETACHED, true));
    if (keep->m_parent == this && stage())
        notifyTree(*keep, DisplayObject::LEFT_STAGE);
    const int now = indexOf(keep.get());  // listeners may have moved it
    if (now >= 0) {
        m_children.erase(m_children.begin() + now);
        keep->m_parent = nullptr;
        ++s_parentGeneration;
        invalidateDrawing();
    }
    return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    checkIndex(index, numChildren());
    return removeChild(m_children[static_cast<std::size_t>(index)].get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return m_children[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const
{
    for (const auto& child : m_children)
        if (child->name() == name)
            return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    const int index = indexOf(child);
    if (index < 0)
        throw Error("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
    return index;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index)
{
    const int from = getChildIndex(child);
    checkIndex(index, numChildren());
    auto keep = m_children[static_cast<std::size_t>(from)];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, std::move(keep));
    invalidateDrawing();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* first, const DisplayObject* second)
{
    swapChildrenAt(getChildIndex(first), getChildIndex(second));
}

void DisplayObjectContainer::swapChildrenAt(int first, int second)
{
    checkIndex(first, numChildren());
    checkIndex(second, numChildren());
    std::swap(m_children[static_cast<std::size_t>(first)], m_children[static_cast<std::size_t>(second)]);
    invalidateDrawing();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

}  // namespace platform::display
