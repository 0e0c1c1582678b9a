#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"
#include "services/rpc/models/User.h"

#include <memory>

namespace applications::cms::models {

// The signed-in user and the two contact lists of the workspace.
class Users : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cms.models::Users", platform::core::EventDispatcher)
public:
    using User = services::rpc::models::User;
    using ListPtr = std::shared_ptr<platform::core::ObservableList>;

    Users() = default;

    const std::shared_ptr<User>& currentUser() const { return m_currentUser; }
    void setCurrentUser(std::shared_ptr<User> value) { m_currentUser.set(std::move(value)); }
    const ListPtr& inviteContacts() const { return m_inviteContacts; }
    void setInviteContacts(ListPtr value) { m_inviteContacts.set(std::move(value)); }
    const ListPtr& organizationContacts() const { return m_organizationContacts; }
    void setOrganizationContacts(ListPtr value) { m_organizationContacts.set(std::move(value)); }

private:
    platform::core::Bindable<std::shared_ptr<User>> m_currentUser{*this, "currentUser", std::make_shared<User>()};
    platform::core::Bindable<ListPtr> m_inviteContacts{
        *this, "inviteContacts", std::make_shared<platform::core::ObservableList>()};
    platform::core::Bindable<ListPtr> m_organizationContacts{
        *this, "organizationContacts", std::make_shared<platform::core::ObservableList>()};
};

}  // namespace applications::cms::models
