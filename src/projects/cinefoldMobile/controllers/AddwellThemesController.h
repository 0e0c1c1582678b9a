#pragma once

#include "applications/cinefold/controllers/ThemesControllerBase.h"

namespace projects::cinefoldMobile::controllers {

// The application's theme preview controller: the theme music follows the player's play state, the
// loading indicator leaves the preview running, and the timeline marker is not followed.
class AddwellThemesController : public applications::cinefold::controllers::ThemesControllerBase {
public:
    AddwellThemesController(std::shared_ptr<platform::ui::List> themes, std::shared_ptr<gui::controls::IMediaPlayer> mediaPlayer,
        applications::cinefold::managers::ThemesManager* themesManager = nullptr);
    ~AddwellThemesController() override;

protected:
    void removeTheme() override;
    void useTheme(const applications::cinefold::data::ThemeDataPtr& theme) override;
    void showThemeLoading() override;
    void onThemeLoadingComplete(platform::core::Event& event) override;
    void updateThemePosition(platform::core::Event* = nullptr) override {}

private:
    void onPlayStateChanged(platform::core::Event& event);
    bool playing() const;

    std::weak_ptr<gui::controls::IMediaPlayerContext> m_stateContext;
};

}  // namespace projects::cinefoldMobile::controllers
