/*
 * Carries a connection together with the callback to run afterwards, so that both travel as one
 * object; the token just stores them and never calls the callback itself.
 */
#pragma once

#include "applications/cms/models/connections/Connection.h"
#include "platform/core/ClassName.h"

#include <functional>
#include <memory>
#include <utility>

namespace applications::cinefold::controllers {

// A connection to set up, and what to run when the connecting ends.
class ConnectionToken {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::ConnectionToken")
public:
    using ConnectionPtr = std::shared_ptr<cms::models::connections::Connection>;
    using Callback = std::function<void()>;

    // Explicit, so a bare connection does not turn into a token unasked; without arguments both
    // parts are empty.
    explicit ConnectionToken(ConnectionPtr connection = nullptr, Callback callback = {})
        : m_connection(std::move(connection)), m_callback(std::move(callback))
    {
    }
    virtual ~ConnectionToken() = default;

    const ConnectionPtr& connection() const { return m_connection; }
    void setConnection(ConnectionPtr connection) { m_connection = std::move(connection); }
    // May be empty.
    const Callback& callback() const { return m_callback; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

private:
    ConnectionPtr m_connection;
    // Calling an empty std::function throws std::bad_function_call, so test it before the call.
    Callback m_callback;
};

using ConnectionTokenPtr = std::shared_ptr<ConnectionToken>;

}  // namespace applications::cinefold::controllers
