#include "applications/cms/logging/ReportRedaction.h"

#include <cctype>
#include <regex>

namespace applications::cms::logging {

namespace {

const std::regex& absoluteQuery()
{
    static const std::regex re(R"(([A-Za-z][A-Za-z0-9+.\-]*://[^\s?#"'<>]*)\?[^\s"'<>]*)");
    return re;
}

const std::regex& namedSecret()
{
    static const std::regex re(
        R"(\b(password|username|email|e-mail|clientId|client_id|DSId|resumeKey|Signature|Key-Pair-Id|Policy))"
        R"((\s*[=:]\s*))"
        R"(["']?[^\s"',;&<>)]+)",
        std::regex::icase);
    return re;
}

// Upload tickets, also outside a full address ("status?ticket=T").
const std::regex& ticketValue()
{
    static const std::regex re(R"(\b(tickets?=)[^\s"'&<>]+)", std::regex::icase);
    return re;
}

const std::regex& emailAddress()
{
    static const std::regex re(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})");
    return re;
}

// Client and session ids as the remoting layer's own lines name them ("session id X", "client id: X").
const std::regex& spokenId()
{
    static const std::regex re(R"(\b((?:client|session)[ _]id)(\s*[=:]?\s*)[^\s"',;&<>)]+)", std::regex::icase);
    return re;
}

bool wordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-' || c == '@';
}

std::string replaceWord(const std::string& text, const std::string& word, const std::string& with)
{
    std::string out;
    std::size_t from = 0, at;
    while ((at = text.find(word, from)) != std::string::npos) {
        std::size_t end = at + word.size();
        bool alone = (at == 0 || !wordChar(text[at - 1])) && (end == text.size() || !wordChar(text[end]));
        out.append(text, from, at - from);
        out += alone ? with : word;
        from = end;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

std::string ReportRedaction::redact(const std::string& text, const std::string& userName)
{
    std::string out = std::regex_replace(text, absoluteQuery(), "$1?" + REDACTED);
    out = std::regex_replace(out, namedSecret(), "$1$2" + REDACTED);
    out = std::regex_replace(out, ticketValue(), "$1" + REDACTED);
    out = std::regex_replace(out, emailAddress(), REDACTED);
    out = std::regex_replace(out, spokenId(), "$1$2" + REDACTED);
    if (!userName.empty())
        out = replaceWord(out, userName, REDACTED);
    return out;
}

}  // namespace applications::cms::logging
