#include "applications/cms/managers/FileManager.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/factories/FileFactory.h"
#include "applications/cms/managers/ContentItemLoaderRegistry.h"
#include "applications/cms/managers/StandaloneFileManager.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/support/TreeFixtures.h"
#include "applications/cms/managers/ManagerFixture.h"

#include "foundation/utils/DateUtils.h"
#include "platform/core/EventDispatcher.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/events/CommentEvent.h"
#include "services/rpc/events/GetLastUsedItemsEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using applications::cms::events::FileEvent;
using applications::cms::factories::FileFactory;
using applications::cms::managers::ContentItemLoaderRegistry;
using applications::cms::managers::FileManager;
using applications::cms::managers::IContentItemLoader;
using applications::cms::managers::StandaloneFileManager;
using applications::cms::models::CMSFile;
using applications::cms::models::DashboardState;
using applications::cms::models::Folder;
using applications::cms::models::Project;
using managertest::args;
using managertest::itemMap;
using managertest::map;
using platform::core::Event;
using platform::core::Variant;
using test::AmfAnswer;

namespace {

// The events a dispatcher sends, by type.
class EventLog {
public:
    EventLog(platform::core::IEventDispatcher& source, std::vector<std::string> types) : m_source(source)
    {
        for (auto& type : types)
            m_handles.emplace_back(type, source.addEventListener(type, [this](Event& e) {
                events.push_back(std::static_pointer_cast<Event>(e.clone()));
                if (auto* fileEvent = dynamic_cast<FileEvent*>(&e)) {
                    fileEvents.push_back(*fileEvent);
                    refreshingAtEvent.push_back(
                        fileEvent->file() && dynamic_cast<Folder*>(fileEvent->file().get())
                            ? static_cast<Folder*>(fileEvent->file().get())->refreshing()
                            : false);
                }
            }));
    }
    ~EventLog()
    {
        for (auto& [type, handle] : m_handles)
            m_source.removeEventListener(type, handle);
    }
    std::vector<FileEvent> ofType(const std::string& type) const
    {
        std::vector<FileEvent> out;
        for (const auto& e : fileEvents)
            if (e.type() == type)
                out.push_back(e);
        return out;
    }

    std::vector<std::shared_ptr<Event>> events;
    std::vector<FileEvent> fileEvents;
    std::vector<bool> refreshingAtEvent;

private:
    platform::core::IEventDispatcher& m_source;
    std::vector<std::pair<std::string, platform::core::Listener>> m_handles;
};

// The manager as the event source its callers see.
platform::core::IEventDispatcher& dispatcherOf(applications::cms::managers::IFileManager& manager)
{
    return manager;
}

const std::vector<std::string> TREE_EVENTS = {FileEvent::FILE_COPIED, FileEvent::FILE_MOVED, FileEvent::FOLDER_CREATED,
    FileEvent::FOLDER_REFRESHED, FileEvent::ITEM_DELETED, FileEvent::SHARED_FOLDER_FETCHED,
    FileEvent::ORIGINAL_FILE_URL};

std::shared_ptr<Project> projectWithSpace(double spaceId)
{
    auto item = std::make_shared<CMSFile::ContentItem>();
    item->addMeta("collspaceId", spaceId);
    item->addMeta("collspaceName", "p" + std::to_string(static_cast<int>(spaceId)));
    return std::make_shared<Project>(item);
}

class FileManagerTest : public managertest::ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        parent->setName("parent");
        parent->addFile(file);
        manager = std::make_unique<FileManager>(connection(), nullptr);
    }
    void TearDown() override
    {
        manager.reset();
        ContentItemLoaderRegistry::setInstance(nullptr);
        ManagerFixture::TearDown();
    }

    std::shared_ptr<Folder> parent = FileFactory::createFolderFromId(10);
    std::shared_ptr<Folder> destination = FileFactory::createFolderFromId(30);
    std::shared_ptr<CMSFile> file = std::make_shared<CMSFile>(cmstest::item(20, "clip", "content_video"));
    std::unique_ptr<FileManager> manager;
};

struct CallRow {
    std::string name;
    std::function<void(FileManager&)> call;
    std::string operation;
    Variant arguments;
    std::string holdKey;  // empty: no hold
};

}  // namespace

TEST_F(FileManagerTest, SendsItsExactCallsAndHoldsTheBlockerUntilTheyEnd)
{
    auto project = projectWithSpace(56);
    auto derived = std::make_shared<CMSFile>(cmstest::item(22, "derived"));
    derived->data()->addMeta("sourceFileId", 21.0);

    std::vector<CallRow> rows = {
        {"copyFile", [&](auto& m) { m.copyFile(file, destination); }, "copyContentItems",
            args({args({20.0}), 30.0, nullptr}), "CopyingItemMessage"},
        {"copyFolderByName", [&](auto& m) { m.copyFolderByName(parent, "clips", destination, "copy"); },
            "getOrCreateNamedFolder", args({10.0, "clips"}), "CopyingItemMessage"},
        {"createFolder", [&](auto& m) { m.createFolder(parent, "new"); }, "getOrCreateNamedFolder",
            args({10.0, "new"}), "CreatingFolderMessage"},
        {"deleteFile", [&](auto& m) { m.deleteFile(file); }, "deleteContentItem", args({20.0}), "DeletingItemMessage"},
        {"deleteFiles", [&](auto& m) { m.deleteFiles({20, 22}); }, "deleteContentItems", args({args({20.0, 22.0})}),
            "DeletingItemsMessage"},
        {"deleteProject", [&](auto& m) { m.deleteProject(project); }, "deleteBrightdeckProject", args({56.0}),
            "DeletingProjectMessage"},
        {"deleteFolderByName", [&](auto& m) { m.deleteFolderByName(parent, "old"); }, "getOrCreateNamedFolder",
            args({10.0, "old"}), "DeletingItemMessage"},
        {"fetchSharedRoot", [&](auto& m) { m.fetchSharedRoot(77); }, "getItemPropertyFromContentItem",
            args({77.0, "shared_folder"}), "FetchingSharedRoot"},
        {"fetchOriginalFileURL of a derived file", [&](auto& m) { m.fetchOriginalFileURL(derived); },
            "getOriginalFileURL", args({21.0}), ""},
        {"fetchOriginalFileURL without source", [&](auto& m) { m.fetchOriginalFileURL(file); }, "getOriginalFileURL",
            args({20.0}), ""},
        {"getContentItemXML", [&](auto& m) { m.getContentItemXML(file); }, "getContentItemXML", args({20.0}), ""},
        {"listChildrenOfContentItem", [&](auto& m) { m.listChildrenOfContentItem(parent); },
            "listChildrenOfContentItem", args({10.0}), ""},
        {"moveFile", [&](auto& m) { m.moveFile(file, destination); }, "moveContentItems", args({args({20.0}), 30.0}),
            "MovingItemMessage"},
        {"moveFolderByName", [&](auto& m) { m.moveFolderByName(parent, "clips", destination); },
            "getOrCreateNamedFolder", args({10.0, "clips"}), "MovingItemMessage"},
        {"refresh", [&](auto& m) { m.refresh(parent); }, "getChildrenOfContentItem", args({10.0}),
            "FetchingChildrenMessage"},
        {"renameFile", [&](auto& m) { m.renameFile(file, "b"); }, "renameContentItem", args({20.0, "b"}),
            "RenamingItemMessage"},
        {"getLastSharedItems", [&](auto& m) { m.getLastSharedItems(); }, "getLatestSharedItems", args({int32_t{5}}),
            ""},
        {"getLastUsedItems", [&](auto& m) { m.getLastUsedItems({"content_media", "content_image"}); },
            "getLastRevisedItemsXMLOnlyIncludingContentTypes",
            args({int32_t{5}, args({"content_media", "content_image"})}), ""},
        {"getLatestComments", [&](auto& m) { m.getLatestComments(); }, "getLatestVisualCommentsForUser", args(), ""},
    };

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        row.call(*manager);
        if (!row.holdKey.empty())
            EXPECT_EQ(held(row.holdKey), 1);
        else
            EXPECT_EQ(loading->semaphore(), 0);
        waitForCalls(i + 1);
        auto call = endpoint().call(i);
        EXPECT_EQ(call.operation, row.operation);
        EXPECT_EQ(differs(call.arguments, row.arguments), "");
        // Nothing is scripted: every call faults, and a failed call leaves no hold behind.
        waitForAnswers();
        EXPECT_EQ(loading->semaphore(), 0);
    }
    EXPECT_FALSE(parent->refreshing());

    // Without a folder or an item id nothing goes out.
    manager->refresh(nullptr);
    auto unsaved = std::make_shared<CMSFile>();
    manager->getContentItemXML(unsaved);
    manager->listChildrenOfContentItem(unsaved);
    settle();
    EXPECT_EQ(endpoint().callCount(), rows.size());
}

TEST_F(FileManagerTest, ListingIsMergedKeepingKnownNodesAndAnnounced)
{
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    auto sub = FileFactory::createFolderFromId(11);
    parent->addFile(sub);
    parent->setDirty(false);

    endpoint().enqueue("getChildrenOfContentItem",
        AmfAnswer::result(Variant::list({itemMap(20, "clip v2", "content_video"), itemMap(12, "new", "content_folder"),
            itemMap(13, "link", "content_url")})));
    manager->refresh(parent);
    EXPECT_TRUE(parent->refreshing());
    runUntil([&] { return !events.ofType(FileEvent::FOLDER_REFRESHED).empty(); });

    auto refreshed = events.ofType(FileEvent::FOLDER_REFRESHED);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].file(), parent);
    EXPECT_TRUE(refreshed[0].refreshCurrentFolder()) << "3 entries against 2 nodes";
    EXPECT_TRUE(events.refreshingAtEvent[0]) << "listeners run while the folder is refreshing";
    EXPECT_FALSE(parent->refreshing());
    EXPECT_TRUE(parent->dirty());
    EXPECT_EQ(cmstest::names(parent->foldersAndFiles()), "new,clip v2");
    EXPECT_EQ(parent->fileNodes().at(0), file) << "a known node keeps its identity";
    EXPECT_EQ(held("FetchingChildrenMessage"), 0);

    // Same count, other entries: no refresh of the current folder asked.
    endpoint().enqueue("getChildrenOfContentItem",
        AmfAnswer::result(Variant::list({itemMap(14, "x", "content_video"), itemMap(15, "y", "content_video")})));
    manager->refresh(parent);
    runUntil([&] { return events.ofType(FileEvent::FOLDER_REFRESHED).size() == 2; });
    EXPECT_FALSE(events.ofType(FileEvent::FOLDER_REFRESHED)[1].refreshCurrentFolder());
    EXPECT_EQ(cmstest::names(parent->foldersAndFiles()), "x,y");
}

TEST_F(FileManagerTest, AnswersToAnotherManagersCallsAreIgnored)
{
    FileManager other(connection(), nullptr);
    EventLog mine(dispatcherOf(*manager), TREE_EVENTS);
    EventLog theirs(dispatcherOf(other), TREE_EVENTS);
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::list({itemMap(20, "clip")})));
    endpoint().enqueue("getOrCreateNamedFolder", AmfAnswer::result(Variant(41.0)));
    other.refresh(parent);
    other.createFolder(destination, "made");
    waitForAnswers();
    EXPECT_TRUE(mine.fileEvents.empty());
    EXPECT_EQ(theirs.fileEvents.size(), 2u);
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(FileManagerTest, CreatedFolderIsAddedAtOnceAndGetsTheServersId)
{
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    parent->setDirty(true);
    endpoint().answer("getOrCreateNamedFolder", AmfAnswer::result(Variant(42.0)));
    manager->createFolder(parent, "media");
    manager->createFolder(parent, "media");
    auto made = parent->subfolders();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(std::isnan(made[0]->data()->contentItemId()));
    EXPECT_EQ(made[0]->name(), "media");
    EXPECT_TRUE(made[0]->dirty()) << "takes the parent's flag";
    EXPECT_EQ(held("CreatingFolderMessage"), 2);

    runUntil([&] { return events.ofType(FileEvent::FOLDER_CREATED).size() == 2; });
    EXPECT_EQ(made[0]->data()->contentItemId(), 42);
    EXPECT_EQ(made[1]->data()->contentItemId(), 42);
    EXPECT_EQ(events.ofType(FileEvent::FOLDER_CREATED)[0].file(), made[0]);
    EXPECT_EQ(held("CreatingFolderMessage"), 0);
}

TEST_F(FileManagerTest, ByNameOperationsFindTheFolderThenActWithOneHold)
{
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    endpoint().answer("getOrCreateNamedFolder", AmfAnswer::result(Variant(9.0)));
    endpoint().enqueue("copyContentItems", AmfAnswer::result(Variant::array({100.0})).after(200));
    endpoint().answer("getChildrenOfContentItem", AmfAnswer::result(Variant::list()));
    std::vector<int> heldAtFound;
    dispatcherOf(*manager).addEventListener(
        FileEvent::FOLDER_CREATED, [&](Event&) { heldAtFound.push_back(held("CopyingItemMessage")); });

    manager->copyFolderByName(parent, "clips", destination, "copy");
    runUntil([&] { return !callsOf("copyContentItems").empty(); });
    EXPECT_EQ(events.ofType(FileEvent::FOLDER_CREATED).size(), 1u) << "announced before the copy goes out";
    EXPECT_EQ(differs(callsOf("copyContentItems")[0].arguments, args({args({9.0}), 30.0, args({"copy"})})), "");
    EXPECT_EQ(heldAtFound, (std::vector<int>{1}));
    EXPECT_EQ(held("CopyingItemMessage"), 1);

    runUntil([&] { return !events.ofType(FileEvent::FILE_COPIED).empty(); });
    auto copied = events.ofType(FileEvent::FILE_COPIED)[0];
    EXPECT_EQ(copied.file()->data()->contentItemId(), 9);
    EXPECT_EQ(copied.meta().get("contentItemId").toNumber(), 100);
    EXPECT_EQ(copied.file()->parent(), destination);
    EXPECT_EQ(copied.file()->previousParent(), nullptr);
    EXPECT_EQ(held("CopyingItemMessage"), 0);
    // The copy refreshes the given parent and the destination.
    runUntil([&] { return callsOf("getChildrenOfContentItem").size() == 2; });
    EXPECT_EQ(callsOf("getChildrenOfContentItem")[0].arguments.at(0).toNumber(), 10);
    EXPECT_EQ(callsOf("getChildrenOfContentItem")[1].arguments.at(0).toNumber(), 30);
    waitForAnswers();

    // Without a new name the copy's name list holds none.
    endpoint().enqueue("copyContentItems", AmfAnswer::result(Variant::array({101.0})));
    manager->copyFolderByName(parent, "clips", destination);
    runUntil([&] { return callsOf("copyContentItems").size() == 2; });
    EXPECT_EQ(differs(callsOf("copyContentItems")[1].arguments, args({args({9.0}), 30.0, args({nullptr})})), "");
    waitForAnswers();

    // A by-name delete: one hold from the call to the delete's answer; nothing leaves the local tree.
    endpoint().enqueue("deleteContentItem", AmfAnswer::result(Variant(true)).after(200));
    std::size_t sizeBefore = parent->foldersAndFiles()->length();
    manager->deleteFolderByName(parent, "old");
    runUntil([&] { return !callsOf("deleteContentItem").empty(); });
    EXPECT_EQ(held("DeletingItemMessage"), 1);
    EXPECT_EQ(callsOf("deleteContentItem")[0].arguments.at(0).toNumber(), 9);
    runUntil([&] { return !events.ofType(FileEvent::ITEM_DELETED).empty(); });
    auto deleted = events.ofType(FileEvent::ITEM_DELETED)[0];
    EXPECT_EQ(deleted.file(), nullptr);
    EXPECT_TRUE(deleted.deleted());
    EXPECT_EQ(held("DeletingItemMessage"), 0);
    EXPECT_EQ(parent->foldersAndFiles()->length(), sizeBefore);

    // A by-name move ends in "fileMoved" with the destination as parent.
    endpoint().enqueue("moveContentItems", AmfAnswer::result(Variant::array({9.0})));
    manager->moveFolderByName(parent, "clips", destination);
    runUntil([&] { return !events.ofType(FileEvent::FILE_MOVED).empty(); });
    EXPECT_EQ(events.ofType(FileEvent::FILE_MOVED)[0].file()->parent(), destination);
    EXPECT_EQ(events.ofType(FileEvent::FILE_MOVED)[0].file()->previousParent(), parent);
    waitForAnswers();
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(FileManagerTest, DeletesFollowTheServersVerdicts)
{
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    auto other = std::make_shared<CMSFile>(cmstest::item(22, "other"));
    parent->addFile(other);

    endpoint().enqueue("deleteContentItem", AmfAnswer::result(Variant(false)));
    manager->deleteFile(file);
    runUntil([&] { return events.ofType(FileEvent::ITEM_DELETED).size() == 1; });
    EXPECT_FALSE(events.ofType(FileEvent::ITEM_DELETED)[0].deleted());
    EXPECT_EQ(events.ofType(FileEvent::ITEM_DELETED)[0].file(), parent);
    EXPECT_EQ(CMSFile::fromVariant(events.ofType(FileEvent::ITEM_DELETED)[0].meta()), file);
    EXPECT_EQ(parent->fileNodes().size(), 2u);
    EXPECT_TRUE(log->has("2 Could not delete item: " + file->toString()));

    endpoint().enqueue("deleteContentItems", AmfAnswer::result(Variant::list({true, false})));
    manager->deleteFiles({20, 22}, applications::cms::models::FileList{file, other});
    runUntil([&] { return events.ofType(FileEvent::ITEM_DELETED).size() == 3; });
    auto first = events.ofType(FileEvent::ITEM_DELETED)[1];
    auto second = events.ofType(FileEvent::ITEM_DELETED)[2];
    EXPECT_TRUE(first.deleted());
    EXPECT_FALSE(first.removeListener());
    EXPECT_FALSE(second.deleted());
    EXPECT_TRUE(second.removeListener());
    EXPECT_EQ(parent->fileNodes(), (applications::cms::models::FileList{other}));

    // An empty verdict list deletes nothing; a call without files still releases its hold.
    endpoint().enqueue("deleteContentItems", AmfAnswer::result(Variant::list()));
    manager->deleteFiles({22}, applications::cms::models::FileList{other});
    endpoint().enqueue("deleteContentItems", AmfAnswer::result(Variant::list({true})));
    manager->deleteFiles({22});
    EXPECT_EQ(held("DeletingItemsMessage"), 2);
    waitForAnswers();
    EXPECT_EQ(events.ofType(FileEvent::ITEM_DELETED).size(), 4u);
    EXPECT_FALSE(events.ofType(FileEvent::ITEM_DELETED)[3].deleted());
    EXPECT_EQ(held("DeletingItemsMessage"), 0);

    // Deleting a project node through deleteFile releases the hold it took.
    auto project = projectWithSpace(56);
    project->data()->setContentItemId(57);
    endpoint().enqueue("deleteContentItem", AmfAnswer::result(Variant(true)));
    manager->deleteFile(project);
    endpoint().enqueue("deleteBrightdeckProject", AmfAnswer::result(Variant(true)));
    manager->deleteProject(project);
    EXPECT_EQ(held("DeletingItemMessage"), 1);
    EXPECT_EQ(held("DeletingProjectMessage"), 1);
    waitForAnswers();
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(FileManagerTest, MoveCopyAndRenameUpdateTheNode)
{
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    endpoint().answer("getChildrenOfContentItem", AmfAnswer::result(Variant::list()));
    endpoint().enqueue("moveContentItems", AmfAnswer::result(Variant::array({20.0})));
    manager->moveFile(file, destination);
    runUntil([&] { return !events.ofType(FileEvent::FILE_MOVED).empty(); });
    EXPECT_EQ(file->parent(), destination);
    EXPECT_EQ(file->previousParent(), parent);
    EXPECT_EQ(held("MovingItemMessage"), 0);
    runUntil([&] { return callsOf("getChildrenOfContentItem").size() == 2; });
    waitForAnswers();

    auto other = FileFactory::createFolderFromId(31);
    endpoint().enqueue("copyContentItems", AmfAnswer::result(Variant::array({200.0})));
    manager->copyFile(file, other);
    runUntil([&] { return !events.ofType(FileEvent::FILE_COPIED).empty(); });
    auto copied = events.ofType(FileEvent::FILE_COPIED)[0];
    EXPECT_EQ(copied.file(), file);
    EXPECT_EQ(copied.meta().get("contentItemId").toNumber(), 200);
    EXPECT_EQ(file->previousParent(), destination) << "the parent at the time of the call";
    EXPECT_EQ(file->parent(), other);
    waitForAnswers();

    endpoint().enqueue("renameContentItem", AmfAnswer::result(nullptr));
    manager->renameFile(file, "renamed");
    EXPECT_EQ(file->name(), "renamed");
    EXPECT_EQ(file->data()->title(), "renamed");
    EXPECT_EQ(held("RenamingItemMessage"), 1);
    waitForAnswers();
    EXPECT_EQ(held("RenamingItemMessage"), 0);
    file->data()->setTitle("title again");
    EXPECT_EQ(file->name(), "title again") << "the own name is cleared once the server confirmed";
}

TEST_F(FileManagerTest, ItemDetailsAnswersFillTheNodes)
{
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    endpoint().enqueue("getItemPropertyFromContentItem", AmfAnswer::result(Variant("88")));
    manager->fetchSharedRoot(77);
    const std::string signedURL = "https://cdn.example/a.mp4?Expires=1&Signature=ab=c d";
    endpoint().enqueue("getOriginalFileURL", AmfAnswer::result(Variant(signedURL)));
    manager->fetchOriginalFileURL(file);
    runUntil([&] { return events.fileEvents.size() == 2; });
    auto shared = events.ofType(FileEvent::SHARED_FOLDER_FETCHED);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_NE(dynamic_cast<Folder*>(shared[0].file().get()), nullptr);
    EXPECT_EQ(shared[0].file()->data()->contentItemId(), 88);
    EXPECT_EQ(held("FetchingSharedRoot"), 0);
    auto url = events.ofType(FileEvent::ORIGINAL_FILE_URL);
    ASSERT_EQ(url.size(), 1u);
    EXPECT_EQ(url[0].file(), file);
    EXPECT_EQ(url[0].meta().asString(), services::rpc::RPCResultDispatch::escapeSignature(signedURL));
    EXPECT_NE(url[0].meta().asString(), signedURL);

    // Dates from the content XML, for structures and symlinks only.
    auto structure = std::make_shared<CMSFile>(
        cmstest::item(60, "s", "content_activity_root_flash_plugin_roamlynx"));
    auto plain = std::make_shared<CMSFile>(cmstest::item(61, "p", "content_video"));
    const char* xml = "<root><info><creationDate presentationDate=\"1.02.2024\">2024-02-01T10:00</creationDate>"
                      "<lastModified presentationDate=\"3.02.2024\">2024-02-03T11:00</lastModified></info></root>";
    endpoint().answer("getContentItemXML", AmfAnswer::result(Variant(xml)));
    manager->getContentItemXML(structure);
    manager->getContentItemXML(plain);
    waitForAnswers();
    EXPECT_EQ(structure->data()->creationDate(), "1.02.2024");
    EXPECT_EQ(structure->data()->creationDateISO(), "2024-02-01T10:00");
    EXPECT_EQ(structure->data()->modificationDate(), "3.02.2024");
    EXPECT_EQ(structure->data()->modificationDateISO(), "2024-02-03T11:00");
    EXPECT_EQ(plain->data()->creationDate(), "");

    // Tags and dates of a folder's files.
    const double created = 1700000000000, modified = 1700003600000;
    endpoint().enqueue("listChildrenOfContentItem",
        AmfAnswer::result(Variant::list({map({{"contentItemId", 20.0}, {"tags", Variant::list({"a", "b"})},
            {"creationDate", created}, {"lastModified", modified}})})));
    manager->listChildrenOfContentItem(parent);
    waitForAnswers();
    using foundation::utils::DateUtils;
    EXPECT_EQ(file->data()->creationDate(), DateUtils::dateFromMilliseconds(created));
    EXPECT_EQ(file->data()->creationDateISO(), DateUtils::dateFromMilliseconds(created));
    EXPECT_EQ(file->data()->modificationDate(), DateUtils::dateFromMilliseconds(modified));
    EXPECT_EQ(differs(file->data()->tags(), Variant::list({"a", "b"})), "");
    EXPECT_TRUE(events.ofType(FileEvent::FOLDER_REFRESHED).empty());
}

TEST_F(FileManagerTest, ForwardsRecentItemsAndComments)
{
    std::vector<std::string> seen;
    for (const auto* type : {&services::rpc::events::GetLastUsedItemsEvent::GET_LAST_USED,
             &services::rpc::events::GetLastUsedItemsEvent::GET_LAST_SHARED,
             &services::rpc::events::CommentEvent::NEW_COMMENTS_FETCHED})
        manager->addEventListener(*type, [&seen](Event& e) { seen.push_back(e.type()); });
    endpoint().answer("getLatestSharedItems", AmfAnswer::result(Variant::list()));
    endpoint().answer("getLastRevisedItemsXMLOnlyIncludingContentTypes", AmfAnswer::result(Variant::list()));
    endpoint().answer("getLatestVisualCommentsForUser", AmfAnswer::result(Variant::list()));
    manager->getLastSharedItems();
    manager->getLastUsedItems({"content_media"});
    manager->getLatestComments();
    waitForAnswers();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"getLastSharedItems", "getLastUsedItems", "newCommentsFetched"}));
}

TEST_F(FileManagerTest, FaultsEndTheCallUnlessTheSessionLayerReplaysIt)
{
    // A fault that no session rule matches: the hold comes off and the folder stops refreshing.
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::fault("Server.Processing", "Folder is locked"));
    EventLog failures(dispatcherOf(*manager), {FileEvent::CALL_FAILED});
    manager->refresh(parent);
    EXPECT_EQ(held("FetchingChildrenMessage"), 1);
    waitForAnswers();
    EXPECT_EQ(held("FetchingChildrenMessage"), 0);
    EXPECT_FALSE(parent->refreshing());
    // The caller hears of it, so that a chain waiting on the listing ends.
    auto failed = failures.ofType(FileEvent::CALL_FAILED);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].file(), parent);
    EXPECT_EQ(failed[0].meta().get("faultString"), Variant("Folder is locked"));
    EXPECT_EQ(failed[0].meta().get("operation"), Variant("getChildrenOfContentItem"));

    // A session fault: the call stays filed and held until the session layer re-sends it.
    std::shared_ptr<services::rpc::events::RPCEvent> expired;
    auto listener = connection().addEventListener(services::rpc::events::RPCEvent::SESSION_EXPIRED,
        [&](services::rpc::events::RPCEvent& e) { expired = std::static_pointer_cast<services::rpc::events::RPCEvent>(e.clone()); });
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::fault("Server.Processing", "Session has expired"));
    EventLog events(dispatcherOf(*manager), TREE_EVENTS);
    manager->refresh(parent);
    waitForAnswers();
    ASSERT_NE(expired, nullptr);
    EXPECT_EQ(held("FetchingChildrenMessage"), 1);
    EXPECT_TRUE(parent->refreshing());

    // The re-sent call's answer completes it as if nothing had happened.
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::list({itemMap(20, "clip")})));
    auto resent = connection().execute_(expired->operation()->operation(), expired->operation()->parameters());
    services::rpc::TokenRegistry::instance().swapTokens(expired->tokent(), resent);
    runUntil([&] { return !events.ofType(FileEvent::FOLDER_REFRESHED).empty(); });
    EXPECT_EQ(held("FetchingChildrenMessage"), 0);
    EXPECT_FALSE(parent->refreshing());
    connection().removeEventListener(services::rpc::events::RPCEvent::SESSION_EXPIRED, listener);
}

TEST_F(FileManagerTest, ListingsContinueTheDashboardWalk)
{
    DashboardState dashboard(connection());
    manager->setDashboardState(&dashboard);
    auto root = FileFactory::createFolderFromId(12);
    dashboard.setDashboardState("<dS timestamp=\"1\"><path>12/34/project56</path></dS>", 9);
    ASSERT_TRUE(dashboard.dirty());
    ASSERT_EQ(dashboard.path(), (std::vector<std::string>{"12", "34", "project56"}));

    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::list({itemMap(34, "sub", "content_folder")})));
    auto spaceItem = map({{"contentItemId", 70.0}, {"title", "p56"}, {"contentType", "content_xml_structure_cinefold"},
        {"collspaceId", 56.0}, {"collspaceName", "p56"}});
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::list({spaceItem})));
    manager->refresh(root);
    runUntil([&] { return callsOf("getChildrenOfContentItem").size() == 2; });
    EXPECT_EQ(callsOf("getChildrenOfContentItem")[1].arguments.at(0).toNumber(), 34) << "the walk lists the next folder";
    waitForAnswers();
    auto subfolder = root->subfolders().at(0);
    EXPECT_EQ(context->currentFolder(), subfolder);
    ASSERT_NE(std::dynamic_pointer_cast<Project>(context->currentFile()), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Project>(context->currentFile())->collaborationSpaceId(), 56);
    EXPECT_FALSE(dashboard.dirty());

    // A path whose next folder is missing ends the walk.
    DashboardState other(connection());
    manager->setDashboardState(&other);
    other.setDashboardState("<dS timestamp=\"2\"><path>12/99</path></dS>", 9);
    ASSERT_TRUE(other.dirty());
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::list({itemMap(34, "sub", "content_folder")})));
    std::size_t before = endpoint().callCount();
    manager->refresh(root);
    waitForAnswers();
    EXPECT_FALSE(other.dirty());
    settle();
    EXPECT_EQ(endpoint().callCount(), before + 1);
    manager->setDashboardState(nullptr);
}

namespace {

// A host's content-item loader that names one property list for every listing.
class PropertyListLoader : public platform::core::EventDispatcher, public IContentItemLoader {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)
    void loadContentItemsObjectData(const Variant&, const std::string&) override {}
    std::optional<Texts> getBasicBlazePropertiesForMultipleTypes(const Texts& contentTypes) override
    {
        asked = contentTypes;
        return Texts{"title", "mediaURL"};
    }
    Texts asked;
};

class StandaloneFileManagerTest : public FileManagerTest {
protected:
    void SetUp() override
    {
        FileManagerTest::SetUp();
        standalone = std::make_unique<StandaloneFileManager>(connection(), nullptr);
    }
    void TearDown() override
    {
        standalone.reset();
        FileManagerTest::TearDown();
    }
    std::unique_ptr<StandaloneFileManager> standalone;
};

}  // namespace

TEST_F(StandaloneFileManagerTest, RecursiveListingsWithoutTheBlocker)
{
    auto source = FileFactory::createFolderFromId(40);
    standalone->refresh(parent);
    standalone->refreshRecursively(parent);
    standalone->refreshCollaborationSpacesFromFolderRecursively(parent);
    standalone->refreshByMultipleTypesRecursively(parent, source, {"content_image"});
    auto loader = std::make_shared<PropertyListLoader>();
    ContentItemLoaderRegistry::setInstance(loader);
    standalone->refreshByMultipleTypesRecursively(parent, source, {"content_video"});
    standalone->refreshRecursively(nullptr);
    EXPECT_EQ(loading->semaphore(), 0);
    EXPECT_TRUE(parent->refreshing());

    waitForCalls(5);
    std::vector<std::pair<std::string, Variant>> expected = {
        {"getChildrenOfContentItem", args({10.0})},
        {"getChildrenOfContentItemRecursively", args({10.0, true})},
        {"getCollaborationSpacesFromFolderRecursively", args({10.0})},
        {"getFolderChildrenRecursivelyByContentTypes", args({40.0, args({"content_image"}), nullptr})},
        {"getFolderChildrenRecursivelyByContentTypes",
            args({40.0, args({"content_video"}), args({"title", "mediaURL"})})},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(endpoint().call(i).operation, expected[i].first);
        EXPECT_EQ(differs(endpoint().call(i).arguments, expected[i].second), "");
    }
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"content_video"}));
    waitForAnswers();
    EXPECT_FALSE(parent->refreshing()) << "failed listings end the refresh";
}

TEST_F(StandaloneFileManagerTest, ListingsAreMergedInReverseAndTheMediaRootsTravelApart)
{
    EventLog events(dispatcherOf(*standalone), TREE_EVENTS);
    auto projects = FileFactory::createFolderFromId(50);
    endpoint().enqueue("getCollaborationSpacesFromFolderRecursively",
        AmfAnswer::result(Variant::list({map({{"contentItemId", 1.0}, {"collspaceId", 5.0}, {"collspaceName", "first"}}),
            map({{"contentItemId", 2.0}, {"collspaceId", 6.0}, {"collspaceName", "second"}})})));
    standalone->refreshCollaborationSpacesFromFolderRecursively(projects);
    runUntil([&] { return events.fileEvents.size() == 1; });
    EXPECT_EQ(cmstest::names(projects->files()), "second,first");
    EXPECT_FALSE(projects->refreshing());

    // The media root keeps its lists; the listing comes in the event's meta.
    auto media = FileFactory::createFolderFromId(60);
    context->setMediaRoot(media);
    auto mediaChild = FileFactory::createFolderFromId(61);
    media->addFile(mediaChild);
    endpoint().answer("getChildrenOfContentItem",
        AmfAnswer::result(Variant::list({itemMap(1, "a"), itemMap(2, "b")})));
    standalone->refresh(media);
    runUntil([&] { return events.fileEvents.size() == 2; });
    auto mediaEvent = events.fileEvents[1];
    EXPECT_EQ(mediaEvent.type(), FileEvent::FOLDER_REFRESHED);
    EXPECT_EQ(mediaEvent.file(), media);
    auto target = std::dynamic_pointer_cast<Folder>(CMSFile::fromVariant(mediaEvent.meta()));
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target, media);
    EXPECT_EQ(cmstest::names(target->files()), "b,a");
    EXPECT_EQ(media->subfolders(), (std::vector<std::shared_ptr<Folder>>{mediaChild}));
    EXPECT_TRUE(media->fileNodes().empty());
    EXPECT_TRUE(media->dirty());
    EXPECT_FALSE(media->refreshing());

    // A child of the media root takes the listing itself and is named in the meta too.
    standalone->refresh(mediaChild);
    runUntil([&] { return events.fileEvents.size() == 3; });
    EXPECT_EQ(CMSFile::fromVariant(events.fileEvents[2].meta()), mediaChild);
    EXPECT_EQ(cmstest::names(mediaChild->files()), "b,a");
}
