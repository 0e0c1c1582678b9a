#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/dataModel/Node.h"
#include "foundation/utils/ArrayList.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <regex>

using kernel::dataModel::BaseObject;
using kernel::dataModel::Node;
using kernel::dataModel::ObjectFactory;

namespace {

std::shared_ptr<Node> make(const std::string& name = {})
{
    return ObjectFactory::create<Node>("", name);
}

}  // namespace

TEST(ObjectFactory, RegistersAtConstructionWithAFreshUid)
{
    test::RegistryScope scope;
    auto a = make("A");
    auto b = make("B");
    EXPECT_TRUE(std::regex_match(a->uid(), std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
    EXPECT_NE(a->uid(), b->uid());
    EXPECT_EQ(ObjectFactory::getObject(a->uid()), a);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("B"), b);
    EXPECT_EQ(ObjectFactory::objects().size(), 2u);
    EXPECT_EQ(a->objectType(), Node::TYPE_NAME);
    EXPECT_FALSE(a->proxy());
}

TEST(ObjectFactory, KeepsRegisteredObjectsAliveUntilDestroyed)
{
    test::RegistryScope scope;
    std::weak_ptr<Node> weak;
    std::string uid;
    {
        auto node = make("kept");
        weak = node;
        uid = node->uid();
    }
    ASSERT_FALSE(weak.expired());
    ObjectFactory::getObject(uid)->destroy();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ObjectFactory::getObject(uid), nullptr);
}

TEST(ObjectFactory, LastRegistrationUnderANameWins)
{
    test::RegistryScope scope;
    auto first = make("N");
    auto second = make("N");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("N"), second);
    EXPECT_EQ(ObjectFactory::getObject(first->uid()), first);

    // Destroying the winner leaves the name empty although the first still exists.
    second->destroy();
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("N"), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(first->uid()), first);
}

TEST(ObjectFactory, RenamingMovesTheNameAndDropsATakenOverEntry)
{
    test::RegistryScope scope;
    auto a = make("N");
    auto b = make("N");
    a->setLogicalName("M");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("M"), a);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("N"), nullptr);
    EXPECT_EQ(b->logicalName(), "N");
}

TEST(ObjectFactory, EmptyNameIsEnteredOnlyByRenaming)
{
    test::RegistryScope scope;
    auto unnamed = make();
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName(""), nullptr);
    auto renamed = make("x");
    renamed->setLogicalName("");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName(""), renamed);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("x"), nullptr);
}

TEST(ObjectFactory, RenameWithoutUpdateLeavesTheRegistry)
{
    test::RegistryScope scope;
    auto a = make("old");
    a->setLogicalNameWithoutUpdate("new");
    EXPECT_EQ(a->logicalName(), "new");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("new"), nullptr);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("old"), a);
}

TEST(ObjectFactory, RenamingADestroyedObjectPointsAtNothing)
{
    test::RegistryScope scope;
    auto a = make("a");
    a->destroy();
    a->setLogicalName("b");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("b"), nullptr);
    a->destroy();  // removing an absent uid does nothing
}

TEST(ObjectFactory, EqualsIsIdentity)
{
    test::RegistryScope scope;
    auto a = make("same");
    auto b = make("same");
    EXPECT_TRUE(a->equals(a.get()));
    EXPECT_FALSE(a->equals(b.get()));
    EXPECT_FALSE(a->equals(nullptr));
}

TEST(ObjectFactory, ClearAllObjectsForgetsEverythingAndRegistersAfresh)
{
    test::RegistryScope scope;
    auto a = make("a");
    ObjectFactory::clearAllObjects();
    EXPECT_EQ(ObjectFactory::getObject(a->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("a"), nullptr);
    EXPECT_TRUE(ObjectFactory::objects().empty());
    EXPECT_EQ(a->logicalName(), "a");  // the object itself is untouched
    auto b = make("a");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("a"), b);
}

namespace {

struct IndexedRecord : kernel::dataModel::IBaseObject, foundation::utils::IIndexable {
    const std::string& uid() const override { return m_uid; }
    const std::string& logicalName() const override { return m_uid; }
    void setLogicalName(const std::string&) override {}
    uint32_t index() const override { return m_index; }
    void setIndex(uint32_t value) override { m_index = value; }
    std::string m_uid = "r";
    uint32_t m_index = 999;
};

}  // namespace

// A container's data provider holds its data items as dynamic values: their wrapped records follow
// their positions.
TEST(DataItemInAList, TheWrappedRecordKeepsTheItemsPosition)
{
    auto first = std::make_shared<IndexedRecord>();
    auto second = std::make_shared<IndexedRecord>();
    foundation::utils::ArrayList<platform::core::Variant> provider;
    provider.addItem(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(nullptr, first)));
    provider.addItemAt(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(nullptr, second)), 0);
    EXPECT_EQ(second->index(), 0u);
    EXPECT_EQ(first->index(), 1u);
    provider.removeItemAt(0);
    EXPECT_EQ(first->index(), 0u);
}
