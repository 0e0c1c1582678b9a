#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"

#include "applications/cms/support/TreeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using applications::cms::models::CMSFile;
using applications::cms::models::Folder;
using cmstest::ChangeRecorder;
using cmstest::item;

TEST(CMSFile, NodeWithoutItemHasAnEmptyItem)
{
    CMSFile file;
    ASSERT_TRUE(file.data());
    EXPECT_TRUE(std::isnan(file.data()->contentItemId()));
    EXPECT_EQ(file.name(), "");
    EXPECT_EQ(file.toString(), "///NaN");
}

TEST(CMSFile, NameFallsBackToTheItemTitle)
{
    auto data = item(12, "Holiday", "content_media");
    data->setLogicalName("ln-12");
    CMSFile file(data);
    ChangeRecorder changes(file);

    EXPECT_EQ(file.name(), "Holiday");
    file.setName("Holiday");  // the shown name already: nothing happens
    EXPECT_TRUE(changes.changes.empty());

    file.setName("Trip");
    EXPECT_EQ(file.name(), "Trip");
    EXPECT_EQ(file.toString(), "Trip/content_media/ln-12/12");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].oldValue().asString(), "Holiday");
    EXPECT_EQ(changes.events[0].newValue().asString(), "Trip");

    file.setName("");
    EXPECT_EQ(file.name(), "Holiday");
}

TEST(CMSFile, ObservableFieldsNotifyOnlyOnChange)
{
    CMSFile file;
    ChangeRecorder changes(file);
    file.setIsShared(false);
    file.setNewCommentsCount(0);
    file.setRecentlySaved(false);
    EXPECT_TRUE(changes.changes.empty());

    file.setIsShared(true);
    file.setNewCommentsCount(3);
    file.setRecentlySaved(true);
    auto data = item(1);
    file.setData(data);
    file.setData(data);
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"isShared", "newCommentsCount", "recentlySaved", "data"}));
}

TEST(CMSFile, SettingParentAlsoSetsOwner)
{
    auto folder = std::make_shared<Folder>(cmstest::folderItem(1, "A"));
    auto file = std::make_shared<CMSFile>(item(2));
    ChangeRecorder changes(*file);

    file->setParent(folder);
    EXPECT_EQ(file->parent(), folder);
    EXPECT_EQ(file->owner(), folder);
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"owner", "parent"}));

    file->setParent(folder);
    EXPECT_EQ(changes.changes.size(), 2u);
}

TEST(CMSFile, IsChildOfWalksUpTheParents)
{
    auto root = std::make_shared<Folder>(cmstest::folderItem(1, "root"));
    auto sub = std::make_shared<Folder>(cmstest::folderItem(2, "sub"));
    auto other = std::make_shared<Folder>(cmstest::folderItem(3, "other"));
    auto file = std::make_shared<CMSFile>(item(4));
    root->addFile(sub);
    sub->addFile(file);

    EXPECT_TRUE(root->isChildOf(root));
    EXPECT_TRUE(file->isChildOf(sub));
    EXPECT_TRUE(file->isChildOf(root));
    EXPECT_FALSE(file->isChildOf(other));
    EXPECT_FALSE(root->isChildOf(sub));
    EXPECT_FALSE(CMSFile().isChildOf(root));
    EXPECT_FALSE(file->isChildOf(nullptr));
}

TEST(CMSFile, IsChildOfEndsOnAParentCycle)
{
    auto a = std::make_shared<Folder>(cmstest::folderItem(1, "a"));
    auto b = std::make_shared<Folder>(cmstest::folderItem(2, "b"));
    auto unrelated = std::make_shared<Folder>(cmstest::folderItem(3, "c"));
    a->addFile(b);
    b->addFile(a);
    EXPECT_TRUE(a->isChildOf(b));
    EXPECT_FALSE(a->isChildOf(unrelated));
    b->removeFile(a);  // the lists hold their nodes: cut the cycle
}

TEST(CMSFile, ThumbnailComesFromTheItem)
{
    auto data = item(5);
    data->setThumbnailURL("http://cdn/t.jpg");
    EXPECT_EQ(CMSFile(data).thumbnailURL(), "http://cdn/t.jpg");
}
