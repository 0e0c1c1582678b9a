/*
 * Adds two text lines, one bold above and one smaller below, to the plain notification form and
 * hides its OK button. Both texts are kept as strings and copied into labels when the children are
 * created, so the setters work before and after that moment. The button is hidden rather than
 * removed, which lets a derived form show it again.
 */
#include "projects/cinefoldMobile/forms/CampaignExportNotificationForm.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/skins/CampaignMobileFormSkin.h"

namespace projects::cinefoldMobile::forms {

using foundation::kernel::captions::CaptionManager;
using platform::ui::StyleValue;

CampaignExportNotificationForm::CampaignExportNotificationForm()
{
    skins::CampaignMobileFormSkin::applyTo(*this);
    setUseAutoClose(false);
    setOkCaption("Continue");
    setMessage(CaptionManager::getCaption("ExportWaitMessage"));
    setType(INFO);
    setDescription(platform::core::Variant(CaptionManager::getCaption("CampaignExportHeader")));
}

CampaignExportNotificationForm::~CampaignExportNotificationForm() = default;

void CampaignExportNotificationForm::setInfoText(const std::string& value)
{
    // Stored first, because createChildren builds the label from this copy; until then there is no
    // label to update.
    m_infoText = value;
    if (m_infoLine)
        m_infoLine->setText(value);
}

void CampaignExportNotificationForm::setSubInfoText(const std::string& value)
{
    m_subInfoText = value;
    if (m_subInfoLine)
        m_subInfoLine->setText(value);
}

void CampaignExportNotificationForm::createChildren()
{
    NotificationForm::createChildren();
    if (auto ok = okButton()) {
        // Leaving the layout as well as being invisible keeps the button from holding an empty
        // space open.
        ok->setVisible(false);
        ok->setIncludeInLayout(false);
    }
    if (messageText())
        messageText()->setPercentWidth(90);

    m_infoLine = createLabel(m_infoText);
    m_infoLine->setStyle("textAlign", StyleValue("center"));
    m_infoLine->setStyle("fontWeight", StyleValue("bold"));
    m_infoLine->setStyle("fontSize", StyleValue(22.0));
    m_infoLine->commitStyles();
    // The line keeps 20 px free above it.
    auto infoRow = std::make_shared<platform::ui::Group>();
    auto padded = std::make_shared<platform::ui::VerticalLayout>();
    padded->setPaddingTop(20);
    infoRow->setLayout(padded);
    infoRow->setPercentWidth(100);
    infoRow->addElement(m_infoLine);
    // Index 1 puts the row behind the content group's first element, so the base's children must
    // already exist. Without a content group the line is still created but not placed.
    if (auto content = contentGroup())
        content->addElementAt(infoRow, 1);

    m_subInfoLine = createLabel(m_subInfoText);
    m_subInfoLine->setStyle("textAlign", StyleValue("center"));
    m_subInfoLine->setStyle("fontSize", StyleValue(18.0));
    m_subInfoLine->commitStyles();
    // Goes to the form itself, not the content group, so it follows what the base has already
    // added.
    addElement(m_subInfoLine);
}

}  // namespace projects::cinefoldMobile::forms
