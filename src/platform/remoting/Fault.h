#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace platform::remoting {

// Why a call or a connect failed: a code, a short string and a detail, as the server or the client
// reported them, with the server's root cause and extra data when it sent them.
class Fault {
public:
    Fault() = default;
    Fault(std::string faultCode, std::string faultString, std::string faultDetail = {})
        : m_faultCode(std::move(faultCode)), m_faultString(std::move(faultString)),
          m_faultDetail(std::move(faultDetail))
    {
    }

    const std::string& faultCode() const { return m_faultCode; }
    const std::string& faultString() const { return m_faultString; }
    const std::string& faultDetail() const { return m_faultDetail; }
    const core::Variant& rootCause() const { return m_rootCause; }
    void setRootCause(core::Variant rootCause) { m_rootCause = std::move(rootCause); }
    const core::Variant& extendedData() const { return m_extendedData; }
    void setExtendedData(core::Variant extendedData) { m_extendedData = std::move(extendedData); }

    // "[Fault code=<code> string=<string> detail=<detail>]"
    std::string toString() const;

private:
    std::string m_faultCode;
    std::string m_faultString;
    std::string m_faultDetail;
    core::Variant m_rootCause = nullptr;
    core::Variant m_extendedData = nullptr;
};

}  // namespace platform::remoting
