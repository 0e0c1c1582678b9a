// Session, application context and account operations.
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCConnectionOperations.h"

namespace services::rpc {

using Token = RPCConnectionOperations::Token;

Token RPCConnectionOperations::getApplicationContext()
{
    return connection().execute(OP_getApplicationContext);
}

Token RPCConnectionOperations::resumeSession(const std::string& resumeKey, bool fromSingleSignOn)
{
    return connection().execute(OP_resumeSession, resumeKey, fromSingleSignOn);
}

Token RPCConnectionOperations::keepAlive()
{
    return connection().execute(OP_keepAlive);
}

Token RPCConnectionOperations::putSessionObject(const std::string& key, const Value& value)
{
    return connection().execute(OP_putSessionObject, key, value);
}

void RPCConnectionOperations::getSessionObject(const std::string&) {}

void RPCConnectionOperations::removeSessionObject(const std::string&) {}

Token RPCConnectionOperations::updateLastMobileAppLogin()
{
    return connection().execute(OP_updateLastMobileAppLogin);
}

Token RPCConnectionOperations::setDashboardState(const std::string& record)
{
    return connection().execute(OP_setDashboardState, DASHBOARD_STATE_PARAM, record);
}

Token RPCConnectionOperations::getDashboardState()
{
    return connection().execute(OP_getDashboardState, DASHBOARD_STATE_PARAM);
}

Token RPCConnectionOperations::editOrCreateUser(double marketplaceId, double userId, const std::string& firstName,
    const std::string& lastName, const std::string& employerName, const std::string& userName,
    const std::string& password, const std::string& argument8, const std::string& email,
    const std::string& argument10, const std::string& argument11, const std::string& argument12,
    const std::string& argument13, bool acceptsNewsMail, bool passwordIsDigestOrEmpty, double argument16,
    double profileImageId)
{
    return connection().execute(OP_editOrCreateUser, marketplaceId, userId, firstName, lastName, employerName,
        userName, password, argument8, email, argument10, argument11, argument12, argument13, acceptsNewsMail,
        passwordIsDigestOrEmpty, argument16, profileImageId);
}

Token RPCConnectionOperations::deleteUser(double first, double second, bool flag)
{
    return connection().execute(OP_deleteUser, first, second, flag);
}

Token RPCConnectionOperations::createTempUserUnderSpecificGroup(double groupId, const std::string& text)
{
    return connection().execute(OP_createTempUserUnderSpecificGroup, groupId, text);
}

Token RPCConnectionOperations::performUserSearchGetXML(const std::string& searchText)
{
    return connection().execute(OP_performUserSearchGetXML, searchText);
}

Token RPCConnectionOperations::performUserSearchGetObject(const std::string& searchText)
{
    return connection().execute(OP_performUserSearchGetObject, searchText);
}

Token RPCConnectionOperations::getOrgUnitColleaguesOfCurrentUserXLMForUserManagement()
{
    return connection().execute(OP_getOrgUnitColleaguesOfCurrentUserXLMForUserManagement);
}

Token RPCConnectionOperations::getOrganizationUnitUsers()
{
    return connection().execute(OP_getOrganizationUnitUsers);
}

Token RPCConnectionOperations::grantPrivilegesOverPersonalContentToUsers(const std::string& text, double number,
    bool flag)
{
    return connection().execute(OP_grantPrivilegesOverPersonalContentToUsers, text, number, flag);
}

}  // namespace services::rpc
