#include "camera/views/ContactsInviteView.h"

#include "applications/cms/ICMSContext.h"
#include "applications/contacts/Contact.h"
#include "camera/models/ICMSContext.h"
#include "camera/views/ContactRenderer.h"
#include "platform/core/ObservableList.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollSnappingMode.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/utils/Commands.h"

namespace camera::views {

using platform::core::Variant;

ContactsInviteView::ContactsInviteView() : m_list(std::make_shared<platform::ui::List>())
{
    m_list->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
        "camera.views::ContactRenderer", [] { return std::make_shared<ContactRenderer>(); }));
    m_list->setScrollSnappingMode(platform::ui::ScrollSnappingMode::LEADING_EDGE);
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(0);
    layout->setHorizontalAlign("justify");
    m_list->setLayout(layout);
    m_list->addEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &ContactsInviteView::onListChange);
}

ContactsInviteView::~ContactsInviteView()
{
    m_list->removeEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &ContactsInviteView::onListChange);
    if (auto context = m_listenedContext.lock())
        context->removeEventListener(
            platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &ContactsInviteView::onContextPropertyChange);
}

void ContactsInviteView::onContextInitialized(platform::core::Event* notice)
{
    CustomNavigatorContent::onContextInitialized(notice);
    if (auto context = cmsContext()) {
        context->addEventListener(
            platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &ContactsInviteView::onContextPropertyChange);
        m_listenedContext = context;
    }
}

void ContactsInviteView::createChildren()
{
    CustomNavigatorContent::createChildren();
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    addElement(m_list);
}

void ContactsInviteView::onContextPropertyChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<platform::core::PropertyChangeEvent*>(&event);
    if (change && change->property() == "localContacts")
        showContacts();
}

void ContactsInviteView::showContacts()
{
    auto context = std::dynamic_pointer_cast<models::ICMSContext>(cmsContext());
    std::vector<Variant> rows;
    if (context && context->localContacts())
        for (const auto& contact : *context->localContacts())
            rows.push_back(Variant::native(contact));
    m_list->setDataProvider(std::make_shared<platform::core::ObservableList>(std::move(rows)));
}

void ContactsInviteView::onListChange(platform::core::Event&)
{
    auto contact = m_list->selectedItem().asNative<applications::contacts::Contact>();
    if (!contact || contact->email.empty())
        return;
    if (auto context = cmsContext())
        context->commandManager()->execute(projects::cinefoldMobile::utils::Commands::INVITE, Variant(contact->email));
}

}  // namespace camera::views
