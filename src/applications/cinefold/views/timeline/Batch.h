#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::text {
class TextField;
}

namespace applications::cinefold::views {

// One stretch of ten big divisions of the time ruler: its ticks and its ten labels. The ruler keeps a pool
// of them and moves them along as the timeline scrolls. The measures they are drawn with are shared by all
// batches of the process.
class Batch : public platform::display::Sprite {
    PLATFORM_CLASS_NAME("applications.cinefold.views::Batch", platform::display::Sprite)
public:
    static constexpr int32_t BATCH_SIZE = 10;
    static constexpr double BIG_TICK_HEIGHT = 9;
    static constexpr double SMALL_TICK_HEIGHT = 4;
    static constexpr double DEFAULT_BATCH_WIDTH = 9999;

    // Shared measures: px between big ticks (setting it also sets the batch width to ceil(10 x tick)) and
    // between small ticks.
    static double tick() { return s_tick; }
    static void setTick(double value);
    static double smallTick() { return s_smallTick; }
    static void setSmallTick(double value) { s_smallTick = value; }
    static double batchWidth() { return s_batchWidth; }
    static uint32_t tickColor() { return s_tickColor; }
    static void setTickColor(uint32_t value) { s_tickColor = value; }
    static double labelTop() { return s_labelTop; }
    static void setLabelTop(double value) { s_labelTop = value; }
    static const platform::text::TextFormat& textFormat() { return s_textFormat; }
    static void setTextFormat(const platform::text::TextFormat& value) { s_textFormat = value; }
    // Digits after the point in the labels (0 to 3).
    static int32_t millisecondsPrecision() { return s_precision; }
    static void setMillisecondsPrecision(int32_t value) { s_precision = value; }
    // Milliseconds per big division.
    static int32_t timeStep() { return s_timeStep; }
    static void setTimeStep(int32_t value) { s_timeStep = value; }
    // Back to the measures of a fresh process.
    static void resetParameters();

    Batch(bool drawBackground, uint32_t backgroundColor, double backgroundAlpha);
    ~Batch() override;

    // The stretch shown, -1 for none.
    int32_t index() const { return m_index; }
    bool valid() const { return m_valid; }
    // Shows nothing until placed again.
    void invalidate();
    // Shows stretch k: moved to k x batch width, labels written for its ten big ticks.
    void place(int32_t k);
    // The ticks (and background) for height h.
    void drawTicks(double h);
    // The same drawing as another batch's.
    void copyTicks(const Batch& other);

    const std::shared_ptr<platform::text::TextField>& label(int32_t i) const { return m_labels.at(i); }

private:
    bool m_drawBackground;
    uint32_t m_backgroundColor;
    double m_backgroundAlpha;
    int32_t m_index = -1;
    bool m_valid = false;
    std::array<std::shared_ptr<platform::text::TextField>, BATCH_SIZE> m_labels;

    static inline double s_tick = 0;
    static inline double s_smallTick = 0;
    static inline double s_batchWidth = DEFAULT_BATCH_WIDTH;
    static inline uint32_t s_tickColor = 0xFFFFFF;
    static inline double s_labelTop = 0;
    static inline platform::text::TextFormat s_textFormat;
    static inline int32_t s_precision = 0;
    static inline int32_t s_timeStep = 0;
};

using BatchPtr = std::shared_ptr<Batch>;

}  // namespace applications::cinefold::views
