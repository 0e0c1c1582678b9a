#pragma once

#include "platform/core/ClassName.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace applications::cinefold::controllers {

// A request to verify the user's address before an action: the verification form's title, a message for the
// requester, and the action to run when nothing needs verifying.
class VerificationToken {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::VerificationToken")
public:
    using Callback = std::function<void()>;

    VerificationToken(std::string title = {}, std::string message = {}, Callback callback = {})
        : m_title(std::move(title)), m_message(std::move(message)), m_callback(std::move(callback))
    {
    }
    virtual ~VerificationToken() = default;

    const std::string& title() const { return m_title; }
    const std::string& message() const { return m_message; }
    const Callback& callback() const { return m_callback; }

private:
    std::string m_title;
    std::string m_message;
    Callback m_callback;
};

using VerificationTokenPtr = std::shared_ptr<VerificationToken>;

}  // namespace applications::cinefold::controllers
