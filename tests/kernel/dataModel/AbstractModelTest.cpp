#include "kernel/dataModel/AbstractModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <cmath>

using kernel::dataModel::AbstractModel;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;

namespace {

std::shared_ptr<AbstractModel> make(const std::string& name = {}, const std::string& contentType = {})
{
    return ObjectFactory::create<AbstractModel>("", name, "Title", "Text", contentType);
}

// A model whose init() hook sees the registry and the node fields but not yet the content type.
class HookedModel : public AbstractModel {
public:
    bool registeredInInit = false;
    std::string titleInInit;
    std::string contentTypeInInit = "unset";

protected:
    using AbstractModel::AbstractModel;
    void init() override
    {
        registeredInInit = ObjectFactory::getObject(uid()) != nullptr;
        titleInInit = title();
        contentTypeInInit = contentType();
    }
};

}  // namespace

TEST(AbstractModel, StartsWithItsInitialFields)
{
    test::RegistryScope scope;
    auto model = make("m", "content_image");
    EXPECT_EQ(model->objectType(), AbstractModel::TYPE_NAME);
    EXPECT_EQ(model->contentItemId(), -1);
    EXPECT_EQ(model->contentRevisionId(), -1);
    EXPECT_TRUE(std::isnan(model->parentFolderId()));
    EXPECT_TRUE(std::isnan(model->creatorUserId()));
    EXPECT_EQ(model->size(), -1);
    EXPECT_EQ(model->extension(), "xml");
    EXPECT_EQ(model->contentType(), "content_image");
    EXPECT_TRUE(model->data().isUndefined());
    EXPECT_FALSE(model->fileBytes());
    EXPECT_FALSE(model->hasItemProperty("anything"));
}

TEST(AbstractModel, InitRunsAfterRegistrationAndBeforeTheContentType)
{
    test::RegistryScope scope;
    auto model = ObjectFactory::create<HookedModel>("", "hooked", "T", "", "content_video");
    EXPECT_TRUE(model->registeredInInit);
    EXPECT_EQ(model->titleInInit, "T");
    EXPECT_EQ(model->contentTypeInInit, "");
    EXPECT_EQ(model->contentType(), "content_video");
}

TEST(AbstractModel, DataTextAndBytes)
{
    test::RegistryScope scope;
    auto model = make();
    model->setProxy(true);
    int changes = 0;
    auto listener = model->addEventListener(AbstractModel::DATA_MODEL_CHANGED, [&](auto&) { ++changes; });

    model->setData(Variant("abc"));
    EXPECT_EQ(model->textContent(), "abc");
    EXPECT_FALSE(model->proxy());
    EXPECT_EQ(changes, 1);

    Variant bytes = Variant::bytes({1, 2, 3});
    model->setData(bytes);
    EXPECT_EQ(model->textContent(), "abc");  // the text stays
    EXPECT_TRUE(model->data().isBytes());
    ASSERT_TRUE(model->fileBytes());
    EXPECT_EQ(*model->fileBytes(), (std::vector<uint8_t>{1, 2, 3}));
    model->setFileBytes(std::vector<uint8_t>{9});
    EXPECT_EQ(*model->fileBytes(), (std::vector<uint8_t>{9}));
    EXPECT_EQ(changes, 2);

    auto parsed = platform::xml::XMLDocument::parse("<root><a>1</a></root>");
    ASSERT_TRUE(parsed);
    auto document = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
    model->setData(Variant::xml(document));
    EXPECT_EQ(model->textContent(), document->toString());
    EXPECT_NE(model->textContent().find("<a>1</a>"), std::string::npos);

    auto fresh = make();
    fresh->setProxy(true);
    fresh->setTextContent("hello");
    EXPECT_FALSE(fresh->proxy());
    EXPECT_EQ(fresh->data().asString(), "hello");
    model->removeEventListener(AbstractModel::DATA_MODEL_CHANGED, listener);
}

TEST(AbstractModel, EmptyUrlsReadAsNone)
{
    test::RegistryScope scope;
    auto model = make();
    model->setMediaURL("http://a/b");
    model->setMediaURL("");
    EXPECT_TRUE(model->mediaURL().empty());
}

TEST(AbstractModel, CloneIsAPlainModelThatTakesTheNameOver)
{
    test::RegistryScope scope;
    auto original = ObjectFactory::create<HookedModel>("custom", "clip", "T", "D", "content_video");
    original->setContentItemId(12);
    auto child = make("child");
    original->addChildModel(*child);

    auto copy = original->deepClone();
    EXPECT_NE(copy->uid(), original->uid());
    EXPECT_EQ(dynamic_cast<HookedModel*>(copy.get()), nullptr);
    EXPECT_EQ(copy->objectType(), "custom");
    EXPECT_EQ(copy->title(), "T");
    EXPECT_EQ(copy->description(), "D");
    EXPECT_EQ(copy->contentType(), "");
    EXPECT_EQ(copy->contentItemId(), -1);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("clip"), copy);
    ASSERT_EQ(copy->children().size(), 1u);
    auto childCopy = ObjectFactory::getObjectAs<AbstractModel>(copy->children()[0]);
    ASSERT_TRUE(childCopy);
    EXPECT_NE(childCopy, child);
    EXPECT_EQ(childCopy->parentUId(), copy->uid());
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("child"), childCopy);
}

TEST(AbstractModel, PropertyBagAssignsKnownPropertiesOnly)
{
    test::RegistryScope scope;
    auto model = make("before");
    model->setProperties(Variant::object({{"title", "New"}, {"contentItemId", 42}, {"logicalName", "after"},
        {"unknown", 1}, {"hasChanged", true}}));
    EXPECT_EQ(model->title(), "New");
    EXPECT_EQ(model->contentItemId(), 42);
    EXPECT_TRUE(model->hasChanged());
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("after"), model);
}

namespace {

class IndexedObject : public kernel::dataModel::IBaseObject, public foundation::utils::IIndexable {
public:
    const std::string& uid() const override { return m_uid; }
    const std::string& logicalName() const override { return m_name; }
    void setLogicalName(const std::string& name) override { m_name = name; }
    uint32_t index() const override { return m_index; }
    void setIndex(uint32_t index) override { m_index = index; }
    std::string m_uid = "U1";

private:
    std::string m_name;
    uint32_t m_index = 0;
};

}  // namespace

TEST(DataItem, IndexReachesTheWrappedObjectAndUidIsFixed)
{
    auto clip = std::make_shared<IndexedObject>();
    kernel::dataModel::DataItem item(nullptr, clip);
    item.setIndex(4);
    EXPECT_EQ(clip->index(), 4u);
    EXPECT_EQ(item.index(), 4u);
    clip->m_uid = "U2";
    EXPECT_EQ(item.uid(), "U1");

    int changes = 0;
    auto listener = item.addEventListener("dataChange", [&](auto&) { ++changes; });
    item.setData(std::make_shared<IndexedObject>());
    EXPECT_EQ(changes, 1);
    item.removeEventListener("dataChange", listener);
}
