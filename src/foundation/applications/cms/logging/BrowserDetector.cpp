#include "foundation/applications/cms/logging/BrowserDetector.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "platform/core/Text.h"

#include <array>
#include <string_view>
#include <utility>

namespace foundation::applications::cms::logging {

namespace {

std::unique_ptr<BrowserDetector>& held()
{
    static std::unique_ptr<BrowserDetector> detector;
    return detector;
}

// Tried in this order: a Chrome user agent also names Safari.
const std::array<std::pair<std::string_view, std::string_view>, 6> TOKENS = {{
    {"MSIE", "Microsoft Internet Explorer"},
    {"Opera", "Opera"},
    {"Chrome", "Chrome"},
    {"Safari", "Safari"},
    {"Flock", "Flock"},
    {"Firefox", "Firefox"},
}};

std::string cutAt(std::string text, char c)
{
    auto pos = text.find(c);
    return pos == std::string::npos ? text : text.substr(0, pos);
}

}  // namespace

BrowserDetector& BrowserDetector::instance()
{
    auto& detector = held();
    if (!detector) {
        detector.reset(new BrowserDetector());
        detector->detect();
    }
    return *detector;
}

void BrowserDetector::reset()
{
    held().reset();
}

void BrowserDetector::detect()
{
    auto& host = HostEnvironment::getInstance();
    if (!host.hasHostPage())
        return;
    m_userAgent = host.userAgent();
    if (!m_userAgent)
        return;
    const std::string& agent = *m_userAgent;

    std::optional<std::string> name;
    std::optional<std::string> version;
    for (const auto& [token, tokenName] : TOKENS) {
        auto pos = agent.find(token);
        if (pos == std::string::npos)
            continue;
        name = std::string(tokenName);
        auto start = pos + token.size() + 1;  // the token and the blank or slash after it
        version = start <= agent.size() ? agent.substr(start) : std::string();
        break;
    }
    if (!name) {
        auto slash = agent.rfind('/');
        auto blank = agent.rfind(' ');
        bool slashAfterBlank = slash != std::string::npos && (blank == std::string::npos || slash > blank);
        if (!slashAfterBlank)
            return;
        auto from = blank == std::string::npos ? 0 : blank + 1;
        name = agent.substr(from, slash - from);
        version = agent.substr(slash + 1);
        if (platform::core::toUpperCase(*name) == platform::core::toLowerCase(*name))
            name = host.browserAppName();
    }
    m_browserName = std::move(name);
    m_browserVersion = cutAt(cutAt(*version, ';'), ' ');
}

}  // namespace foundation::applications::cms::logging
