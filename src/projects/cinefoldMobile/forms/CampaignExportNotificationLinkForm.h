#pragma once

#include "projects/cinefoldMobile/forms/CampaignExportNotificationForm.h"

#include <memory>
#include <string>

namespace platform::text {
class TextField;
}
namespace platform::ui {
class Button;
}

namespace projects::cinefoldMobile::forms {

// Shows the address of the published video, selectable, with a Watch button that opens it in the
// browser and the Close button beside it.
class CampaignExportNotificationLinkForm : public CampaignExportNotificationForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::CampaignExportNotificationLinkForm", CampaignExportNotificationForm)
public:
    static constexpr uint32_t LINK_COLOR = 0x777777;
    static constexpr double LINK_WIDTH = 270;

    CampaignExportNotificationLinkForm();
    ~CampaignExportNotificationLinkForm() override;

    const std::string& linkText() const { return m_linkText; }
    void setLinkText(const std::string& value);

    // Null before child creation.
    const components::CustomStyleableTextFieldPtr& linkField() const { return m_linkField; }
    const std::shared_ptr<platform::ui::Button>& watchButton() const { return m_watch; }

protected:
    void createChildren() override;

private:
    void onWatch(platform::core::Event& event);

    std::string m_linkText;
    components::CustomStyleableTextFieldPtr m_linkField;
    std::shared_ptr<platform::ui::Button> m_watch;
};

}  // namespace projects::cinefoldMobile::forms
