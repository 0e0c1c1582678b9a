#pragma once

namespace platform::net {

// One request under way.
class IHTTPExchange {
public:
    virtual ~IHTTPExchange() = default;
    // Stops the transfer; no handler runs afterwards.
    virtual void abort() = 0;
    // Drops the handlers and lets the request run to its end unobserved.
    virtual void detach() = 0;
};

}  // namespace platform::net
