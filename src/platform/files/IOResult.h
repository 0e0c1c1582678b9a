#pragma once

#include "platform/core/ErrorEvent.h"
#include "platform/core/Result.h"

#include <string_view>
#include <utility>
#include <variant>

namespace platform::files {

// The outcome of a synchronous file operation: a value, or the failure text ("Error #3001: <words>").
template <class T = std::monostate>
class IOResult : public core::Result<T> {
public:
    IOResult(core::Result<T> result) : core::Result<T>(std::move(result)) {}
    static IOResult success(T value = T{}) { return core::Result<T>::success(std::move(value)); }
    static IOResult failure(std::string_view words)
    {
        return core::Result<T>::failure(core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, words));
    }
};

}  // namespace platform::files
