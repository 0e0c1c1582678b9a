#pragma once

#include "projects/cinefoldMobile/views/PreviewViewBase.h"

#include <memory>

namespace platform::ui {
class Group;
class List;
}
namespace projects::cinefoldMobile::components {
class WizardButton;
}
namespace projects::cinefoldMobile::controllers {
class AddwellThemesController;
}
namespace projects::cinefoldMobile::views {
class MobileMediaPlayer;
}

namespace camera::views {

// The first step of a themed share: the clip's picture in the touch player above the list of themes.
// Close abandons the share; Next stores a snapshot of the themed picture and the theme's id in the share
// and opens the share screen. Every arrival starts from "No theme".
class ThemesView : public projects::cinefoldMobile::views::PreviewViewBase {
    PLATFORM_CLASS_NAME("camera.views::ThemesView", projects::cinefoldMobile::views::PreviewViewBase)
public:
    ThemesView();
    ~ThemesView() override;

    std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer> player() const;
    const std::shared_ptr<platform::ui::List>& themesList() const { return m_themes; }
    const std::shared_ptr<projects::cinefoldMobile::components::WizardButton>& closeButton() const { return m_close; }
    const std::shared_ptr<projects::cinefoldMobile::components::WizardButton>& nextButton() const { return m_next; }
    projects::cinefoldMobile::controllers::AddwellThemesController* themesController() const
    {
        return m_themesController.get();
    }

protected:
    void createChildren() override;
    void onShow(platform::core::Event* event = nullptr) override;
    void onHide(platform::core::Event& event) override;
    // A new upload that passes the file check leaves the themes preview as it is.
    void onUploadFileValid(platform::core::Event&) override {}
    double playerAspectRatio() const override;

private:
    void onShowEvent(platform::core::Event& event);
    void onHideEvent(platform::core::Event& event);
    void onClose(platform::core::Event& event);
    void onNext(platform::core::Event& event);

    std::shared_ptr<platform::ui::Group> m_playerGroup;
    std::shared_ptr<platform::ui::List> m_themes;
    std::unique_ptr<projects::cinefoldMobile::controllers::AddwellThemesController> m_themesController;
    std::shared_ptr<projects::cinefoldMobile::components::WizardButton> m_close;
    std::shared_ptr<projects::cinefoldMobile::components::WizardButton> m_next;
};

}  // namespace camera::views
