#include "applications/cms/factories/FileFactory.h"

#include "applications/cms/support/TreeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using applications::cms::factories::FileFactory;
using applications::cms::models::CMSFile;
using applications::cms::models::Folder;
using applications::cms::models::Project;
using cmstest::folderItem;
using cmstest::item;
using cmstest::names;
using cmstest::nodes;
using platform::core::Variant;

namespace {

std::string kindOf(const std::shared_ptr<CMSFile>& node)
{
    if (std::dynamic_pointer_cast<Project>(node))
        return "Project";
    if (std::dynamic_pointer_cast<Folder>(node))
        return "Folder";
    return "CMSFile";
}

}  // namespace

TEST(FileFactory, CreateFileChoosesTheNodeClass)
{
    struct Case {
        const char* label;
        Variant collspaceId;
        std::string type;
        std::string expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"no meta, media", Variant(), "content_media", "CMSFile"},
        {"no meta, folder", Variant(), "content_folder", "Folder"},
        {"id 0 is no project", Variant(0.0), "content_folder", "Folder"},
        {"NaN is no project", Variant(nan), "content_media", "CMSFile"},
        {"empty text is no project", Variant(""), "content_media", "CMSFile"},
        {"false is no project", Variant(false), "content_folder", "Folder"},
        {"number", Variant(12.0), "content_folder", "Project"},
        {"text", Variant("12"), "content_media", "Project"},
        {"true", Variant(true), "content_media", "Project"},
        {"object", Variant::object(), "content_media", "Project"},
    };
    for (const auto& c : cases) {
        auto data = item(1, "t", c.type);
        if (!c.collspaceId.isUndefined())
            data->addMeta("collspaceId", c.collspaceId);
        auto node = FileFactory::createFile(data);
        EXPECT_EQ(kindOf(node), c.expected) << c.label;
        EXPECT_EQ(node->data(), data) << c.label;
    }
}

TEST(FileFactory, NodesFromIdsAndStoreAnswers)
{
    auto folder = FileFactory::createFolderFromId(5);
    auto project = FileFactory::createProjectFromId(6);
    auto file = FileFactory::createFileFromId(7);
    EXPECT_EQ(folder->data()->contentItemId(), 5);
    EXPECT_EQ(project->data()->contentItemId(), 6);
    EXPECT_EQ(file->data()->contentItemId(), 7);
    EXPECT_EQ(kindOf(file), "CMSFile");
    EXPECT_EQ(folder->data()->title(), "");

    services::rpc::models::ContentInfoObject info(Variant::object(
        {{"contentItemId", 8.0}, {"contentRevisionId", 9.0}, {"logicalName", "ln"}, {"title", "Stored"}}));
    auto stored = FileFactory::createFileFromContentInfo(info);
    EXPECT_EQ(kindOf(stored), "CMSFile");
    EXPECT_EQ(stored->data()->contentItemId(), 8);
    EXPECT_EQ(stored->data()->contentRevisionId(), 9);
    EXPECT_EQ(stored->data()->logicalName(), "ln");
    EXPECT_EQ(stored->name(), "Stored");
}

TEST(FileFactory, UpdateFolderKeepsKnownNodesAndFollowsTheListing)
{
    auto root = std::make_shared<Folder>(folderItem(1, "root"));
    auto keptFolder = std::make_shared<Folder>(folderItem(10, "old name"));
    auto keptFile = std::make_shared<CMSFile>(item(20, "clip"));
    auto dropped = std::make_shared<CMSFile>(item(21, "gone"));
    root->addFile(keptFolder);
    root->addFile(keptFile);
    root->addFile(dropped);
    root->setDirty(true);
    root->setIsShared(true);

    auto newFolderItem = folderItem(10, "new name");
    auto answer = FileFactory::updateFolder(root, {
        item(22, "fresh", "content_media"),
        folderItem(11, "added"),
        item(30, "link", "content_url"),
        item(20, "clip v2", "content_media"),
        newFolderItem,
    });

    EXPECT_EQ(names(root->foldersAndFiles()), "added,new name,fresh,clip v2");
    auto folders = nodes(root->children());
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[1], keptFolder.get());
    EXPECT_EQ(keptFolder->data(), newFolderItem);
    EXPECT_EQ(nodes(root->files())[1], keptFile.get());
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0]->name(), "added");
    EXPECT_EQ(answer[1], keptFolder);
    for (auto* node : nodes(root->foldersAndFiles())) {
        EXPECT_EQ(node->parent(), root) << node->name();
        EXPECT_TRUE(node->isShared()) << node->name();
    }
    EXPECT_TRUE(answer[0]->dirty());
    EXPECT_EQ(dropped->parent(), root);  // no longer listed, links untouched
}

TEST(FileFactory, UpdateFolderWithAnIdListedTwice)
{
    auto root = std::make_shared<Folder>(folderItem(1, "root"));
    auto known = std::make_shared<CMSFile>(item(20, "known"));
    root->addFile(known);

    FileFactory::updateFolder(root, {item(20, "a"), item(20, "b"), item(30, "c"), item(30, "d")});
    auto listed = nodes(root->files());
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], known.get());
    EXPECT_EQ(listed[1], known.get());
    EXPECT_NE(listed[2], listed[3]);
    EXPECT_EQ(known->name(), "a");  // merged last, since the listing is walked from its end
}

TEST(FileFactory, CleanupFolderRemovesEveryLinkItem)
{
    auto root = std::make_shared<Folder>(folderItem(1, "root"));
    root->addFile(std::make_shared<CMSFile>(item(2, "keep1", "content_media")));
    root->addFile(std::make_shared<CMSFile>(item(3, "url1", "content_url")));
    root->addFile(std::make_shared<CMSFile>(item(4, "url2", "content_url")));
    root->addFile(std::make_shared<CMSFile>(item(5, "keep2", "content_media")));
    root->addFile(std::make_shared<CMSFile>(item(6, "url3", "content_url")));

    FileFactory::cleanupFolder(root);
    EXPECT_EQ(names(root->files()), "keep1,keep2");
    EXPECT_EQ(names(root->foldersAndFiles()), "keep1,keep2");
}
