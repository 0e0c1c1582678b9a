#pragma once

#include "applications/cms/contacts/IContactsManager2.h"
#include "platform/core/Variant.h"

#include <map>
#include <string>

namespace applications::cms::contacts {

// The account operations beside the contacts operations.
class IUserAccountManager : public virtual IContactsManager2 {
public:
    // Field values by name: "firstName", "lastName", "userName", "password", "email",
    // "userProfileImageId"; editing also reads "userId" and "acceptsSpam".
    using Fields = std::map<std::string, platform::core::Variant>;

    virtual void addUser(const Fields& fields) = 0;
    virtual void editUser(const Fields& fields) = 0;
    virtual void deleteUser(double first, double second, bool flag = false) = 0;
};

}  // namespace applications::cms::contacts
