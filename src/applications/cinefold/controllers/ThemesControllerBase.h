#pragma once

#include "applications/cinefold/controllers/IThemesController.h"
#include "applications/cinefold/data/ThemeData.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "kernel/content/MediaClip.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::ui {
class List;
class UIComponent;
}
namespace gui::controls {
class IMediaPlayer;
class IMediaPlayerContext;
}
namespace applications::cinefold::data {
class ModelLocator;
}
namespace applications::cinefold::views {
class ICompositeMediaContainer;
}

namespace applications::cinefold::controllers {

// Ties a theme list and a layered player to the theme catalogue: the list holds a no-theme entry and the
// catalogue's groups; each selection starts the player over and shows the group's next preset through the
// change-theme command, with the player's loading indicator on until the catalogue completes; the overlay
// bounds follow the player's media container.
class ThemesControllerBase : public IThemesController {
public:
    static inline const std::string NO_THEME_LABEL = "No theme";
    static inline const std::string NO_THEME_TITLE = "None";

    // `themesManager` none: the installed catalogue.
    ThemesControllerBase(std::shared_ptr<platform::ui::List> themes, std::shared_ptr<::gui::controls::IMediaPlayer> mediaPlayer,
        bool followMarker = true, managers::ThemesManager* themesManager = nullptr);
    ~ThemesControllerBase() override;
    ThemesControllerBase(const ThemesControllerBase&) = delete;
    ThemesControllerBase& operator=(const ThemesControllerBase&) = delete;

    void reset() override;
    bool hasTheme() const override;
    // 0 without a theme.
    double themeId() const;
    bool themesLoaded() const { return m_themesReady; }

    const std::shared_ptr<::gui::controls::IMediaPlayer>& mediaPlayer() const { return m_mediaPlayer; }
    void setMediaPlayer(std::shared_ptr<::gui::controls::IMediaPlayer> player);

protected:
    virtual void onThemeLoadingComplete(platform::core::Event& event);
    virtual void removeTheme();
    virtual void addTheme();
    virtual void showThemeLoading();
    virtual void hideThemeLoading();
    virtual void useTheme(const data::ThemeDataPtr& theme);
    virtual void updateLoading(const data::ThemeDataPtr& theme);
    virtual void updateThemePosition(platform::core::Event* event = nullptr);
    virtual void initPlayer(const kernel::content::MediaClipPtr& clip);
    virtual void updateThemeBounds();
    virtual void onMediaContainerResized(platform::core::Event* event = nullptr);
    virtual bool mustUpdateTheme(const kernel::content::MediaClipPtr& clip) const { return clip != nullptr; }

    managers::ThemesManager::DisplayList filtersContainer() const;
    managers::ThemesManager& themesManager() const { return *m_themesManager; }
    const std::shared_ptr<platform::ui::List>& themes() const { return m_themes; }
    std::shared_ptr<::gui::controls::IMediaPlayerContext> playerContext() const;
    std::shared_ptr<views::ICompositeMediaContainer> mediaContainer() const;

private:
    void fillList();
    void onImportDone(platform::core::Event& event);
    void onSelectionChange(platform::core::Event& event);
    void onMarkerPositionChange(platform::core::Event& event);
    void onMultipleLayers(platform::core::Event& event);
    void onThemeLoadingCompleteEvent(platform::core::Event& event);
    void onResize(platform::core::Event& event);
    void unwatchPlayer();
    void onPlayerCreated(platform::core::Event& event);
    // The catalogue takes the surface's holders and bounds; the bounds then follow its resizes.
    void useMediaContainer();

    managers::ThemesManager* m_themesManager;
    bool m_themesReady = false;
    std::shared_ptr<platform::ui::List> m_themes;
    std::shared_ptr<::gui::controls::IMediaPlayer> m_mediaPlayer;
    data::ModelLocator* m_modelLocator;
    bool m_followMarker;
    bool m_waitingForImport = false;
    std::weak_ptr<::gui::controls::IMediaPlayerContext> m_watchedContext;
    std::weak_ptr<platform::ui::UIComponent> m_watchedContainer;
    // A player whose surface does not exist yet.
    std::weak_ptr<platform::ui::UIComponent> m_awaitedPlayer;
};

}  // namespace applications::cinefold::controllers
