#pragma once

#include "applications/cinefold/controllers/PlayPauseImageController.h"

#include <memory>

namespace applications::mobile::controls {
class PlayPauseMobileIconButton;
}

namespace applications::cinefold::controllers {

// The touch variant of the play/pause overlay: a two-state icon button in the middle of the media that alone
// takes taps, shows the play or the pause icon by play state, keeps its opacity to the fades and hides for
// drawing clips.
class MobilePlayPauseImageController : public PlayPauseImageController {
public:
    static inline const std::string BUTTON_STYLE_NAME = "playPauseImageButton";

    explicit MobilePlayPauseImageController(gui::controls::IMediaPlayer* mediaPlayer);
    ~MobilePlayPauseImageController() override;

    // Ignored: the button's opacity follows the fades alone.
    void setShowImage(bool) override {}

    std::shared_ptr<mobile::controls::PlayPauseMobileIconButton> button() const;

protected:
    std::shared_ptr<platform::display::DisplayObject> createPlayPauseImage() override;
    void drawBackground() override {}
    void onPlayerCreationComplete(platform::core::Event& event) override;
    void setShouldPause(bool value) override;

private:
    void onPress(platform::core::Event& event);
    void onRelease(platform::core::Event& event);
    void onUpdate(platform::core::Event& event);

    std::weak_ptr<gui::controls::IMediaPlayerContext> m_updateContext;
    bool m_hiddenForDrawing = false;
};

}  // namespace applications::cinefold::controllers
