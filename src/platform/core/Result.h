#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform::core {

// The outcome of an operation: a value, or the text of what went wrong.
template <class T = std::monostate>
class Result {
public:
    static Result success(T value = T{}) { return Result(std::move(value), {}); }
    static Result failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; throws std::bad_optional_access unless ok().
    const T& value() const& { return m_value.value(); }
    T& value() & { return m_value.value(); }
    T&& value() && { return std::move(m_value.value()); }
    // Empty when ok().
    const std::string& error() const { return m_error; }

private:
    Result(std::optional<T> value, std::string error) : m_value(std::move(value)), m_error(std::move(error)) {}

    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace platform::core
