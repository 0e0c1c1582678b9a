#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::text {
class TextField;
}

namespace riaFramework::views {

class SpriteSlider;
class SpriteVolumeSelector;

// The control bar a video draws inside its shape, with vector commands only: play/pause, the position
// slider, the time counter, the mute button and the volume bars. It turns presses into events and
// shows the state its controller sets; it never changes its play or mute state itself. Sizes and
// colours come from a style declaration of its class, with built-in defaults when there is none.
class SpriteMediaPlayer : public platform::display::Sprite {
    PLATFORM_CLASS_NAME("riaFramework.views::SpriteMediaPlayer", platform::display::Sprite)
public:
    static inline const std::string PLAY_CLICKED = "playClicked";
    static inline const std::string PAUSE_CLICKED = "pauseClicked";
    static inline const std::string MUTE_CLICKED = "muteClicked";
    static inline const std::string POSITION_CHANGED = "positionChanged";
    static inline const std::string VOLUME_CHANGED = "volumeChanged";

    static std::shared_ptr<SpriteMediaPlayer> create();
    ~SpriteMediaPlayer() override;

    // Lays out and draws the bar at the size; nothing when it has that measured size already.
    void updateDisplay(double width, double height);

    bool playState() const { return m_playState; }
    void setPlayState(bool value);
    // Whether the bar at its measured size holds the play button.
    bool isSizeValidForPlayButton() const;
    bool muteState() const { return m_muteState; }
    void setMuteState(bool value);
    double volume() const;
    void setVolume(double value);
    void setMaxVolume(double value);
    void setTime(const std::string& text);
    std::string time() const;
    // Seconds; setting it rewrites the counter.
    double position() const;
    void setPosition(double seconds);
    // Seconds: the position slider's maximum and the bar's out point.
    void setDuration(double seconds);
    double inPoint() const { return m_inPoint; }
    void setInPoint(double seconds) { m_inPoint = seconds; }
    double outPoint() const { return m_outPoint; }
    void setOutPoint(double seconds) { m_outPoint = seconds; }

    // "MM:SS/MM:SS" of the position slider's value and maximum.
    std::string counterText() const;

    const std::shared_ptr<platform::display::Sprite>& playButton() const { return m_playButton; }
    const std::shared_ptr<platform::display::Sprite>& muteButton() const { return m_muteButton; }
    const std::shared_ptr<SpriteSlider>& timelineSlider() const { return m_timelineSlider; }
    const std::shared_ptr<SpriteVolumeSelector>& volumeSlider() const { return m_volumeSlider; }
    const std::shared_ptr<platform::text::TextField>& counter() const { return m_counter; }

    double buttonWidth() const { return m_buttonWidth; }
    double buttonHeight() const { return m_buttonHeight; }

private:
    SpriteMediaPlayer() = default;
    void initialize();
    bool fits(double x, double itemWidth, double width, double height) const;
    void drawPlayButton();
    void drawMuteButton();
    void drawButtonBackground(platform::display::Graphics& g) const;
    void onPlayClick(platform::core::Event& event);
    void onMuteClick(platform::core::Event& event);
    void onButtonPress(platform::core::Event& event);
    void onTimelineChange(platform::core::Event& event);
    void onVolumeChange(platform::core::Event& event);
    void onInitializeStream(platform::core::Event& event);
    void updateCounter();

    double m_backgroundColor = 0xFFFFFF;
    double m_backgroundAlpha = 0.3;
    double m_paddingLeft = 5;
    double m_paddingRight = 5;
    double m_horizontalGap = 5;
    double m_buttonBackgroundColor = 0x000000;
    double m_buttonBackgroundAlpha = 0.6;
    double m_buttonIconColor = 0xFFFFFF;
    double m_buttonIconAlpha = 1;
    double m_buttonWidth = 15;
    double m_buttonHeight = 15;
    double m_counterBackgroundColor = 0x000000;
    double m_counterFontColor = 0xFFFFFF;
    std::string m_counterFontFamily = "Arial";
    double m_counterFontSize = 10;
    double m_volumeSliderWidth = 40;

    bool m_playState = false;
    bool m_muteState = false;
    double m_inPoint = 0;
    double m_outPoint = 1;

    std::shared_ptr<platform::display::Sprite> m_playButton;
    std::shared_ptr<SpriteSlider> m_timelineSlider;
    std::shared_ptr<platform::text::TextField> m_counter;
    std::shared_ptr<SpriteVolumeSelector> m_volumeSlider;
    std::shared_ptr<platform::display::Sprite> m_muteButton;
};

using SpriteMediaPlayerPtr = std::shared_ptr<SpriteMediaPlayer>;

}  // namespace riaFramework::views
