#pragma once

#include "platform/core/Variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::remoting {
class AsyncToken;
}

namespace kernel::dataModel {
class IContentRevision;
class IStructureNode;
}  // namespace kernel::dataModel

namespace services::rpc {

class IContentRevisionLookup;
class RPCConnection;

// The server's operations, one method each: every method sends one call through the connection's
// execute under the operation's wire name, with the arguments in the server's order, and returns
// the call's token at once. The answer arrives as a typed event on the connection.
// Numbers (ids among them) go out as doubles, ints as 32-bit integers; "none" goes out as null.
class RPCConnectionOperations {
public:
    using Token = std::shared_ptr<platform::remoting::AsyncToken>;
    using Value = platform::core::Variant;
    using Bytes = platform::core::Variant::Bytes;
    using Texts = std::vector<std::string>;
    using Numbers = std::vector<double>;
    using Revisions = std::vector<std::shared_ptr<kernel::dataModel::IContentRevision>>;
    using StructureNodes = std::vector<std::shared_ptr<kernel::dataModel::IStructureNode>>;

    static inline const std::string DASHBOARD_STATE_PARAM = "brightdeckDashboardState";
    static inline const std::string TAG_CATEGORY = "category_tags";
    static constexpr double SPECIFIC_MARKETPLACE_ID = 715713;
    static inline const std::string ALL_PROPERTIES = "ALL";
    static inline const std::string DEFAULT_ELEMENT_SUBTYPE = "content_activity_node";
    static inline const std::string DEFAULT_PUBLISH_STATUS = "finished";

    virtual ~RPCConnectionOperations() = default;

    // The registry and thumbnail reader of the structure and multiple-store operations.
    static void setContentRevisionLookup(std::shared_ptr<IContentRevisionLookup> lookup);
    static const std::shared_ptr<IContentRevisionLookup>& contentRevisionLookup();

    // Session, application context and account.
    Token getApplicationContext();
    Token resumeSession(const std::string& resumeKey, bool fromSingleSignOn);
    Token keepAlive();
    Token putSessionObject(const std::string& key, const Value& value);
    // Send nothing.
    void getSessionObject(const std::string& key);
    void removeSessionObject(const std::string& key);
    Token updateLastMobileAppLogin();
    Token setDashboardState(const std::string& record);
    Token getDashboardState();
    Token editOrCreateUser(double marketplaceId, double userId, const std::string& firstName,
        const std::string& lastName, const std::string& employerName, const std::string& userName,
        const std::string& password, const std::string& argument8, const std::string& email,
        const std::string& argument10, const std::string& argument11, const std::string& argument12,
        const std::string& argument13, bool acceptsNewsMail, bool passwordIsDigestOrEmpty, double argument16,
        double profileImageId = -1);
    Token deleteUser(double first, double second, bool flag = false);
    Token createTempUserUnderSpecificGroup(double groupId, const std::string& text);
    Token performUserSearchGetXML(const std::string& searchText);
    Token performUserSearchGetObject(const std::string& searchText);
    Token getOrgUnitColleaguesOfCurrentUserXLMForUserManagement();
    Token getOrganizationUnitUsers();
    Token grantPrivilegesOverPersonalContentToUsers(const std::string& text, double number, bool flag = true);

    // Upload, store and export. The four ticket and byte-store calls insert values of the stored
    // application context (NaN while none is stored).
    Token getFileUploadTickets(int32_t numberOfFiles);
    Token getFileUploadTicketsForEC2(const Texts& fileSizes, double targetFolderId);
    Token getFileUploadTicketForEC2(const std::string& first, const std::string& second, double number);
    Token storeFileStart(const std::string& ticket, const Value& options);
    Token getStoreFileStatus(const std::string& ticket);
    Token getStoreFileStatusForEC2(const Texts& tickets);
    Token storeURLFile(const std::string& first, const std::string& second, const std::string& third,
        const std::string& fourth);
    Token storeRecording(const std::string& first, const std::string& second, const std::string& third,
        const std::string& fourth);
    Token getUserUsedSpace();
    Token storeNewContentRevisionWithItemProperties(double contentItemId, const std::string& title,
        const std::string& description, const std::string& contentType, const std::string& extension,
        double parentFolderId, const std::string& textContent, const std::optional<Bytes>& fileContent,
        const std::optional<Bytes>& thumbnail = std::nullopt, int32_t thumbnailWidth = -1,
        int32_t thumbnailHeight = -1, const std::optional<std::string>& thumbnailType = std::nullopt,
        const Value& itemProperties = nullptr);
    Token storeBytesOrStringAsNewContentRevision(double contentItemId, const std::string& title,
        const std::string& description, const std::string& contentType, const std::string& extension,
        double parentFolderId, const std::string& textContent, const std::optional<Bytes>& fileContent,
        const std::optional<Bytes>& thumbnail = std::nullopt, int32_t thumbnailWidth = -1,
        int32_t thumbnailHeight = -1, const std::optional<std::string>& thumbnailType = std::nullopt,
        bool updateIndex = false);
    Token storeMultipleBytesOrStringsAsNewContentRevisions(const Revisions& revisions);
    Token storeZipAsNewContentRevision(double contentItemId, const Bytes& zip);
    // Keys and values (their text forms, as UTF-8) are sent Base64-encoded.
    Token enqueueMovieExportJob(const Value& request);
    Token getMovieExportJobStatus(const Value& jobIds);
    Token getMovieExportsJobStatus(double number);
    Token queueFLVProxyGenerationForMobileProjectId(double projectId);
    Token getOriginalFileURL(double contentItemId);
    Token getCloudfrontURL(const std::string& text);

    // Projects and sharing.
    Token createCollaborationSpace(const std::string& name, const std::string& description, double parentFolderId);
    Token changeCollaborationSpaceNameAndDescription(double projectId, const std::string& name,
        const std::string& description);
    Token deleteBrightdeckProject(double projectId);
    Token getCollaborationSpacesFromFolderRecursively(double folderId);
    // No property names: "ALL".
    Token getCollaborationSpaceItemsBySpecificType(double projectId, const std::string& contentType,
        bool first = true, bool second = true, const std::optional<Texts>& propertyNames = std::nullopt);
    Token getCollaborationSpaceSharedMediafiles(double projectId, const Texts& contentTypes,
        const std::optional<Texts>& propertyNames = std::nullopt);
    Token getCollaborationSpaceProductions(double projectId, const Texts& propertyNames);
    Token getCollaborationSpaceExports(double projectId, const Texts& propertyNames);
    Token getCollaborationSpaceUsers(double projectId);
    Token getLumacutCollaborationSpaceInfo(double projectId);
    Token getLumacutProjectInfoObjectData(double projectId);
    Token addUserToCollaborationSpace(double projectId, double userId);
    Token removeUserFromCollaborationSpace(double projectId, double userId);
    Token shareItem(double projectId, double contentItemId);
    Token shareMediaItemsWithCollaborationSpace(double projectId, const Numbers& contentItemIds);
    Token createCollaborationSpaceInvitationURL(double projectId, double number, double expiryMs);
    // The link goes out percent-encoded as a URI component.
    Token sendCollaborationSpaceInvitation(double projectId, const Texts& emailAddresses, const Numbers& userIds,
        const std::string& link);
    Token grantPermission(double first, double second, const std::string& permission);
    Token revokePermission(double first, double second, const std::string& permission);
    Token grantPublicAccessForItem(double projectId, double contentItemId, double number);
    Token hasWritePermission(double contentItemId);
    Token hasPermission(double first, double second, const std::string& permission);

    // Folders, listings, structures and searches.
    // No property names: "ALL".
    Token getChildrenOfContentItem(double folderId, bool flag = true,
        const std::optional<Texts>& propertyNames = std::nullopt);
    Token getChildrenOfContentItemSimple(double folderId);
    Token getChildrenOfContentItemRecursively(double folderId, bool flag = true);
    Token getChildrenByTypeOfContentItem(double folderId, const std::string& contentType);
    Token getChildrenByTypeOfContentItemRecursively(double folderId, const std::string& contentType);
    Token getChildrenByMultipleTypesOfContentItem(double folderId, const Texts& contentTypes, bool flag = true);
    Token getChildrenByMultipleTypesOfContentItemRecursively(double folderId, const Texts& contentTypes,
        bool flag = true);
    Token getFolderChildrenRecursivelyByContentTypes(double folderId, const Texts& contentTypes,
        const std::optional<Texts>& propertyNames = std::nullopt);
    Token listChildrenOfContentItem(double contentItemId);
    Token getOrCreateNamedFolder(double parentFolderId, const std::string& folderName);
    Token addChildElement(double structureId, const std::string& name, int32_t orderNumber, double targetId = -1,
        const std::string& description = {}, const std::string& subtype = DEFAULT_ELEMENT_SUBTYPE,
        const std::string& publishStatus = DEFAULT_PUBLISH_STATUS);
    Token addChildElements(const StructureNodes& nodes, double structureId);
    // Nodes whose parent is no registered content revision are left out.
    Token createOrEditStructureElements(const StructureNodes& nodes);
    Token editStructureElement(double elementId, const std::string& name, int32_t orderNumber, double targetId = -1,
        const std::string& description = {}, const std::string& subtype = DEFAULT_ELEMENT_SUBTYPE,
        const std::string& publishStatus = DEFAULT_PUBLISH_STATUS);
    Token moveStructureElement(double elementId, double number, int32_t integer);
    // The count goes out first.
    Token getLastRevisedItemsXMLOnlyIncludingContentTypes(const Texts& contentTypes, int32_t count = 5);
    Token getLastRevisedContentItemsOnlyIncludingContentTypes(const Texts& contentTypes, int32_t count = 3);
    Token getLastSharedItemsXML();
    Token performSimpleTextSearchForObjectTypes(const std::string& searchText, const std::string& objectTypes,
        int32_t integer);
    Token performTitleSearch(const std::string& first, const std::string& second, int32_t integer);

    // Content items, properties, revisions and locks.
    Token getContentItemXML(double contentItemId);
    Token getContentItemObjectData(double contentItemId, const std::optional<Texts>& propertyNames = std::nullopt);
    Token getContentItemsObjectData(const Numbers& contentItemIds, const Texts& propertyNames);
    Token getMediaItemsObjectDataOptimized(const Value& first, const Value& second);
    Token renameContentItem(double contentItemId, const std::string& newName);
    Token deleteContentItem(double contentItemId);
    Token deleteContentItems(const Numbers& contentItemIds);
    Token moveContentItem(double contentItemId, double targetFolderId);
    Token moveContentItems(const Numbers& contentItemIds, double targetFolderId);
    Token copyContentItems(const Numbers& contentItemIds, double targetFolderId,
        const std::optional<Texts>& newNames = std::nullopt);
    Token getItemProperty(double contentItemId, const std::string& propertyName);
    Token getItemPropertyFromContentItem(double contentItemId, const std::string& propertyName);
    Token getItemPropertyOffParty(double id, const std::string& propertyName);
    Token setItemProperty(double id, const std::string& propertyName, const std::string& value);
    Token setItemPropertyOnContentItem(double contentItemId, const std::string& propertyName,
        const std::string& value);
    Token getContentRevisions(double contentItemId, double number);
    Token setLiveContentRevision(double number);
    Token countRevisionsSinceCurrentUserLastLoggedOn(double number);
    Token getLockInfo(double contentItemId);
    Token addLock(double contentItemId, int32_t integer);
    Token unLock(double first, double second);

    // Tags, comments and social connections.
    Token getCommonTagCategoriesForCurrentMarketplace();
    Token getCommonTagCategoriesForSpecificMarketplace();
    Token getCustomerOwnedTagsForCurrentMarketplace();
    Token getCustomerOwnedTagsForSpecificMarketplace();
    Token getTagsOfContentItem(double contentItemId);
    Token tagContentItem(double contentItemId, const Value& tags);
    Token createCustomTag(const std::string& tag);
    Token removeTagsFromContentItem(double contentItemId, const Value& tags);
    Token performTagsSearch(const std::string& tag, int32_t integer);
    Token addCommentToContentItem(double contentItemId, const std::string& comment);
    Token getCommentsForContentItem(double contentItemId);
    Token deleteCommentsForCurrentUser(const Value& commentIds);
    Token getLatestVisualCommentsForStructure(double contentItemId);
    Token getLatestVisualCommentsForUser();
    Token getVisualCommentsForUser();
    Token getNumberOfVisualCommentsForUser();
    Token getNumberOfLatestVisualCommentsForUser();
    // Kinds: "FACEBOOK", "TWITTER", "YOUTUBE", "VIMEO", "FTP".
    Token getSocialDelegationUserInfo(double userId, const std::string& connectionKind);
    Token removeSocialDelegationUserCredentials(double userId, const std::string& connectionKind);
    Token registerFTPConnectionInformation(const std::string& ftpConnection);
    Token hasCurrentUserValidYoutubeOAuthCredentials();

private:
    RPCConnection& connection();
    // The stored context's values, NaN while none is stored.
    double contextLanguageId();
    double contextMarketplaceId();
    double contextUserId();
    void logStore(double contentItemId, const std::string& title, const std::string& contentType,
        const std::string& extension, double parentFolderId);

    // Wire names.
    static inline const std::string OP_getApplicationContext = "getApplicationContext";
    static inline const std::string OP_resumeSession = "resumeSession";
    static inline const std::string OP_keepAlive = "keepAlive";
    static inline const std::string OP_putSessionObject = "putSessionObject";
    static inline const std::string OP_updateLastMobileAppLogin = "updateLastMobileAppLogin";
    static inline const std::string OP_setDashboardState = "setUserParam";
    static inline const std::string OP_getDashboardState = "getUserParam";
    static inline const std::string OP_editOrCreateUser = "editOrCreateUser";
    static inline const std::string OP_deleteUser = "deleteUser";
    static inline const std::string OP_createTempUserUnderSpecificGroup = "createTempUserUnderSpecificGroup";
    static inline const std::string OP_performUserSearchGetXML = "performUserSearchGetXML";
    static inline const std::string OP_performUserSearchGetObject = "performUserSearchGetObjects";
    static inline const std::string OP_getOrgUnitColleaguesOfCurrentUserXLMForUserManagement =
        "getOrgUnitColleaguesOfCurrentUserXLMForUserManagement";
    static inline const std::string OP_getOrganizationUnitUsers = "getOrgUnitColleaguesOfCurrentUserXML";
    static inline const std::string OP_grantPrivilegesOverPersonalContentToUsers =
        "grantPrivilegesOverPersonalContentToUsers";

    static inline const std::string OP_getFileUploadTickets = "getFileUploadTickets";
    static inline const std::string OP_getFileUploadTicketsForEC2 = "getFileUploadTicketsForEC2";
    static inline const std::string OP_getFileUploadTicketForEC2 = "getFileUploadTicketForEC2";
    static inline const std::string OP_storeFileStart = "storeFileStart";
    static inline const std::string OP_getStoreFileStatus = "getStoreFileStatus";
    static inline const std::string OP_getStoreFileStatusForEC2 = "getStoreFileStatusForEC2";
    static inline const std::string OP_storeURLFile = "storeURLFile";
    static inline const std::string OP_storeRecording = "storeRecording";
    static inline const std::string OP_getUserUsedSpace = "getUserUsedSpace";
    static inline const std::string OP_storeNewContentRevisionWithItemProperties =
        "storeNewContentRevisionWithItemProperties";
    static inline const std::string OP_storeBytesOrStringAsNewContentRevision =
        "storeBytesOrStringAsNewContentRevision";
    static inline const std::string OP_storeMultipleBytesOrStringsAsNewContentRevisions =
        "storeMultipleBytesOrStringsAsNewContentRevisions";
    static inline const std::string OP_storeZipAsNewContentRevision = "storeZipAsNewContentRevision";
    static inline const std::string OP_enqueueMovieExportJob = "enqueueMovieExportJob";
    static inline const std::string OP_getMovieExportJobStatus = "getMovieExportJobStatus";
    static inline const std::string OP_getMovieExportsJobStatus = "getMovieExportsJobStatus";
    static inline const std::string OP_queueFLVProxyGenerationForMobileProjectId =
        "queueFLVProxyGenerationForMobileProjectId";
    static inline const std::string OP_getOriginalFileURL = "getOriginalFileURL";
    static inline const std::string OP_getCloudfrontURL = "getCloudfrontURL";

    static inline const std::string OP_createCollaborationSpace = "createNewCollaborationSpace";
    static inline const std::string OP_changeCollaborationSpaceNameAndDescription =
        "changeCollaborationSpaceNameAndDescription";
    static inline const std::string OP_deleteBrightdeckProject = "deleteBrightdeckProject";
    static inline const std::string OP_getCollaborationSpacesFromFolderRecursively =
        "getCollaborationSpacesFromFolderRecursively";
    static inline const std::string OP_getCollaborationSpaceItemsBySpecificType =
        "getCollaborationSpaceItemsBySpecificType";
    static inline const std::string OP_getCollaborationSpaceSharedMediafiles = "getCollaborationSpaceSharedMediafiles";
    static inline const std::string OP_getCollaborationSpaceProductions = "getCollaborationSpaceProductions";
    static inline const std::string OP_getCollaborationSpaceExports = "getCollaborationSpaceExports";
    static inline const std::string OP_getCollaborationSpaceUsers = "getCollaborationSpaceUsers";
    static inline const std::string OP_getLumacutCollaborationSpaceInfo = "getLumacutCollaborationSpaceInfo";
    static inline const std::string OP_getLumacutProjectInfoObjectData = "getLumacutProjectInfoObjectData";
    static inline const std::string OP_addUserToCollaborationSpace = "addUserToCollaborationSpace";
    static inline const std::string OP_removeUserFromCollaborationSpace = "removeUserFromCollaborationSpace";
    static inline const std::string OP_shareItem = "shareMediaItemWithCollaborationSpace";
    static inline const std::string OP_shareMediaItemsWithCollaborationSpace = "shareMediaItemsWithCollaborationSpace";
    static inline const std::string OP_createCollaborationSpaceInvitationURL = "createCollaborationSpaceInvitationURL";
    static inline const std::string OP_sendCollaborationSpaceInvitation = "sendCollaborationSpaceInvitation";
    static inline const std::string OP_grantPermission = "grantPermission";
    static inline const std::string OP_revokePermission = "revokePermission";
    static inline const std::string OP_grantPublicAccessForItem = "grantPublicAccessForItem";
    static inline const std::string OP_hasWritePermission = "hasWritePermission";
    static inline const std::string OP_hasPermission = "hasPermission";

    static inline const std::string OP_getChildrenOfContentItem = "getChildrenOfContentItem";
    static inline const std::string OP_getChildrenOfContentItemRecursively = "getChildrenOfContentItemRecursively";
    static inline const std::string OP_getChildrenByTypeOfContentItem = "getChildrenByTypeOfContentItem";
    static inline const std::string OP_getChildrenByTypeOfContentItemRecursively =
        "getChildrenByTypeOfContentItemRecursively";
    static inline const std::string OP_getChildrenByMultipleTypesOfContentItem =
        "getChildrenByMultipleTypesOfContentItem";
    static inline const std::string OP_getChildrenByMultipleTypesOfContentItemRecursively =
        "getChildrenByMultipleTypesOfContentItemRecursively";
    static inline const std::string OP_getFolderChildrenRecursivelyByContentTypes =
        "getFolderChildrenRecursivelyByContentTypes";
    static inline const std::string OP_listChildrenOfContentItem = "listChildrenOfContentItem";
    static inline const std::string OP_getOrCreateNamedFolder = "getOrCreateNamedFolder";
    static inline const std::string OP_addChildElement = "addChildElement";
    static inline const std::string OP_addChildElements = "addChildElements";
    static inline const std::string OP_createOrEditStructureElements = "createOrEditStructureElements";
    static inline const std::string OP_editStructureElement = "editStructureElement";
    static inline const std::string OP_moveStructureElement = "moveContentItem";
    static inline const std::string OP_getLastRevisedItemsXMLOnlyIncludingContentTypes =
        "getLastRevisedItemsXMLOnlyIncludingContentTypes";
    static inline const std::string OP_getLastRevisedContentItemsOnlyIncludingContentTypes =
        "getLastRevisedContentItemsOnlyIncludingContentTypes";
    static inline const std::string OP_getLastSharedItemsXML = "getLatestSharedItems";
    static inline const std::string OP_performSimpleTextSearchForObjectTypes = "performSimpleTextSearchForObjectTypes";
    static inline const std::string OP_performTitleSearch = "performTitleSearch";

    static inline const std::string OP_getContentItemXML = "getContentItemXML";
    static inline const std::string OP_getContentItemObjectData = "getContentItemObjectData";
    static inline const std::string OP_getContentItemsObjectData = "getContentItemsObjectData";
    static inline const std::string OP_getMediaItemsObjectDataOptimized = "getMediaItemsObjectDataOptimized";
    static inline const std::string OP_renameContentItem = "renameContentItem";
    static inline const std::string OP_deleteContentItem = "deleteContentItem";
    static inline const std::string OP_deleteContentItems = "deleteContentItems";
    static inline const std::string OP_moveContentItem = "moveContentItem";
    static inline const std::string OP_moveContentItems = "moveContentItems";
    static inline const std::string OP_copyContentItems = "copyContentItems";
    static inline const std::string OP_getItemProperty = "getItemProperty";
    static inline const std::string OP_getItemPropertyFromContentItem = "getItemPropertyFromContentItem";
    static inline const std::string OP_getItemPropertyOffParty = "getItemPropertyOffParty";
    static inline const std::string OP_setItemProperty = "setItemProperty";
    static inline const std::string OP_setItemPropertyOnContentItem = "setItemPropertyOnContentItem";
    static inline const std::string OP_getContentRevisions = "getContentRevisions";
    static inline const std::string OP_setLiveContentRevision = "setLiveContentRevision";
    static inline const std::string OP_countRevisionsSinceCurrentUserLastLoggedOn =
        "countRevisionsSinceCurrentUserLastLoggedOn";
    static inline const std::string OP_getLockInfo = "getLockInfo";
    static inline const std::string OP_addLock = "addLock";
    static inline const std::string OP_unLock = "unLock";

    static inline const std::string OP_getCommonTagCategoriesForCurrentMarketplace =
        "getCommonTagCategoriesForCurrentMarketplace";
    static inline const std::string OP_getCommonTagCategoriesForSpecificMarketplace =
        "getCommonTagCategoriesForSpecificMarketplace";
    static inline const std::string OP_getCustomerOwnedTagsForCurrentMarketplace =
        "getCustomerOwnedTagsForCurrentMarketplace";
    static inline const std::string OP_getCustomerOwnedTagsForSpecificMarketplace =
        "getCustomerOwnedTagsForSpecificMarketplace";
    static inline const std::string OP_getTagsOfContentItem = "getTagsOfContentItem";
    static inline const std::string OP_tagContentItem = "tagContentItem";
    static inline const std::string OP_createCustomTag = "addTagsForCurrentUserOnCurrentMarketplace";
    static inline const std::string OP_removeTagsFromContentItem = "removeTagsFromContentItem";
    static inline const std::string OP_performTagsSearch = "performTagSearch";
    static inline const std::string OP_addCommentToContentItem = "addCommentToContentItem";
    static inline const std::string OP_getCommentsForContentItem = "getCommentsForContentItem";
    static inline const std::string OP_deleteCommentsForCurrentUser = "deleteCommentsForCurrentUser";
    static inline const std::string OP_getLatestVisualCommentsForStructure = "getLatestCommentsForContentItem";
    static inline const std::string OP_getLatestVisualCommentsForUser = "getLatestVisualCommentsForUser";
    static inline const std::string OP_getVisualCommentsForUser = "getVisualCommentsForUser";
    static inline const std::string OP_getNumberOfVisualCommentsForUser = "getNumberOfVisualCommentsForUser";
    static inline const std::string OP_getNumberOfLatestVisualCommentsForUser =
        "getNumberOfLatestVisualCommentsForUser";
    static inline const std::string OP_getSocialDelegationUserInfo = "getSocialDelegationUserInfo";
    static inline const std::string OP_removeSocialDelegationUserCredentials = "removeSocialDelegationUserCredentials";
    static inline const std::string OP_registerFTPConnectionInformation = "registerFTPConnectionInformation";
    static inline const std::string OP_hasCurrentUserValidYoutubeOAuthCredentials =
        "hasCurrentUserValidYoutubeOAuthCredentials";
};

}  // namespace services::rpc
