#include "applications/mobile/managers/MobileContactsManager.h"

#include "applications/contacts/Contacts.h"

namespace applications::mobile::managers {

using applications::contacts::Contact;
using applications::contacts::Contacts;

MobileContactsManager::MobileContactsManager(services::rpc::RPCConnection& rpcConnection)
    : ContactsManager2(rpcConnection)
{
}

ContactListPtr MobileContactsManager::getLocalContacts()
{
    auto contacts = std::make_shared<ContactList>();
    auto rows = Contacts::instance().query(Contacts::contactClassName(), "emails", "_id,display_name,data1,photo_id",
        "in_visible_group > 0", platform::core::Variant::null(), "display_name");
    if (!rows.isArray())
        return contacts;
    for (const auto& row : rows.asArray())
        if (auto contact = row.asNative<Contact>())
            contacts->push_back(std::move(contact));
    return contacts;
}

}  // namespace applications::mobile::managers
