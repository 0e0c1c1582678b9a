#include "platform/net/URLOrigin.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Scheme, host and port of an absolute address; none for anything else.
std::optional<URLOrigin> URLOrigin::of(const std::string& address)
{
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        return std::nullopt;
    URLOrigin origin;
    origin.scheme = lower(address.substr(0, schemeEnd));
    if (!std::isalpha(static_cast<unsigned char>(origin.scheme[0]))
        || !std::all_of(origin.scheme.begin(), origin.scheme.end(),
            [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return std::nullopt;
    const auto authorityStart = schemeEnd + 3;
    const auto authorityEnd = address.find_first_of("/?#\\", authorityStart);
    std::string authority = address.substr(authorityStart, authorityEnd - authorityStart);
    if (const auto at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    std::string port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        origin.host = authority.substr(0, close + 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return std::nullopt;
        port = rest.empty() ? std::string() : rest.substr(1);
    } else {
        const auto colon = authority.rfind(':');
        origin.host = authority.substr(0, colon);
        port = colon == std::string::npos ? std::string() : authority.substr(colon + 1);
    }
    origin.host = lower(origin.host);
    if (origin.host.empty())
        return std::nullopt;
    if (port.empty()) {
        origin.port = origin.scheme == "http" ? 80 : origin.scheme == "https" ? 443 : -1;
    } else {
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        origin.port = std::stoi(port);
    }
    return origin;
}

bool URLOrigin::same(const std::string& a, const std::string& b)
{
    const auto first = of(a);
    const auto second = of(b);
    return first && second && *first == *second;
}

}  // namespace platform::net
