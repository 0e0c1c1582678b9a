#pragma once

#include "projects/cinefoldMobile/skins/MobileFormSkin.h"

#include <memory>
#include <string>

namespace platform::ui {
class Label;
class SkinnableComponent;
}  // namespace platform::ui

namespace projects::cinefoldMobile::skins {

// The look of the campaign export forms: the form skin with a group of notices under the content, the
// destination and a link to the video service's site for the export form, the publishing warning for the
// export form and the plain notification form.
class CampaignMobileFormSkin : public MobileFormSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.skins::CampaignMobileFormSkin", MobileFormSkin)
public:
    static constexpr double NOTICE_X = 20;
    static constexpr double NOTICE_Y = 280;
    static constexpr double NOTICE_HEIGHT = 200;
    static constexpr uint32_t LINK_COLOR = 0x777777;
    // The address of the video service's site behind the link; a setting.
    static inline std::string VIDEO_SITE_ADDRESS = "www.youtube.com";

    CampaignMobileFormSkin();
    ~CampaignMobileFormSkin() override;

    // Gives the component this skin.
    static void applyTo(platform::ui::SkinnableComponent& component);
    // The address opened by the link: the setting, with "http://" put in front when it holds no "://".
    static std::string videoSiteUrl();

    // Null unless the host shows notices.
    const std::shared_ptr<platform::ui::Group>& noticeGroup() const { return m_notices; }
    const std::shared_ptr<platform::ui::Label>& siteLink() const { return m_siteLink; }
    const std::shared_ptr<platform::ui::Label>& warning() const { return m_warning; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onSiteLink(platform::core::Event& event);

    std::shared_ptr<platform::ui::Group> m_notices;
    std::shared_ptr<platform::ui::Label> m_siteLink;
    std::shared_ptr<platform::ui::Label> m_warning;
};

}  // namespace projects::cinefoldMobile::skins
