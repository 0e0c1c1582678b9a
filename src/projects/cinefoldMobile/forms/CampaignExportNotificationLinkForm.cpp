/*
 * Turns the waiting notice into one that ends the export: the wait message is blanked, OK comes
 * back as a Close button, and a selectable address appears with a button that opens it. Its
 * createChildren builds on the base's result and depends on the positions used there. The address,
 * like the base's texts, is stored first and shown once the label exists.
 */
#include "projects/cinefoldMobile/forms/CampaignExportNotificationLinkForm.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/device/URLOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/VerticalAlign.h"

#include <cmath>

namespace projects::cinefoldMobile::forms {

using platform::ui::StyleValue;

CampaignExportNotificationLinkForm::CampaignExportNotificationLinkForm()
{
    // The base constructor has already run and set the wait message, so this empties it.
    setMessage("");
    setOkCaption(foundation::kernel::captions::CaptionManager::getCaption("Close"));
}

CampaignExportNotificationLinkForm::~CampaignExportNotificationLinkForm()
{
    // watchButton() hands out shared ownership, so the button can outlive the form; the listener
    // must not stay behind with a dangling target. The button is null if the children were never
    // created.
    if (m_watch)
        m_watch->removeEventListener(platform::ui::Button::CLICK, this, &CampaignExportNotificationLinkForm::onWatch);
}

void CampaignExportNotificationLinkForm::setLinkText(const std::string& value)
{
    m_linkText = value;
    if (m_linkField)
        m_linkField->setText(value);
}

void CampaignExportNotificationLinkForm::createChildren()
{
    CampaignExportNotificationForm::createChildren();
    auto ok = okButton();
    if (ok) {
        // Undoes both switches that the base's createChildren has just set, so this has to come
        // after it.
        ok->setVisible(true);
        ok->setIncludeInLayout(true);
    }
    // Selecting the address and pressing the buttons need mouse input, which both the form and its
    // skin have to let through.
    setMouseEnabled(true);
    setMouseChildren(true);
    if (auto look = skin()) {
        look->setMouseEnabled(true);
        look->setMouseChildren(true);
    }

    m_linkField = createLabel(m_linkText);
    m_linkField->setSelectable(true);
    m_linkField->setStyle("color", StyleValue::color(LINK_COLOR));
    m_linkField->setStyle("fontSize", StyleValue(22.0));
    m_linkField->setStyle("fontWeight", StyleValue("bold"));
    m_linkField->commitStyles();
    // NAN leaves the label without a relative width, so the fixed LINK_WIDTH of 270 applies.
    m_linkField->setPercentWidth(NAN);
    m_linkField->setWidth(LINK_WIDTH);
    // Index 2 is directly behind the info row, which the base inserted at index 1.
    if (auto content = contentGroup())
        content->addElementAt(m_linkField, 2);

    auto row = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    row->setLayout(layout);
    row->setPercentWidth(100);
    m_watch = std::make_shared<platform::ui::Button>();
    m_watch->setLabel("Watch");
    m_watch->addEventListener(platform::ui::Button::CLICK, this, &CampaignExportNotificationLinkForm::onWatch);
    row->addElement(m_watch);
    // OK is taken out of its old group before it joins the row, so that it has one parent at a
    // time; the local pointer keeps it at hand in between.
    if (ok) {
        if (auto* from = dynamic_cast<platform::ui::Group*>(ok->parent()))
            from->removeElement(ok);
        row->addElement(ok);
    }
    addElement(row);
}

// Only a web address is opened: the field's text is whatever the opener put there.
void CampaignExportNotificationLinkForm::onWatch(platform::core::Event&)
{
    // The label's current text is preferred, as that is what the user sees; the stored text is the
    // fallback without a label.
    const std::string address = m_linkField ? m_linkField->text() : m_linkText;
    if (!platform::device::URLOpener::open(address, "_blank"))
        foundation::utils::logging::CustomLogger::getInstance(this).warn("Not a web address, not opened: " + address);
}

}  // namespace projects::cinefoldMobile::forms
