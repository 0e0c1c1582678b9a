#pragma once

#include <string>
#include <utility>
#include <vector>

namespace upload {

// Splits a query ("a=1&b=x%20y") into decoded pairs; '+' reads as a space.
std::vector<std::pair<std::string, std::string>> parseQuery(const std::string& query);

// Decodes %XX escapes (malformed ones stay as they are) and, when asked, '+' as a space.
std::string percentDecode(const std::string& text, bool plusIsSpace);

}  // namespace upload
