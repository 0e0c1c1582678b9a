// The sandbox's social delegation: the resume-session entry that the application's web view opens,
// the four services' link pages, and the link state that getSocialDelegationUserInfo reports.
#include "sandbox/SandboxServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace sandbox {

using platform::core::Variant;

namespace {

// The link page of each service and the name it goes by in the server's vocabulary, lower case.
const std::vector<std::pair<std::string, std::string>> DELEGATION_PAGES = {
    {"/socialdelegation/facebook/connect/auth", "facebook"},
    {"/socialdelegation/youtube/connect/auth", "youtube"},
    {"/socialdelegation/twitter/connect/auth", "twitter"},
    {"/socialdelegation/vimeo/init", "vimeo"},
};

std::string lower(std::string text)
{
    // The unsigned char parameter matters: tolower has undefined behaviour for negative values,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The reason is placed in the page as it stands, so it must be valid HTML text; the callers pass
// literals.
void refuse(httplib::Response& response, int status, const std::string& why)
{
    response.status = status;
    response.set_content("<html><head><title>Refused</title></head><body>" + why + "</body></html>", "text/html");
}

}  // namespace

void SandboxServer::routeSocial()
{
    auto& server = *m_servers[0];
    for (const auto& [path, network] : DELEGATION_PAGES) {
        // The init-capture gives the handler its own copy of the name, which lasts beyond the loop
        // that registers it.
        server.Get(path, [this, network = network](const httplib::Request& request, httplib::Response& response) {
            std::string sessionId;
            const auto userId = sessionUser(request, sessionId);
            if (!userId) {
                refuse(response, 403, "Not signed in");
                return;
            }
            {
                std::lock_guard lock(m_mutex);
                // Visiting the page again leaves the service linked. This entry is what
                // socialDelegationInfo looks up.
                m_socialLinks[*userId].insert(network);
            }
            response.set_redirect("/socialdelegation/" + network + "/connect/done?close_window=true");
        });
        // Changes no state and asks for no session; the link was already recorded before the
        // redirect here.
        server.Get("/socialdelegation/" + network + "/connect/done", [network = network](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>Linked</title></head><body>Your " + network
                    + " account is linked. You may close this window.</body></html>",
                "text/html");
        });
    }
}

// Trades a resume key for a session cookie and sends the web view on to the requested page. Both
// checks come before openSession, so a refused request opens no session.
void SandboxServer::resumeSessionWithUrl(const httplib::Request& request, httplib::Response& response)
{
    const std::string key = request.get_param_value("sessionKey");
    const auto user = key.empty() ? std::nullopt : m_store->userByResumeKey(key);
    if (!user) {
        refuse(response, 403, "Unknown session");
        return;
    }
    // Only a page of this server: its own address followed by a path.
    const std::string requested = request.get_param_value("requestedURL");
    // The closing slash is part of the comparison. Without it, an own address ending in port 80
    // would also match one with port 8080.
    const std::string own = contentUrl() + "/";
    if (requested.compare(0, own.size(), own) != 0) {
        refuse(response, 400, "The requested page is not on this server");
        return;
    }
    const std::string sessionId = openSession(user->id);
    // Path=/ makes the browser send the cookie to the link pages too, which lie under other paths.
    response.set_header("Set-Cookie", SESSION_COOKIE + "=" + sessionId + "; Path=/; HttpOnly");
    response.set_redirect(requested);
}

Variant SandboxServer::socialDelegationInfo(const SandboxStore::User& user, const std::string& authType)
{
    bool linked = false;
    {
        std::lock_guard lock(m_mutex);
        // Uses find, since operator[] would add an entry for every user who merely asks.
        const auto links = m_socialLinks.find(user.id);
        linked = links != m_socialLinks.end() && links->second.count(lower(authType)) > 0;
    }
    // The name is lowered to match the stored one: for user 7, "YouTube" gives sandbox-youtube-7.
    // An unlinked service has an empty token and hasExpired true, while a linked one reports the
    // number 0.
    const std::string token = linked ? "sandbox-" + lower(authType) + "-" + std::to_string(user.id) : std::string();
    return Variant::object({{"accessToken", token}, {"hasExpired", linked ? Variant(0) : Variant(true)},
        {"accessTokenSecret", ""}, {"email", user.email}, {"userName", user.userName},
        {"displayName", user.firstName + " " + user.lastName}});
}

}  // namespace sandbox
