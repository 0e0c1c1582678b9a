#pragma once

#include "platform/net/IHTTPClient.h"

#include <memory>

namespace platform::net {

// HTTP, HTTPS and local files on QNetworkAccessManager; streamed bodies over plain HTTP on sockets of
// our own, whose connections are kept for the next request to the same origin where the server allows
// it. Redirects are not followed (a 3xx is an answer like any other), certificates are verified, nothing
// times out unless the loader asks for it. The manager belongs to the
// Qt application object and goes with it.
class QtHTTPClient : public IHTTPClient {
public:
    // Needs the Qt application object; throws platform::Error without one.
    QtHTTPClient();
    ~QtHTTPClient() override;
    QtHTTPClient(const QtHTTPClient&) = delete;
    QtHTTPClient& operator=(const QtHTTPClient&) = delete;

    // Throws platform::Error when the Qt application object is gone.
    std::shared_ptr<IHTTPExchange> start(const HTTPRequestData& request, HTTPHandlers handlers) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::net
