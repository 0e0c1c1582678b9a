#include "applications/cms/managers/ProjectManager.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/factories/FileFactory.h"
#include "applications/cms/managers/CinefoldProjectManager.h"
#include "applications/cms/managers/FileManager.h"
#include "applications/cms/managers/ManagerFixture.h"
#include "applications/cms/managers/StandaloneProjectManager.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/models/connections/YoutubeConnection.h"
#include "applications/cms/support/TreeFixtures.h"

#include "foundation/utils/BasicEvent.h"
#include "platform/core/Text.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/ExportEvent.h"
#include "services/rpc/models/User.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using applications::cms::events::FileEvent;
using applications::cms::factories::FileFactory;
using applications::cms::managers::CinefoldProjectManager;
using applications::cms::managers::FileManager;
using applications::cms::managers::IProjectManager;
using applications::cms::managers::ProjectManager;
using applications::cms::managers::StandaloneProjectManager;
using applications::cms::models::CMSFile;
using applications::cms::models::FileList;
using applications::cms::models::Folder;
using applications::cms::models::Project;
using applications::cms::models::connections::YoutubeConnection;
using managertest::args;
using managertest::itemMap;
using managertest::map;
using platform::core::Event;
using platform::core::Variant;
using services::rpc::events::ConnectionEvent;
using services::rpc::events::ExportEvent;
using services::rpc::models::User;
using test::AmfAnswer;

namespace {

const char* EXPORTED_METADATA = "<metadata><itemproperty><propertyName>mediaIsExported</propertyName>"
                                "<propertyValue>true</propertyValue></itemproperty></metadata>";

Variant exportedMap(double id, const std::string& title, const std::string& flag = "true")
{
    Variant m = itemMap(id, title, "content_video_h264");
    std::string metadata = EXPORTED_METADATA;
    metadata.replace(metadata.find(">true<"), 6, ">" + flag + "<");
    m.set("metadata", metadata);
    return m;
}

std::string ids(const FileList& files)
{
    std::string out;
    for (const auto& file : files)
        out += (out.empty() ? "" : ",") + platform::core::numberToString(file->data()->contentItemId());
    return out;
}

std::shared_ptr<Project> projectNamed(double spaceId, const std::string& name)
{
    auto item = std::make_shared<CMSFile::ContentItem>();
    item->addMeta("collspaceId", spaceId);
    item->addMeta("collspaceName", name);
    return std::make_shared<Project>(item);
}

platform::core::IEventDispatcher& dispatcherOf(IProjectManager& manager)
{
    return manager;
}

template <class Manager>
struct CallRow {
    std::string name;
    std::function<void(Manager&)> call;
    std::string operation;
    Variant arguments;
    std::string holdKey;  // empty: no hold
};

template <class Manager>
class ProjectManagerTestBase : public managertest::ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        auto item = std::make_shared<CMSFile::ContentItem>();
        item->addMeta("collspaceId", 56.0);
        item->addMeta("collspaceName", "holiday");
        item->addMeta("collspaceDescription", "desc");
        project = std::make_shared<Project>(item);
        fileManager = std::make_shared<FileManager>(connection(), nullptr);
        manager = std::make_unique<Manager>(fileManager, connection());
        for (const auto& type : {FileEvent::PROJECT_CREATED, FileEvent::PROJECT_REFRESHED,
                 FileEvent::SHARED_FOLDER_FETCHED, std::string("collaborationSpaceMediaItemShared"),
                 ConnectionEvent::CONNECTION_DATA_RECEIVED, ExportEvent::MOVIE_ENQUEUED, ExportEvent::MOVIE_REJECTED,
                 FileEvent::CALL_FAILED})
            handles.emplace_back(type, dispatcherOf(*manager).addEventListener(type, [this](Event& e) {
                events.push_back(std::static_pointer_cast<Event>(e.clone()));
            }));
        user->setId(5);
    }
    void TearDown() override
    {
        for (auto& [type, handle] : handles)
            dispatcherOf(*manager).removeEventListener(type, handle);
        manager.reset();
        fileManager.reset();
        ManagerFixture::TearDown();
    }

    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e->type());
        return out;
    }
    template <class E>
    std::vector<std::shared_ptr<E>> of(const std::string& type) const
    {
        std::vector<std::shared_ptr<E>> out;
        for (const auto& e : events)
            if (e->type() == type)
                out.push_back(std::dynamic_pointer_cast<E>(e));
        return out;
    }

    // Sends each row's call and checks what the server received and the hold while the call is out.
    void runRows(const std::vector<CallRow<Manager>>& rows)
    {
        std::size_t first = endpoint().callCount();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            SCOPED_TRACE(row.name);
            row.call(*manager);
            if (!row.holdKey.empty())
                EXPECT_EQ(held(row.holdKey), 1);
            else
                EXPECT_EQ(loading->semaphore(), 0);
            waitForCalls(first + i + 1);
            auto call = endpoint().call(first + i);
            EXPECT_EQ(call.operation, row.operation);
            EXPECT_EQ(differs(call.arguments, row.arguments), "");
            // Nothing is scripted: the call faults, and its hold comes off.
            waitForAnswers();
            EXPECT_EQ(loading->semaphore(), 0);
        }
    }

    std::shared_ptr<Project> project;
    std::shared_ptr<Folder> folder = FileFactory::createFolderFromId(50);
    std::shared_ptr<CMSFile> file = std::make_shared<CMSFile>(cmstest::item(20, "clip", "content_video"));
    std::shared_ptr<User> user = std::make_shared<User>();
    std::shared_ptr<YoutubeConnection> youtube = std::make_shared<YoutubeConnection>();
    std::shared_ptr<FileManager> fileManager;
    std::unique_ptr<Manager> manager;
    std::vector<std::shared_ptr<Event>> events;
    std::vector<std::pair<std::string, platform::core::Listener>> handles;
};

using ProjectManagerTest = ProjectManagerTestBase<ProjectManager>;
using CinefoldProjectManagerTest = ProjectManagerTestBase<CinefoldProjectManager>;
using StandaloneProjectManagerTest = ProjectManagerTestBase<StandaloneProjectManager>;

Variant texts(const std::vector<std::string>& values)
{
    Variant out = Variant::array();
    for (const auto& v : values)
        out.push(v);
    return out;
}

const std::vector<std::string> MEDIA_PROPERTIES = {"title", "contentType", "contentItemId", "symlinkObjectId",
    "logicalName", "thumbnailURL", "mediaURL", "size", "width", "height", "creationUser", "creationUserUserName",
    "metadata", "duration", "extension", "sourceFileId", "sourceFileSize"};
const std::vector<std::string> PRODUCTION_PROPERTIES = {"title", "contentItemId", "logicalName", "thumbnailURL",
    "creationDate", "creationUser", "creationUserUserName", "timelineLengthMillis"};
const std::vector<std::string> MEMBER_PROPERTIES = {
    "creationUser", "creationUserFirstName", "creationUserLastName", "creationUserUserName"};
const std::vector<std::string> EXPORT_PROPERTIES = {"title", "contentType", "contentItemId", "logicalName",
    "thumbnailURL", "mediaURL", "size", "width", "height", "creationUser", "creationUserUserName", "metadata",
    "duration", "extension"};

}  // namespace

TEST_F(ProjectManagerTest, SendsItsExactCallsAndHoldsTheBlockerUntilTheyEnd)
{
    Variant request = Variant::object({{"useTheme", true}});
    std::vector<CallRow<ProjectManager>> rows = {
        {"addUserToCollaborationSpace", [&](auto& m) { m.addUserToCollaborationSpace(project, 7); },
            "addUserToCollaborationSpace", args({56.0, 7.0}), "AddUserToCollaborationSpace"},
        {"removeUserFromCollaborationSpace", [&](auto& m) { m.removeUserFromCollaborationSpace(project, 7); },
            "removeUserFromCollaborationSpace", args({56.0, 7.0}), "RemoveUserFromCollaborationSpace"},
        {"createProject", [&](auto& m) { m.createProject(folder, "trip", "summer"); }, "createNewCollaborationSpace",
            args({"trip", "summer", 50.0}), "CreatingProjectMessage"},
        {"fetchCollaborationSpaceMediaItems", [&](auto& m) { m.fetchCollaborationSpaceMediaItems(project); },
            "getCollaborationSpaceItemsBySpecificType",
            args({56.0, "content_media", true, true, texts(MEDIA_PROPERTIES)}), "FetchingMediaItems"},
        {"fetchCollaborationSpaceTimelines", [&](auto& m) { m.fetchCollaborationSpaceTimelines(project); },
            "getCollaborationSpaceItemsBySpecificType",
            args({56.0, "content_xml_structure_cinefold", true, true, texts(PRODUCTION_PROPERTIES)}), "FetchingClips"},
        {"fetchCollaborationSpaceUsers", [&](auto& m) { m.fetchCollaborationSpaceUsers(project); },
            "getCollaborationSpaceItemsBySpecificType", args({56.0, "user", true, true, texts(MEMBER_PROPERTIES)}),
            "FetchingUsers"},
        {"fetchCollaborationSpaceExports", [&](auto& m) { m.fetchCollaborationSpaceExports(project); },
            "getCollaborationSpaceItemsBySpecificType",
            args({56.0, "content_video_h264", true, true, texts(EXPORT_PROPERTIES)}), "FetchingExports"},
        {"fetchCollaborationSpaceInfo", [&](auto& m) { m.fetchCollaborationSpaceInfo(project); },
            "getLumacutCollaborationSpaceInfo", args({56.0}), "FetchingProjectInfo"},
        {"publishItem", [&](auto& m) { m.publishItem(project, file, nullptr); }, "grantPublicAccessForItem",
            args({56.0, 20.0, -1.0}), "PublishingFile"},
        {"renameProject", [&](auto& m) { m.renameProject(project, "trip"); },
            "changeCollaborationSpaceNameAndDescription", args({56.0, "trip", "desc"}), "RenamingProject"},
        {"shareItem", [&](auto& m) { m.shareItem(project, file); }, "shareMediaItemWithCollaborationSpace",
            args({56.0, 20.0}), "SharingMediaItem"},
        {"shareMediaItemsWithCollaborationSpace",
            [&](auto& m) { m.shareMediaItemsWithCollaborationSpace(project, {20, 21}); },
            "shareMediaItemsWithCollaborationSpace", args({56.0, args({20.0, 21.0})}), "SharingMediaItem"},
        {"updateSocialConnection", [&](auto& m) { m.updateSocialConnection(user, youtube); },
            "getSocialDelegationUserInfo", args({5.0, "YOUTUBE"}), "FetchSocialConnection"},
        {"updateSocialConnection without blocking", [&](auto& m) { m.updateSocialConnection(user, youtube, false); },
            "getSocialDelegationUserInfo", args({5.0, "YOUTUBE"}), ""},
        {"removeSocialConnection", [&](auto& m) { m.removeSocialConnection(user, youtube); },
            "removeSocialDelegationUserCredentials", args({5.0, "YOUTUBE"}), "RemovingSocialConnection"},
        {"export", [&](auto& m) { m.export_(request); }, "enqueueMovieExportJob",
            args({map({{"dXNlVGhlbWU=", "dHJ1ZQ=="}})}), "ExportingVideo"},
    };
    runRows(rows);
    EXPECT_TRUE(log->has("2     useTheme: true"));

    // Without a project the media and info fetches warn and send nothing; refreshProject sends all four.
    std::size_t before = endpoint().callCount();
    manager->fetchCollaborationSpaceMediaItems(nullptr);
    manager->fetchCollaborationSpaceInfo(nullptr);
    manager->refreshProject(nullptr);
    EXPECT_EQ(log->containing("No project specified").size(), 2u);
    manager->refreshProject(project);
    waitForCalls(before + 4);
    std::vector<std::string> kinds;
    for (std::size_t i = before; i < before + 4; ++i)
        kinds.push_back(endpoint().call(i).arguments.at(1).asString());
    EXPECT_EQ(kinds, (std::vector<std::string>{"content_xml_structure_cinefold", "content_media", "user",
                         "content_video_h264"}));
    waitForAnswers();
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(StandaloneProjectManagerTest, UsesItsOwnListingOperations)
{
    std::vector<CallRow<StandaloneProjectManager>> rows = {
        {"refreshProject", [&](auto& m) { m.refreshProject(project); }, "getCollaborationSpaceProductions",
            args({56.0, texts(PRODUCTION_PROPERTIES)}), "FetchingClips"},
        {"fetchCollaborationSpaceExports", [&](auto& m) { m.fetchCollaborationSpaceExports(project); },
            "getCollaborationSpaceExports", args({56.0, texts(EXPORT_PROPERTIES)}), "FetchingExports"},
        {"fetchCollaborationSpaceUsers", [&](auto& m) { m.fetchCollaborationSpaceUsers(project); },
            "getCollaborationSpaceUsers", args({56.0}), "FetchingUsers"},
        {"fetchCollaborationSpaceMediaItems", [&](auto& m) { m.fetchCollaborationSpaceMediaItems(project); },
            "getCollaborationSpaceItemsBySpecificType", args({56.0, "content_media", true, true, args({"ALL"})}),
            "FetchingMediaItems"},
        {"fetchCollaborationSpaceMediaItemsByTypes",
            [&](auto& m) { m.fetchCollaborationSpaceMediaItemsByTypes(project, {"content_image"}, folder); },
            "getCollaborationSpaceSharedMediafiles", args({56.0, args({"content_image"}), nullptr}),
            "FetchingMediaItems"},
    };
    runRows(rows);
    manager->fetchCollaborationSpaceMediaItemsByTypes(nullptr, {"content_image"}, folder);
    EXPECT_EQ(log->containing("No project specified").size(), 1u);
}

TEST_F(ProjectManagerTest, ListingsMergeIntoTheProjectByKind)
{
    // Media: exported records stay out, a record without type takes the kind.
    Variant untyped = map({{"contentItemId", 2.0}, {"title", "b"}});
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({itemMap(1, "a"), untyped, exportedMap(3, "c"), exportedMap(4, "d", "TRUE")})));
    manager->fetchCollaborationSpaceMediaItems(project);
    waitForAnswers();
    EXPECT_EQ(ids(project->mediaItems()), "1,2,4");
    EXPECT_EQ(project->mediaItems()[1]->data()->contentType(), "content_media");
    EXPECT_EQ(project->mediaItems()[0]->owner(), project);
    EXPECT_FALSE(project->dirty());
    EXPECT_EQ(types(), (std::vector<std::string>{FileEvent::SHARED_FOLDER_FETCHED, FileEvent::PROJECT_REFRESHED}));
    EXPECT_EQ(held("FetchingMediaItems"), 0);

    // A later answer drops what it no longer lists and keeps the old record of what it still lists,
    // also when that one is now marked exported.
    auto keptRecord = project->mediaItems()[0]->data();
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({exportedMap(1, "a2"), itemMap(5, "e")})));
    manager->fetchCollaborationSpaceMediaItems(project);
    waitForAnswers();
    EXPECT_EQ(ids(project->mediaItems()), "1,5");
    EXPECT_EQ(project->mediaItems()[0]->data(), keptRecord);

    // Exports take only exported media.
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({exportedMap(7, "x"), itemMap(8, "y"), exportedMap(9, "z", "1")})));
    manager->fetchCollaborationSpaceExports(project);
    // Productions and members are replaced whole.
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({itemMap(11, "p1", "content_other"), itemMap(12, "p2")})));
    manager->fetchCollaborationSpaceTimelines(project);
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({map({{"objectType", "user"}, {"userId", 3.0}, {"userName", "ann"}}),
            map({{"objectType", "user"}, {"userId", 4.0}, {"userName", "bob"}})})));
    manager->fetchCollaborationSpaceUsers(project);
    waitForAnswers();
    EXPECT_EQ(ids(project->exports()), "7");
    EXPECT_EQ(ids(project->timelines()), "11,12");
    EXPECT_EQ(project->timelines()[0]->data()->contentType(), "content_xml_structure_cinefold");
    EXPECT_EQ(project->timelines()[0]->owner(), project);
    ASSERT_EQ(project->users().length(), 2u);
    EXPECT_EQ(project->users().at(0).asNative<User>()->userName(), "ann");
    EXPECT_EQ(loading->semaphore(), 0);
    EXPECT_EQ(of<FileEvent>(FileEvent::PROJECT_REFRESHED).size(), 5u);
}

TEST_F(ProjectManagerTest, FailedListUpdateIsLoggedAndStillEnds)
{
    // A member record where a production is expected cannot become a file.
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({itemMap(11, "p1"), map({{"objectType", "user"}, {"userId", 3.0}})})));
    manager->fetchCollaborationSpaceTimelines(project);
    waitForAnswers();
    EXPECT_EQ(log->containing("{PROJECT_VIDEOS_LOAD_ERROR} Could not load videos for project holiday").size(), 1u);
    EXPECT_EQ(held("FetchingClips"), 0);
    EXPECT_EQ(types(), (std::vector<std::string>{FileEvent::PROJECT_REFRESHED}));
}

TEST_F(ProjectManagerTest, InfoAnswerFillsAllFourLists)
{
    endpoint().enqueue("getLumacutCollaborationSpaceInfo",
        AmfAnswer::result(map({{"content_media", Variant::list({itemMap(1, "m")})},
            {"user", Variant::list({map({{"objectType", "user"}, {"userId", 3.0}})})},
            {"content_video_h264", Variant::list({exportedMap(7, "x"), itemMap(8, "prod")})},
            {"content_xml_structure_cinefold", Variant::list({exportedMap(7, "x"), itemMap(8, "prod")})}})));
    manager->fetchCollaborationSpaceInfo(project);
    waitForAnswers();
    EXPECT_EQ(ids(project->mediaItems()), "1");
    EXPECT_EQ(ids(project->exports()), "7");
    EXPECT_EQ(ids(project->timelines()), "7,8");
    EXPECT_EQ(project->users().length(), 1u);
    EXPECT_TRUE(project->dirty()) << "the info answer leaves dirty alone";
    EXPECT_TRUE(of<FileEvent>(FileEvent::PROJECT_REFRESHED).empty());
    EXPECT_EQ(held("FetchingProjectInfo"), 0);
}

TEST_F(CinefoldProjectManagerTest, RebuildsTheMediaListFromEveryAnswer)
{
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({itemMap(1, "a"), itemMap(2, "b")})));
    manager->fetchCollaborationSpaceMediaItems(project);
    waitForAnswers();
    auto first = project->mediaItems()[0];
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({exportedMap(1, "a"), itemMap(2, "b")})));
    manager->fetchCollaborationSpaceMediaItems(project);
    waitForAnswers();
    EXPECT_EQ(ids(project->mediaItems()), "2") << "an entry marked exported leaves the rebuilt list";
    EXPECT_EQ(differs(endpoint().call(0).arguments.at(4), args({"ALL"})), "");
}

TEST_F(ProjectManagerTest, CreatedProjectIsAnnouncedAndItsFolderRefreshed)
{
    auto applicationContext = std::make_shared<services::rpc::models::FlexApplicationContext>(
        map({{"userId", 9.0}, {"userRootFolderId", 1.0}}));
    context->setApplicationContext(applicationContext);
    endpoint().enqueue("createNewCollaborationSpace", AmfAnswer::result(Variant(88.0)));
    endpoint().answer("getChildrenOfContentItem", AmfAnswer::result(Variant::list()));
    manager->createProject(folder, "trip", "");
    runUntil([&] { return !callsOf("getChildrenOfContentItem").empty(); });
    auto created = of<FileEvent>(FileEvent::PROJECT_CREATED);
    ASSERT_EQ(created.size(), 1u);
    auto made = std::dynamic_pointer_cast<Project>(created[0]->file());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->data()->contentItemId(), 88);
    EXPECT_EQ(made->data()->owner()->id(), 9);
    EXPECT_EQ(callsOf("getChildrenOfContentItem")[0].arguments.at(0).toNumber(), 50);
    waitForAnswers();

    // Refused: the hold ends and nothing is made.
    endpoint().enqueue("createNewCollaborationSpace", AmfAnswer::result(Variant(-1.0)));
    manager->createProject(folder, "again", "");
    EXPECT_EQ(held("CreatingProjectMessage"), 1);
    waitForAnswers();
    EXPECT_EQ(held("CreatingProjectMessage"), 0);
    EXPECT_EQ(of<FileEvent>(FileEvent::PROJECT_CREATED).size(), 1u);
}

TEST_F(StandaloneProjectManagerTest, CreatedProjectComesFirstAndIsCompletedBeforeItIsAnnounced)
{
    auto existing = projectNamed(3, "old");
    folder->addFile(existing);
    endpoint().enqueue("createNewCollaborationSpace", AmfAnswer::result(Variant(88.0)));
    endpoint().enqueue("getLumacutProjectInfoObjectData",
        AmfAnswer::result(map({{"collspaceId", 88.0}, {"collspaceName", "trip"}, {"collspaceDescription", "summer"},
            {"collspaceMediaFolderId", 89.0}})).after(200));
    manager->createProject(folder, "trip", "summer");
    runUntil([&] { return !callsOf("getLumacutProjectInfoObjectData").empty(); });
    EXPECT_EQ(callsOf("getLumacutProjectInfoObjectData")[0].arguments.at(0).toNumber(), 88);
    auto files = folder->fileNodes();
    ASSERT_EQ(files.size(), 2u);
    auto made = std::dynamic_pointer_cast<Project>(files[0]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->collaborationSpaceId(), 88);
    EXPECT_EQ(made->name(), "trip");
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_EQ(cmstest::names(folder->foldersAndFiles()), "trip,old");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(held("CreatingProjectMessage"), 1);

    waitForAnswers();
    ASSERT_EQ(of<FileEvent>(FileEvent::PROJECT_CREATED).size(), 1u);
    EXPECT_EQ(of<FileEvent>(FileEvent::PROJECT_CREATED)[0]->file(), made);
    EXPECT_EQ(made->collaborationSpaceDescription(), "summer");
    EXPECT_EQ(made->collaborationSpaceMediaRoot(), 89);
    EXPECT_EQ(held("CreatingProjectMessage"), 0);
    EXPECT_TRUE(callsOf("getChildrenOfContentItem").empty()) << "the folder is not refreshed";
}

TEST_F(StandaloneProjectManagerTest, ListsInReverseAndAnnouncesSharesWithoutFetching)
{
    endpoint().enqueue("getCollaborationSpaceProductions",
        AmfAnswer::result(Variant::list({itemMap(1, "a"), itemMap(2, "b"), itemMap(3, "c")})));
    manager->refreshProject(project);
    endpoint().enqueue("getCollaborationSpaceSharedMediafiles",
        AmfAnswer::result(Variant::list({itemMap(4, "d"), itemMap(5, "e")})));
    manager->fetchCollaborationSpaceMediaItemsByTypes(project, {"content_image"}, folder);
    waitForAnswers();
    EXPECT_EQ(ids(project->timelines()), "3,2,1");
    EXPECT_EQ(ids(project->mediaItems()), "5,4");
    auto fetched = of<FileEvent>(FileEvent::SHARED_FOLDER_FETCHED);
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(CMSFile::fromVariant(fetched[0]->meta()), folder);

    endpoint().answer("shareMediaItemWithCollaborationSpace", AmfAnswer::result(nullptr));
    endpoint().answer("shareMediaItemsWithCollaborationSpace", AmfAnswer::result(nullptr));
    std::size_t before = endpoint().callCount();
    manager->shareItem(project, file);
    manager->shareMediaItemsWithCollaborationSpace(project, {20, 21});
    waitForAnswers();
    settle();
    EXPECT_EQ(endpoint().callCount(), before + 2) << "nothing is fetched after a share";
    auto shared = of<foundation::utils::BasicEvent>("collaborationSpaceMediaItemShared");
    ASSERT_EQ(shared.size(), 2u);
    auto withFile = shared[0]->detail().get("file").isUndefined() ? shared[1] : shared[0];
    auto withIds = shared[0]->detail().get("file").isUndefined() ? shared[0] : shared[1];
    EXPECT_EQ(CMSFile::fromVariant(withFile->detail().get("project")), project);
    EXPECT_EQ(CMSFile::fromVariant(withFile->detail().get("file")), file);
    EXPECT_EQ(differs(withIds->detail().get("itemIds"), args({20.0, 21.0})), "");
    EXPECT_EQ(held("SharingMediaItem"), 0);
}

TEST_F(ProjectManagerTest, SharesAndMembershipChangesFetchAgain)
{
    endpoint().answer("getCollaborationSpaceItemsBySpecificType", AmfAnswer::result(Variant::list()));
    endpoint().answer("shareMediaItemWithCollaborationSpace", AmfAnswer::result(nullptr));
    endpoint().answer("addUserToCollaborationSpace", AmfAnswer::result(nullptr));
    endpoint().answer("removeUserFromCollaborationSpace", AmfAnswer::result(nullptr));
    endpoint().answer("getChildrenOfContentItem", AmfAnswer::result(Variant::list()));
    context->users()->currentUser()->setId(5);
    auto current = FileFactory::createFolderFromId(61);
    context->setCurrentFolder(current);

    manager->shareItem(project, file);
    runUntil([&] { return callsOf("getCollaborationSpaceItemsBySpecificType").size() == 1; });
    EXPECT_EQ(callsOf("getCollaborationSpaceItemsBySpecificType")[0].arguments.at(1).asString(), "content_media");
    manager->addUserToCollaborationSpace(project, 7);
    runUntil([&] { return callsOf("getCollaborationSpaceItemsBySpecificType").size() == 2; });
    EXPECT_EQ(callsOf("getCollaborationSpaceItemsBySpecificType")[1].arguments.at(1).asString(), "user");
    manager->removeUserFromCollaborationSpace(project, 7);
    runUntil([&] { return callsOf("getCollaborationSpaceItemsBySpecificType").size() == 3; });
    waitForAnswers();
    EXPECT_TRUE(callsOf("getChildrenOfContentItem").empty()) << "another user left";

    manager->removeUserFromCollaborationSpace(project, 5);
    runUntil([&] { return !callsOf("getChildrenOfContentItem").empty(); });
    EXPECT_EQ(callsOf("getChildrenOfContentItem")[0].arguments.at(0).toNumber(), 61);
    waitForAnswers();
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(ProjectManagerTest, ConnectionAnswersLoadTheConnection)
{
    endpoint().enqueue("getSocialDelegationUserInfo",
        AmfAnswer::result(map({{"accessToken", "tok"}, {"hasExpired", 0}, {"userName", "ann"}})));
    manager->updateSocialConnection(user, youtube);
    waitForAnswers();
    EXPECT_TRUE(youtube->active());
    EXPECT_EQ(youtube->accessToken().value_or(""), "tok");
    EXPECT_EQ(of<ConnectionEvent>(ConnectionEvent::CONNECTION_DATA_RECEIVED).size(), 1u);
    EXPECT_EQ(held("FetchSocialConnection"), 0);

    // Nothing set: loaded as inactive, nothing announced.
    endpoint().enqueue("getSocialDelegationUserInfo",
        AmfAnswer::result(map({{"email", ""}, {"hasExpired", 0}})));
    manager->updateSocialConnection(user, youtube, false);
    waitForAnswers();
    EXPECT_FALSE(youtube->active());
    EXPECT_EQ(of<ConnectionEvent>(ConnectionEvent::CONNECTION_DATA_RECEIVED).size(), 1u);

    // A removal reloads the connection, the blocker staying up without a gap.
    int unblocked = 0;
    loading->addEventListener("unblock", [&](Event&) { ++unblocked; });
    endpoint().enqueue("removeSocialDelegationUserCredentials", AmfAnswer::result(Variant(true)));
    endpoint().enqueue("getSocialDelegationUserInfo", AmfAnswer::result(map({})).after(200));
    manager->removeSocialConnection(user, youtube);
    runUntil([&] { return callsOf("getSocialDelegationUserInfo").size() == 3; });
    EXPECT_EQ(unblocked, 0);
    EXPECT_EQ(held("FetchSocialConnection"), 1);
    waitForAnswers();
    EXPECT_EQ(unblocked, 1);
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(ProjectManagerTest, PublishAndExportAnswersReachTheCaller)
{
    std::vector<std::string> published;
    endpoint().enqueue("grantPublicAccessForItem", AmfAnswer::result(Variant(true)));
    manager->publishItem(project, file, [&](bool flag, const auto& p, const auto& f) {
        published.push_back(std::string(flag ? "true " : "false ") + p->name() + " " + f->name());
    });
    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::result(Variant("<r><exportEnqueued>job-7</exportEnqueued></r>")));
    manager->export_(Variant::object({{"contentItemId", 20.0}}));
    waitForAnswers();
    EXPECT_EQ(published, (std::vector<std::string>{"true holiday clip"}));
    auto enqueued = of<ExportEvent>(ExportEvent::MOVIE_ENQUEUED);
    ASSERT_EQ(enqueued.size(), 1u);
    EXPECT_TRUE(enqueued[0]->success());
    EXPECT_EQ(enqueued[0]->jobId(), "job-7");
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(ProjectManagerTest, AnotherManagersAnswersChangeNothingHere)
{
    ProjectManager other(fileManager, connection());
    endpoint().enqueue("getCollaborationSpaceItemsBySpecificType",
        AmfAnswer::result(Variant::list({itemMap(1, "a")})));
    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::result(Variant("<r><exportRejected>busy</exportRejected></r>")));
    other.fetchCollaborationSpaceMediaItems(project);
    other.export_(Variant::object());
    waitForAnswers();
    EXPECT_EQ(ids(project->mediaItems()), "1") << "the caller's manager merged it";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(ProjectManagerTest, SessionFaultKeepsTheHoldOtherFaultsEndIt)
{
    endpoint().enqueue("changeCollaborationSpaceNameAndDescription",
        AmfAnswer::fault("Server.Processing", "Session has expired"));
    manager->renameProject(project, "trip");
    waitForAnswers();
    EXPECT_EQ(held("RenamingProject"), 1);

    // Any other fault ends the caller's chain: the publish callback hears false, and "callFailed"
    // carries the fault.
    endpoint().enqueue("grantPublicAccessForItem", AmfAnswer::fault("Server.Processing", "No such item"));
    std::vector<std::string> published;
    manager->publishItem(project, file, [&](bool flag, const auto& p, const auto& f) {
        published.push_back(std::string(flag ? "true " : "false ") + p->name() + " " + f->name());
    });
    waitForAnswers();
    EXPECT_EQ(held("PublishingFile"), 0);
    EXPECT_EQ(published, (std::vector<std::string>{"false holiday clip"}));
    EXPECT_EQ(project->name(), "holiday");

    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::fault("Server.Processing", "Queue is closed"));
    manager->export_(Variant::object({{"contentItemId", 20.0}}));
    waitForAnswers();
    auto failed = of<FileEvent>(FileEvent::CALL_FAILED);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0]->file(), file);
    EXPECT_EQ(failed[0]->meta().get("operation"), Variant("grantPublicAccessForItem"));
    EXPECT_EQ(failed[1]->meta().get("faultString"), Variant("Queue is closed"));
    EXPECT_EQ(failed[1]->meta().get("faultCode"), Variant("Server.Processing"));
    EXPECT_EQ(held("RenamingProject"), 1) << "the session's call keeps its hold";
}
