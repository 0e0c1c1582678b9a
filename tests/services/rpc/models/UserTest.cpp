#include "services/rpc/models/User.h"

#include "platform/core/PropertyChangeEvent.h"
#include "services/rpc/enums/ContentPermissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::core::PropertyChangeEvent;
using services::rpc::enums::ContentPermissions;
using services::rpc::models::User;

TEST(User, FreshRecordHasNoIdsTheReadPermissionAndAPasswordMask)
{
    User user;
    EXPECT_EQ(user.id(), -1);
    EXPECT_EQ(user.userProfileImageId(), -1);
    EXPECT_EQ(user.permission(), "content_read");
    EXPECT_EQ(user.firstName(), "");
    EXPECT_EQ(user.lastName(), "");
    EXPECT_EQ(user.name(), "");
    EXPECT_EQ(user.password(), "**********");
    EXPECT_FALSE(user.emailVerified());
    EXPECT_FALSE(user.acceptsSpam());
    EXPECT_FALSE(user.isSelected());
}

TEST(User, CreateContactSetsEveryFieldAndBuildsTheName)
{
    auto user = User::createContact("ada@example.org", "content_comment", true, 42, "Ada", "Lovelace",
        "https://img.example/ada.png", "ada", "admin", true, true, 77);
    EXPECT_EQ(user->email(), "ada@example.org");
    EXPECT_EQ(user->permission(), "content_comment");
    EXPECT_TRUE(user->isSelected());
    EXPECT_EQ(user->id(), 42);
    EXPECT_EQ(user->name(), "Ada Lovelace");
    EXPECT_EQ(user->toString(), "Ada Lovelace");
    EXPECT_EQ(user->thumbnailURL(), "https://img.example/ada.png");
    EXPECT_EQ(user->userName(), "ada");
    EXPECT_EQ(user->userRole(), "admin");
    EXPECT_TRUE(user->emailVerified());
    EXPECT_TRUE(user->acceptsSpam());
    EXPECT_EQ(user->userProfileImageId(), 77);

    auto minimal = User::createContact("x@example.org", "content_read");
    EXPECT_EQ(minimal->id(), -1);
    EXPECT_EQ(minimal->userProfileImageId(), -1);
    EXPECT_EQ(minimal->name(), " ");
}

TEST(User, NameIsBuiltFromItsPartsWithOneBlank)
{
    struct Case {
        std::string first, last, name;
    };
    for (const auto& c : std::vector<Case>{
             {"Ada", "Lovelace", "Ada Lovelace"}, {"Ada", "", "Ada "}, {"", "Lovelace", " Lovelace"}}) {
        auto user = User::createContact("", "content_read", false, -1, c.first, c.last);
        EXPECT_EQ(user->name(), c.name) << c.first << "|" << c.last;
    }
}

TEST(User, PermissionKeepsOnlyTheExactWordsOfTheVocabulary)
{
    struct Case {
        std::string given, stored;
    };
    for (const auto& c : std::vector<Case>{{"content_comment", "content_comment"}, {"content_read", "content_read"},
             {"", "content_read"}, {"CONTENT_COMMENT", "content_read"}, {" content_comment", "content_read"},
             {"content_admin", "content_read"}}) {
        EXPECT_EQ(User::createContact("", c.given)->permission(), c.stored) << c.given;
    }

    User user;
    user.setPermission("content_comment");
    user.setPermission("bogus");
    EXPECT_EQ(user.permission(), "content_read");
}

TEST(User, HandSetNameLastsUntilANamePartChanges)
{
    auto user = User::createContact("", "content_read", false, 1, "Ada", "Lovelace");
    user->setName("The Countess");
    EXPECT_EQ(user->name(), "The Countess");
    user->setLastName("Lovelace");  // same value: the name is still rebuilt
    EXPECT_EQ(user->name(), "Ada Lovelace");
    user->setName("Ada L.");
    user->setFirstName("Augusta");
    EXPECT_EQ(user->name(), "Augusta Lovelace");
}

TEST(User, SettersNotifyPropertyChangeWithTheFieldName)
{
    User user;
    std::vector<std::string> changed;
    auto handle = user.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& event) {
        changed.push_back(static_cast<PropertyChangeEvent&>(event).property());
    });

    user.setFirstName("Ada");
    user.setId(5);
    user.setId(5);  // unchanged: no event
    user.setPermission("content_comment");
    user.setEmailVerified(true);

    EXPECT_EQ(changed, (std::vector<std::string>{"firstName", "name", "id", "permission", "emailVerified"}));
}

TEST(ContentPermissions, CollectionListsViewThenCommentWithCaptionLabels)
{
    const auto& entries = ContentPermissions::collection();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].get("value").toString(), "content_read");
    EXPECT_EQ(entries[1].get("value").toString(), "content_comment");
    // No caption bundle is installed in this binary: a miss names the caption key.
    EXPECT_EQ(entries[0].get("label").toString(), "*GroupViewers*");
    EXPECT_EQ(entries[1].get("label").toString(), "*GroupCommentators*");
}
