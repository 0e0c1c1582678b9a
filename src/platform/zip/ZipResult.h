#pragma once

#include "platform/zip/ZipError.h"

#include <optional>
#include <utility>

namespace platform::zip {

// A value, or the error that prevented it.
template <class T>
class ZipResult {
public:
    ZipResult(T value) : m_value(std::move(value)) {}
    ZipResult(ZipError error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    const ZipError& error() const { return m_error; }

    // Only on a result that is ok().
    const T& value() const& { return m_value.value(); }
    T& value() & { return m_value.value(); }
    T&& value() && { return std::move(m_value).value(); }

private:
    std::optional<T> m_value;
    ZipError m_error;
};

}  // namespace platform::zip
