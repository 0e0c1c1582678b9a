#pragma once

#include "applications/cms/forms/INotificationForm.h"

namespace projects::cinefoldMobile::forms {

// Marks the notification forms of a campaign export.
class ICampaignExportNotificationForm : public virtual applications::cms::forms::INotificationForm {
public:
    ~ICampaignExportNotificationForm() override = default;
};

}  // namespace projects::cinefoldMobile::forms
