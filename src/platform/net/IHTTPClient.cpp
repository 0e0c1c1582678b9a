#include "platform/net/IHTTPClient.h"

#include "platform/net/QtHTTPClient.h"
#include "platform/runtime/Services.h"

namespace platform::net {

IHTTPClient& IHTTPClient::current()
{
    auto client = runtime::Services::get<IHTTPClient>();
    if (!client) {
        client = std::make_shared<QtHTTPClient>();
        runtime::Services::set<IHTTPClient>(client);
    }
    return *client;
}

}  // namespace platform::net
