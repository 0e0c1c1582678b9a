#pragma once

#include <string>
#include <vector>

namespace riaFramework::enums {

// The comparisons that guard a transaction, by index: none, greater, less, equal, not equal.
struct TransactionConditionalOperators {
    static inline const std::string NONE = "none";
    static inline const std::string GREATER_THEN = ">";
    static inline const std::string LESS_THEN = "<";
    static inline const std::string EQUAL_TO = "=";
    static inline const std::string NOT_EQUAL_TO = "<>";

    static inline const std::vector<std::string> operators{NONE, GREATER_THEN, LESS_THEN, EQUAL_TO, NOT_EQUAL_TO};
    static inline const std::vector<std::string> operatorSymbols{"", GREATER_THEN, LESS_THEN, EQUAL_TO, NOT_EQUAL_TO};
};

}  // namespace riaFramework::enums
