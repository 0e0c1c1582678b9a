#include "riaFramework/serialization/DocumentAddress.h"

#include <cctype>

namespace riaFramework::serialization {

namespace {

// URL parsers drop leading and trailing C0 controls and blanks, and tabs and line breaks anywhere.
std::string normalized(std::string_view address)
{
    std::size_t begin = 0;
    std::size_t end = address.size();
    while (begin < end && static_cast<unsigned char>(address[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(address[end - 1]) <= 0x20)
        --end;
    std::string out;
    out.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        char c = address[i];
        if (c != '\t' && c != '\n' && c != '\r')
            out += c;
    }
    return out;
}

bool isSlash(char c)
{
    return c == '/' || c == '\\';
}

}  // namespace

bool DocumentAddress::isAllowed(std::string_view address)
{
    const std::string text = normalized(address);
    if (text.size() >= 2 && isSlash(text[0]) && isSlash(text[1]))
        return false;
    // A scheme is letters, digits, "+", "-" and "." after a first letter, ended by ":" before any
    // "/", "?" or "#".
    std::size_t i = 0;
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
        while (i < text.size()
            && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '+' || text[i] == '-' || text[i] == '.'))
            ++i;
        if (i < text.size() && text[i] == ':') {
            std::string scheme;
            for (std::size_t k = 0; k < i; ++k)
                scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
            if (scheme != "http" && scheme != "https")
                return false;
            // "http:/x" or "http:x" would be read relative to the page by some clients: ask for "//".
            return text.size() >= i + 3 && isSlash(text[i + 1]) && isSlash(text[i + 2]);
        }
    }
    // Relative: no scheme; a colon before the first "/" would read as one in other parsers.
    for (char c : text) {
        if (c == '/' || c == '?' || c == '#')
            break;
        if (c == ':')
            return false;
    }
    return true;
}

}  // namespace riaFramework::serialization
