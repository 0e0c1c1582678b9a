#pragma once

#include "support/server/LoopbackServer.h"
#include "support/server/Request.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace test {

// The content server's plain pages on a loopback server: "/login" (the marketplace request, the
// authenticate request with "directLogonKey" or "password", and "action=logout") and the
// resume-session page, whose "method=initSessionKey" sends the browser on to the final
// "resumeSession.jsp?method=sessionOk&resumeKey=" address. Scripting may be used from the test thread
// at any time; the pages answer on the server thread.
class ContentServerPages {
public:
    static inline const std::string LOGIN_PATH = "/login";
    static inline const std::string RESUME_SESSION_PATH = "/cinefold/jsp/resumeSession.jsp";

    // How the authenticate request is answered.
    enum class LoginAnswer {
        CHECK_ACCOUNTS,   // <success>true</success> for a known account and password, else false
        ACCEPT,           // <success>true</success>
        REFUSE,           // <success>false</success>
        NOT_XML,          // a page that is no XML
        DROP_CONNECTION,  // the connection closes without an answer
        BODY,             // the text given to setLoginBody
    };

    explicit ContentServerPages(LoopbackServer& server);
    ~ContentServerPages();  // removes the routes
    ContentServerPages(const ContentServerPages&) = delete;
    ContentServerPages& operator=(const ContentServerPages&) = delete;

    std::string baseUrl() const { return m_server.baseUrl(); }

    // An account the CHECK_ACCOUNTS answer accepts: by its password, or by the password's MD5 digest.
    void addAccount(const std::string& userName, const std::string& password);
    void setLoginAnswer(LoginAnswer answer);
    // Answers the authenticate request with this text from now on (LoginAnswer::BODY).
    void setLoginBody(std::string body);
    // The marketplace request (the first of a sign-in) gets a page, or with true no answer at all.
    void setDropMarketplaceRequest(bool value);
    // The key the resume-session page hands out.
    void setResumeKey(std::string key);
    // Back to no accounts, CHECK_ACCOUNTS, a marketplace page and the key "resume-key-1".
    void reset();

    // The requests to "/login", in arrival order; those with "action=authenticate"; the sign-outs.
    std::vector<Request> loginRequests() const;
    std::vector<Request> authenticateRequests() const;
    std::size_t logoutCount() const;

    static std::string successAnswer(bool success);

private:
    Response login(const Request& request);
    Response resumeSession(const Request& request);
    Response answerFor(LoginAnswer answer, bool success) const;

    LoopbackServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_accounts;
    LoginAnswer m_loginAnswer = LoginAnswer::CHECK_ACCOUNTS;
    bool m_dropMarketplaceRequest = false;
    std::string m_loginBody;
    std::string m_resumeKey = "resume-key-1";
};

}  // namespace test
