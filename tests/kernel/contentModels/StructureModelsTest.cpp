#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SplitScreenModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

using kernel::contentModels::AbstractManifestResourceModel;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ClipArtModel;
using kernel::contentModels::ManifestPageModel;
using kernel::dataModel::Node;
using kernel::dataModel::ObjectFactory;

namespace {

std::shared_ptr<ManifestPageModel> item(Node& parent, const std::string& title = {},
    const std::shared_ptr<AbstractMediaModel>& resource = nullptr)
{
    auto page = ObjectFactory::create<ManifestPageModel>("", "", title, title + " text");
    parent.addChild(*page);
    if (resource)
        page->setResourceUId(resource->uid());
    return page;
}

std::shared_ptr<AbstractMediaModel> media(const std::string& contentType)
{
    return ObjectFactory::create<AbstractMediaModel>("", "", "", "", contentType);
}

}  // namespace

TEST(ManifestPageModel, PointsAtItsResourceByUid)
{
    test::RegistryScope scope;
    auto root = ObjectFactory::create<kernel::contentModels::SplitScreenModel>();
    auto image = ObjectFactory::create<kernel::contentModels::ImageModel>();
    auto first = item(*root, "first", image);
    auto second = item(*root);
    auto third = item(*root);

    EXPECT_EQ(first->objectType(), ManifestPageModel::TYPE_NAME);
    EXPECT_EQ(first->contentType(), "");
    EXPECT_EQ(first->pageIndex(), 0);
    EXPECT_FALSE(first->isSystemNode());
    EXPECT_EQ(first->resource(), image);
    EXPECT_EQ(first->targetObjectUId(), image->uid());
    EXPECT_EQ(std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(first->targetObject()), image);
    EXPECT_EQ(first->orderNumber(), 1);
    EXPECT_EQ(third->orderNumber(), 3);
    EXPECT_EQ(item(*image)->orderNumber(), 1);  // an only child

    // A uid that names nothing, or no media model, gives no resource.
    second->setResourceUId("00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(second->resource(), nullptr);
    EXPECT_EQ(second->targetObject(), nullptr);
    third->setResourceUId(second->uid());
    EXPECT_EQ(third->resource(), nullptr);
    EXPECT_NE(third->targetObject(), nullptr);

    EXPECT_TRUE(second->isLeafItem());
    item(*second);
    EXPECT_FALSE(second->isLeafItem());
}

TEST(ManifestPageModel, DestroyTakesTheResourceAlong)
{
    test::RegistryScope scope;
    auto root = ObjectFactory::create<AbstractManifestResourceModel>();
    auto resource = media("content_image");
    auto page = item(*root, "p", resource);
    auto childResource = media("content_sound");
    auto child = item(*page, "c", childResource);
    auto orphan = item(*root);
    orphan->setResourceUId("missing");

    page->destroy();
    EXPECT_EQ(ObjectFactory::getObject(page->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(child->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(resource->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(childResource->uid()), nullptr);
    EXPECT_EQ(ObjectFactory::getObject(root->uid()), root);

    orphan->destroy();  // nothing to take along
    EXPECT_EQ(ObjectFactory::objects().size(), 1u);
}

TEST(ManifestPageModel, DescendantContentAndAllDescendants)
{
    test::RegistryScope scope;
    auto root = ObjectFactory::create<AbstractManifestResourceModel>();
    auto a = media("content_image");
    auto b = media("content_video");
    auto c = media("content_sound");
    auto first = item(*root, "first", a);
    auto bare = item(*first, "bare");
    auto deep = item(*bare, "deep", b);
    auto second = item(*root, "second", c);
    auto plainNode = ObjectFactory::create<Node>();
    root->addChild(*plainNode);
    item(*plainNode, "hidden", media("content_image"));  // below a node that is no item

    auto content = first->getDescendantContent(*first);
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0], a);
    EXPECT_EQ(content[1], b);
    EXPECT_EQ(b->title(), "deep");
    EXPECT_EQ(b->description(), "deep text");
    EXPECT_EQ(first->getDescendantContent(*first).size(), 2u);  // each call starts afresh

    auto items = root->getAllDescendants();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], first);
    EXPECT_EQ(items[1], deep);
    EXPECT_EQ(items[2], second);
}

TEST(ManifestPageModel, SimpleRemoveChildrenEmptiesTheFirstItemChain)
{
    test::RegistryScope scope;
    auto root = ObjectFactory::create<AbstractManifestResourceModel>();
    auto top = item(*root);
    auto mid = item(*top);
    auto side = item(*top);
    auto leafParent = item(*mid);
    item(*leafParent);
    top->simpleRemoveChildren();
    EXPECT_FALSE(top->hasChildren());
    EXPECT_FALSE(mid->hasChildren());
    EXPECT_FALSE(leafParent->hasChildren());
    EXPECT_EQ(side->parentUId(), top->uid());
}

TEST(ClipArtModel, SortsResourcesByKindOnceAndMarksThemLibraryContent)
{
    test::RegistryScope scope;
    auto root = ObjectFactory::create<ClipArtModel>();
    EXPECT_EQ(root->objectType(), ClipArtModel::TYPE_NAME);
    EXPECT_FALSE(root->videos());

    auto video = media("content_video_h264");
    auto sound = media("content_sound_recording");
    auto image = media("content_image");
    auto document = media("content_document_pdf");
    auto drawing = media("content_drawing");
    auto group = item(*root, "group");
    item(*group, "v", video);
    item(*group, "s", sound);
    item(*root, "i", image);
    item(*root, "d", document);
    item(*root, "x", drawing);
    // Items hung under a resource are not part of the walk.
    auto nested = media("content_image");
    item(*image, "nested", nested);

    root->updateLibraryContent();
    root->updateLibraryContent();
    EXPECT_EQ(*root->videos(), ClipArtModel::MediaList{video});
    EXPECT_EQ(*root->sounds(), ClipArtModel::MediaList{sound});
    EXPECT_EQ(*root->images(), ClipArtModel::MediaList{image});
    EXPECT_EQ(*root->documents(), ClipArtModel::MediaList{document});
    EXPECT_TRUE(drawing->isLibraryContent());
    EXPECT_TRUE(video->isLibraryContent());
    EXPECT_FALSE(nested->isLibraryContent());
    EXPECT_EQ(root->objectType(), ClipArtModel::TYPE_NAME);
    auto plainRoot = ObjectFactory::create<AbstractManifestResourceModel>();
    EXPECT_EQ(plainRoot->objectType(), AbstractMediaModel::TYPE_NAME);
}
