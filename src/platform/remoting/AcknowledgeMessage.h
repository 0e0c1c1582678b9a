#pragma once

#include "platform/remoting/AsyncMessage.h"

#include <optional>

namespace platform::remoting {

// The answer to a message: correlationId names the request, the body is the result.
class AcknowledgeMessage : public AsyncMessage {
public:
    AcknowledgeMessage() = default;

    core::Variant toVariant() const override;
    // Null unless `value` is an object (an error message reads as its acknowledge part).
    static std::optional<AcknowledgeMessage> fromVariant(const core::Variant& value);

protected:
    explicit AcknowledgeMessage(Unfilled unfilled) : AsyncMessage(unfilled) {}
};

}  // namespace platform::remoting
