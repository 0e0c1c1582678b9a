#pragma once

#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::remoting {

class AsyncToken;
class RemoteObject;
class RemotingMessage;

// One remote operation of a remote object, by its wire name. Holds the argument list of the next
// calls; send() returns a fresh token at once and the answer comes on a later turn.
class Operation {
public:
    Operation(RemoteObject& service, std::string name);
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    const std::string& name() const { return m_name; }
    RemoteObject& service() const { return m_service; }

    // An array or list of the arguments in the server's order; anything else (none) sends an empty list.
    const core::Variant& arguments() const { return m_arguments; }
    void setArguments(core::Variant arguments) { m_arguments = std::move(arguments); }

    // A text shown in place of the arguments in the text form of this operation's calls, for
    // arguments that must not reach a log (passwords, keys). Unset: the arguments are shown.
    const std::optional<std::string>& argumentsText() const { return m_argumentsText; }
    void setArgumentsText(std::optional<std::string> text) { m_argumentsText = std::move(text); }

    std::shared_ptr<AsyncToken> send();

    // "(RemotingMessage) operation="<name>" destination="<destination>" arguments=<arguments>"
    static std::string messageText(const RemotingMessage& message, const std::optional<std::string>& argumentsText);

private:
    RemoteObject& m_service;
    std::string m_name;
    core::Variant m_arguments;
    std::optional<std::string> m_argumentsText;
};

}  // namespace platform::remoting
