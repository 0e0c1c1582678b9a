/*
 * Takes over the list pointer; a clone shares the same list object, so changes to its content show
 * in both.
 */
#include "applications/cms/contacts/UserSearchEvent.h"

namespace applications::cms::contacts {

UserSearchEvent::UserSearchEvent(std::string type, ListPtr users) : Event(std::move(type)), m_users(std::move(users))
{
}

std::shared_ptr<platform::core::Event> UserSearchEvent::clone() const
{
    return std::make_shared<UserSearchEvent>(type(), m_users);
}

}  // namespace applications::cms::contacts
