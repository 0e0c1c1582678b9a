#pragma once

#include "applications/contacts/Contact.h"

#include <memory>
#include <vector>

namespace camera::models {

using ContactList = std::vector<std::shared_ptr<applications::contacts::Contact>>;
using ContactListPtr = std::shared_ptr<ContactList>;

// The device contacts as the application last read them. Implemented by an event dispatcher, which
// announces each new list as "propertyChange" named "localContacts".
class IContactsContext {
public:
    virtual ~IContactsContext() = default;

    // Null until the contacts are first read.
    virtual const ContactListPtr& localContacts() const = 0;
};

}  // namespace camera::models
