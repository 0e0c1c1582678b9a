#pragma once

#include <string>

namespace applications::cms::logging {

// What an error message says of itself: the code between braces at its head and the platform error
// number after its last "Error #". Both empty below error level.
struct ParsedError {
    static inline const std::string UNKNOWN_ERROR = "UNKNOWN_ERROR";

    std::string clasz;
    std::string errorNo;

    // Reads the record out of an error message (not out of a formatted line).
    static ParsedError parse(const std::string& message);
};

}  // namespace applications::cms::logging
