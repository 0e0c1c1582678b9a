#pragma once

#include "platform/core/ErrorEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform::files {

// The outcome of a synchronous file operation: a value, or the failure text ("Error #3001: <words>").
template <class T = std::monostate>
class IOResult {
public:
    static IOResult success(T value = T{}) { return IOResult(std::move(value), {}); }
    static IOResult failure(std::string_view words)
    {
        return IOResult(std::nullopt, core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, words));
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; throws std::bad_optional_access unless ok().
    const T& value() const& { return m_value.value(); }
    T& value() & { return m_value.value(); }
    T&& value() && { return std::move(m_value.value()); }
    // Empty when ok().
    const std::string& error() const { return m_error; }

private:
    IOResult(std::optional<T> value, std::string error) : m_value(std::move(value)), m_error(std::move(error)) {}

    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace platform::files
