/*
 * Decides whether a picture may be fetched from an address. refusal() splits the text into scheme,
 * host, port and path, runs its checks in a fixed order and returns the first reason that applies,
 * or none when the host matches the content host or an entry of the configured list. Those entries
 * go through the same split, so both sides are compared in one normalized form. The list comes
 * from a process-wide callback that setTrustedAddresses() replaces.
 */
#include "applications/common/gui/waveform/PictureAddress.h"

#include "kernel/contentModels/ContentModelLoader.h"

#include <algorithm>
#include <cctype>

namespace applications::common::gui::waveform {

namespace {

PictureAddress::TrustedAddresses& trusted()
{
    static PictureAddress::TrustedAddresses addresses;
    return addresses;
}

std::string lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percentDecoded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An incomplete or non-hex escape is copied unchanged: "%2e" becomes ".", while "%2" and
        // "%zz" stay.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// After split(), scheme and host are lower case and port has no leading zeros, so they compare as
// plain strings; path stops before a query or fragment.
struct Parts {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
    bool userPart = false;
    bool explicitPort = false;
};

// Splits scheme://authority/path; none when the text has no "://" or an authority that cannot be read.
std::optional<Parts> split(const std::string& address)
{
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos)
        return std::nullopt;
    Parts parts;
    parts.scheme = lower(address.substr(0, schemeEnd));
    const std::string rest = address.substr(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#\\");
    const std::string authority = rest.substr(0, authorityEnd);
    if (authorityEnd != std::string::npos) {
        const std::string tail = rest.substr(authorityEnd);
        parts.path = tail.substr(0, tail.find_first_of("?#"));
    }
    parts.userPart = authority.find('@') != std::string::npos;
    std::string hostPort = authority;
    std::size_t portColon = std::string::npos;
    // A bracketed IPv6 host holds colons itself, so the port can start only right after "]":
    // "[::1]:8080" gives host "[::1]" and port "8080".
    if (!hostPort.empty() && hostPort.front() == '[') {
        const auto close = hostPort.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        if (close + 1 < hostPort.size()) {
            if (hostPort[close + 1] != ':')
                return std::nullopt;
            portColon = close + 1;
        }
    } else {
        portColon = hostPort.rfind(':');
    }
    if (portColon != std::string::npos) {
        parts.port = hostPort.substr(portColon + 1);
        parts.explicitPort = !parts.port.empty();
        hostPort = hostPort.substr(0, portColon);
        if (!std::all_of(parts.port.begin(), parts.port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
    }
    parts.host = lower(hostPort);
    if (parts.port.empty())
        parts.port = parts.scheme == "https" ? "443" : parts.scheme == "http" ? "80" : "";
    // Drops leading zeros but keeps the last digit: "0080" becomes "80" and "000" becomes "0". For
    // an empty port size() - 1 wraps around to npos, and erasing nothing is harmless.
    parts.port.erase(0, std::min(parts.port.find_first_not_of('0'), parts.port.size() - 1));
    return parts;
}

bool sameHost(const Parts& parts, const std::string& other)
{
    const auto known = split(other);
    return known && (known->scheme == "http" || known->scheme == "https") && !known->userPart
        && !known->host.empty() && known->host == parts.host
        && (known->port == parts.port || (!known->explicitPort && !parts.explicitPort));
}

bool climbs(const std::string& path)
{
    // Decoded up to three times, so that "%252e%252e" is found as well as "%2e%2e".
    std::string decoded = path;
    // Each round checks before it decodes, and the loop ends early once decoding changes nothing.
    // "%252e%252e" becomes "%2e%2e" and then "..", which the third round finds.
    for (int round = 0; round < 3; ++round) {
        std::size_t start = 0;
        while (start <= decoded.size()) {
            const auto end = decoded.find_first_of("/\\", start);
            if (decoded.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..")
                return true;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        const std::string next = percentDecoded(decoded);
        if (next == decoded)
            break;
        decoded = next;
    }
    return false;
}

}  // namespace

std::string PictureAddress::resolve(const std::string& text, const std::string& host, const std::string& joint)
{
    return text.find("://") != std::string::npos ? text : host + joint + text;
}

std::optional<std::string> PictureAddress::refusal(const std::string& address)
{
    const auto parts = split(address);
    if (!parts)
        return "not an address of the service";
    if (parts->scheme != "http" && parts->scheme != "https")
        return "only http and https are loaded";
    if (parts->userPart)
        return "an address with a user part";
    if (climbs(parts->path))
        return "a \"..\" segment";
    if (sameHost(*parts, kernel::contentModels::ContentModelLoader::hostName()))
        return std::nullopt;
    // Calling an empty std::function throws, so an unset callback is skipped and adds no hosts.
    if (trusted())
        for (const auto& network : trusted()())
            if (sameHost(*parts, network))
                return std::nullopt;
    return "neither the content host nor a network of the settings";
}

void PictureAddress::setTrustedAddresses(TrustedAddresses addresses)
{
    trusted() = std::move(addresses);
}

const PictureAddress::TrustedAddresses& PictureAddress::trustedAddresses()
{
    return trusted();
}

}  // namespace applications::common::gui::waveform
