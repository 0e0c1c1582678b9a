#pragma once

#include "platform/net/HTTPHandlers.h"
#include "platform/net/HTTPRequestData.h"
#include "platform/net/IHTTPExchange.h"

#include <memory>

namespace platform::net {

// The HTTP service the loaders go through, kept in the service hub so that tests can script it.
class IHTTPClient {
public:
    virtual ~IHTTPClient() = default;

    // Starts a request. Nothing is reported inside this call; failures come through `handlers`.
    virtual std::shared_ptr<IHTTPExchange> start(const HTTPRequestData& request, HTTPHandlers handlers) = 0;

    // The installed client; installs the Qt client first when none is.
    static IHTTPClient& current();
};

}  // namespace platform::net
