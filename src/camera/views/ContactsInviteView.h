#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace platform::ui {
class List;
}

namespace camera::views {

// The first invite tab: the device contacts. Choosing a contact with an e-mail address runs "invite"
// with that address; each new list of contacts clears the choice.
class ContactsInviteView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::ContactsInviteView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    ContactsInviteView();
    ~ContactsInviteView() override;

    const std::shared_ptr<platform::ui::List>& list() const { return m_list; }

protected:
    void createChildren() override;
    void onContextInitialized(platform::core::Event* notice) override;

private:
    void onContextPropertyChange(platform::core::Event& event);
    void onListChange(platform::core::Event& event);
    void showContacts();

    std::shared_ptr<platform::ui::List> m_list;
    std::weak_ptr<platform::core::EventDispatcher> m_listenedContext;
};

}  // namespace camera::views
