#include "kernel/dataModel/Node.h"

#include "kernel/dataModel/ObjectFactory.h"

#include "foundation/utils/logging/CustomLogger.h"

#include <algorithm>

namespace kernel::dataModel {

using foundation::utils::logging::CustomLogger;

Node::Node(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description)
    : BaseObject(objectType.empty() ? TYPE_NAME : objectType, logicalName), m_title(title), m_description(description)
{
}

std::shared_ptr<Node> Node::createNode(Node& parent, const std::string& objectType, const std::string& logicalName,
    const std::string& title, const std::string& description)
{
    auto node = ObjectFactory::create<Node>(objectType, logicalName, title, description);
    parent.addChild(*node);
    return node;
}

void Node::addChild(Node& child)
{
    // A node below itself would make every walk of the tree endless.
    if (isAncestor(&child)) {
        CustomLogger::getInstance(this).error("A node cannot become a child of itself or of its own descendant: " + child.uid());
        return;
    }
    child.setParentUId(uid());
    m_children.push_back(child.uid());
}

void Node::removeChildById(const std::string& uid)
{
    auto it = std::find(m_children.begin(), m_children.end(), uid);
    if (it != m_children.end())
        m_children.erase(it);
}

void Node::removeChildByIndex(std::size_t index)
{
    if (index < m_children.size())
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChildren(const std::vector<std::string>& keep)
{
    // Emptied first, so that a child list that leads back here (set by hand) ends the walk.
    const std::vector<std::string> uids = std::move(m_children);
    m_children.clear();
    for (const auto& childUid : uids) {
        auto child = ObjectFactory::getObject(childUid);
        if (!child || child.get() == this)
            continue;
        if (std::find(keep.begin(), keep.end(), childUid) != keep.end())
            continue;
        child->destroy();
    }
}

void Node::destroy()
{
    auto keepAlive = weak_from_this().lock();
    removeChildren();
    BaseObject::destroy();
}

std::vector<std::shared_ptr<BaseObject>> Node::childNodes() const
{
    std::vector<std::shared_ptr<BaseObject>> nodes;
    nodes.reserve(m_children.size());
    for (const auto& childUid : m_children)
        nodes.push_back(ObjectFactory::getObject(childUid));
    return nodes;
}

void Node::setChildNodes(const std::vector<std::shared_ptr<BaseObject>>& nodes)
{
    std::vector<std::string> uids;
    for (const auto& node : nodes)
        if (node)
            uids.push_back(node->uid());
    m_children = std::move(uids);
}

void Node::setParentUId(const std::string& parentUid)
{
    if (parentUid == uid())
        return;
    m_parentUId = parentUid;
}

std::shared_ptr<Node> Node::parent() const
{
    if (m_parentUId.empty())
        return nullptr;
    return ObjectFactory::getObjectAs<Node>(m_parentUId);
}

void Node::setParent(const Node* node)
{
    if (node == nullptr || node == this)
        return;
    m_parentUId = node->uid();
}

std::shared_ptr<Node> Node::findRootNode()
{
    auto current = std::static_pointer_cast<Node>(shared_from_this());
    // A cycle of parent links ends the climb where it would repeat.
    std::vector<const Node*> seen{current.get()};
    while (auto next = current->parent()) {
        if (std::find(seen.begin(), seen.end(), next.get()) != seen.end())
            break;
        seen.push_back(next.get());
        current = next;
    }
    return current;
}

bool Node::isAncestor(const Node* node) const
{
    if (node == nullptr)
        return false;
    if (node == this)
        return true;
    std::vector<const Node*> seen{this};
    for (auto current = parent(); current; current = current->parent()) {
        if (current.get() == node)
            return true;
        if (std::find(seen.begin(), seen.end(), current.get()) != seen.end())
            return false;
        seen.push_back(current.get());
    }
    return false;
}

int Node::getDepth(int start) const
{
    int depth = start;
    std::shared_ptr<Node> current = std::static_pointer_cast<Node>(std::const_pointer_cast<BaseObject>(shared_from_this()));
    const std::size_t limit = ObjectFactory::objects().size();  // a cycle cannot run longer
    for (std::size_t steps = 0; current->hasChildren() && steps <= limit; ++steps) {
        ++depth;
        current = ObjectFactory::getObjectAs<Node>(current->m_children.front());
        if (!current)
            break;  // an unresolved child counts as a leaf
    }
    return depth;
}

int Node::getIndex() const
{
    auto p = parent();
    if (!p || p->m_children.size() < 2)
        return 0;
    auto it = std::find(p->m_children.begin(), p->m_children.end(), uid());
    return it == p->m_children.end() ? 0 : static_cast<int>(it - p->m_children.begin());
}

}  // namespace kernel::dataModel
