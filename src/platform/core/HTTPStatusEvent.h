#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::core {

// The status line and headers of an HTTP response, sent before its body arrives.
class HTTPStatusEvent : public Event {
    PLATFORM_CLASS_NAME("platform.core::HTTPStatusEvent", Event)
public:
    static inline const std::string RESPONSE_STATUS = "responseStatus";

    using Header = std::pair<std::string, std::string>;

    explicit HTTPStatusEvent(std::string type, int status = 0, bool bubbles = false, bool cancelable = false);

    // 0 when no status was received.
    int status() const { return m_status; }
    // Name and value of each response header, in the order received.
    const std::vector<Header>& responseHeaders() const { return m_responseHeaders; }
    void setResponseHeaders(std::vector<Header> headers) { m_responseHeaders = std::move(headers); }
    // The address that answered, after redirects.
    const std::string& responseURL() const { return m_responseURL; }
    void setResponseURL(std::string url) { m_responseURL = std::move(url); }

    std::shared_ptr<Event> clone() const override;
    // "[HTTPStatusEvent type="responseStatus" ... status=200 responseURL="..." responseHeaders=[A: 1, B: 2]]"
    std::string toString() const override;

private:
    int m_status;
    std::vector<Header> m_responseHeaders;
    std::string m_responseURL;
};

}  // namespace platform::core
