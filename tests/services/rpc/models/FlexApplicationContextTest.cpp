#include "services/rpc/models/FlexApplicationContext.h"

#include "foundation/application/ApplicationParameters.h"
#include "platform/core/PropertyChangeEvent.h"
#include "services/rpc/utils/CommonServlets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using foundation::application::ApplicationParameters;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using services::rpc::models::FlexApplicationContext;
using services::rpc::utils::CommonServlets;

namespace {

Variant fullReply()
{
    return Variant::object({
        {"languageId", 2},
        {"marketplaceId", 1},
        {"userId", "42"},
        {"userFirstName", "Ada"},
        {"userLastName", "Lovelace"},
        {"userEmail", "ada@example.org"},
        {"userName", "ada"},
        {"userRootFolderId", 1000},
        {"servletLocation", "https://cms.example/servlet/"},
        {"contentServletURL", "https://cms.example/content"},
        {"binaryContentURL", "https://cms.example/binary"},
        {"textContentURL", "https://cms.example/text"},
        {"isLocalAdministrator", true},
        {"userThumbnailURL", "https://cms.example/ada.png"},
        {"userEmailVerified", "true"},
        {"acceptsSpam", "true"},
        {"FILE_UPLOAD_MODE", "amazon"},
        {"userEmployerName", "Analytical Engines"},
        {"cinefoldDashboardState", "<state/>"},
        {"sessionId", "S-1"},
        {"resumeSessionKey", "R-1"},
        {"userProjectsFolderId", 1002.0},
        {"userMediaFolderId", 1001},
    });
}

class FlexApplicationContextTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        ApplicationParameters::getInstance().clear();
        CommonServlets::init("", "");
    }
};

}  // namespace

TEST_F(FlexApplicationContextTest, ReadsEveryFieldOfTheReply)
{
    FlexApplicationContext context(fullReply());

    EXPECT_EQ(context.languageId(), 2);
    EXPECT_EQ(context.marketplaceId(), 1);
    EXPECT_EQ(context.userId(), 42);
    EXPECT_EQ(context.userFirstName(), "Ada");
    EXPECT_EQ(context.userLastName(), "Lovelace");
    EXPECT_EQ(context.userEmail(), "ada@example.org");
    EXPECT_EQ(context.userName(), "ada");
    EXPECT_EQ(context.userRootFolderId(), 1000);
    EXPECT_EQ(context.targetFolderId(), 1000);
    EXPECT_EQ(context.servletLocation(), "https://cms.example/servlet/");
    EXPECT_EQ(context.contentServletURL(), "https://cms.example/content");
    EXPECT_EQ(context.binaryContentURL(), "https://cms.example/binary");
    EXPECT_EQ(context.textContentURL(), "https://cms.example/text");
    EXPECT_TRUE(context.isLocalAdmin());
    EXPECT_EQ(context.userThumbnailURL(), "https://cms.example/ada.png");
    EXPECT_TRUE(context.userEmailVerified());
    EXPECT_TRUE(context.userAcceptsSpam());
    EXPECT_EQ(context.fileUploadMode(), "amazon");
    EXPECT_EQ(context.userEmployerName(), "Analytical Engines");
    EXPECT_EQ(context.cinefoldDashboardState(), "<state/>");
    EXPECT_EQ(context.sessionId(), "S-1");
    EXPECT_EQ(context.resumeSessionKey(), "R-1");
    EXPECT_EQ(context.userProjectsFolderId(), 1002);
    EXPECT_EQ(context.userMediaFolderId(), 1001);
    EXPECT_TRUE(std::isnan(context.itemIdToDelete()));
    EXPECT_EQ(context.userPermission(), "");
    EXPECT_TRUE(std::isnan(context.currentContentActivityRootId()));
    EXPECT_EQ(context.productionName(), "");
    EXPECT_EQ(context.userDisplayName(), "Ada Lovelace");
    EXPECT_FALSE(context.userIsCommentator());
}

TEST_F(FlexApplicationContextTest, MissingKeysGiveNaNIdsAndEmptyTexts)
{
    FlexApplicationContext context(Variant::object({{"userFirstName", "Ada"}, {"userEmail", nullptr}}));

    for (double id : {context.languageId(), context.marketplaceId(), context.userId(), context.userRootFolderId(),
             context.targetFolderId(), context.userProjectsFolderId(), context.userMediaFolderId()})
        EXPECT_TRUE(std::isnan(id));
    EXPECT_EQ(context.userEmail(), "");
    EXPECT_EQ(context.servletLocation(), "");
    EXPECT_EQ(context.resumeSessionKey(), "");
    EXPECT_FALSE(context.isLocalAdmin());
    EXPECT_EQ(context.userDisplayName(), "Ada ");
    EXPECT_TRUE(context.getMeta("ssoAuthType").isUndefined());
}

TEST_F(FlexApplicationContextTest, TargetFolderComesFromTheFolderParameterOrFallsBackToTheRoot)
{
    struct Case {
        std::optional<std::string> folderId;
        double expected;
    };
    for (const auto& c : std::vector<Case>{
             {std::nullopt, 1000}, {"-1", 1000}, {"57", 57}, {"57x", 57}, {"", 1000}, {"abc", 1000}, {"0", 0}}) {
        reset();
        if (c.folderId)
            ApplicationParameters::getInstance().set("FOLDER_ID", *c.folderId);
        FlexApplicationContext context(fullReply());
        EXPECT_EQ(context.targetFolderId(), c.expected) << c.folderId.value_or("(none)");
    }
}

TEST_F(FlexApplicationContextTest, ItemToDeleteIsReadOnlyFromANonEmptyParameter)
{
    struct Case {
        std::optional<std::string> parameter;
        std::optional<double> expected;  // none: NaN
    };
    for (const auto& c : std::vector<Case>{{std::nullopt, std::nullopt}, {"", std::nullopt}, {"12", 12},
             {"x", std::nullopt}}) {
        reset();
        if (c.parameter)
            ApplicationParameters::getInstance().set("ITEM_TO_DELETE", *c.parameter);
        FlexApplicationContext context(fullReply());
        if (c.expected)
            EXPECT_EQ(context.itemIdToDelete(), *c.expected);
        else
            EXPECT_TRUE(std::isnan(context.itemIdToDelete())) << c.parameter.value_or("(none)");
    }
}

TEST_F(FlexApplicationContextTest, TextFlagsAreTrueOnlyForTheTextTrue)
{
    struct Case {
        Variant value;
        bool expected;
    };
    for (const auto& c : std::vector<Case>{{Variant("true"), true}, {Variant("false"), false},
             {Variant("TRUE"), false}, {Variant(), false}, {Variant(true), false}, {Variant(1), false}}) {
        auto reply = Variant::object();
        if (!c.value.isUndefined()) {
            reply.set("userEmailVerified", c.value);
            reply.set("acceptsSpam", c.value);
        }
        FlexApplicationContext context(reply);
        EXPECT_EQ(context.userEmailVerified(), c.expected) << c.value.toDebugString();
        EXPECT_EQ(context.userAcceptsSpam(), c.expected) << c.value.toDebugString();
    }
}

TEST_F(FlexApplicationContextTest, SingleSignOnTypeIsKeptAsMetaWhateverItsValue)
{
    auto reply = fullReply();
    reply.set("ssoAuthType", "");
    FlexApplicationContext withEmpty(reply);
    ASSERT_TRUE(withEmpty.getMeta("ssoAuthType").isString());
    EXPECT_EQ(withEmpty.getMeta("ssoAuthType").asString(), "");

    reply.set("ssoAuthType", nullptr);
    EXPECT_TRUE(FlexApplicationContext(reply).getMeta("ssoAuthType").isNull());

    withEmpty.addMeta("ssoAuthType", "google");
    withEmpty.addMeta("other", 3);
    EXPECT_EQ(withEmpty.getMeta("ssoAuthType").asString(), "google");
    EXPECT_EQ(withEmpty.getMeta("other").toNumber(), 3);
}

TEST_F(FlexApplicationContextTest, BuildsContentURLsWithoutEscaping)
{
    FlexApplicationContext context(fullReply());

    EXPECT_EQ(context.servletVariables(), "?marketplaceId=1&languageId=2");
    EXPECT_EQ(context.getURLForZipForContentItem(345),
        "https://cms.example/content?marketplaceId=1&languageId=2&mode=getAggregatedXMLForStructureAsZip"
        "&contentItemId=345");
    EXPECT_EQ(context.getURLForContentXML(345),
        "https://cms.example/content/xml?marketplaceId=1&languageId=2&contentItemId=345");
    EXPECT_EQ(context.getFileUrlForContentItemId(345), "https://cms.example/servlet/file/ci/345/item");
    EXPECT_EQ(context.getFileUrlForLogicalName("my clip/ä%20"),
        "https://cms.example/servlet/file/cil/my clip/ä%20/item");

    context.setServletLocation("https://other.example/s/");
    EXPECT_EQ(context.getFileUrlForContentItemId(7), "https://other.example/s/file/ci/7/item");
}

TEST_F(FlexApplicationContextTest, ConstructionInitialisesCommonServlets)
{
    FlexApplicationContext context(fullReply());

    EXPECT_EQ(CommonServlets::servletLocation(), "https://cms.example/servlet/");
    EXPECT_EQ(CommonServlets::servletVariables(), "?marketplaceId=1&languageId=2");
    EXPECT_EQ(CommonServlets::getThumbnailURLForContentItem(345),
        "https://cms.example/servlet/imageResize?marketplaceId=1&languageId=2&width=128&height=96"
        "&usethumb=true&contentItemId=345");
    EXPECT_EQ(CommonServlets::getThumbnailURLForContentItem(9, 640, 360),
        "https://cms.example/servlet/imageResize?marketplaceId=1&languageId=2&width=640&height=360"
        "&usethumb=true&contentItemId=9");

    // A later change of the record leaves the process-wide values alone.
    context.setServletLocation("https://other.example/s/");
    EXPECT_EQ(CommonServlets::servletLocation(), "https://cms.example/servlet/");
}

TEST_F(FlexApplicationContextTest, ServletLocationBeforeAnyRecordComesFromTheParameterOrIsTheRoot)
{
    EXPECT_EQ(CommonServlets::servletLocation(), "/");
    ApplicationParameters::getInstance().set("SERVLET_LOCATION", "");
    EXPECT_EQ(CommonServlets::servletLocation(), "/");
    ApplicationParameters::getInstance().set("SERVLET_LOCATION", "https://param.example/");
    EXPECT_EQ(CommonServlets::servletLocation(), "https://param.example/");
    EXPECT_EQ(CommonServlets::getThumbnailURLForContentItem(1),
        "https://param.example/imageResize&width=128&height=96&usethumb=true&contentItemId=1");

    // A record without a servlet location keeps the parameter in force.
    FlexApplicationContext context(Variant::object({{"marketplaceId", 3}, {"languageId", 4}}));
    EXPECT_EQ(CommonServlets::servletLocation(), "https://param.example/");
    EXPECT_EQ(CommonServlets::servletVariables(), "?marketplaceId=3&languageId=4");
}

TEST_F(FlexApplicationContextTest, CommentPermissionMakesTheUserACommentator)
{
    FlexApplicationContext context(fullReply());
    context.setUserPermission("content_comment");
    EXPECT_TRUE(context.userIsCommentator());
    context.setUserPermission("content_read");
    EXPECT_FALSE(context.userIsCommentator());
}

TEST_F(FlexApplicationContextTest, SettableFieldsNotifyPropertyChange)
{
    FlexApplicationContext context(fullReply());
    std::vector<std::string> changed;
    auto handle = context.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& event) {
        auto& change = static_cast<PropertyChangeEvent&>(event);
        changed.push_back(change.property() + "=" + change.newValue().toString());
    });

    context.setServletLocation("https://other.example/");
    context.setServletLocation("https://other.example/");  // unchanged
    context.setTargetFolderId(5);
    context.setUserEmailVerified(false);

    EXPECT_EQ(changed, (std::vector<std::string>{
                           "servletLocation=https://other.example/", "targetFolderId=5", "userEmailVerified=false"}));
}
