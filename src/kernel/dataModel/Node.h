#pragma once

#include "kernel/dataModel/BaseObject.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel::dataModel {

// A tree node: knows its parent and children by uid and resolves them through the registry. It does
// not own its children; the registry owns every model.
class Node : public BaseObject {
    PLATFORM_CLASS_NAME("kernel.dataModel::Node", BaseObject)
public:
    static inline const std::string TYPE_NAME = "kernel.dataModel::Node";

    // Builds a node and appends it to `parent`'s children.
    static std::shared_ptr<Node> createNode(Node& parent, const std::string& objectType = {},
        const std::string& logicalName = {}, const std::string& title = {}, const std::string& description = {});

    const std::vector<std::string>& children() const { return m_children; }
    void setChildren(std::vector<std::string> uids) { m_children = std::move(uids); }

    // Makes this node the child's parent, then appends the child's uid (again, if already listed).
    void addChild(Node& child);
    // Removes the first occurrence; the child itself is untouched.
    void removeChildById(const std::string& uid);
    void removeChildByIndex(std::size_t index);
    // Destroys every resolving child not in `keep` with its subtree, then empties the list.
    void removeChildren(const std::vector<std::string>& keep = {});

    void destroy() override;

    // The registered object of each child uid, null where a uid no longer resolves.
    std::vector<std::shared_ptr<BaseObject>> childNodes() const;
    // Replaces the children list by the objects' uids; their parent uids stay.
    void setChildNodes(const std::vector<std::shared_ptr<BaseObject>>& nodes);

    const std::string& parentUId() const { return m_parentUId; }
    // The node's own uid is ignored.
    void setParentUId(const std::string& uid);
    std::shared_ptr<Node> parent() const;
    // Another node becomes the parent; null or this node change nothing.
    void setParent(const Node* node);

    bool hasParent() const { return !m_parentUId.empty(); }
    bool hasChildren() const { return !m_children.empty(); }
    std::size_t nrOfChildren() const { return m_children.size(); }

    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    const std::string& description() const { return m_description; }
    void setDescription(const std::string& description) { m_description = description; }

    // The topmost node reachable through resolving parents.
    std::shared_ptr<Node> findRootNode();
    // True when `node` is this node or one of its ancestors.
    bool isAncestor(const Node* node) const;
    // Length of the chain of first children below this node, counted from `start`.
    int getDepth(int start) const;
    // Position in the parent's children list; 0 without parent, with fewer than two siblings or unlisted.
    int getIndex() const;

protected:
    Node(const std::string& objectType = {}, const std::string& logicalName = {}, const std::string& title = {},
        const std::string& description = {});

private:
    std::string m_title;
    std::string m_description;
    std::string m_parentUId;
    std::vector<std::string> m_children;
};

}  // namespace kernel::dataModel
