#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::display {

// The top of the display list: its size, background colour and frame rate, the query for the object
// under a point, and the rendering of each frame. Held by std::shared_ptr.
class Stage : public DisplayObjectContainer {
    PLATFORM_CLASS_NAME("platform.display::Stage", DisplayObjectContainer)
public:
    static inline const std::string RESIZE = "resize";

    explicit Stage(int width = 0, int height = 0);
    ~Stage() override;

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }
    // Dispatches "resize" when the size changes; negative sizes count as 0.
    void setSize(int width, int height);
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb) { m_color = rgb & 0xFFFFFF; }
    double frameRate() const;
    void setFrameRate(double fps);

    // The object that pointer input at the stage point would reach: the topmost visible object drawn
    // there, inside its masks, that takes input, or the container that takes input for it (mouseEnabled
    // and mouseChildren); the stage when there is none.
    std::shared_ptr<InteractiveObject> objectUnderPoint(double x, double y);

    // Draws the stage over its colour into a frame of its size (kept from frame to frame) and returns
    // it; null while the stage has no area.
    std::shared_ptr<BitmapData> render();
    // While a presenter is set, the runtime's render step draws the stage each frame and hands the
    // frame to it; an empty function stops that.
    void setPresenter(std::function<void(const BitmapData&)> presenter);

private:
    int m_width;
    int m_height;
    uint32_t m_color = 0xFFFFFF;
    std::shared_ptr<BitmapData> m_frame;
    std::function<void(const BitmapData&)> m_presenter;
    std::function<void()> m_previousRenderStep;
    bool m_renderStepInstalled = false;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform::display
