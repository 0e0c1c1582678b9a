#pragma once

#include "support/server/LoopbackServer.h"
#include "support/server/Request.h"
#include "support/server/Response.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

// The content server's single-sign-on and self-registration pages on a loopback server. A provider
// page ("/socialdelegation/.../sso/auth") signs the user in at the provider and sends the browser on
// to its "requestedURL"; "/selfReg?method=selfRegistrationForm" shows the registration form, whose
// submission ("method=selfRegistrationSubmit" with a "userName") sends the browser on the same way.
// Both refuse a request without the expected instance name or without a return address.
class SingleSignOnPages {
public:
    static inline const std::vector<std::string> PROVIDER_PATHS{
        "/socialdelegation/openid/gmail/sso/auth",
        "/socialdelegation/openid/yahoo/sso/auth",
        "/socialdelegation/facebook/sso/auth",
        "/socialdelegation/hybrid/youtube/sso/auth",
        "/socialdelegation/twitter/sso/auth",
        "/socialdelegation/vimeo/sso/auth",
    };
    static inline const std::string PROVIDER_PREFIX = "/socialdelegation/";
    static inline const std::string SELF_REGISTRATION_PATH = "/selfReg";

    SingleSignOnPages(LoopbackServer& server, std::string instanceName);
    ~SingleSignOnPages();  // removes the routes
    SingleSignOnPages(const SingleSignOnPages&) = delete;
    SingleSignOnPages& operator=(const SingleSignOnPages&) = delete;

    void setInstanceName(std::string instanceName);
    // The requests these pages answered, in arrival order; forget them.
    std::vector<Request> requests() const;
    void clearRequests();

    // The addresses a browser shows while it follows `url` through the server's redirects, from `url`
    // to the page that answered; a fragment stays on when a redirect gives none, as browsers keep it.
    // Blocks on the calling thread; a hop that fails ends the list.
    std::vector<std::string> follow(const std::string& url, int maxHops = 10) const;

private:
    Response provider(const Request& request);
    Response selfRegistration(const Request& request);
    bool expected(const Request& request) const;  // under m_mutex

    LoopbackServer& m_server;
    mutable std::mutex m_mutex;
    std::string m_instanceName;
    std::vector<Request> m_requests;
};

}  // namespace test
