#include "applications/cms/logging/ParsedError.h"

#include <cctype>
#include <string_view>

namespace applications::cms::logging {

namespace {

const std::string_view ERROR_MARK = "Error #";

// The digits right after the last "Error #" in `text` that is followed by one; empty when none.
std::string lastErrorNumber(std::string_view text)
{
    std::size_t at = text.rfind(ERROR_MARK);
    while (at != std::string_view::npos) {
        std::size_t start = at + ERROR_MARK.size(), end = start;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > start)
            return std::string(text.substr(start, end - start));
        if (at == 0)
            break;
        at = text.rfind(ERROR_MARK, at - 1);
    }
    return {};
}

}  // namespace

ParsedError ParsedError::parse(const std::string& message)
{
    std::string_view rest = message;
    while (true) {
        std::size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        std::size_t open = line.find('{');
        std::size_t close = line.rfind('}');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
            ParsedError out;
            out.clasz = std::string(line.substr(open + 1, close - open - 1));
            out.errorNo = lastErrorNumber(line.substr(close + 1));
            return out;
        }
        if (eol == std::string_view::npos)
            break;
        rest.remove_prefix(eol + 1);
    }
    return ParsedError{UNKNOWN_ERROR, {}};
}

}  // namespace applications::cms::logging
