#pragma once

#include "kernel/content/IContentUpdateable.h"
#include "kernel/content/StillStreamBase.h"
#include "platform/display/Sprite.h"
#include "platform/media/SoundTransform.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::content {

// The stream of a drawing clip: a clock that counts its position in 40 ms steps between the in and out
// points and announces it like any stream. It shows nothing itself.
class ContentGraphic : public platform::display::Sprite, public StillStreamBase, public IContentUpdateable {
    PLATFORM_CLASS_NAME("kernel.content::ContentGraphic", platform::display::Sprite)
public:
    static constexpr double TICK_MS = 40;
    static inline double defaultVolume = 0;

    explicit ContentGraphic(std::string logicalName);
    ~ContentGraphic() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::display::Sprite)

    const std::string& logicalName() const override { return m_logicalName; }
    void setInPoint(uint32_t value) override { m_inPoint = value; }
    void setOutPoint(uint32_t value) override { m_outPoint = value; }
    uint32_t inPoint() const { return m_inPoint; }
    uint32_t outPoint() const { return m_outPoint; }
    uint32_t position() const override { return m_position; }
    // Grows the length when needed and announces "mediaPosition".
    void setPosition(uint32_t value) override;
    double volume() const override { return m_soundTransform.volume; }
    double pan() const override { return m_soundTransform.pan; }
    bool mute() const override { return false; }
    double orgWidth() const { return 800; }
    double orgHeight() const { return 450; }

    // Playing follows the autoStart field; the position returns to 0 silently; a given length is cut to
    // whole ms.
    void loadMedia(bool autoStart = true, double length = NaN) override;
    // Announces "mediaPlay" with the given position (1000 without one) and starts the tick.
    platform::media::SoundChannelPtr play(double startPosition = NaN, int loops = 0,
        const std::optional<platform::media::SoundTransform>& transform = std::nullopt) override;
    void pause() override;
    // Back to the in point; "mediaStop" with playing false.
    void stop(bool closeStream = false) override;
    void updatePosition(uint32_t position, uint32_t outPoint) override;
    void dispose() {}

private:
    void onTick(platform::core::Event& event);
    void announce(const std::string& type, double position);

    std::string m_logicalName;
    platform::media::SoundTransform m_soundTransform{defaultVolume, 0};
    uint32_t m_position = 0;
    uint32_t m_inPoint = 0;
    uint32_t m_outPoint = 0;
    std::unique_ptr<platform::runtime::Timer> m_timer;
};

}  // namespace kernel::content
