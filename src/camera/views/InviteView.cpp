/*
 * Builds a tabbed screen of three pages and asks for the device contacts when they are about to be
 * seen. createChildren puts the pages in one stack and hands that stack to the tab bar as its data
 * provider, so tabs and pages share one order. Tab changes come back through onTabChange, which
 * sends the same command as the first build. The side lines are drawn from the tab bar's position,
 * so they are redone on each display pass.
 */
#include "camera/views/InviteView.h"

#include "applications/cms/ICMSContext.h"
#include "camera/views/ContactsInviteView.h"
#include "camera/views/EmailsInviteView.h"
#include "camera/views/UsersInviteView.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/Graphics.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileFirstButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileLastButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include <cmath>

namespace camera::views {

using foundation::kernel::captions::CaptionManager;
using platform::ui::ClassFactory;
using projects::cinefoldMobile::views::CustomNavigatorContent;

InviteView::InviteView() = default;

InviteView::~InviteView()
{
    // The bar exists only once createChildren has run; a view destroyed before that has nothing to
    // detach.
    if (m_tabBar)
        m_tabBar->removeEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &InviteView::onTabChange);
}

void InviteView::createChildren()
{
    CustomNavigatorContent::createChildren();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(0);
    layout->setPaddingLeft(MARGIN);
    layout->setPaddingRight(MARGIN);
    setLayout(layout);

    m_contacts = CustomNavigatorContent::create<ContactsInviteView>();
    m_contacts->setLabel(CaptionManager::getCaption("InviteContacts"));
    m_emails = CustomNavigatorContent::create<EmailsInviteView>();
    m_emails->setLabel(CaptionManager::getCaption("InviteByEmail"));
    m_users = CustomNavigatorContent::create<UsersInviteView>();
    m_users->setLabel(CaptionManager::getCaption("InviteUsers"));

    m_stack = std::make_shared<projects::cinefoldMobile::views::TempViewStack>();
    m_stack->setPercentWidth(100);
    m_stack->setPercentHeight(100);
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    // The order of the list fixes the tab order, and onTabChange relies on contacts being first.
    for (const std::shared_ptr<CustomNavigatorContent>& page :
        {std::static_pointer_cast<CustomNavigatorContent>(m_contacts), std::static_pointer_cast<CustomNavigatorContent>(m_emails),
            std::static_pointer_cast<CustomNavigatorContent>(m_users)}) {
        page->setPercentWidth(100);
        page->setPercentHeight(100);
        m_stack->addElement(page);
    }

    m_tabBar = std::make_shared<platform::ui::TabBar>();
    m_tabBar->setPercentWidth(100);
    using namespace projects::cinefoldMobile::skins;
    m_tabBar->setStyle(platform::ui::ButtonBar::FIRST_BUTTON_SKIN, std::make_shared<ClassFactory>(
        "MobileFirstButtonBarButtonSkin", [] { return std::make_shared<MobileFirstButtonBarButtonSkin>(); }));
    m_tabBar->setStyle(platform::ui::ButtonBar::MIDDLE_BUTTON_SKIN, std::make_shared<ClassFactory>(
        "MobileButtonBarButtonSkin", [] { return std::make_shared<MobileButtonBarButtonSkin>(); }));
    m_tabBar->setStyle(platform::ui::ButtonBar::LAST_BUTTON_SKIN, std::make_shared<ClassFactory>(
        "MobileLastButtonBarButtonSkin", [] { return std::make_shared<MobileLastButtonBarButtonSkin>(); }));
    m_tabBar->setRequireSelection(true);
    m_tabBar->setDataProvider(m_stack);
    m_tabBar->addEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &InviteView::onTabChange);
    addElement(m_tabBar);
    addElement(m_stack);
    m_tabBar->setSelectedIndex(0);
    fetchLocalContacts();
}

void InviteView::fetchLocalContacts()
{
    // Without a context no command is sent, and the contacts page stays as it is.
    if (auto context = cmsContext())
        context->commandManager()->execute(projects::cinefoldMobile::utils::Commands::REFRESH_LOCAL_CONTACTS);
}

void InviteView::onTabChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<platform::ui::IndexChangeEvent*>(&event);
    // Index 0 is the contacts page. A change from 2 to 0 reads the contacts again; 0 to 2 or 1 to
    // 2 does not.
    if (change && change->newIndex() == 0 && change->oldIndex() != 0)
        fetchLocalContacts();
}

void InviteView::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    CustomNavigatorContent::updateDisplayList(unscaledWidth, unscaledHeight);
    // Thin white lines frame the tab content left and right, from the bottom of the tabs down.
    auto& g = graphics();
    // Clearing comes before the early return, so lines from an earlier pass never stay behind or
    // pile up.
    g.clear();
    if (!m_tabBar)
        return;
    const double top = m_tabBar->y() + m_tabBar->height();
    // With tabs ending at 60 in a view 400 high the lines are 340 long; a view shorter than its
    // tabs gives 0, not a negative height.
    const double height = std::max(0.0, unscaledHeight - top);
    g.beginFill(FRAME_COLOR);
    g.drawRect(MARGIN, top, 1, height);
    // At width 320 the right line starts at 299 and ends at 300, mirroring the left one at 20 to
    // 21. Below width 41 the result would fall left of the margin, so it is held there and both
    // lines coincide.
    g.drawRect(std::max(MARGIN, unscaledWidth - MARGIN - 1), top, 1, height);
    g.endFill();
}

}  // namespace camera::views
