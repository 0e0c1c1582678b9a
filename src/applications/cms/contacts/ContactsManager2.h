#pragma once

#include "applications/cms/contacts/IContactsManager2.h"
#include "applications/cms/managers/CMSRPCManager.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cms::contacts {

// Searches the server's users and invites people into projects, with the loading blocker up while a
// call is out. Answers are matched to the calls by token; another manager's answers are ignored.
class ContactsManager2 : public managers::CMSRPCManager, public virtual IContactsManager2 {
    PLATFORM_CLASS_NAME("applications.cms.contacts::ContactsManager2", managers::CMSRPCManager)
public:
    // Loading texts, shown as they stand.
    static inline const std::string FETCH_INVITATION_URL = "fetchInvitationUrl";
    static inline const std::string SEND_INVITATIONS = "sendInvitations";
    static inline const std::string SEARCH_USERS = "searchUsers";

    // Invitation links are asked for this count and this lifetime.
    static constexpr double INVITATION_COUNT = 50;
    static constexpr double INVITATION_LIFETIME_MS = 2592000000.0;  // 30 days

    explicit ContactsManager2(services::rpc::RPCConnection& rpcConnection);
    ~ContactsManager2() override;

    void searchUsers(const std::string& term) override;
    void searchUsersSafe(const std::string& term) override;
    void createInvitationUrl(const ProjectPtr& project) override;
    void sendInvitationUrl(const ProjectPtr& project, const std::vector<std::string>& emails,
        const std::vector<double>& userIds, const std::string& targetPage) override;

    // Users of the XML search reply: every "hit" of a "users" element under the wrapped reply.
    static std::shared_ptr<platform::core::ObservableList> usersFromSearchXML(const std::string& reply);
    // Users of the object search reply; a reply that is not a list gives none.
    static std::shared_ptr<platform::core::ObservableList> usersFromSearchObjects(const platform::core::Variant& reply);

    PLATFORM_FORWARD_EVENT_DISPATCHER(CMSRPCManager)

protected:
    // Keys of the value filed with a call.
    static inline const std::string CALL_MESSAGE = "message";
    static inline const std::string CALL_SUBJECT = "subject";

    // Files the call under its token with the loading text that it holds.
    void fileCall(const Token& token, const std::string& message, platform::core::Variant subject = {});
    // A call that ended in a fault takes its loading text off.
    void onCallFailed(const platform::core::Variant& value) override;

private:
    void onSearchResults(platform::core::Event& event);
    void onUserSearchResults(platform::core::Event& event);
    void onInvitationUrlCreated(platform::core::Event& event);
    void onInvitationEmailSent(platform::core::Event& event);
    void dispatchUsers(std::shared_ptr<platform::core::ObservableList> users);
};

}  // namespace applications::cms::contacts
