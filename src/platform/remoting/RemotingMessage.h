#pragma once

#include "platform/remoting/AbstractMessage.h"

#include <optional>
#include <string>

namespace platform::remoting {

// A call of a remote operation: the body is the argument array.
class RemotingMessage : public AbstractMessage {
public:
    RemotingMessage() = default;

    const std::string& operation() const { return m_operation; }
    void setOperation(std::string operation) { m_operation = std::move(operation); }
    const std::string& source() const { return m_source; }
    void setSource(std::string source) { m_source = std::move(source); }

    core::Variant toVariant() const override;
    // Null unless `value` is an object.
    static std::optional<RemotingMessage> fromVariant(const core::Variant& value);

private:
    explicit RemotingMessage(Unfilled unfilled) : AbstractMessage(unfilled) {}

    std::string m_operation;
    std::string m_source;
};

}  // namespace platform::remoting
