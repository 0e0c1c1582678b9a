#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <cstdint>
#include <memory>
#include <string>

namespace services::rpc {

// One sent call as the record of unfinished calls keeps it: the wire name and the argument list exactly
// as the call passed it, and its place in the order in which calls were made. Made once per call and
// never changed.
class OperationToken {
    PLATFORM_CLASS_NAME("services.rpc::OperationToken")
public:
    OperationToken(std::string operation, platform::core::Variant parameters)
        : m_operation(std::move(operation)), m_parameters(std::move(parameters)), m_sequence(nextSequence())
    {
    }
    virtual ~OperationToken() = default;

    const std::string& operation() const { return m_operation; }
    const platform::core::Variant& parameters() const { return m_parameters; }
    // Later calls have larger numbers.
    uint64_t sequence() const { return m_sequence; }

private:
    static uint64_t nextSequence()
    {
        static uint64_t last = 0;
        return ++last;
    }

    std::string m_operation;
    platform::core::Variant m_parameters;
    uint64_t m_sequence;
};

using OperationTokenPtr = std::shared_ptr<const OperationToken>;

}  // namespace services::rpc
