#pragma once

#include "platform/remoting/AbstractMessage.h"

#include <optional>
#include <string>

namespace platform::remoting {

// A message that may answer another: correlationId is the id of the message it answers.
class AsyncMessage : public AbstractMessage {
public:
    AsyncMessage() = default;

    const std::string& correlationId() const { return m_correlationId; }
    void setCorrelationId(std::string correlationId) { m_correlationId = std::move(correlationId); }

    core::Variant toVariant() const override;
    // Null unless `value` is an object.
    static std::optional<AsyncMessage> fromVariant(const core::Variant& value);

protected:
    explicit AsyncMessage(Unfilled unfilled) : AbstractMessage(unfilled) {}

    void writeFields(core::Variant& object) const;
    void readFields(const core::Variant& object);

private:
    std::string m_correlationId;
};

}  // namespace platform::remoting
