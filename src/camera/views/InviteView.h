#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace platform::ui {
class TabBar;
}
namespace projects::cinefoldMobile::views {
class TempViewStack;
}

namespace camera::views {

class ContactsInviteView;
class EmailsInviteView;
class UsersInviteView;

// The invite screen: a tab bar over the three ways to invite people to the current project (device
// contacts, an e-mail address, a user of the service). The device contacts are read when the screen is
// built and whenever the user comes back to their tab.
class InviteView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::InviteView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    static constexpr double MARGIN = 20;
    static constexpr uint32_t FRAME_COLOR = 0xFFFFFF;

    InviteView();
    ~InviteView() override;

    const std::shared_ptr<platform::ui::TabBar>& tabBar() const { return m_tabBar; }
    const std::shared_ptr<projects::cinefoldMobile::views::TempViewStack>& stack() const { return m_stack; }
    const std::shared_ptr<ContactsInviteView>& contactsView() const { return m_contacts; }
    const std::shared_ptr<EmailsInviteView>& emailsView() const { return m_emails; }
    const std::shared_ptr<UsersInviteView>& usersView() const { return m_users; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onTabChange(platform::core::Event& event);
    void fetchLocalContacts();

    std::shared_ptr<platform::ui::TabBar> m_tabBar;
    std::shared_ptr<projects::cinefoldMobile::views::TempViewStack> m_stack;
    std::shared_ptr<ContactsInviteView> m_contacts;
    std::shared_ptr<EmailsInviteView> m_emails;
    std::shared_ptr<UsersInviteView> m_users;
};

}  // namespace camera::views
