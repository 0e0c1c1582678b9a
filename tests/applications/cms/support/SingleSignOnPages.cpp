#include "applications/cms/support/SingleSignOnPages.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace test {

namespace {

Response redirect(const std::string& location)
{
    Response response;
    response.status = 302;
    response.headers.emplace_back("Location", location);
    return response;
}

struct Hop {
    int status = 0;
    std::optional<std::string> location;
};

// One GET of `target` on the loopback port, read as far as the head.
std::optional<Hop> get(std::uint16_t port, const std::string& target)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    std::string head;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (ok) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
            + "\r\nConnection: close\r\n\r\n";
        ok = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    }
    while (ok && head.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        char buffer[4096];
        if (::poll(&p, 1, 5000) <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const auto end = head.find("\r\n\r\n");
    if (end == std::string::npos || head.compare(0, 5, "HTTP/") != 0)
        return std::nullopt;
    Hop hop;
    const auto space = head.find(' ');
    hop.status = std::atoi(head.c_str() + space + 1);
    std::size_t line = head.find("\r\n") + 2;
    while (line < end) {
        const auto next = head.find("\r\n", line);
        const std::string field = head.substr(line, next - line);
        const auto colon = field.find(':');
        std::string name = field.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (colon != std::string::npos && name == "location") {
            std::string value = field.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            hop.location = value;
        }
        line = next + 2;
    }
    return hop;
}

}  // namespace

SingleSignOnPages::SingleSignOnPages(LoopbackServer& server, std::string instanceName)
    : m_server(server), m_instanceName(std::move(instanceName))
{
    m_server.handlePrefix("GET", PROVIDER_PREFIX, [this](const Request& request) { return provider(request); });
    m_server.handle("GET", SELF_REGISTRATION_PATH, [this](const Request& request) { return selfRegistration(request); });
}

SingleSignOnPages::~SingleSignOnPages()
{
    m_server.removePrefixRoute("GET", PROVIDER_PREFIX);
    m_server.removeRoute("GET", SELF_REGISTRATION_PATH);
}

void SingleSignOnPages::setInstanceName(std::string instanceName)
{
    std::lock_guard lock(m_mutex);
    m_instanceName = std::move(instanceName);
}

std::vector<Request> SingleSignOnPages::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void SingleSignOnPages::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

bool SingleSignOnPages::expected(const Request& request) const
{
    const auto returnAddress = request.queryValue("requestedURL");
    return request.queryValue("instanceName") == m_instanceName && returnAddress && !returnAddress->empty();
}

Response SingleSignOnPages::provider(const Request& request)
{
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    if (std::find(PROVIDER_PATHS.begin(), PROVIDER_PATHS.end(), request.path) == PROVIDER_PATHS.end())
        return Response::notFound();
    if (!expected(request))
        return Response::text(400, "Bad sign-on request");
    return redirect(*request.queryValue("requestedURL"));
}

Response SingleSignOnPages::selfRegistration(const Request& request)
{
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    if (!expected(request))
        return Response::text(400, "Bad registration request");
    const auto method = request.queryValue("method");
    if (method == "selfRegistrationForm")
        return Response::text(200,
            "<!DOCTYPE html><html><head><title>Register</title></head><body>"
            "<form action=\"/selfReg\" method=\"get\">"
            "<input type=\"hidden\" name=\"method\" value=\"selfRegistrationSubmit\">"
            "<input type=\"hidden\" name=\"instanceName\" value=\"" + m_instanceName + "\">"
            "<input type=\"hidden\" name=\"requestedURL\" value=\"" + *request.queryValue("requestedURL") + "\">"
            "<input name=\"userName\"><button type=\"submit\">Register</button></form></body></html>",
            "text/html");
    if (method == "selfRegistrationSubmit" && !request.queryValue("userName").value_or("").empty())
        return redirect(*request.queryValue("requestedURL"));
    return Response::text(400, "Bad registration request");
}

std::vector<std::string> SingleSignOnPages::follow(const std::string& url, int maxHops) const
{
    const std::string base = m_server.baseUrl();
    std::vector<std::string> shown{url};
    std::string address = url;
    for (int hop = 0; hop < maxHops && address.compare(0, base.size(), base) == 0; ++hop) {
        const auto hash = address.find('#');
        const std::string fragment = hash == std::string::npos ? std::string() : address.substr(hash);
        const std::string target = address.substr(base.size(), hash == std::string::npos ? std::string::npos : hash - base.size());
        const auto answer = get(m_server.port(), target.empty() ? "/" : target);
        if (!answer || answer->status < 300 || answer->status >= 400 || !answer->location)
            break;
        std::string next = *answer->location;
        if (!next.empty() && next.front() == '/')
            next = base + next;
        if (next.find('#') == std::string::npos)
            next += fragment;
        shown.push_back(next);
        address = next;
    }
    return shown;
}

}  // namespace test
