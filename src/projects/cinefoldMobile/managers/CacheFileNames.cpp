/*
 * Maps logical cache names to files in a folder, escaping byte by byte so that different names
 * cannot end up as the same escaped text.
 */
#include "projects/cinefoldMobile/managers/CacheFileNames.h"

namespace projects::cinefoldMobile::managers {

namespace {

// The unsigned type matters: as negative chars, bytes from 0x80 up would pass the test for control
// characters, and UTF-8 names would be escaped.
bool mustEscape(unsigned char c)
{
    // Escaping "%" itself keeps names apart: "a/b" becomes "a%2Fb", while a literal "a%2Fb"
    // becomes "a%252Fb".
    return c == '%' || c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
}

void appendEscaped(std::string& out, unsigned char c)
{
    static const char* const HEX = "0123456789ABCDEF";
    out += '%';
    out += HEX[c >> 4];
    out += HEX[c & 0x0F];
}

}  // namespace

std::string CacheFileNames::escape(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    // ".." becomes "%2E%2E" and cannot name the parent folder, while ".a" is left alone.
    const bool onlyDots = name.find_first_not_of('.') == std::string::npos;
    for (unsigned char c : name) {
        if (mustEscape(c) || onlyDots)
            appendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

platform::files::IOResult<platform::files::File> CacheFileNames::fileIn(
    const platform::files::File& folder, const std::string& name)
{
    return folder.resolvePath(escape(name));
}

platform::files::IOResult<platform::files::File> CacheFileNames::partialFileIn(
    const platform::files::File& folder, const std::string& name)
{
    // With the suffix added, an empty name would turn into a valid file name instead of being
    // refused as in fileIn().
    if (name.empty())
        return folder.resolvePath(name);
    return folder.resolvePath(escape(name) + PARTIAL_SUFFIX);
}

}  // namespace projects::cinefoldMobile::managers
