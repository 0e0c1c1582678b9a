#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Header fields in the order they were written, names in their original case.
using Headers = std::vector<std::pair<std::string, std::string>>;

// The value of the first field called `name` (compared without case), if any.
std::optional<std::string> findHeader(const Headers& headers, const std::string& name);

bool equalsIgnoreCase(const std::string& a, const std::string& b);

}  // namespace test
