#include "applications/cms/models/Folder.h"

#include "applications/cms/support/TreeFixtures.h"
#include "services/rpc/RpcConnectionFixture.h"

#include "foundation/utils/logging/CustomLogger.h"

#include <gtest/gtest.h>

using applications::cms::models::CMSFile;
using applications::cms::models::Folder;
using cmstest::ChangeRecorder;
using cmstest::folderItem;
using cmstest::item;
using cmstest::names;

namespace {

std::shared_ptr<Folder> folder(double id, const std::string& name)
{
    return std::make_shared<Folder>(folderItem(id, name));
}

std::shared_ptr<CMSFile> file(double id, const std::string& name)
{
    return std::make_shared<CMSFile>(item(id, name, "content_media"));
}

}  // namespace

TEST(Folder, AddFileListsFoldersBeforeFiles)
{
    auto root = folder(1, "root");
    EXPECT_EQ(root->children(), nullptr);

    auto f1 = file(10, "f1");
    root->addFile(f1);
    EXPECT_EQ(root->children(), nullptr);
    EXPECT_EQ(names(root->foldersAndFiles()), "f1");

    root->addFile(folder(2, "s1"));
    root->addFile(file(11, "f2"));
    root->addFile(folder(3, "s2"));
    EXPECT_EQ(names(root->children()), "s1,s2");
    EXPECT_EQ(names(root->files()), "f1,f2");
    EXPECT_EQ(names(root->foldersAndFiles()), "s1,s2,f1,f2");
    EXPECT_EQ(f1->parent(), root);
    EXPECT_EQ(f1->owner(), root);
}

TEST(Folder, AddedNodesTakeTheFolderFlags)
{
    auto root = folder(1, "root");
    root->setDirty(true);
    root->setIsShared(true);
    auto sub = folder(2, "sub");
    auto plain = file(3, "f");

    root->addFile(sub);
    root->addFile(plain);
    EXPECT_TRUE(sub->dirty());
    EXPECT_TRUE(sub->isShared());
    EXPECT_TRUE(plain->isShared());
}

TEST(Folder, EveryRebuildMakesANewCombinedList)
{
    auto root = folder(1, "root");
    ChangeRecorder changes(*root);
    auto before = root->foldersAndFiles();
    root->addFile(file(2, "f"));
    auto afterAdd = root->foldersAndFiles();
    EXPECT_NE(afterAdd, before);

    // A file that is not listed: nothing removed, yet the combined list is rebuilt.
    root->removeFile(file(3, "stranger"));
    EXPECT_NE(root->foldersAndFiles(), afterAdd);
    EXPECT_EQ(names(root->foldersAndFiles()), "f");
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"foldersAndFiles", "foldersAndFiles"}));
}

TEST(Folder, RemoveSubfolderFromAFolderWithoutSubfoldersDoesNothing)
{
    auto root = folder(1, "root");
    root->addFile(file(2, "f"));
    auto combined = root->foldersAndFiles();
    ChangeRecorder changes(*root);

    root->removeFile(folder(3, "s"));
    EXPECT_EQ(root->foldersAndFiles(), combined);
    EXPECT_TRUE(changes.changes.empty());
}

TEST(Folder, RemovedNodeKeepsItsLinks)
{
    auto root = folder(1, "root");
    auto sub = folder(2, "sub");
    auto f = file(3, "f");
    root->addFile(sub);
    root->addFile(f);

    root->removeFile(sub);
    root->removeFile(f);
    EXPECT_EQ(root->children(), nullptr);
    EXPECT_EQ(names(root->foldersAndFiles()), "");
    EXPECT_EQ(sub->parent(), root);
    EXPECT_EQ(f->owner(), root);
}

TEST(Folder, SettingChildrenOrFilesRebuildsTheCombinedList)
{
    auto root = folder(1, "root");
    root->setFiles(std::make_shared<platform::core::ObservableList>(
        std::vector<platform::core::Variant>{CMSFile::toVariant(file(2, "f"))}));
    root->setChildren(std::make_shared<platform::core::ObservableList>(
        std::vector<platform::core::Variant>{CMSFile::toVariant(folder(3, "s"))}));
    EXPECT_EQ(names(root->foldersAndFiles()), "s,f");

    // No files list at all: adding a file starts one.
    root->setFiles(nullptr);
    root->removeFile(file(4, "x"));
    root->addFile(file(5, "g"));
    EXPECT_EQ(names(root->foldersAndFiles()), "s,g");
}

// root: files r1; subfolders a (files a1; subfolders a-x (no files; subfolder a-x-y with y1)), b (no files)
TEST(Folder, TreeWalksListFoldersAndFilesDepthFirst)
{
    auto root = folder(1, "root");
    auto a = folder(2, "a");
    auto ax = folder(3, "a-x");
    auto axy = folder(4, "a-x-y");
    auto b = folder(5, "b");
    root->addFile(file(10, "r1"));
    root->addFile(a);
    root->addFile(b);
    a->addFile(file(11, "a1"));
    a->addFile(ax);
    ax->addFile(axy);
    axy->addFile(file(12, "y1"));

    EXPECT_EQ(names(root->allFiles()), "r1,a1,y1");
    EXPECT_EQ(names(root->getAllChildrenWithFiles()), "a,a-x-y");
    EXPECT_EQ(names(root->allChildren()), "a,a-x-y,b");
    EXPECT_EQ(root->toString(), "root(1)");
}

class FolderLogging : public testing::Test {
protected:
    void SetUp() override
    {
        using foundation::utils::logging::CustomLogger;
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override { foundation::utils::logging::CustomLogger::setInstance(nullptr); }

    std::shared_ptr<rpctest::LogRecorder> log = std::make_shared<rpctest::LogRecorder>();
};

TEST_F(FolderLogging, RefreshingChangeWritesOneDebugLine)
{
    auto media = folder(1, "media");
    media->setRefreshing(false);
    media->setRefreshing(true);
    media->setRefreshing(true);
    media->setRefreshing(false);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"2 'media' refreshing = true", "2 'media' refreshing = false"}));
}
