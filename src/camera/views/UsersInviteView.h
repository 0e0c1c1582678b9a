#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class List;
class TextInput;
}  // namespace platform::ui
namespace applications::cms::contacts {
class UserSearchToken;
}

namespace camera::views {

// The third invite tab: a search of the service's users and the list of those found. The search hint is
// the field's prompt, shown while the field is empty; taking the focus always empties the field. A term
// under MIN_TERM_LENGTH characters is refused with a notice. Choosing a found user runs
// "inviteExistingUser" with the user's record.
class UsersInviteView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::UsersInviteView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    static constexpr double ROW_HEIGHT = 50;
    static constexpr double GAP = 30;
    static constexpr double ROW_GAP = 20;
    static constexpr double PADDING = 20;
    static constexpr std::size_t MIN_TERM_LENGTH = 4;

    UsersInviteView();
    ~UsersInviteView() override;

    const std::shared_ptr<applications::cms::contacts::UserSearchToken>& token() const { return m_token; }
    const std::shared_ptr<platform::ui::TextInput>& searchField() const { return m_search; }
    const std::shared_ptr<platform::ui::Button>& searchButton() const { return m_searchButton; }
    const std::shared_ptr<platform::ui::List>& list() const { return m_list; }

protected:
    void createChildren() override;

private:
    void onSearch(platform::core::Event& event);
    void onFieldFocusIn(platform::core::Event& event);
    void onListChange(platform::core::Event& event);

    std::shared_ptr<applications::cms::contacts::UserSearchToken> m_token;
    std::string m_hint;
    std::shared_ptr<platform::ui::TextInput> m_search;
    std::shared_ptr<platform::ui::Button> m_searchButton;
    std::shared_ptr<platform::ui::List> m_list;
};

}  // namespace camera::views
