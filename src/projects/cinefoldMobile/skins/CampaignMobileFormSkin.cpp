/*
 * Adds campaign notices to the common form skin, choosing them by the concrete type of the host
 * form. All the choosing happens once, in createChildren; later layout passes only size and place
 * the group that was built there, and do nothing for hosts that got none. A click on the site
 * label leads through onSiteLink to videoSiteUrl, which reads the setting at that moment, so a
 * changed setting affects the next click but not the label text already shown.
 */
#include "projects/cinefoldMobile/skins/CampaignMobileFormSkin.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/device/URLOpener.h"
#include "platform/display/PointerEvent.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/Label.h"
#include "platform/ui/Spacer.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/forms/CampaignExportForm.h"
#include "projects/cinefoldMobile/forms/CampaignExportNotificationLinkForm.h"
#include "projects/cinefoldMobile/forms/ICampaignExportNotificationForm.h"

#include <algorithm>

namespace projects::cinefoldMobile::skins {

using foundation::kernel::captions::CaptionManager;
using platform::ui::StyleValue;

CampaignMobileFormSkin::CampaignMobileFormSkin() = default;

// The listener is bound to this skin by a plain pointer, while the label is shared and can be held
// elsewhere through siteLink(). Removing it here keeps a surviving label from calling a destroyed
// skin.
CampaignMobileFormSkin::~CampaignMobileFormSkin()
{
    if (m_siteLink)
        m_siteLink->removeEventListener(platform::display::PointerEvent::CLICK, this, &CampaignMobileFormSkin::onSiteLink);
}

void CampaignMobileFormSkin::applyTo(platform::ui::SkinnableComponent& component)
{
    // Built on the first call and shared by every component styled here; the lambda still makes a
    // separate skin for each request.
    static const auto factory = std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.skins.CampaignMobileFormSkin", [] { return std::make_shared<CampaignMobileFormSkin>(); });
    component.setStyle("skinClass", StyleValue(factory));
}

std::string CampaignMobileFormSkin::videoSiteUrl()
{
    // A bare host name gains the prefix, while a setting that already carries a scheme, such as
    // https, is returned unchanged.
    return VIDEO_SITE_ADDRESS.find("://") == std::string::npos ? "http://" + VIDEO_SITE_ADDRESS : VIDEO_SITE_ADDRESS;
}

void CampaignMobileFormSkin::createChildren()
{
    MobileFormSkin::createChildren();
    auto* form = host();
    const bool exportForm = dynamic_cast<forms::CampaignExportForm*>(form) != nullptr;
    const bool notification = dynamic_cast<forms::ICampaignExportNotificationForm*>(form) != nullptr;
    // A null host fails both casts as well, so it leaves here with m_notices still null.
    if (!exportForm && !notification)
        return;
    const bool linkForm = dynamic_cast<forms::CampaignExportNotificationLinkForm*>(form) != nullptr;
    m_notices = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(10);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    m_notices->setLayout(layout);
    m_notices->setStyle("fontSize", StyleValue(18.0));
    m_notices->setStyle("fontFamily", StyleValue("ArialCFF"));
    // Hidden until the last line of this method, so a link form, which returns early, keeps an
    // empty and invisible group with null siteLink() and warning().
    m_notices->setVisible(false);
    addElement(m_notices);
    if (linkForm)
        return;

    if (exportForm) {
        auto gap = std::make_shared<platform::ui::Spacer>();
        gap->setHeight(30);
        m_notices->addElement(gap);
        auto destination = std::make_shared<platform::ui::Label>();
        destination->setText(CaptionManager::getCaption("CampaignExportDestination"));
        m_notices->addElement(destination);
        m_siteLink = std::make_shared<platform::ui::Label>();
        m_siteLink->setText(VIDEO_SITE_ADDRESS);
        m_siteLink->setStyle("fontWeight", StyleValue("bold"));
        m_siteLink->setStyle("fontSize", StyleValue(20.0));
        m_siteLink->setStyle("color", StyleValue::color(LINK_COLOR));
        m_siteLink->addEventListener(platform::display::PointerEvent::CLICK, this, &CampaignMobileFormSkin::onSiteLink);
        m_notices->addElement(m_siteLink);
    }
    // This spacer takes the height left over, which pushes the warning to the bottom of the group
    // in both kinds of form.
    auto rest = std::make_shared<platform::ui::Spacer>();
    rest->setPercentHeight(100);
    m_notices->addElement(rest);
    m_warning = std::make_shared<platform::ui::Label>();
    m_warning->setText(CaptionManager::getCaption("CampaignExportDestinationWarning"));
    m_warning->setPercentWidth(70);
    m_warning->setStyle("fontSize", StyleValue(14.0));
    m_warning->setStyle("textAlign", StyleValue("center"));
    m_warning->setStyle("lineHeight", StyleValue(20.0));
    m_notices->addElement(m_warning);
    m_notices->setVisible(true);
}

void CampaignMobileFormSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    MobileFormSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_notices)
        return;
    // The margin is taken off both sides: a width of 480 gives 440. Below 40 the result would be
    // negative, so it is held at zero.
    m_notices->setActualSize(std::max(0.0, unscaledWidth - 2 * NOTICE_X), NOTICE_HEIGHT);
    m_notices->move(NOTICE_X, NOTICE_Y);
}

void CampaignMobileFormSkin::onSiteLink(platform::core::Event&)
{
    platform::device::URLOpener::open(videoSiteUrl(), "_blank");
}

}  // namespace projects::cinefoldMobile::skins
