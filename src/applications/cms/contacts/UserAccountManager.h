#pragma once

#include "applications/cms/contacts/ContactsManager2.h"
#include "applications/cms/contacts/IUserAccountManager.h"

#include <optional>
#include <string>

namespace applications::cms::contacts {

// Creates, edits and deletes user accounts. Each account call takes the next answer of its type on
// the connection, so one call of a kind is out at a time.
class UserAccountManager : public ContactsManager2, public virtual IUserAccountManager {
    PLATFORM_CLASS_NAME("applications.cms.contacts::UserAccountManager", ContactsManager2)
public:
    static inline const std::string USER_ADDED = "userAdded";
    static inline const std::string USER_DELETED = "userDeleted";
    static inline const std::string USER_EDITED = "userEdited";
    static inline const std::string USER_MODIFIED_ON_SERVER = "userModifiedOnServer";

    // Loading texts: captions of the default bundle, looked up once.
    static const std::string& CREATING_USER();
    static const std::string& DELETING_USER();
    static const std::string& EDITING_USER();

    explicit UserAccountManager(services::rpc::RPCConnection& rpcConnection);
    ~UserAccountManager() override;

    void addUser(const Fields& fields) override;
    void editUser(const Fields& fields) override;
    void deleteUser(double first, double second, bool flag = false) override;

    // Reads the edit reply into the two fields below and dispatches "userModifiedOnServer".
    void isUserModifiedOnServer(const platform::core::Variant& reply);

    // The outcome of the last edit.
    bool m_userCouldBeModifiedOnServer = false;
    std::optional<std::string> m_userProfileImageURL;

protected:
    void onCallFailed(const platform::core::Variant& value) override;

private:
    enum class Pending { NONE, ADD, EDIT };

    void sendUser(const Fields& fields, bool isNew);
    void onUserCreatedOrEdited(platform::core::Event& event);
    void onUserDeleted(platform::core::Event& event);
    void stopCreatedOrEdited();
    void stopDeleted();

    Pending m_pending = Pending::NONE;
    bool m_deleting = false;
};

}  // namespace applications::cms::contacts
