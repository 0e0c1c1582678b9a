#include "RpcConnectionFixture.h"

#include "kernel/dataModel/IStructureNode.h"
#include "services/rpc/IContentRevisionLookup.h"
#include "services/rpc/RPCConnectionOperations.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>

using platform::core::Variant;
using services::rpc::IContentRevisionLookup;
using services::rpc::RPCConnection;
using services::rpc::RPCConnectionOperations;
using test::AmfAnswer;

namespace {

using Bytes = Variant::Bytes;
using Token = RPCConnection::Token;

// A content revision that is also a structure node, holding plain fields.
class Revision : public virtual kernel::dataModel::IStructureNode {
public:
    Revision(std::string uid, double contentItemId) : m_uid(std::move(uid)), m_contentItemId(contentItemId) {}

    std::string title_, description_, contentType_, extension_ = "xml", textContent_, target_, parent_;
    std::optional<Bytes> fileBytes_;
    double parentFolderId_ = -1;
    int order_ = 1;

    const std::string& uid() const override { return m_uid; }
    const std::string& logicalName() const override { return m_uid; }
    void setLogicalName(const std::string&) override {}
    double contentItemId() const override { return m_contentItemId; }
    void setContentItemId(double id) override { m_contentItemId = id; }
    double contentRevisionId() const override { return -1; }
    void setContentRevisionId(double) override {}
    double parentFolderId() const override { return parentFolderId_; }
    void setParentFolderId(double id) override { parentFolderId_ = id; }
    const std::string& title() const override { return title_; }
    void setTitle(const std::string& title) override { title_ = title; }
    const std::string& description() const override { return description_; }
    void setDescription(const std::string& description) override { description_ = description; }
    const std::string& contentType() const override { return contentType_; }
    void setContentType(const std::string& type) override { contentType_ = type; }
    std::string textContent() const override { return textContent_; }
    void setTextContent(const std::string& text) override { textContent_ = text; }
    std::optional<Bytes> fileBytes() const override { return fileBytes_; }
    void setFileBytes(std::optional<Bytes> bytes) override { fileBytes_ = std::move(bytes); }
    std::string extension() const override { return extension_; }
    void setExtension(const std::string& extension) override { extension_ = extension; }
    const std::vector<std::string>& children() const override { return m_children; }
    void setChildren(std::vector<std::string> uids) override { m_children = std::move(uids); }
    const std::string& thumbnailURL() const override { return m_empty; }
    void setThumbnailURL(const std::string&) override {}
    const std::string& mediaURL() const override { return m_empty; }
    void setMediaURL(const std::string&) override {}
    bool hasChanged() const override { return false; }
    void setHasChanged(bool) override {}
    double size() const override { return 0; }
    void setSize(double) override {}
    double creatorUserId() const override { return -1; }
    void setCreatorUserId(double) override {}
    const std::string& creatorUserName() const override { return m_empty; }
    void setCreatorUserName(const std::string&) override {}
    void addChildModel(kernel::dataModel::Node&) override {}
    const std::string& targetObjectUId() const override { return target_; }
    void setTargetObjectUId(const std::string& uid) override { target_ = uid; }
    int orderNumber() const override { return order_; }
    const std::string& parentUId() const override { return parent_; }
    bool isSystemNode() const override { return false; }
    void setIsSystemNode(bool) override {}

private:
    std::string m_uid;
    double m_contentItemId;
    std::vector<std::string> m_children;
    std::string m_empty;
};

// The registry by uid, and thumbnails for the revisions given one.
class Lookup : public IContentRevisionLookup {
public:
    std::map<std::string, std::shared_ptr<Revision>> registered;
    std::map<const kernel::dataModel::IContentRevision*, Thumbnail> thumbnails;

    std::shared_ptr<kernel::dataModel::IContentRevision> getContentRevision(const std::string& uid) const override
    {
        auto it = registered.find(uid);
        return it == registered.end() ? nullptr : it->second;
    }
    std::optional<Thumbnail> thumbnailOf(const kernel::dataModel::IContentRevision& revision) const override
    {
        auto it = thumbnails.find(&revision);
        return it == thumbnails.end() ? std::nullopt : std::optional<Thumbnail>(it->second);
    }
};

Variant args(std::initializer_list<Variant> items = {})
{
    return Variant::array(items);
}

Variant list(std::initializer_list<Variant> items)
{
    return Variant::list(items);
}

Variant map(std::initializer_list<Variant::Field> fields)
{
    return Variant::object(fields);
}

Variant element(const std::string& name, int32_t order, double target, const std::string& description = "",
    const std::string& subtype = "content_activity_node", const std::string& status = "finished")
{
    return map({{"activityNodeSubtype", subtype}, {"name", name}, {"description", description},
        {"orderNumber", order}, {"publishStatus", status}, {"targetObjectId", target}});
}

// Where `actual` differs from `expected`, kinds included (an int is no double here); empty when alike.
std::string difference(const Variant& actual, const Variant& expected, const std::string& path = "arguments")
{
    auto at = [&](const std::string& what) {
        return path + ": " + what + " " + actual.toDebugString() + " (" + std::string(actual.kindName()) +
            "), expected " + expected.toDebugString() + " (" + std::string(expected.kindName()) + ")";
    };
    if (actual.kind() != expected.kind())
        return at("kind");
    switch (actual.kind()) {
    case Variant::Kind::ARRAY:
    case Variant::Kind::LIST:
        if (actual.length() != expected.length())
            return at("length");
        for (std::size_t i = 0; i < actual.length(); ++i) {
            std::string d = difference(actual.at(i), expected.at(i), path + "[" + std::to_string(i) + "]");
            if (!d.empty())
                return d;
        }
        return {};
    case Variant::Kind::OBJECT: {
        if (actual.asObject().className() != expected.asObject().className() || actual.keys() != expected.keys())
            return at("fields");
        for (const std::string& key : actual.keys()) {
            std::string d = difference(actual.get(key), expected.get(key), path + "." + key);
            if (!d.empty())
                return d;
        }
        return {};
    }
    default:
        return Variant::deepEquals(actual, expected) ? std::string() : at("value");
    }
}

class RPCConnectionOperationsTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        RPCConnectionOperations::setContentRevisionLookup(lookup);
    }
    void TearDown() override
    {
        RPCConnectionOperations::setContentRevisionLookup(nullptr);
        RpcConnectionFixture::TearDown();
    }

    // The connection's operation methods.
    RPCConnectionOperations& operations() { return dynamic_cast<RPCConnectionOperations&>(connection()); }

    void setContext(double languageId, double marketplaceId, double userId)
    {
        auto reply =
            Variant::object({{"languageId", languageId}, {"marketplaceId", marketplaceId}, {"userId", userId}});
        connection().setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(reply));
    }

    std::shared_ptr<Revision> revision(const std::string& uid, double id, bool registered)
    {
        auto r = std::make_shared<Revision>(uid, id);
        if (registered)
            lookup->registered[uid] = r;
        return r;
    }

    std::shared_ptr<Lookup> lookup = std::make_shared<Lookup>();
};

struct Row {
    std::string method;
    std::function<Token(RPCConnectionOperations&)> call;
    std::string wireName;
    Variant arguments;
    std::string secret = {};  // a value that must not show in the request's text form
};

}  // namespace

TEST_F(RPCConnectionOperationsTest, EveryOperationSendsItsWireNameAndArguments)
{
    open();
    endpoint().setDefaultAnswer(AmfAnswer::result(nullptr));
    setContext(2, 7, 5);

    // Structure nodes: a registered target (12) and an unregistered one; parents registered or not.
    auto structure = revision("S", 30, true);
    auto target = revision("T", 12, true);
    auto nodeA = revision("A", 31, false);
    nodeA->title_ = "Intro";
    nodeA->description_ = "first";
    nodeA->order_ = 1;
    nodeA->target_ = "T";
    nodeA->parent_ = "S";
    auto nodeB = revision("B", 32, false);
    nodeB->title_ = "Lost";
    nodeB->order_ = 2;
    nodeB->target_ = "nobody";
    nodeB->parent_ = "nowhere";
    auto nodeC = revision("C", 33, false);
    nodeC->title_ = "End";
    nodeC->order_ = 3;
    nodeC->target_ = "nobody";
    nodeC->parent_ = "S";

    // Revisions to store: a document, and a media model with a thumbnail picture.
    auto document = revision("D", -1, false);
    document->title_ = "Doc";
    document->contentType_ = "content_xml_structure_cinefold";
    document->parentFolderId_ = 40;
    document->textContent_ = "<smil/>";
    auto media = revision("M", 14, false);
    media->title_ = "Clip";
    media->description_ = "d";
    media->contentType_ = "content_media";
    media->extension_ = "mp4";
    media->parentFolderId_ = 40;
    media->fileBytes_ = Bytes{1, 2};
    lookup->thumbnails[media.get()] = {Bytes{0x89, 'P', 'N', 'G'}, 128, 72};

    const std::string digest = "5f4dcc3b5aa765d61d8327deb882cf99";
    const std::string link = "https://host.example:8443/static/a b/x-y_z.!~*'()/\xC3\xBC";

    const std::vector<Row> rows = {
        // Session, application context and account.
        {"getApplicationContext", [](auto& c) { return c.getApplicationContext(); }, "getApplicationContext", args()},
        {"resumeSession", [](auto& c) { return c.resumeSession("KEY-4711", true); }, "resumeSession",
            args({"KEY-4711", true}), "KEY-4711"},
        {"keepAlive", [](auto& c) { return c.keepAlive(); }, "keepAlive", args()},
        {"putSessionObject", [](auto& c) { return c.putSessionObject("k", map({{"a", 1}})); }, "putSessionObject",
            args({"k", map({{"a", 1}})})},
        {"updateLastMobileAppLogin", [](auto& c) { return c.updateLastMobileAppLogin(); }, "updateLastMobileAppLogin",
            args()},
        {"setDashboardState", [](auto& c) { return c.setDashboardState("<dS />"); }, "setUserParam",
            args({"brightdeckDashboardState", "<dS />"})},
        {"getDashboardState", [](auto& c) { return c.getDashboardState(); }, "getUserParam",
            args({"brightdeckDashboardState"})},
        {"editOrCreateUser",
            [&](auto& c) {
                return c.editOrCreateUser(7, -1, "Ann", "Lee", "Acme", "ann", digest, "", "ann@example.com", "", "", "",
                    "", false, true, -1);
            },
            "editOrCreateUser",
            args({7.0, -1.0, "Ann", "Lee", "Acme", "ann", digest, "", "ann@example.com", "", "", "", "", false, true,
                -1.0, -1.0}),
            digest},
        {"deleteUser", [](auto& c) { return c.deleteUser(5, 9); }, "deleteUser", args({5.0, 9.0, false})},
        {"createTempUserUnderSpecificGroup", [](auto& c) { return c.createTempUserUnderSpecificGroup(3, "guest"); },
            "createTempUserUnderSpecificGroup", args({3.0, "guest"})},
        {"performUserSearchGetXML", [](auto& c) { return c.performUserSearchGetXML("ann"); }, "performUserSearchGetXML",
            args({"ann"})},
        {"performUserSearchGetObject", [](auto& c) { return c.performUserSearchGetObject("ann"); },
            "performUserSearchGetObjects", args({"ann"})},
        {"getOrgUnitColleaguesOfCurrentUserXLMForUserManagement",
            [](auto& c) { return c.getOrgUnitColleaguesOfCurrentUserXLMForUserManagement(); },
            "getOrgUnitColleaguesOfCurrentUserXLMForUserManagement", args()},
        {"getOrganizationUnitUsers", [](auto& c) { return c.getOrganizationUnitUsers(); },
            "getOrgUnitColleaguesOfCurrentUserXML", args()},
        {"grantPrivilegesOverPersonalContentToUsers",
            [](auto& c) { return c.grantPrivilegesOverPersonalContentToUsers("1,2", 4); },
            "grantPrivilegesOverPersonalContentToUsers", args({"1,2", 4.0, true})},

        // Upload, store and export; the context holds language 2, marketplace 7, user 5.
        {"getFileUploadTickets", [](auto& c) { return c.getFileUploadTickets(3); }, "getFileUploadTickets",
            args({3, 2.0, 7.0})},
        {"getFileUploadTicketsForEC2", [](auto& c) { return c.getFileUploadTicketsForEC2({"1024", "5242881"}, 40); },
            "getFileUploadTicketsForEC2", args({args({"1024", "5242881"}), 5.0, 7.0, 40.0})},
        {"getFileUploadTicketForEC2", [](auto& c) { return c.getFileUploadTicketForEC2("a", "b", 8); },
            "getFileUploadTicketForEC2", args({"a", "b", 5.0, 7.0, 8.0})},
        {"storeFileStart", [](auto& c) { return c.storeFileStart("T1", map({{"parentId", "40"}})); }, "storeFileStart",
            args({"T1", map({{"parentId", "40"}})})},
        {"getStoreFileStatus", [](auto& c) { return c.getStoreFileStatus("T1"); }, "getStoreFileStatus", args({"T1"})},
        {"getStoreFileStatusForEC2", [](auto& c) { return c.getStoreFileStatusForEC2({"T1", "T2"}); },
            "getStoreFileStatusForEC2", args({args({"T1", "T2"})})},
        {"storeURLFile", [](auto& c) { return c.storeURLFile("a", "b", "c", "d"); }, "storeURLFile",
            args({"a", "b", "c", "d"})},
        {"storeRecording", [](auto& c) { return c.storeRecording("a", "b", "c", "d"); }, "storeRecording",
            args({"a", "b", "c", "d"})},
        {"getUserUsedSpace", [](auto& c) { return c.getUserUsedSpace(); }, "getUserUsedSpace", args()},
        {"storeNewContentRevisionWithItemProperties",
            [](auto& c) {
                return c.storeNewContentRevisionWithItemProperties(-1, "Clip", "desc", "content_xml_structure_cinefold",
                    "xml", 40, "<smil/>", std::nullopt, Bytes{1, 2, 3}, 128, 72, "jpg", map({{"clipart", "x"}}));
            },
            "storeNewContentRevisionWithItemProperties",
            args({-1.0, "Clip", "desc", "content_xml_structure_cinefold", "xml", 40.0, "<smil/>", nullptr,
                Variant::bytes({1, 2, 3}), 128, 72, "jpg", map({{"clipart", "x"}})})},
        {"storeNewContentRevisionWithItemProperties",
            [](auto& c) {
                return c.storeNewContentRevisionWithItemProperties(12, "T", "", "content_media", "png", 40, "",
                    Bytes{9});
            },
            "storeNewContentRevisionWithItemProperties",
            args({12.0, "T", "", "content_media", "png", 40.0, "", Variant::bytes({9}), nullptr, -1, -1, nullptr,
                nullptr})},
        {"storeBytesOrStringAsNewContentRevision",
            [](auto& c) {
                return c.storeBytesOrStringAsNewContentRevision(-1, "S", "d", "content_activity_root_clipart", "xml",
                    40, "<cs/>", std::nullopt, Bytes{7}, 350, 250, "png", true);
            },
            "storeBytesOrStringAsNewContentRevision",
            args({-1.0, 2.0, 7.0, "S", "d", "content_activity_root_clipart", "xml", 40.0, "<cs/>", nullptr,
                Variant::bytes({7}), 350, 250, "png", true})},
        {"storeBytesOrStringAsNewContentRevision",
            [](auto& c) {
                return c.storeBytesOrStringAsNewContentRevision(5, "S", "", "t", "xml", 40, "<cs/>", std::nullopt);
            },
            "storeBytesOrStringAsNewContentRevision",
            args({5.0, 2.0, 7.0, "S", "", "t", "xml", 40.0, "<cs/>", nullptr, nullptr, -1, -1, nullptr, false})},
        {"storeMultipleBytesOrStringsAsNewContentRevisions",
            [&](auto& c) { return c.storeMultipleBytesOrStringsAsNewContentRevisions({document, media}); },
            "storeMultipleBytesOrStringsAsNewContentRevisions",
            args({list({
                map({{"contentItemId", -1.0}, {"title", "Doc"}, {"description", ""},
                    {"contentType", "content_xml_structure_cinefold"}, {"extension", "xml"}, {"parentFolderId", 40.0},
                    {"textContent", "<smil/>"}, {"fileBytes", nullptr}}),
                map({{"contentItemId", 14.0}, {"title", "Clip"}, {"description", "d"}, {"contentType", "content_media"},
                    {"extension", "mp4"}, {"parentFolderId", 40.0}, {"textContent", ""},
                    {"fileBytes", Variant::bytes({1, 2})}, {"thumbnailBytes", Variant::bytes({0x89, 'P', 'N', 'G'})},
                    {"thumbnailWidth", 128}, {"thumbnailHeight", 72}, {"thumbnailExtension", "png"}}),
            })})},
        {"storeZipAsNewContentRevision", [](auto& c) { return c.storeZipAsNewContentRevision(12, Bytes{'P', 'K'}); },
            "storeZipAsNewContentRevision", args({12.0, Variant::bytes({'P', 'K'})})},
        {"enqueueMovieExportJob",
            [](auto& c) {
                return c.enqueueMovieExportJob(
                    map({{"useTheme", true}, {"count", 12.0}, {"title", "\xC3\x89t\xC3\xA9"}, {"rate", 0.5}}));
            },
            "enqueueMovieExportJob",
            args({map({{"dXNlVGhlbWU=", "dHJ1ZQ=="}, {"Y291bnQ=", "MTI="}, {"dGl0bGU=", "w4l0w6k="},
                {"cmF0ZQ==", "MC41"}})})},
        {"getMovieExportJobStatus", [](auto& c) { return c.getMovieExportJobStatus(args({"J1"})); },
            "getMovieExportJobStatus", args({args({"J1"})})},
        {"getMovieExportsJobStatus", [](auto& c) { return c.getMovieExportsJobStatus(3); }, "getMovieExportsJobStatus",
            args({3.0})},
        {"queueFLVProxyGenerationForMobileProjectId",
            [](auto& c) { return c.queueFLVProxyGenerationForMobileProjectId(88); },
            "queueFLVProxyGenerationForMobileProjectId", args({88.0})},
        {"getOriginalFileURL", [](auto& c) { return c.getOriginalFileURL(12); }, "getOriginalFileURL", args({12.0})},
        {"getCloudfrontURL", [](auto& c) { return c.getCloudfrontURL("key"); }, "getCloudfrontURL", args({"key"})},

        // Projects and sharing.
        {"createCollaborationSpace", [](auto& c) { return c.createCollaborationSpace("Trip", "", 41); },
            "createNewCollaborationSpace", args({"Trip", "", 41.0})},
        {"changeCollaborationSpaceNameAndDescription",
            [](auto& c) { return c.changeCollaborationSpaceNameAndDescription(88, "Trip 2", "d"); },
            "changeCollaborationSpaceNameAndDescription", args({88.0, "Trip 2", "d"})},
        {"deleteBrightdeckProject", [](auto& c) { return c.deleteBrightdeckProject(88); }, "deleteBrightdeckProject",
            args({88.0})},
        {"getCollaborationSpacesFromFolderRecursively",
            [](auto& c) { return c.getCollaborationSpacesFromFolderRecursively(41); },
            "getCollaborationSpacesFromFolderRecursively", args({41.0})},
        {"getCollaborationSpaceItemsBySpecificType",
            [](auto& c) { return c.getCollaborationSpaceItemsBySpecificType(88, "content_media"); },
            "getCollaborationSpaceItemsBySpecificType", args({88.0, "content_media", true, true, args({"ALL"})})},
        {"getCollaborationSpaceItemsBySpecificType",
            [](auto& c) {
                return c.getCollaborationSpaceItemsBySpecificType(88, "user", false, true,
                    std::vector<std::string>{"userId", "userName"});
            },
            "getCollaborationSpaceItemsBySpecificType",
            args({88.0, "user", false, true, args({"userId", "userName"})})},
        {"getCollaborationSpaceSharedMediafiles",
            [](auto& c) { return c.getCollaborationSpaceSharedMediafiles(88, {"content_media"}); },
            "getCollaborationSpaceSharedMediafiles", args({88.0, args({"content_media"}), nullptr})},
        {"getCollaborationSpaceProductions", [](auto& c) { return c.getCollaborationSpaceProductions(88, {"title"}); },
            "getCollaborationSpaceProductions", args({88.0, args({"title"})})},
        {"getCollaborationSpaceExports", [](auto& c) { return c.getCollaborationSpaceExports(88, {"title"}); },
            "getCollaborationSpaceExports", args({88.0, args({"title"})})},
        {"getCollaborationSpaceUsers", [](auto& c) { return c.getCollaborationSpaceUsers(88); },
            "getCollaborationSpaceUsers", args({88.0})},
        {"getLumacutCollaborationSpaceInfo", [](auto& c) { return c.getLumacutCollaborationSpaceInfo(88); },
            "getLumacutCollaborationSpaceInfo", args({88.0})},
        {"getLumacutProjectInfoObjectData", [](auto& c) { return c.getLumacutProjectInfoObjectData(88); },
            "getLumacutProjectInfoObjectData", args({88.0})},
        {"addUserToCollaborationSpace", [](auto& c) { return c.addUserToCollaborationSpace(88, 5); },
            "addUserToCollaborationSpace", args({88.0, 5.0})},
        {"removeUserFromCollaborationSpace", [](auto& c) { return c.removeUserFromCollaborationSpace(88, 5); },
            "removeUserFromCollaborationSpace", args({88.0, 5.0})},
        {"shareItem", [](auto& c) { return c.shareItem(88, 12); }, "shareMediaItemWithCollaborationSpace",
            args({88.0, 12.0})},
        {"shareMediaItemsWithCollaborationSpace",
            [](auto& c) { return c.shareMediaItemsWithCollaborationSpace(88, {12, 13}); },
            "shareMediaItemsWithCollaborationSpace", args({88.0, args({12.0, 13.0})})},
        {"createCollaborationSpaceInvitationURL",
            [](auto& c) { return c.createCollaborationSpaceInvitationURL(88, 50, 1.7e12); },
            "createCollaborationSpaceInvitationURL", args({88.0, 50.0, 1.7e12})},
        {"sendCollaborationSpaceInvitation",
            [&](auto& c) { return c.sendCollaborationSpaceInvitation(88, {"bo@example.com"}, {}, link); },
            "sendCollaborationSpaceInvitation",
            args({88.0, args({"bo@example.com"}), args(),
                "https%3A%2F%2Fhost.example%3A8443%2Fstatic%2Fa%20b%2Fx-y_z.!~*'()%2F%C3%BC"})},
        {"grantPermission", [](auto& c) { return c.grantPermission(1, 2, "write"); }, "grantPermission",
            args({1.0, 2.0, "write"})},
        {"revokePermission", [](auto& c) { return c.revokePermission(1, 2, "write"); }, "revokePermission",
            args({1.0, 2.0, "write"})},
        {"grantPublicAccessForItem", [](auto& c) { return c.grantPublicAccessForItem(88, 12, -1); },
            "grantPublicAccessForItem", args({88.0, 12.0, -1.0})},
        {"hasWritePermission", [](auto& c) { return c.hasWritePermission(12); }, "hasWritePermission", args({12.0})},
        {"hasPermission", [](auto& c) { return c.hasPermission(1, 2, "read"); }, "hasPermission",
            args({1.0, 2.0, "read"})},

        // Folders, listings, structures and searches.
        {"getChildrenOfContentItem", [](auto& c) { return c.getChildrenOfContentItem(41); }, "getChildrenOfContentItem",
            args({41.0, true, args({"ALL"})})},
        {"getChildrenOfContentItemSimple", [](auto& c) { return c.getChildrenOfContentItemSimple(41); },
            "getChildrenOfContentItem", args({41.0})},
        {"getChildrenOfContentItemRecursively", [](auto& c) { return c.getChildrenOfContentItemRecursively(41); },
            "getChildrenOfContentItemRecursively", args({41.0, true})},
        {"getChildrenByTypeOfContentItem",
            [](auto& c) { return c.getChildrenByTypeOfContentItem(41, "content_media"); },
            "getChildrenByTypeOfContentItem", args({41.0, "content_media", true})},
        {"getChildrenByTypeOfContentItemRecursively",
            [](auto& c) { return c.getChildrenByTypeOfContentItemRecursively(41, "content_media"); },
            "getChildrenByTypeOfContentItemRecursively", args({41.0, "content_media", true})},
        {"getChildrenByMultipleTypesOfContentItem",
            [](auto& c) { return c.getChildrenByMultipleTypesOfContentItem(41, {"a", "b"}, false); },
            "getChildrenByMultipleTypesOfContentItem", args({41.0, args({"a", "b"}), false})},
        {"getChildrenByMultipleTypesOfContentItemRecursively",
            [](auto& c) { return c.getChildrenByMultipleTypesOfContentItemRecursively(41, {"a"}); },
            "getChildrenByMultipleTypesOfContentItemRecursively", args({41.0, args({"a"}), true})},
        {"getFolderChildrenRecursivelyByContentTypes",
            [](auto& c) { return c.getFolderChildrenRecursivelyByContentTypes(41, {"a"}); },
            "getFolderChildrenRecursivelyByContentTypes", args({41.0, args({"a"}), nullptr})},
        {"listChildrenOfContentItem", [](auto& c) { return c.listChildrenOfContentItem(12); },
            "listChildrenOfContentItem", args({12.0})},
        {"getOrCreateNamedFolder", [](auto& c) { return c.getOrCreateNamedFolder(77, "MEDIA"); },
            "getOrCreateNamedFolder", args({77.0, "MEDIA"})},
        {"addChildElement", [](auto& c) { return c.addChildElement(30, "Page", 2); }, "addChildElement",
            args({element("Page", 2, -1), 30.0})},
        {"addChildElements", [&](auto& c) { return c.addChildElements({nodeA, nodeB}, 30); }, "addChildElements",
            args({list({element("Intro", 1, 12, "first"), element("Lost", 2, -1)}), 30.0})},
        {"createOrEditStructureElements",
            [&](auto& c) { return c.createOrEditStructureElements({nodeA, nodeB, nodeC}); },
            "createOrEditStructureElements",
            args({list({
                map({{"activityNodeSubtype", "content_activity_node"}, {"name", "Intro"}, {"description", "first"},
                    {"orderNumber", 1}, {"publishStatus", "finished"}, {"targetObjectId", 12.0},
                    {"contentItemId", 31.0}, {"parentFolderId", 30.0}}),
                map({{"activityNodeSubtype", "content_activity_node"}, {"name", "End"}, {"description", ""},
                    {"orderNumber", 3}, {"publishStatus", "finished"}, {"targetObjectId", -1.0},
                    {"contentItemId", 33.0}, {"parentFolderId", 30.0}}),
            })})},
        {"editStructureElement", [](auto& c) { return c.editStructureElement(31, "Page", 3, 12, "d", "sub", "draft"); },
            "editStructureElement", args({31.0, element("Page", 3, 12, "d", "sub", "draft")})},
        {"moveStructureElement", [](auto& c) { return c.moveStructureElement(31, 30, 1); }, "moveContentItem",
            args({31.0, 30.0, 1})},
        {"getLastRevisedItemsXMLOnlyIncludingContentTypes",
            [](auto& c) { return c.getLastRevisedItemsXMLOnlyIncludingContentTypes({"content_media"}); },
            "getLastRevisedItemsXMLOnlyIncludingContentTypes", args({5, args({"content_media"})})},
        {"getLastRevisedContentItemsOnlyIncludingContentTypes",
            [](auto& c) { return c.getLastRevisedContentItemsOnlyIncludingContentTypes({"content_media"}); },
            "getLastRevisedContentItemsOnlyIncludingContentTypes", args({3, args({"content_media"})})},
        {"getLastSharedItemsXML", [](auto& c) { return c.getLastSharedItemsXML(); }, "getLatestSharedItems",
            args({5})},
        {"performSimpleTextSearchForObjectTypes",
            [](auto& c) { return c.performSimpleTextSearchForObjectTypes("cat", "content_media", 10); },
            "performSimpleTextSearchForObjectTypes", args({"cat", "content_media", 10})},
        {"performTitleSearch", [](auto& c) { return c.performTitleSearch("a", "b", 2); }, "performTitleSearch",
            args({"a", "b", 2})},

        // Content items, properties, revisions and locks.
        {"getContentItemXML", [](auto& c) { return c.getContentItemXML(12); }, "getContentItemXML", args({12.0})},
        {"getContentItemObjectData", [](auto& c) { return c.getContentItemObjectData(12); }, "getContentItemObjectData",
            args({12.0, nullptr})},
        {"getContentItemsObjectData", [](auto& c) { return c.getContentItemsObjectData({12, 13}, {"title"}); },
            "getContentItemsObjectData", args({args({12.0, 13.0}), args({"title"})})},
        {"getMediaItemsObjectDataOptimized", [](auto& c) { return c.getMediaItemsObjectDataOptimized("x", 4); },
            "getMediaItemsObjectDataOptimized", args({"x", 4})},
        {"renameContentItem", [](auto& c) { return c.renameContentItem(12, "New"); }, "renameContentItem",
            args({12.0, "New"})},
        {"deleteContentItem", [](auto& c) { return c.deleteContentItem(12); }, "deleteContentItem", args({12.0})},
        {"deleteContentItems", [](auto& c) { return c.deleteContentItems({12, 13}); }, "deleteContentItems",
            args({args({12.0, 13.0})})},
        {"moveContentItem", [](auto& c) { return c.moveContentItem(12, 41); }, "moveContentItem", args({12.0, 41.0})},
        {"moveContentItems", [](auto& c) { return c.moveContentItems({12}, 41); }, "moveContentItems",
            args({args({12.0}), 41.0})},
        {"copyContentItems", [](auto& c) { return c.copyContentItems({12}, 41); }, "copyContentItems",
            args({args({12.0}), 41.0, nullptr})},
        {"copyContentItems",
            [](auto& c) { return c.copyContentItems({12}, 41, std::vector<std::string>{"Copy"}); },
            "copyContentItems", args({args({12.0}), 41.0, args({"Copy"})})},
        {"getItemProperty", [](auto& c) { return c.getItemProperty(12, "p"); }, "getItemProperty", args({12.0, "p"})},
        {"getItemPropertyFromContentItem",
            [](auto& c) { return c.getItemPropertyFromContentItem(12, "shared_folder"); },
            "getItemPropertyFromContentItem", args({12.0, "shared_folder"})},
        {"getItemPropertyOffParty", [](auto& c) { return c.getItemPropertyOffParty(5, "cinefoldDashboardState"); },
            "getItemPropertyOffParty", args({5.0, "cinefoldDashboardState"})},
        {"setItemProperty", [](auto& c) { return c.setItemProperty(5, "cinefoldDashboardState", "<dS/>"); },
            "setItemProperty", args({5.0, "cinefoldDashboardState", "<dS/>"})},
        {"setItemPropertyOnContentItem", [](auto& c) { return c.setItemPropertyOnContentItem(12, "p", "v"); },
            "setItemPropertyOnContentItem", args({12.0, "p", "v"})},
        {"getContentRevisions", [](auto& c) { return c.getContentRevisions(12, 3); }, "getContentRevisions",
            args({12.0, 3.0})},
        {"setLiveContentRevision", [](auto& c) { return c.setLiveContentRevision(99); }, "setLiveContentRevision",
            args({99.0})},
        {"countRevisionsSinceCurrentUserLastLoggedOn",
            [](auto& c) { return c.countRevisionsSinceCurrentUserLastLoggedOn(41); },
            "countRevisionsSinceCurrentUserLastLoggedOn", args({41.0})},
        {"getLockInfo", [](auto& c) { return c.getLockInfo(12); }, "getLockInfo", args({12.0})},
        {"addLock", [](auto& c) { return c.addLock(12, 60); }, "addLock", args({12.0, 60})},
        {"unLock", [](auto& c) { return c.unLock(12, 5); }, "unLock", args({12.0, 5.0})},

        // Tags, comments and social connections.
        {"getCommonTagCategoriesForCurrentMarketplace",
            [](auto& c) { return c.getCommonTagCategoriesForCurrentMarketplace(); },
            "getCommonTagCategoriesForCurrentMarketplace", args({"category_tags"})},
        {"getCommonTagCategoriesForSpecificMarketplace",
            [](auto& c) { return c.getCommonTagCategoriesForSpecificMarketplace(); },
            "getCommonTagCategoriesForSpecificMarketplace", args({715713.0, "category_tags"})},
        {"getCustomerOwnedTagsForCurrentMarketplace",
            [](auto& c) { return c.getCustomerOwnedTagsForCurrentMarketplace(); },
            "getCustomerOwnedTagsForCurrentMarketplace", args({"category_tags"})},
        {"getCustomerOwnedTagsForSpecificMarketplace",
            [](auto& c) { return c.getCustomerOwnedTagsForSpecificMarketplace(); },
            "getCustomerOwnedTagsForSpecificMarketplace", args()},
        {"getTagsOfContentItem", [](auto& c) { return c.getTagsOfContentItem(12); }, "getTagsOfContentItem",
            args({12.0})},
        {"tagContentItem", [](auto& c) { return c.tagContentItem(12, args({"red", "blue"})); }, "tagContentItem",
            args({12.0, args({"red", "blue"})})},
        {"createCustomTag", [](auto& c) { return c.createCustomTag("red"); },
            "addTagsForCurrentUserOnCurrentMarketplace",
            args({"category_tags", args({"red"}), args({"description"})})},
        {"removeTagsFromContentItem", [](auto& c) { return c.removeTagsFromContentItem(12, args({"red"})); },
            "removeTagsFromContentItem", args({12.0, args({"red"})})},
        {"performTagsSearch", [](auto& c) { return c.performTagsSearch("red", 10); }, "performTagSearch",
            args({"red", "category_tags", 10})},
        {"addCommentToContentItem", [](auto& c) { return c.addCommentToContentItem(12, "Nice"); },
            "addCommentToContentItem", args({12.0, "Nice"})},
        {"getCommentsForContentItem", [](auto& c) { return c.getCommentsForContentItem(12); },
            "getCommentsForContentItem", args({12.0})},
        {"deleteCommentsForCurrentUser", [](auto& c) { return c.deleteCommentsForCurrentUser(args({3.0})); },
            "deleteCommentsForCurrentUser", args({args({3.0})})},
        {"getLatestVisualCommentsForStructure", [](auto& c) { return c.getLatestVisualCommentsForStructure(30); },
            "getLatestCommentsForContentItem", args({30.0})},
        {"getLatestVisualCommentsForUser", [](auto& c) { return c.getLatestVisualCommentsForUser(); },
            "getLatestVisualCommentsForUser", args()},
        {"getVisualCommentsForUser", [](auto& c) { return c.getVisualCommentsForUser(); }, "getVisualCommentsForUser",
            args()},
        {"getNumberOfVisualCommentsForUser", [](auto& c) { return c.getNumberOfVisualCommentsForUser(); },
            "getNumberOfVisualCommentsForUser", args()},
        {"getNumberOfLatestVisualCommentsForUser", [](auto& c) { return c.getNumberOfLatestVisualCommentsForUser(); },
            "getNumberOfLatestVisualCommentsForUser", args()},
        {"getSocialDelegationUserInfo", [](auto& c) { return c.getSocialDelegationUserInfo(5, "FACEBOOK"); },
            "getSocialDelegationUserInfo", args({5.0, "FACEBOOK"})},
        {"removeSocialDelegationUserCredentials",
            [](auto& c) { return c.removeSocialDelegationUserCredentials(5, "FTP"); },
            "removeSocialDelegationUserCredentials", args({5.0, "FTP"})},
        {"registerFTPConnectionInformation",
            [](auto& c) { return c.registerFTPConnectionInformation("ZXlKb2IzTjBJam9p"); },
            "registerFTPConnectionInformation", args({"ZXlKb2IzTjBJam9p"}), "ZXlKb2IzTjBJam9p"},
        {"hasCurrentUserValidYoutubeOAuthCredentials",
            [](auto& c) { return c.hasCurrentUserValidYoutubeOAuthCredentials(); },
            "hasCurrentUserValidYoutubeOAuthCredentials", args()},
    };

    std::set<std::string> methods, wireNames;
    std::map<std::string, std::size_t> rowOfMessage;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.method);
        methods.insert(row.method);
        wireNames.insert(row.wireName);

        Token token = row.call(operations());
        ASSERT_NE(token, nullptr);
        auto entry = connection().unfinishedCalls().find(token);
        ASSERT_NE(entry, connection().unfinishedCalls().end());
        EXPECT_EQ(entry->second->operation(), row.wireName);
        EXPECT_EQ(difference(entry->second->parameters(), row.arguments), "");
        if (!row.secret.empty()) {
            EXPECT_EQ(token->messageText().find(row.secret), std::string::npos) << token->messageText();
            EXPECT_NE(token->messageText().find("(redacted)"), std::string::npos) << token->messageText();
        }
        rowOfMessage[token->message().messageId()] = i;
    }
    EXPECT_EQ(methods.size(), 118u);
    EXPECT_EQ(wireNames.size(), 116u);

    // What the server decoded off the wire: the same names and arguments, kinds included.
    runUntil([&] { return endpoint().callCount() >= rows.size(); }, 15000);
    EXPECT_EQ(endpoint().callCount(), rows.size());
    for (const test::AmfCall& call : endpoint().calls()) {
        auto it = rowOfMessage.find(call.messageId);
        ASSERT_NE(it, rowOfMessage.end()) << call.operation;
        const Row& row = rows[it->second];
        SCOPED_TRACE(row.method);
        EXPECT_EQ(call.operation, row.wireName);
        EXPECT_EQ(call.destination, "tovrandPlatformDestination");
        EXPECT_EQ(difference(call.arguments, row.arguments), "");
    }
}

TEST_F(RPCConnectionOperationsTest, SessionObjectReadAndRemoveSendNothing)
{
    open();
    operations().getSessionObject("k");
    operations().removeSessionObject("k");
    settle(100);
    EXPECT_TRUE(connection().unfinishedCalls().empty());
    EXPECT_EQ(endpoint().callCount(), 0u);
}

TEST_F(RPCConnectionOperationsTest, StoresLogWhatTheyStore)
{
    open();
    operations().storeNewContentRevisionWithItemProperties(-1, "Clip", "", "content_xml_structure_cinefold", "xml",
        40.5, "<smil/>", std::nullopt);
    operations().storeBytesOrStringAsNewContentRevision(12, "Page 'A'", "", "content_activity_root_clipart", "xml", 41,
        "", std::nullopt);

    EXPECT_TRUE(log->has("2 *** Storing content -1 with title 'Clip'"));
    EXPECT_TRUE(log->has("2 *** contentType = content_xml_structure_cinefold, ext = xml, parent = 40.5"));
    EXPECT_TRUE(log->has("2 *** Storing content 12 with title 'Page 'A''"));
    EXPECT_TRUE(log->has("2 *** contentType = content_activity_root_clipart, ext = xml, parent = 41"));
}

TEST_F(RPCConnectionOperationsTest, ContextValuesAreReadWhenTheCallIsMade)
{
    open();
    auto parameters = [&](const Token& token) { return connection().unfinishedCalls().at(token)->parameters(); };

    // No stored context: the inserted ids are not a number.
    auto before = operations().getFileUploadTickets(1);
    EXPECT_TRUE(parameters(before).at(0).isInt());
    EXPECT_TRUE(std::isnan(parameters(before).at(1).asNumber()));
    EXPECT_TRUE(std::isnan(parameters(before).at(2).asNumber()));

    setContext(2, 7, 5);
    auto first = operations().getFileUploadTicketForEC2("a", "b", 1);
    setContext(3, 8, 6);
    auto second = operations().getFileUploadTicketForEC2("a", "b", 1);
    EXPECT_EQ(difference(parameters(first), args({"a", "b", 5.0, 7.0, 1.0})), "");
    EXPECT_EQ(difference(parameters(second), args({"a", "b", 6.0, 8.0, 1.0})), "");
}
