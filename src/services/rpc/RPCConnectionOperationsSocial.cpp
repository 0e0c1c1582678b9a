// Tag, comment and social-connection operations.
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCConnectionOperations.h"

namespace services::rpc {

using platform::core::Variant;
using Token = RPCConnectionOperations::Token;

Token RPCConnectionOperations::getCommonTagCategoriesForCurrentMarketplace()
{
    return connection().execute(OP_getCommonTagCategoriesForCurrentMarketplace, TAG_CATEGORY);
}

Token RPCConnectionOperations::getCommonTagCategoriesForSpecificMarketplace()
{
    return connection().execute(OP_getCommonTagCategoriesForSpecificMarketplace, SPECIFIC_MARKETPLACE_ID,
        TAG_CATEGORY);
}

Token RPCConnectionOperations::getCustomerOwnedTagsForCurrentMarketplace()
{
    return connection().execute(OP_getCustomerOwnedTagsForCurrentMarketplace, TAG_CATEGORY);
}

Token RPCConnectionOperations::getCustomerOwnedTagsForSpecificMarketplace()
{
    return connection().execute(OP_getCustomerOwnedTagsForSpecificMarketplace);
}

Token RPCConnectionOperations::getTagsOfContentItem(double contentItemId)
{
    return connection().execute(OP_getTagsOfContentItem, contentItemId);
}

Token RPCConnectionOperations::tagContentItem(double contentItemId, const Value& tags)
{
    return connection().execute(OP_tagContentItem, contentItemId, tags);
}

Token RPCConnectionOperations::createCustomTag(const std::string& tag)
{
    return connection().execute(OP_createCustomTag, TAG_CATEGORY, Variant::array({Variant(tag)}),
        Variant::array({Variant("description")}));
}

Token RPCConnectionOperations::removeTagsFromContentItem(double contentItemId, const Value& tags)
{
    return connection().execute(OP_removeTagsFromContentItem, contentItemId, tags);
}

Token RPCConnectionOperations::performTagsSearch(const std::string& tag, int32_t integer)
{
    return connection().execute(OP_performTagsSearch, tag, TAG_CATEGORY, integer);
}

Token RPCConnectionOperations::addCommentToContentItem(double contentItemId, const std::string& comment)
{
    return connection().execute(OP_addCommentToContentItem, contentItemId, comment);
}

Token RPCConnectionOperations::getCommentsForContentItem(double contentItemId)
{
    return connection().execute(OP_getCommentsForContentItem, contentItemId);
}

Token RPCConnectionOperations::deleteCommentsForCurrentUser(const Value& commentIds)
{
    return connection().execute(OP_deleteCommentsForCurrentUser, commentIds);
}

Token RPCConnectionOperations::getLatestVisualCommentsForStructure(double contentItemId)
{
    return connection().execute(OP_getLatestVisualCommentsForStructure, contentItemId);
}

Token RPCConnectionOperations::getLatestVisualCommentsForUser()
{
    return connection().execute(OP_getLatestVisualCommentsForUser);
}

Token RPCConnectionOperations::getVisualCommentsForUser()
{
    return connection().execute(OP_getVisualCommentsForUser);
}

Token RPCConnectionOperations::getNumberOfVisualCommentsForUser()
{
    return connection().execute(OP_getNumberOfVisualCommentsForUser);
}

Token RPCConnectionOperations::getNumberOfLatestVisualCommentsForUser()
{
    return connection().execute(OP_getNumberOfLatestVisualCommentsForUser);
}

Token RPCConnectionOperations::getSocialDelegationUserInfo(double userId, const std::string& connectionKind)
{
    return connection().execute(OP_getSocialDelegationUserInfo, userId, connectionKind);
}

Token RPCConnectionOperations::removeSocialDelegationUserCredentials(double userId, const std::string& connectionKind)
{
    return connection().execute(OP_removeSocialDelegationUserCredentials, userId, connectionKind);
}

Token RPCConnectionOperations::registerFTPConnectionInformation(const std::string& ftpConnection)
{
    return connection().execute(OP_registerFTPConnectionInformation, ftpConnection);
}

Token RPCConnectionOperations::hasCurrentUserValidYoutubeOAuthCredentials()
{
    return connection().execute(OP_hasCurrentUserValidYoutubeOAuthCredentials);
}

}  // namespace services::rpc
