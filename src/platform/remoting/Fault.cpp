#include "platform/remoting/Fault.h"

namespace platform::remoting {

std::string Fault::toString() const
{
    return "[Fault code=" + m_faultCode + " string=" + m_faultString + " detail=" + m_faultDetail + "]";
}

}  // namespace platform::remoting
