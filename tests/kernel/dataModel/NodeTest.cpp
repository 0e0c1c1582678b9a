#include "kernel/dataModel/Node.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

using kernel::dataModel::Node;
using kernel::dataModel::ObjectFactory;

namespace {

std::shared_ptr<Node> make(const std::string& name = {})
{
    return ObjectFactory::create<Node>("", name);
}

}  // namespace

TEST(Node, ChildrenAreListedByUidAndResolvedThroughTheRegistry)
{
    test::RegistryScope scope;
    auto root = make("root");
    auto a = Node::createNode(*root, "", "a", "A title", "A text");
    auto b = Node::createNode(*root);
    auto c = Node::createNode(*root);

    EXPECT_EQ(root->children(), (std::vector<std::string>{a->uid(), b->uid(), c->uid()}));
    EXPECT_EQ(a->parentUId(), root->uid());
    EXPECT_EQ(a->title(), "A title");
    EXPECT_EQ(a->description(), "A text");
    EXPECT_EQ(b->parent(), root);
    EXPECT_EQ(root->nrOfChildren(), 3u);
    EXPECT_EQ(a->getIndex(), 0);
    EXPECT_EQ(b->getIndex(), 1);
    EXPECT_EQ(c->getIndex(), 2);

    b->destroy();
    auto nodes = root->childNodes();
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0], a);
    EXPECT_EQ(nodes[1], nullptr);  // the list still holds the destroyed child's uid
    EXPECT_EQ(nodes[2], c);

    // Adding a listed child again appends it a second time.
    root->addChild(*a);
    EXPECT_EQ(root->nrOfChildren(), 4u);
    root->removeChildById(a->uid());
    EXPECT_EQ(root->children().front(), b->uid());
    root->removeChildByIndex(0);
    EXPECT_EQ(root->children(), (std::vector<std::string>{c->uid(), a->uid()}));
}

TEST(Node, ADestroyedParentNoLongerResolves)
{
    test::RegistryScope scope;
    auto root = make();
    auto child = Node::createNode(*root);
    auto sibling = Node::createNode(*root);
    auto grandChild = Node::createNode(*sibling);
    EXPECT_EQ(grandChild->findRootNode(), root);
    EXPECT_TRUE(grandChild->isAncestor(root.get()));
    EXPECT_TRUE(grandChild->isAncestor(grandChild.get()));
    EXPECT_FALSE(grandChild->isAncestor(child.get()));

    ObjectFactory::removeObject(root->uid());
    EXPECT_EQ(sibling->parent(), nullptr);
    EXPECT_TRUE(sibling->hasParent());
    EXPECT_EQ(sibling->findRootNode(), sibling);
    EXPECT_EQ(sibling->getIndex(), 0);
}

TEST(Node, ParentWritesIgnoreTheNodeItself)
{
    test::RegistryScope scope;
    auto node = make();
    auto other = make();
    node->setParentUId(node->uid());
    node->setParent(node.get());
    node->setParent(nullptr);
    EXPECT_FALSE(node->hasParent());
    node->setParent(other.get());
    EXPECT_EQ(node->parentUId(), other->uid());
    EXPECT_TRUE(other->children().empty());  // setting a parent does not list the child
}

TEST(Node, RemoveChildrenDestroysSubtreesExceptKeptChildren)
{
    test::RegistryScope scope;
    auto root = make();
    auto kept = Node::createNode(*root);
    auto gone = Node::createNode(*root);
    auto goneChild = Node::createNode(*gone);
    auto goneGrandChild = Node::createNode(*goneChild);
    auto keptChild = Node::createNode(*kept);

    root->removeChildren({kept->uid()});

    EXPECT_TRUE(root->children().empty());
    EXPECT_EQ(ObjectFactory::getObject(kept->uid()), kept);
    EXPECT_EQ(kept->parentUId(), root->uid());
    EXPECT_EQ(ObjectFactory::getObject(keptChild->uid()), keptChild);
    EXPECT_EQ(ObjectFactory::getObject(gone->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(goneChild->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(goneGrandChild->uid()), nullptr);
}

TEST(Node, DestroyTakesTheWholeSubtreeOut)
{
    test::RegistryScope scope;
    std::string rootUid, leafUid;
    {
        auto root = make();
        auto mid = Node::createNode(*root);
        auto leaf = Node::createNode(*mid);
        rootUid = root->uid();
        leafUid = leaf->uid();
    }
    ObjectFactory::getObject(rootUid)->destroy();  // the registry held the only references
    EXPECT_TRUE(ObjectFactory::objects().empty());
    EXPECT_EQ(ObjectFactory::getObject(leafUid), nullptr);
}

TEST(Node, DepthFollowsTheChainOfFirstChildren)
{
    test::RegistryScope scope;
    auto root = make();
    EXPECT_EQ(root->getDepth(0), 0);
    auto first = Node::createNode(*root);
    Node::createNode(*root);
    auto deeper = Node::createNode(*first);
    EXPECT_EQ(root->getDepth(0), 2);
    EXPECT_EQ(root->getDepth(5), 7);
    deeper->destroy();  // an unresolved first child still counts as one level
    EXPECT_EQ(root->getDepth(0), 2);
}

TEST(Node, ChildNodesWriteReplacesTheListOnly)
{
    test::RegistryScope scope;
    auto root = make();
    auto a = make();
    auto b = make();
    root->setChildNodes({b, a});
    EXPECT_EQ(root->children(), (std::vector<std::string>{b->uid(), a->uid()}));
    EXPECT_FALSE(a->hasParent());
}

TEST(Node, ANodeCannotGoBelowItself)
{
    test::RegistryScope scope;
    auto root = make();
    auto mid = Node::createNode(*root);
    auto leaf = Node::createNode(*mid);
    leaf->addChild(*root);  // its own ancestor
    mid->addChild(*mid);    // itself
    EXPECT_TRUE(leaf->children().empty());
    EXPECT_EQ(mid->children(), std::vector<std::string>{leaf->uid()});
    EXPECT_FALSE(root->hasParent());
    EXPECT_EQ(mid->parent(), root);
}

// A child list set by hand may lead back up; destroying still ends and takes every node out.
TEST(Node, DestroyEndsOnChildListsThatLeadBackUp)
{
    test::RegistryScope scope;
    {
        auto root = make();
        auto mid = Node::createNode(*root);
        auto leaf = Node::createNode(*mid);
        leaf->setChildren({root->uid(), leaf->uid(), mid->uid()});
        root->destroy();
    }
    EXPECT_TRUE(ObjectFactory::objects().empty());
}
