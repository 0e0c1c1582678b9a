#pragma once

#include "platform/core/Variant.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace sandbox {

// How the sandbox reads the values of a call's arguments.
struct SandboxValues {
    // A whole number; -1 for a value that is no number.
    static std::int64_t idOf(const platform::core::Variant& value)
    {
        const double number = value.toNumber();
        return number == number ? std::int64_t(number) : -1;
    }
    static std::string textOf(const platform::core::Variant& value)
    {
        if (value.isString())
            return value.asString();
        return value.isUndefined() || value.isNull() ? std::string() : value.toString();
    }
    static double millisNow()
    {
        using namespace std::chrono;
        return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }
};

}  // namespace sandbox
