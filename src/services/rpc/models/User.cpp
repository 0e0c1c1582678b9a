#include "services/rpc/models/User.h"

#include "foundation/utils/ArrayUtils.h"
#include "services/rpc/enums/ContentPermissions.h"

namespace services::rpc::models {

using services::rpc::enums::ContentPermissions;

std::shared_ptr<User> User::createContact(const std::string& email, const std::string& permission, bool isSelected,
    double id, const std::string& firstName, const std::string& lastName, const std::string& thumbnailURL,
    const std::string& userName, const std::string& userRole, bool emailVerified, bool acceptsSpam,
    double userProfileImageId)
{
    auto user = std::make_shared<User>();
    user->setEmail(email);
    user->setPermission(permission);
    user->setIsSelected(isSelected);
    user->setId(id);
    user->setFirstName(firstName);
    user->setLastName(lastName);
    user->setThumbnailURL(thumbnailURL);
    user->setUserName(userName);
    user->setUserRole(userRole);
    user->setEmailVerified(emailVerified);
    user->setAcceptsSpam(acceptsSpam);
    user->setUserProfileImageId(userProfileImageId);
    return user;
}

void User::setFirstName(std::string value)
{
    m_firstName.set(std::move(value));
    rebuildName();
}

void User::setLastName(std::string value)
{
    m_lastName.set(std::move(value));
    rebuildName();
}

void User::rebuildName()
{
    m_name.set(m_firstName.get() + " " + m_lastName.get());
}

void User::setPermission(const std::string& value)
{
    auto matches = foundation::utils::ArrayUtils::getItemsByPropertyValue(
        ContentPermissions::collection(), "value", platform::core::Variant(value));
    m_permission.set(matches.empty() ? ContentPermissions::VIEW : value);
}

}  // namespace services::rpc::models
