#include "camera/views/EmailsInviteView.h"

#include "applications/cms/ICMSContext.h"
#include "applications/mobile/views/Notice.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalAlign.h"
#include "projects/cinefoldMobile/utils/Commands.h"

namespace camera::views {

EmailsInviteView::EmailsInviteView() = default;

EmailsInviteView::~EmailsInviteView()
{
    if (m_send)
        m_send->removeEventListener(platform::ui::Button::CLICK, this, &EmailsInviteView::onSend);
}

bool EmailsInviteView::acceptable(const std::string& address)
{
    const auto at = address.find('@');
    return at != std::string::npos && at >= 2;
}

void EmailsInviteView::createChildren()
{
    CustomNavigatorContent::createChildren();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setGap(SPACING);
    layout->setPadding(SPACING);
    layout->setVerticalAlign(platform::ui::VerticalAlign::TOP);
    setLayout(layout);
    m_email = std::make_shared<platform::ui::TextInput>();
    m_email->setPercentWidth(100);
    m_email->setHeight(ROW_HEIGHT);
    m_email->setPrompt(foundation::kernel::captions::CaptionManager::getCaption("EmailHint"));
    addElement(m_email);
    m_send = std::make_shared<platform::ui::Button>();
    m_send->setLabel(foundation::kernel::captions::CaptionManager::getCaption("Send"));
    m_send->setStyleName("plainButton");
    m_send->setHeight(ROW_HEIGHT);
    m_send->addEventListener(platform::ui::Button::CLICK, this, &EmailsInviteView::onSend);
    addElement(m_send);
}

void EmailsInviteView::onSend(platform::core::Event&)
{
    const std::string address = m_email->text();
    if (!acceptable(address)) {
        applications::mobile::views::Notice::show(foundation::kernel::captions::CaptionManager::getCaption("EmailInvalid"));
        return;
    }
    if (auto context = cmsContext())
        context->commandManager()->execute(projects::cinefoldMobile::utils::Commands::INVITE, platform::core::Variant(address));
}

}  // namespace camera::views
