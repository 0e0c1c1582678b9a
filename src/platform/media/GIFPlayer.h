#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureDecoder.h"
#include "platform/media/IFrameAnimation.h"
#include "platform/runtime/CallHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::media {

// Plays an animated GIF: shows one frame at a time, each for its own delay, and loops.
class GIFPlayer : public display::Bitmap, public IFrameAnimation {
    PLATFORM_CLASS_NAME("platform.media::GIFPlayer", display::Bitmap)
public:
    static inline const std::string COMPLETE = "complete";  // the first frame is shown
    // Frames shorter than this play at the default delay, as an animation that gives none.
    static constexpr int MIN_DELAY_MS = 10;
    static constexpr int DEFAULT_DELAY_MS = 100;

    using Frame = display::PictureDecoder::AnimationFrame;

    GIFPlayer() = default;
    ~GIFPlayer() override;

    // Reads the bytes in the next deferred pass and starts playing: "complete" once the first frame is
    // shown, "ioFailure" when the bytes hold no readable GIF. A second call replaces the first.
    void loadBytes(codecs::Bytes bytes);

    const std::vector<Frame>& frames() const { return m_frames; }
    int totalFrames() const override { return static_cast<int>(m_frames.size()); }
    // The frame shown, from 1; 0 before the first frame.
    int currentFrame() const { return m_current + 1; }
    bool isPlaying() const { return m_playing; }
    double pictureWidth() const;
    double pictureHeight() const;

    void play();
    void stop();
    // Shows frame n (from 1, clamped to the frames there are) and stops.
    void gotoAndStop(int frame) override;

private:
    void decode(const codecs::Bytes& bytes);
    void show(int index);
    void scheduleNext();
    static int delayOf(const Frame& frame);

    std::vector<Frame> m_frames;
    int m_current = -1;
    bool m_playing = false;
    unsigned m_loadSerial = 0;
    runtime::CallHandle m_next;
};

using GIFPlayerPtr = std::shared_ptr<GIFPlayer>;

}  // namespace platform::media
