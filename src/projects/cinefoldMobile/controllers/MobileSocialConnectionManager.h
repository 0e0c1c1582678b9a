#pragma once

#include "applications/cinefold/controllers/SocialConnectionManager.h"

#include <optional>
#include <string>

namespace projects::cinefoldMobile::controllers {

// The application's social connection manager: it opens a service's authorisation page inside the
// application, in a web view form entered through the content server's resume-session page, so that the
// page runs in the signed-in user's session. Only pages of the content server itself are opened so, since
// the entry address carries the user's resume-session key.
class MobileSocialConnectionManager : public applications::cinefold::controllers::SocialConnectionManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.controllers::MobileSocialConnectionManager",
        applications::cinefold::controllers::SocialConnectionManager)
public:
    static inline const std::string RESUME_SESSION_PAGE = "/cinefold/jsp/resumeSession.jsp";
    static inline const std::string CLOSE_WINDOW = "close_window=true";

    using SocialConnectionManager::SocialConnectionManager;

    // The entry address of a content server page: the resume-session page with the key, the instance name
    // and the page as "requestedURL"; none when the page is not on the content server (HOST_NAME), over
    // the same scheme and port.
    std::optional<std::string> resumeSessionAddress(const std::string& page) const;

protected:
    void openSocialDelegation(const ConnectionPtr& connection) override;
    void handleExternalInterface(const std::string& functionName, const std::string& argument) override;
};

}  // namespace projects::cinefoldMobile::controllers
