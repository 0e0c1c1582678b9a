#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>

namespace gui::controls {

// The busy spinner: a ring of rounded slices fading round, drawn once, that turns one slice further
// every 65 ms while it is on the stage. No timer runs off the stage; the rotation reached is kept.
class PreloadingAnimatedSprite : public platform::display::Sprite {
    PLATFORM_CLASS_NAME("gui.controls::PreloadingAnimatedSprite", platform::display::Sprite)
public:
    static constexpr double STEP_INTERVAL = 65;

    explicit PreloadingAnimatedSprite(int32_t slices = 12, int32_t radius = 15, uint32_t color = 0x666666,
        int32_t sliceWidth = 2, int32_t sliceHeight = 6, int32_t sliceEllipseWidth = 12,
        int32_t sliceEllipseHeight = 12);
    ~PreloadingAnimatedSprite() override;

    int32_t slices() const { return m_slices; }
    bool turning() const { return m_timer != nullptr; }

private:
    void draw();
    void onAddedToStage(platform::core::Event& event);
    void onRemovedFromStage(platform::core::Event& event);
    void onTimer(platform::core::Event& event);

    int32_t m_slices;
    int32_t m_radius;
    uint32_t m_color;
    int32_t m_sliceWidth;
    int32_t m_sliceHeight;
    int32_t m_sliceEllipseWidth;
    int32_t m_sliceEllipseHeight;
    std::unique_ptr<platform::runtime::Timer> m_timer;
};

}  // namespace gui::controls
