/*
 * Carries the outcome of a search to listeners by shared pointer, so those that keep the list hold
 * the same object and not a copy.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/ObservableList.h"

#include <memory>
#include <string>

namespace applications::cms::contacts {

// The users a search found, as User records.
class UserSearchEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cms.contacts::UserSearchEvent", platform::core::Event)
public:
    static inline const std::string USERS = "users";

    using ListPtr = std::shared_ptr<platform::core::ObservableList>;

    UserSearchEvent(std::string type, ListPtr users);

    const ListPtr& users() const { return m_users; }
    // Points this event at another list; clones made earlier keep the old one.
    void setUsers(ListPtr value) { m_users = std::move(value); }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    ListPtr m_users;
};

}  // namespace applications::cms::contacts
