#pragma once

#include "projects/cinefoldMobile/forms/ICampaignExportNotificationForm.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"

#include <memory>
#include <string>

namespace projects::cinefoldMobile::forms {

// Tells the user that a campaign export runs: the wait message between an info line and a sub-info line,
// without a button or a count-down; the opener removes it.
class CampaignExportNotificationForm : public NotificationForm, public virtual ICampaignExportNotificationForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::CampaignExportNotificationForm", NotificationForm)
public:
    CampaignExportNotificationForm();
    ~CampaignExportNotificationForm() override;

    const std::string& infoText() const { return m_infoText; }
    void setInfoText(const std::string& value);
    const std::string& subInfoText() const { return m_subInfoText; }
    void setSubInfoText(const std::string& value);

    // Null before child creation.
    const components::CustomStyleableTextFieldPtr& infoLine() const { return m_infoLine; }
    const components::CustomStyleableTextFieldPtr& subInfoLine() const { return m_subInfoLine; }

protected:
    void createChildren() override;

private:
    std::string m_infoText;
    std::string m_subInfoText;
    components::CustomStyleableTextFieldPtr m_infoLine;
    components::CustomStyleableTextFieldPtr m_subInfoLine;
};

}  // namespace projects::cinefoldMobile::forms
