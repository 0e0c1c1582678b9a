// Project and sharing operations.
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCConnectionOperations.h"
#include "services/rpc/utils/OperationArguments.h"

#include "platform/core/Text.h"

namespace services::rpc {

using utils::OperationArguments;
using Token = RPCConnectionOperations::Token;

Token RPCConnectionOperations::createCollaborationSpace(const std::string& name, const std::string& description,
    double parentFolderId)
{
    return connection().execute(OP_createCollaborationSpace, name, description, parentFolderId);
}

Token RPCConnectionOperations::changeCollaborationSpaceNameAndDescription(double projectId, const std::string& name,
    const std::string& description)
{
    return connection().execute(OP_changeCollaborationSpaceNameAndDescription, projectId, name, description);
}

Token RPCConnectionOperations::deleteBrightdeckProject(double projectId)
{
    return connection().execute(OP_deleteBrightdeckProject, projectId);
}

Token RPCConnectionOperations::getCollaborationSpacesFromFolderRecursively(double folderId)
{
    return connection().execute(OP_getCollaborationSpacesFromFolderRecursively, folderId);
}

Token RPCConnectionOperations::getCollaborationSpaceItemsBySpecificType(double projectId,
    const std::string& contentType, bool first, bool second, const std::optional<Texts>& propertyNames)
{
    return connection().execute(OP_getCollaborationSpaceItemsBySpecificType, projectId, contentType, first, second,
        OperationArguments::textsOr(propertyNames, ALL_PROPERTIES));
}

Token RPCConnectionOperations::getCollaborationSpaceSharedMediafiles(double projectId, const Texts& contentTypes,
    const std::optional<Texts>& propertyNames)
{
    return connection().execute(OP_getCollaborationSpaceSharedMediafiles, projectId,
        OperationArguments::texts(contentTypes), OperationArguments::textsOrNone(propertyNames));
}

Token RPCConnectionOperations::getCollaborationSpaceProductions(double projectId, const Texts& propertyNames)
{
    return connection().execute(OP_getCollaborationSpaceProductions, projectId,
        OperationArguments::texts(propertyNames));
}

Token RPCConnectionOperations::getCollaborationSpaceExports(double projectId, const Texts& propertyNames)
{
    return connection().execute(OP_getCollaborationSpaceExports, projectId, OperationArguments::texts(propertyNames));
}

Token RPCConnectionOperations::getCollaborationSpaceUsers(double projectId)
{
    return connection().execute(OP_getCollaborationSpaceUsers, projectId);
}

Token RPCConnectionOperations::getLumacutCollaborationSpaceInfo(double projectId)
{
    return connection().execute(OP_getLumacutCollaborationSpaceInfo, projectId);
}

Token RPCConnectionOperations::getLumacutProjectInfoObjectData(double projectId)
{
    return connection().execute(OP_getLumacutProjectInfoObjectData, projectId);
}

Token RPCConnectionOperations::addUserToCollaborationSpace(double projectId, double userId)
{
    return connection().execute(OP_addUserToCollaborationSpace, projectId, userId);
}

Token RPCConnectionOperations::removeUserFromCollaborationSpace(double projectId, double userId)
{
    return connection().execute(OP_removeUserFromCollaborationSpace, projectId, userId);
}

Token RPCConnectionOperations::shareItem(double projectId, double contentItemId)
{
    return connection().execute(OP_shareItem, projectId, contentItemId);
}

Token RPCConnectionOperations::shareMediaItemsWithCollaborationSpace(double projectId, const Numbers& contentItemIds)
{
    return connection().execute(OP_shareMediaItemsWithCollaborationSpace, projectId,
        OperationArguments::numbers(contentItemIds));
}

Token RPCConnectionOperations::createCollaborationSpaceInvitationURL(double projectId, double number,
    double expiryMs)
{
    return connection().execute(OP_createCollaborationSpaceInvitationURL, projectId, number, expiryMs);
}

Token RPCConnectionOperations::sendCollaborationSpaceInvitation(double projectId, const Texts& emailAddresses,
    const Numbers& userIds, const std::string& link)
{
    return connection().execute(OP_sendCollaborationSpaceInvitation, projectId,
        OperationArguments::texts(emailAddresses), OperationArguments::numbers(userIds),
        platform::core::encodeURIComponent(link));
}

Token RPCConnectionOperations::grantPermission(double first, double second, const std::string& permission)
{
    return connection().execute(OP_grantPermission, first, second, permission);
}

Token RPCConnectionOperations::revokePermission(double first, double second, const std::string& permission)
{
    return connection().execute(OP_revokePermission, first, second, permission);
}

Token RPCConnectionOperations::grantPublicAccessForItem(double projectId, double contentItemId, double number)
{
    return connection().execute(OP_grantPublicAccessForItem, projectId, contentItemId, number);
}

Token RPCConnectionOperations::hasWritePermission(double contentItemId)
{
    return connection().execute(OP_hasWritePermission, contentItemId);
}

Token RPCConnectionOperations::hasPermission(double first, double second, const std::string& permission)
{
    return connection().execute(OP_hasPermission, first, second, permission);
}

}  // namespace services::rpc
