#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"

#include <memory>
#include <string>

namespace applications::cms::contacts {

// A search request that screens bind to: the term typed and the users found. The list of users is
// the same object for the token's life; a search replaces its content.
class UserSearchToken : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.contacts::UserSearchToken", platform::core::EventDispatcher)
public:
    const std::string& term() const { return m_term; }
    void setTerm(std::string value) { m_term.set(std::move(value)); }

    const std::shared_ptr<platform::core::ObservableList>& users() const { return m_users; }

private:
    platform::core::Bindable<std::string> m_term{*this, "term"};
    const std::shared_ptr<platform::core::ObservableList> m_users = std::make_shared<platform::core::ObservableList>();
};

}  // namespace applications::cms::contacts
