#pragma once

#include "applications/cinefold/views/IPlayPauseImageController.h"

#include <memory>

namespace platform::core {
class Event;
}
namespace platform::display {
class DisplayObject;
}
namespace platform::runtime {
class Timer;
}
namespace platform::ui {
class Fade;
class UIComponent;
}
namespace gui::controls {
class IMediaPlayer;
class IMediaPlayerContext;
}

namespace applications::cinefold::controllers {

// The play/pause overlay of a player: a picture over an invisible tap area as large as the media surface.
// A tap toggles playback; the picture shows at half opacity while the player does not play and hides while
// it plays; it brightens while the pointer moves over the media and dims 2000 ms after the last movement.
class PlayPauseImageController : public views::IPlayPauseImageController {
public:
    static constexpr double IDLE_DELAY = 2000;  // ms
    static constexpr double FADE_DURATION = 500;  // ms
    static constexpr double DIMMED_ALPHA = 0.3;
    static constexpr double SHOWN_ALPHA = 0.5;

    // The view is not owned.
    explicit PlayPauseImageController(gui::controls::IMediaPlayer* mediaPlayer);
    ~PlayPauseImageController() override;
    PlayPauseImageController(const PlayPauseImageController&) = delete;
    PlayPauseImageController& operator=(const PlayPauseImageController&) = delete;

    void clean() override;
    bool preloading() const override { return m_preloading; }
    void setPreloading(bool value) override;
    bool showImage() const override;
    void setShowImage(bool value) override;
    void setUsePlayPauseImage(bool value) override;

    bool added() const { return m_added; }
    const std::shared_ptr<platform::ui::UIComponent>& playPauseBackground() const { return m_playPauseBackground; }
    const std::shared_ptr<platform::display::DisplayObject>& playPause() const { return m_playPause; }

protected:
    virtual std::shared_ptr<platform::display::DisplayObject> createPlayPauseImage();
    virtual void drawBackground();
    virtual void onPlayerCreationComplete(platform::core::Event& event);
    virtual void onPlayPauseSpriteMouseClick(platform::core::Event& event);
    virtual void onPlayStateChanged(platform::core::Event& event);
    bool shouldPause() const { return m_shouldPause; }
    virtual void setShouldPause(bool value) { m_shouldPause = value; }

    // The surface the overlay lies on.
    virtual std::shared_ptr<platform::ui::UIComponent> container() const;
    std::shared_ptr<gui::controls::IMediaPlayerContext> context() const;
    bool isPlaying() const;
    gui::controls::IMediaPlayer* mediaPlayer() const { return m_mediaPlayer; }
    // Makes the overlay layer with its picture, once.
    void makeBackground();
    // Stops both fades where they are.
    void stopFades();

private:
    void addPlayPause();
    void removePlayPause();
    void centerPicture();
    void onContainerResize(platform::core::Event& event);
    void onMouseMove(platform::core::Event& event);
    void onIdle(platform::core::Event& event);
    void onFadeInEnd(platform::core::Event& event);
    void dim();

    gui::controls::IMediaPlayer* m_mediaPlayer;
    std::weak_ptr<platform::display::DisplayObject> m_view;
    std::weak_ptr<gui::controls::IMediaPlayerContext> m_watchedContext;
    std::weak_ptr<platform::ui::UIComponent> m_watchedContainer;
    std::weak_ptr<platform::ui::UIComponent> m_movementContainer;
    std::shared_ptr<platform::ui::UIComponent> m_playPauseBackground;
    std::shared_ptr<platform::display::DisplayObject> m_playPause;
    std::unique_ptr<platform::runtime::Timer> m_idleTimer;
    std::unique_ptr<platform::ui::Fade> m_fadeIn;
    std::unique_ptr<platform::ui::Fade> m_fadeOut;
    bool m_added = false;
    bool m_shouldPause = false;
    bool m_usePlayPauseImage = false;
    bool m_preloading = false;
    bool m_fadingIn = false;
};

}  // namespace applications::cinefold::controllers
