#pragma once

#include "applications/cms/contacts/ContactsManager2.h"
#include "applications/mobile/managers/IMobileContactsManager.h"

namespace applications::mobile::managers {

class MobileContactsManager : public applications::cms::contacts::ContactsManager2, public virtual IMobileContactsManager {
    PLATFORM_CLASS_NAME("applications.mobile.managers::MobileContactsManager", applications::cms::contacts::ContactsManager2)
public:
    explicit MobileContactsManager(services::rpc::RPCConnection& rpcConnection);

    ContactListPtr getLocalContacts() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(ContactsManager2)
};

}  // namespace applications::mobile::managers
