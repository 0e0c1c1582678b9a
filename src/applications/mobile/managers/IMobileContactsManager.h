#pragma once

#include "applications/cms/contacts/IContactsManager2.h"
#include "applications/contacts/Contact.h"

#include <memory>
#include <vector>

namespace applications::mobile::managers {

using ContactList = std::vector<std::shared_ptr<applications::contacts::Contact>>;
using ContactListPtr = std::shared_ptr<ContactList>;

// The application's contacts manager: the workspace's user search and invitations, and the device
// contacts read through the contacts extension.
class IMobileContactsManager : public virtual applications::cms::contacts::IContactsManager2 {
public:
    // The device contacts with e-mail addresses, as a new list; empty when the extension fails.
    virtual ContactListPtr getLocalContacts() = 0;
};

}  // namespace applications::mobile::managers
