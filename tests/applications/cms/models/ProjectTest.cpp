#include "applications/cms/models/Project.h"
#include "applications/cms/models/Users.h"

#include "applications/cms/support/TreeFixtures.h"

#include <gtest/gtest.h>

using applications::cms::models::CMSFile;
using applications::cms::models::Project;
using applications::cms::models::Users;
using cmstest::ChangeRecorder;
using platform::core::Variant;

TEST(Project, WithoutMetaAnswersZeroIdsAndNoName)
{
    Project project(cmstest::item(7, "title is not shown"));
    EXPECT_EQ(project.collaborationSpaceId(), 0);
    EXPECT_EQ(project.collaborationSpaceMediaRoot(), 0);
    EXPECT_EQ(project.collaborationSpaceProductionsRoot(), 0);
    EXPECT_EQ(project.collaborationSpaceExportRoot(), 0);
    EXPECT_EQ(project.collaborationSpaceName(), "");
    EXPECT_EQ(project.collaborationSpaceDescription(), "");
    EXPECT_EQ(project.name(), "");
    EXPECT_EQ(project.toString(), " [0]");
    EXPECT_TRUE(project.dirty());
    EXPECT_TRUE(project.timelinesExpanded());
    EXPECT_TRUE(project.membersExpanded());
    EXPECT_FALSE(project.mediaExpanded());
    EXPECT_FALSE(project.exportsExpanded());
}

TEST(Project, IdentityComesFromTheItemMeta)
{
    auto data = cmstest::item(7);
    data->addMeta("collspaceId", 31.0);
    data->addMeta("collspaceName", "Summer");
    data->addMeta("collspaceDescription", "Beach clips");
    data->addMeta("collspaceMediaFolderId", 32.0);
    data->addMeta("collspaceProductionsFolderId", 33.0);
    data->addMeta("collspaceExportFolderId", "34");  // not a number: reads as 0
    Project project(data);

    EXPECT_EQ(project.collaborationSpaceId(), 31);
    EXPECT_EQ(project.name(), "Summer");
    EXPECT_EQ(project.collaborationSpaceDescription(), "Beach clips");
    EXPECT_EQ(project.collaborationSpaceMediaRoot(), 32);
    EXPECT_EQ(project.collaborationSpaceProductionsRoot(), 33);
    EXPECT_EQ(project.collaborationSpaceExportRoot(), 0);
    EXPECT_EQ(project.toString(), "Summer [31]");
}

TEST(Project, SettingNameNotifiesButKeepsTheSpaceName)
{
    auto data = cmstest::item(7);
    data->addMeta("collspaceName", "Summer");
    Project project(data);
    ChangeRecorder changes(project);

    project.setName("Winter");
    EXPECT_EQ(project.name(), "Summer");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].property(), "name");
    EXPECT_EQ(changes.events[0].oldValue().asString(), "Summer");
    EXPECT_EQ(changes.events[0].newValue().asString(), "Winter");

    project.setCollaborationSpaceName("Autumn");
    EXPECT_EQ(project.name(), "Autumn");
    EXPECT_EQ(data->getMeta("collspaceName").asString(), "Autumn");
    project.setCollaborationSpaceName("Autumn");
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"name", "collaborationSpaceName"}));
}

TEST(Project, ANewItemChangesTheIdentityAtOnce)
{
    Project project(cmstest::item(7));
    auto next = cmstest::item(7);
    next->addMeta("collspaceId", 40.0);
    next->addMeta("collspaceName", "Renamed");
    project.setData(next);
    EXPECT_EQ(project.toString(), "Renamed [40]");
}

TEST(Project, ListsAreObservable)
{
    Project project(cmstest::item(7));
    ChangeRecorder changes(project);
    auto clip = std::make_shared<CMSFile>(cmstest::item(8, "clip"));
    project.setTimelines({clip});
    project.setTimelines({clip});
    project.setUsers(Variant::list({Variant::native(std::make_shared<services::rpc::models::User>())}));
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"timelines", "users"}));
    ASSERT_EQ(changes.events[0].newValue().length(), 1u);
    EXPECT_EQ(CMSFile::fromVariant(changes.events[0].newValue().at(0)), clip);
}

TEST(Users, StartsWithAnEmptyUserAndEmptyLists)
{
    Users users;
    ASSERT_TRUE(users.currentUser());
    EXPECT_EQ(users.currentUser()->id(), -1);
    EXPECT_EQ(users.inviteContacts()->length(), 0);
    EXPECT_EQ(users.organizationContacts()->length(), 0);

    ChangeRecorder changes(users);
    users.setCurrentUser(std::make_shared<services::rpc::models::User>());
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"currentUser"}));
}
