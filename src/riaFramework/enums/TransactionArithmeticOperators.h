#pragma once

#include <string>
#include <vector>

namespace riaFramework::enums {

// The arithmetic steps of a transaction, by index: add, subtract, multiply, divide, set to a value.
struct TransactionArithmeticOperators {
    static inline const std::string ADD = "add";
    static inline const std::string SUBSTRACT = "substract";
    static inline const std::string MULTIPLY = "multiply";
    static inline const std::string DEVIDE = "devide";
    static inline const std::string SET_VALUE_TO = "set_value_to";

    static inline const std::vector<std::string> operators{ADD, SUBSTRACT, MULTIPLY, DEVIDE, SET_VALUE_TO};
    static inline const std::vector<std::string> operatorSymbols{"+", "-", "x", "\u00F7", "="};
};

}  // namespace riaFramework::enums
