#include "applications/cms/support/ContentServerPages.h"

#include "platform/codecs/MD5.h"

namespace test {

ContentServerPages::ContentServerPages(LoopbackServer& server) : m_server(server)
{
    m_server.handle(LoopbackServer::ANY_METHOD, LOGIN_PATH, [this](const Request& request) { return login(request); });
    m_server.handle(LoopbackServer::ANY_METHOD, RESUME_SESSION_PATH,
        [this](const Request& request) { return resumeSession(request); });
}

ContentServerPages::~ContentServerPages()
{
    m_server.removeRoute(LoopbackServer::ANY_METHOD, LOGIN_PATH);
    m_server.removeRoute(LoopbackServer::ANY_METHOD, RESUME_SESSION_PATH);
}

void ContentServerPages::addAccount(const std::string& userName, const std::string& password)
{
    std::lock_guard lock(m_mutex);
    m_accounts[userName] = password;
}

void ContentServerPages::setLoginAnswer(LoginAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_loginAnswer = answer;
}

void ContentServerPages::setLoginBody(std::string body)
{
    std::lock_guard lock(m_mutex);
    m_loginAnswer = LoginAnswer::BODY;
    m_loginBody = std::move(body);
}

void ContentServerPages::setDropMarketplaceRequest(bool value)
{
    std::lock_guard lock(m_mutex);
    m_dropMarketplaceRequest = value;
}

void ContentServerPages::setResumeKey(std::string key)
{
    std::lock_guard lock(m_mutex);
    m_resumeKey = std::move(key);
}

void ContentServerPages::reset()
{
    std::lock_guard lock(m_mutex);
    m_accounts.clear();
    m_loginAnswer = LoginAnswer::CHECK_ACCOUNTS;
    m_dropMarketplaceRequest = false;
    m_resumeKey = "resume-key-1";
}

std::vector<Request> ContentServerPages::loginRequests() const
{
    std::vector<Request> out;
    for (auto& request : m_server.requests())
        if (request.path == LOGIN_PATH)
            out.push_back(request);
    return out;
}

std::vector<Request> ContentServerPages::authenticateRequests() const
{
    std::vector<Request> out;
    for (auto& request : loginRequests())
        if (request.queryValue("action") == "authenticate")
            out.push_back(request);
    return out;
}

std::size_t ContentServerPages::logoutCount() const
{
    std::size_t count = 0;
    for (auto& request : loginRequests())
        if (request.queryValue("action") == "logout")
            ++count;
    return count;
}

std::string ContentServerPages::successAnswer(bool success)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<login><success>") + (success ? "true" : "false")
        + "</success></login>";
}

Response ContentServerPages::answerFor(LoginAnswer answer, bool success) const
{
    switch (answer) {
    case LoginAnswer::CHECK_ACCOUNTS:
        return Response::text(200, successAnswer(success), "text/xml");
    case LoginAnswer::ACCEPT:
        return Response::text(200, successAnswer(true), "text/xml");
    case LoginAnswer::REFUSE:
        return Response::text(200, successAnswer(false), "text/xml");
    case LoginAnswer::NOT_XML:
        return Response::text(200, "<html><body>Service unavailable", "text/html");
    case LoginAnswer::BODY:
        return Response::text(200, m_loginBody, "text/xml");
    case LoginAnswer::DROP_CONNECTION: {
        Response response;
        response.closeWithoutAnswer = true;
        return response;
    }
    }
    return Response::notFound();
}

Response ContentServerPages::login(const Request& request)
{
    std::lock_guard lock(m_mutex);
    auto action = request.queryValue("action");
    if (action == "logout")
        return Response::text(200, "<html><body>Signed out</body></html>", "text/html");
    if (action != "authenticate") {
        if (m_dropMarketplaceRequest)
            return answerFor(LoginAnswer::DROP_CONNECTION, false);
        return Response::text(200, "<html><body>Sign in</body></html>", "text/html");
    }

    bool known = false;
    auto account = m_accounts.find(request.queryValue("userName").value_or(""));
    if (account != m_accounts.end()) {
        if (auto digest = request.queryValue("directLogonKey"))
            known = *digest == platform::codecs::MD5::hashText(account->second);
        else if (auto password = request.queryValue("password"))
            known = *password == account->second;
    }
    return answerFor(m_loginAnswer, known);
}

Response ContentServerPages::resumeSession(const Request& request)
{
    std::lock_guard lock(m_mutex);
    auto method = request.queryValue("method");
    if (method == "initSessionKey") {
        Response response;
        response.status = 302;
        response.headers.emplace_back("Location",
            m_server.baseUrl() + RESUME_SESSION_PATH + "?method=sessionOk&resumeKey=" + m_resumeKey + "#_=_");
        return response;
    }
    if (method == "sessionOk")
        return Response::text(200, "<html><body>Signed in</body></html>", "text/html");
    return Response::notFound();
}

}  // namespace test
