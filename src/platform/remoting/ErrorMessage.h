#pragma once

#include "platform/remoting/AcknowledgeMessage.h"

#include <optional>
#include <string>

namespace platform::remoting {

// The answer to a message that failed.
class ErrorMessage : public AcknowledgeMessage {
public:
    ErrorMessage() = default;

    const std::string& faultCode() const { return m_faultCode; }
    void setFaultCode(std::string faultCode) { m_faultCode = std::move(faultCode); }
    const std::string& faultString() const { return m_faultString; }
    void setFaultString(std::string faultString) { m_faultString = std::move(faultString); }
    const std::string& faultDetail() const { return m_faultDetail; }
    void setFaultDetail(std::string faultDetail) { m_faultDetail = std::move(faultDetail); }
    const core::Variant& rootCause() const { return m_rootCause; }
    void setRootCause(core::Variant rootCause) { m_rootCause = std::move(rootCause); }
    const core::Variant& extendedData() const { return m_extendedData; }
    void setExtendedData(core::Variant extendedData) { m_extendedData = std::move(extendedData); }

    core::Variant toVariant() const override;
    // Null unless `value` is an object.
    static std::optional<ErrorMessage> fromVariant(const core::Variant& value);

private:
    explicit ErrorMessage(Unfilled unfilled) : AcknowledgeMessage(unfilled) {}

    std::string m_faultCode;
    std::string m_faultString;
    std::string m_faultDetail;
    core::Variant m_rootCause = nullptr;
    core::Variant m_extendedData = nullptr;
};

}  // namespace platform::remoting
