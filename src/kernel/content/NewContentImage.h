#pragma once

#include "kernel/content/AnimationFrames.h"
#include "kernel/content/IContentUpdateable.h"
#include "kernel/content/StillStreamBase.h"
#include "kernel/content/IDimensionProvider.h"
#include "platform/display/Sprite.h"
#include "platform/media/SoundTransform.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::content {

// A still or animated picture played as a timed stream: a display container whose position advances
// in 40 ms steps between an in point and an out point (or is pushed by its user), and which steps
// every animation inside it to the frame of that position at 25 frames per second.
class NewContentImage : public platform::display::Sprite,
                        public StillStreamBase,
                        public IDimensionProvider,
                        public IContentUpdateable {
    PLATFORM_CLASS_NAME("kernel.content::NewContentImage", platform::display::Sprite)
public:
    static constexpr double TICK_MS = AnimationFrames::FRAME_MS;
    static constexpr double DEFAULT_ORG_WIDTH = 800;
    static constexpr double DEFAULT_ORG_HEIGHT = 450;
    static inline const std::string COMPLETE = "complete";
    // Output volume of a new image stream.
    static inline double defaultVolume = 0;

    explicit NewContentImage(std::string logicalName);
    ~NewContentImage() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::display::Sprite)

    const std::string& logicalName() const override { return m_logicalName; }
    void setInPoint(uint32_t value) override { m_inPoint = value; }
    void setOutPoint(uint32_t value) override { m_outPoint = value; }
    uint32_t position() const override { return m_position; }
    void setPosition(uint32_t value) override;
    double volume() const override { return m_soundTransform.volume; }
    double pan() const override { return m_soundTransform.pan; }
    bool mute() const override { return m_mute; }

    void loadMedia(bool = true, double = NaN) override {}
    platform::media::SoundChannelPtr play(double startPosition = NaN, int loops = 0,
        const std::optional<platform::media::SoundTransform>& transform = std::nullopt) override;
    void pause() override;
    void stop(bool closeStream = false) override;
    void dispose() {}

    // Position and in point take the first value, the out point the second; nothing is announced.
    void updatePosition(uint32_t position, uint32_t outPoint) override;

    bool useTimer() const { return m_useTimer; }
    // Own 40 ms clock (on) or positions pushed by the user (off).
    void setUseTimer(bool value) { m_useTimer = value; }
    bool syncPlayback() const { return m_syncPlayback; }
    void setSyncPlayback(bool value) { m_syncPlayback = value; }
    bool isInitialized() const override { return m_initialized; }
    // Setting it on announces "complete", every time.
    void setIsInitialized(bool value);
    // From the placement record of the image model; 800 x 450 when unknown.
    double orgWidth() const override;
    double orgHeight() const override;

    // Adds the child and steps it (and everything inside it) to position 0.
    std::shared_ptr<platform::display::DisplayObject> addChild(const std::shared_ptr<platform::display::DisplayObject>& child);
    // Step the animations inside to 0, apply the size, step them back to the position.
    void setWidth(double value);
    void setHeight(double value);
    // Shows or hides the stream, then announces "show" or "hide".
    void setVisible(bool value);

    // Steps the container and, depth first in child order, every descendant to the position.
    void updateParentPosition(platform::display::DisplayObject& container, double position = 0);
    // Steps one object: an animation shows the frame AnimationFrames gives for the position.
    void updateChildPosition(platform::display::DisplayObject& object, double position = 0);

private:
    void onTick(platform::core::Event& event);
    void endPlayback();
    void announce(const std::string& type, double position);
    void resize(double value, bool horizontal);

    std::string m_logicalName;
    double m_volume = defaultVolume;
    platform::media::SoundTransform m_soundTransform{defaultVolume, 0};
    bool m_mute = false;
    uint32_t m_position = 0;
    uint32_t m_inPoint = 0;
    uint32_t m_outPoint = 0;
    std::unique_ptr<platform::runtime::Timer> m_timer;
    bool m_useTimer = true;
    bool m_initialized = false;
    bool m_syncPlayback = true;
};

using NewContentImagePtr = std::shared_ptr<NewContentImage>;

}  // namespace kernel::content
