// Content item, property, revision and lock operations.
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCConnectionOperations.h"
#include "services/rpc/utils/OperationArguments.h"

namespace services::rpc {

using utils::OperationArguments;
using Token = RPCConnectionOperations::Token;

Token RPCConnectionOperations::getContentItemXML(double contentItemId)
{
    return connection().execute(OP_getContentItemXML, contentItemId);
}

Token RPCConnectionOperations::getContentItemObjectData(double contentItemId, const std::optional<Texts>& propertyNames)
{
    return connection().execute(OP_getContentItemObjectData, contentItemId,
        OperationArguments::textsOrNone(propertyNames));
}

Token RPCConnectionOperations::getContentItemsObjectData(const Numbers& contentItemIds, const Texts& propertyNames)
{
    return connection().execute(OP_getContentItemsObjectData, OperationArguments::numbers(contentItemIds),
        OperationArguments::texts(propertyNames));
}

Token RPCConnectionOperations::getMediaItemsObjectDataOptimized(const Value& first, const Value& second)
{
    return connection().execute(OP_getMediaItemsObjectDataOptimized, first, second);
}

Token RPCConnectionOperations::renameContentItem(double contentItemId, const std::string& newName)
{
    return connection().execute(OP_renameContentItem, contentItemId, newName);
}

Token RPCConnectionOperations::deleteContentItem(double contentItemId)
{
    return connection().execute(OP_deleteContentItem, contentItemId);
}

Token RPCConnectionOperations::deleteContentItems(const Numbers& contentItemIds)
{
    return connection().execute(OP_deleteContentItems, OperationArguments::numbers(contentItemIds));
}

Token RPCConnectionOperations::moveContentItem(double contentItemId, double targetFolderId)
{
    return connection().execute(OP_moveContentItem, contentItemId, targetFolderId);
}

Token RPCConnectionOperations::moveContentItems(const Numbers& contentItemIds, double targetFolderId)
{
    return connection().execute(OP_moveContentItems, OperationArguments::numbers(contentItemIds), targetFolderId);
}

Token RPCConnectionOperations::copyContentItems(const Numbers& contentItemIds, double targetFolderId,
    const std::optional<Texts>& newNames)
{
    return connection().execute(OP_copyContentItems, OperationArguments::numbers(contentItemIds), targetFolderId,
        OperationArguments::textsOrNone(newNames));
}

Token RPCConnectionOperations::getItemProperty(double contentItemId, const std::string& propertyName)
{
    return connection().execute(OP_getItemProperty, contentItemId, propertyName);
}

Token RPCConnectionOperations::getItemPropertyFromContentItem(double contentItemId, const std::string& propertyName)
{
    return connection().execute(OP_getItemPropertyFromContentItem, contentItemId, propertyName);
}

Token RPCConnectionOperations::getItemPropertyOffParty(double id, const std::string& propertyName)
{
    return connection().execute(OP_getItemPropertyOffParty, id, propertyName);
}

Token RPCConnectionOperations::setItemProperty(double id, const std::string& propertyName, const std::string& value)
{
    return connection().execute(OP_setItemProperty, id, propertyName, value);
}

Token RPCConnectionOperations::setItemPropertyOnContentItem(double contentItemId, const std::string& propertyName,
    const std::string& value)
{
    return connection().execute(OP_setItemPropertyOnContentItem, contentItemId, propertyName, value);
}

Token RPCConnectionOperations::getContentRevisions(double contentItemId, double number)
{
    return connection().execute(OP_getContentRevisions, contentItemId, number);
}

Token RPCConnectionOperations::setLiveContentRevision(double number)
{
    return connection().execute(OP_setLiveContentRevision, number);
}

Token RPCConnectionOperations::countRevisionsSinceCurrentUserLastLoggedOn(double number)
{
    return connection().execute(OP_countRevisionsSinceCurrentUserLastLoggedOn, number);
}

Token RPCConnectionOperations::getLockInfo(double contentItemId)
{
    return connection().execute(OP_getLockInfo, contentItemId);
}

Token RPCConnectionOperations::addLock(double contentItemId, int32_t integer)
{
    return connection().execute(OP_addLock, contentItemId, integer);
}

Token RPCConnectionOperations::unLock(double first, double second)
{
    return connection().execute(OP_unLock, first, second);
}

}  // namespace services::rpc
