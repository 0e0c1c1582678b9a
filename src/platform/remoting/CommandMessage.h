#pragma once

#include "platform/remoting/AsyncMessage.h"

#include <cstdint>
#include <optional>

namespace platform::remoting {

// A protocol command (connect ping, disconnect...) identified by its operation code.
class CommandMessage : public AsyncMessage {
public:
    static constexpr uint32_t SUBSCRIBE_OPERATION = 0;
    static constexpr uint32_t UNSUBSCRIBE_OPERATION = 1;
    static constexpr uint32_t POLL_OPERATION = 2;
    static constexpr uint32_t CLIENT_SYNC_OPERATION = 4;
    static constexpr uint32_t CLIENT_PING_OPERATION = 5;
    static constexpr uint32_t CLUSTER_REQUEST_OPERATION = 7;
    static constexpr uint32_t LOGIN_OPERATION = 8;
    static constexpr uint32_t LOGOUT_OPERATION = 9;
    static constexpr uint32_t SUBSCRIPTION_INVALIDATE_OPERATION = 10;
    static constexpr uint32_t MULTI_SUBSCRIBE_OPERATION = 11;
    static constexpr uint32_t DISCONNECT_OPERATION = 12;
    static constexpr uint32_t TRIGGER_CONNECT_OPERATION = 13;
    static constexpr uint32_t UNKNOWN_OPERATION = 10000;

    explicit CommandMessage(uint32_t operation = UNKNOWN_OPERATION) : m_operation(operation) {}

    uint32_t operation() const { return m_operation; }
    void setOperation(uint32_t operation) { m_operation = operation; }

    core::Variant toVariant() const override;
    // Null unless `value` is an object.
    static std::optional<CommandMessage> fromVariant(const core::Variant& value);

private:
    explicit CommandMessage(Unfilled unfilled) : AsyncMessage(unfilled) {}

    uint32_t m_operation = UNKNOWN_OPERATION;
};

}  // namespace platform::remoting
