#pragma once

#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <memory>
#include <optional>
#include <string>

namespace kernel::content {
class IContentSound;
}
namespace platform::display {
class Sprite;
}
namespace platform::runtime {
class Timer;
}
namespace riaFramework::data {
class ShapeAudio;
}

namespace riaFramework::views::shapes {

// The view of a sound on a slide: a play/pause button and a stop button filling the shape's box, whose
// pictures come from the style declaration `styleDeclaration` names. Plays the sound through the asset
// manager and reports play, pause, stop and position as media events on the shape.
class ShapeViewAudio : public ShapeViewBasic, public virtual data::IPlayableShape {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewAudio", ShapeViewBasic)
public:
    static constexpr double POSITION_INTERVAL_MS = 1000;
    static constexpr double LAYOUT_INTERVAL_MS = 100;
    static constexpr int LAYOUT_TICKS = 5;

    // The selector of the declaration with "imgPlayButton", "imgPauseButton" and "imgStopButton"; none
    // until set.
    static const std::optional<std::string>& styleDeclaration();
    static void setStyleDeclaration(std::optional<std::string> selector);

    ShapeViewAudio();
    ~ShapeViewAudio() override;

    void setShape(std::shared_ptr<data::IShape> value) override;
    // As a press of the stop button, without "mediaStop".
    void stop() override;

    const std::shared_ptr<platform::display::Sprite>& player() const { return m_player; }
    const std::shared_ptr<platform::display::Sprite>& playPauseButton() const { return m_playPauseButton; }
    const std::shared_ptr<platform::display::Sprite>& stopButton() const { return m_stopButton; }
    const std::shared_ptr<platform::display::DisplayObject>& playPicture() const { return m_playPicture; }
    const std::shared_ptr<platform::display::DisplayObject>& pausePicture() const { return m_pausePicture; }
    bool isPlaying() const { return m_playing; }
    const std::shared_ptr<kernel::content::IContentSound>& sound() const { return m_sound; }

protected:
    void updatePropertiesFromShape(const events::ShapeEvent* event) override;

private:
    void buildControls();
    void onPlayPause(platform::core::Event& event);
    void onStopClick(platform::core::Event& event);
    void onSoundEnded(platform::core::Event& event);
    void onPositionTick(platform::core::Event& event);
    void onLayoutTick(platform::core::Event& event);
    void playPause(bool loadStarted);
    void stopSound(bool announce);
    void showPictures();
    void dispatchMedia(const std::string& type, bool withPlaying, double position = 0);
    void layout();

    std::shared_ptr<data::ShapeAudio> m_audioShape;
    std::shared_ptr<kernel::content::IContentSound> m_sound;
    std::shared_ptr<platform::display::Sprite> m_player;
    std::shared_ptr<platform::display::Sprite> m_playPauseButton;
    std::shared_ptr<platform::display::Sprite> m_stopButton;
    std::shared_ptr<platform::display::DisplayObject> m_playPicture;
    std::shared_ptr<platform::display::DisplayObject> m_pausePicture;
    std::shared_ptr<platform::display::DisplayObject> m_stopPicture;
    bool m_playing = false;
    std::unique_ptr<platform::runtime::Timer> m_positionTimer;
    std::unique_ptr<platform::runtime::Timer> m_layoutTimer;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace riaFramework::views::shapes
