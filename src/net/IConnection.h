#pragma once

#include "platform/media/NetConnection.h"

#include <memory>
#include <string>

namespace net {

// The connection a network stream is opened on, and the media path that stream plays.
class IConnection {
public:
    virtual ~IConnection() = default;
    virtual const std::shared_ptr<platform::media::NetConnection>& connection() const = 0;
    virtual const std::string& uri() const = 0;
    virtual void setUri(const std::string& value) = 0;
    virtual bool connect() = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
};

using IConnectionPtr = std::shared_ptr<IConnection>;

}  // namespace net
