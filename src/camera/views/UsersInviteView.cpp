#include "camera/views/UsersInviteView.h"

#include "applications/cms/ICMSContext.h"
#include "applications/cms/contacts/UserSearchToken.h"
#include "applications/mobile/views/Notice.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/ObservableList.h"
#include "platform/core/Text.h"
#include "platform/display/FocusEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollSnappingMode.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "services/rpc/models/User.h"

namespace camera::views {

using platform::core::Variant;
using projects::cinefoldMobile::utils::Commands;

UsersInviteView::UsersInviteView()
    : m_token(std::make_shared<applications::cms::contacts::UserSearchToken>())
    , m_hint(foundation::kernel::captions::CaptionManager::getCaption("SearchHint"))
{
}

UsersInviteView::~UsersInviteView()
{
    if (m_list)
        m_list->removeEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &UsersInviteView::onListChange);
}

void UsersInviteView::createChildren()
{
    CustomNavigatorContent::createChildren();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(GAP);
    layout->setPadding(PADDING);
    layout->setVerticalAlign(platform::ui::VerticalAlign::TOP);
    setLayout(layout);

    auto row = std::make_shared<platform::ui::Group>();
    auto rowLayout = std::make_shared<platform::ui::HorizontalLayout>();
    rowLayout->setGap(ROW_GAP);
    row->setLayout(rowLayout);
    row->setPercentWidth(100);
    m_search = std::make_shared<platform::ui::TextInput>();
    m_search->setPercentWidth(100);
    m_search->setHeight(ROW_HEIGHT);
    m_search->setPrompt(m_hint);
    m_search->addEventListener(platform::display::FocusEvent::FOCUS_IN, this, &UsersInviteView::onFieldFocusIn);
    row->addElement(m_search);
    m_searchButton = std::make_shared<platform::ui::Button>();
    m_searchButton->setLabel(foundation::kernel::captions::CaptionManager::getCaption("Search"));
    m_searchButton->setStyleName("plainButton");
    m_searchButton->setHeight(ROW_HEIGHT);
    m_searchButton->addEventListener(platform::ui::Button::CLICK, this, &UsersInviteView::onSearch);
    row->addElement(m_searchButton);
    addElement(row);

    m_list = std::make_shared<platform::ui::List>();
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setScrollSnappingMode(platform::ui::ScrollSnappingMode::LEADING_EDGE);
    m_list->setLabelFunction([](const Variant& item) {
        auto user = item.asNative<services::rpc::models::User>();
        return user ? user->toString() : item.toString();
    });
    m_list->setDataProvider(m_token->users());
    m_list->addEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &UsersInviteView::onListChange);
    addElement(m_list);
}

void UsersInviteView::onFieldFocusIn(platform::core::Event& event)
{
    if (event.target() == m_search->textDisplay().get())
        m_search->setText("");
}

void UsersInviteView::onSearch(platform::core::Event&)
{
    const std::string text = m_search->text();
    if (platform::core::utf16Length(platform::core::trim(text)) < MIN_TERM_LENGTH) {
        applications::mobile::views::Notice::show(
            foundation::kernel::captions::CaptionManager::getCaption("SearchTermTooShort"));
        return;
    }
    m_token->setTerm(text);
    if (auto context = cmsContext())
        context->commandManager()->execute(Commands::SEARCH_USERS, Variant::native(m_token));
}

void UsersInviteView::onListChange(platform::core::Event&)
{
    auto item = m_list->selectedItem();
    if (item.isUndefined() || item.isNull())
        return;
    if (auto context = cmsContext())
        context->commandManager()->execute(Commands::INVITE_EXISTING_USER, item);
}

}  // namespace camera::views
