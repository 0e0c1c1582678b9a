#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/IFrameAnimation.h"
#include "platform/net/PictureContent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::media {

// A frame-based movie: a sprite that shows one of its frames, counted from 1, and plays them one per
// stage frame, looping. Each frame is a picture or empty. Named children (which may be movies of their
// own, such as "mask_mc" and "anim_mc") are ordinary children: found by name and taken out with
// removeChild. A movie is data only: it holds pictures and labels, never code.
class MovieClip : public display::Sprite, public IFrameAnimation, public net::PictureContent {
    PLATFORM_CLASS_NAME("platform.media::MovieClip", display::Sprite)
public:
    using Picture = std::shared_ptr<display::BitmapData>;

    struct FrameLabel {
        std::string name;
        int frame = 1;
        friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
    };

    // A movie of empty frames; at least one.
    explicit MovieClip(int totalFrames = 1);
    // A movie of these frames (a null picture is an empty frame); an empty list makes one empty frame.
    explicit MovieClip(std::vector<Picture> frames);
    ~MovieClip() override;

    int totalFrames() const override { return static_cast<int>(m_frames.size()); }
    int currentFrame() const { return m_current; }
    // The label of the frame shown; empty when it has none.
    std::string currentFrameLabel() const;
    bool isPlaying() const { return m_playing; }
    const Picture& framePicture(int frame) const;

    // Labels of the first scene, in frame order; a label outside the frames is dropped.
    const std::vector<FrameLabel>& firstSceneLabels() const { return m_labels; }
    void setFirstSceneLabels(std::vector<FrameLabel> labels);
    // The "modes" list the movie's root carries, when it has one.
    const std::optional<std::vector<std::string>>& modes() const { return m_modes; }
    void setModes(std::optional<std::vector<std::string>> modes) { m_modes = std::move(modes); }
    // The stage size the movie declares; 0 when it declares none.
    double stageWidth() const { return m_stageWidth; }
    double stageHeight() const { return m_stageHeight; }
    void setStageSize(double width, double height);

    // Shows frame n (clamped to the frames there are) and stops.
    void gotoAndStop(int frame) override;
    // Shows the frame of the label and stops; false, changing nothing, for an unknown label.
    bool gotoAndStop(const std::string& label);
    void play();
    void stop();

    // As loaded content, the size shown (the same as the display object's).
    double width() const override { return Sprite::width(); }
    double height() const override { return Sprite::height(); }

private:
    void show(int frame);
    void onFrame(core::Event& event);

    std::vector<Picture> m_frames;
    std::vector<FrameLabel> m_labels;
    std::optional<std::vector<std::string>> m_modes;
    double m_stageWidth = 0;
    double m_stageHeight = 0;
    int m_current = 1;
    bool m_playing = false;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace platform::media
