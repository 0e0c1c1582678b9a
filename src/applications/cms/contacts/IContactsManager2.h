#pragma once

#include "platform/core/IEventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cms::models {
class Project;
}

namespace applications::cms::contacts {

// Finds users of the service and invites people into a project.
class IContactsManager2 : public platform::core::IEventDispatcher {
public:
    using ProjectPtr = std::shared_ptr<models::Project>;

    // Answers with "users" (UserSearchEvent) from the server's XML search reply.
    virtual void searchUsers(const std::string& term) = 0;
    // Answers with "users" (UserSearchEvent) from the server's list of user objects.
    virtual void searchUsersSafe(const std::string& term) = 0;
    // Fills the project's invitationURL.
    virtual void createInvitationUrl(const ProjectPtr& project) = 0;
    // Invites the addresses and the existing users; the page is where the invitation leads.
    virtual void sendInvitationUrl(const ProjectPtr& project, const std::vector<std::string>& emails,
        const std::vector<double>& userIds, const std::string& targetPage) = 0;
};

}  // namespace applications::cms::contacts
