#include "platform/zip/EntryPath.h"

namespace platform::zip {

namespace {

ZipError refused(std::string_view name, const char* why)
{
    return ZipError(ZipError::Code::INVALID_NAME, "Unsafe entry name \"" + std::string(name) + "\": " + why);
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

ZipResult<std::string> EntryPath::toSafeRelativePath(std::string_view name)
{
    if (name.empty())
        return refused(name, "empty");
    if (name.find('\0') != std::string_view::npos)
        return refused(name, "contains NUL");
    if (name.find('\\') != std::string_view::npos)
        return refused(name, "contains a backslash");
    if (name.front() == '/')
        return refused(name, "absolute path");
    if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':')
        return refused(name, "drive letter");

    std::string_view rest = name;
    if (rest.back() == '/')
        rest.remove_suffix(1);  // a folder entry
    std::size_t start = 0;
    while (true) {
        std::size_t end = rest.find('/', start);
        std::string_view segment = rest.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty())
            return refused(name, "empty segment");
        if (segment == "." || segment == "..")
            return refused(name, "relative segment");
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return std::string(name);
}

}  // namespace platform::zip
