/*
 * Draws and labels one pooled stretch of the time scale. Ruler sets the shared static measures
 * first, then has one batch draw its ticks with drawTicks while the others replay them with
 * copyTicks, and last calls place to give a batch its position and label texts. Ticks sit at the
 * same offsets in every batch, so moving one rewrites its labels and leaves its drawing alone.
 */
#include "applications/cinefold/views/timeline/Batch.h"

#include "applications/cinefold/views/timeline/Ruler.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"

#include <cmath>
#include <type_traits>

namespace applications::cinefold::views {

using platform::display::Graphics;
using platform::text::TextField;

void Batch::setTick(double value)
{
    s_tick = value;
    // Rounded up so that batches start on whole pixels: a tick of 83.25 gives 832.5, hence a width
    // of 833.
    s_batchWidth = std::ceil(BATCH_SIZE * value);
}

void Batch::resetParameters()
{
    s_tick = 0;
    s_smallTick = 0;
    s_batchWidth = DEFAULT_BATCH_WIDTH;
    s_tickColor = 0xFFFFFF;
    s_labelTop = 0;
    s_textFormat = {};
    s_precision = 0;
    s_timeStep = 0;
}

Batch::Batch(bool drawBackground, uint32_t backgroundColor, double backgroundAlpha)
    : m_drawBackground(drawBackground), m_backgroundColor(backgroundColor), m_backgroundAlpha(backgroundAlpha)
{
    setMouseChildren(false);
    double labelHeight = 0;
    for (auto& label : m_labels) {
        label = TextField::create();
        label->setSelectable(false);
        if (labelHeight == 0) {
            // Measured in the field's own format, before the labels' format applies.
            label->setText("99:99");
            labelHeight = label->textHeight() + 4;
            label->setText("");
        }
        label->setDefaultTextFormat(s_textFormat);
        label->setHeight(labelHeight);
        addChild(label);
    }
    setVisible(false);
}

Batch::~Batch() = default;

// Index -1 marks the batch as free, so Ruler can hand it another stretch or take it off the scale;
// the drawn ticks stay.
void Batch::invalidate()
{
    m_index = -1;
    m_valid = false;
    setVisible(false);
}

void Batch::place(int32_t k)
{
    m_index = k;
    m_valid = true;
    setVisible(true);
    setX(k * s_batchWidth);
    for (int32_t i = 0; i < BATCH_SIZE; ++i) {
        const auto& label = m_labels[i];
        // Multiplied in 64 bits and capped below, since a late stretch can pass the int32 range.
        // With k = 2, i = 3 and a step of 1000 the time is 23000 ms, shown as "0:23" at precision
        // 0.
        const int64_t time = (static_cast<int64_t>(BATCH_SIZE) * k + i) * s_timeStep;
        label->setDefaultTextFormat(s_textFormat);
        label->setText(Ruler::formatTime(static_cast<int32_t>(std::min<int64_t>(time, INT32_MAX)), s_precision));
        const double width = label->textWidth();
        label->setX(i * s_tick - width / 2 - 3);
        label->setY(s_labelTop);
        label->setWidth(width + 10);
    }
}

void Batch::drawTicks(double h)
{
    auto& g = graphics();
    g.clear();
    if (m_drawBackground) {
        g.beginFill(m_backgroundColor, m_backgroundAlpha);
        g.drawRect(0, 0, s_batchWidth, h);
        g.endFill();
    }
    // Whole-pixel ticks, exactly as high as they are drawn.
    g.lineStyle(1, s_tickColor, 1, true, platform::display::LineStyle::SCALE_NORMAL,
        platform::display::LineStyle::CAPS_NONE);
    // Rounded, because the quotient can land just under the whole number. 80 / 8 gives 10, so the
    // inner loop draws nine small ticks after each big one; a small tick of 0 gives 1 and none.
    const int64_t smallPerBig = s_smallTick > 0 ? std::llround(s_tick / s_smallTick) : 1;
    for (int32_t i = 0; i < BATCH_SIZE; ++i) {
        const double x = i * s_tick;
        g.moveTo(x, h - BIG_TICK_HEIGHT);
        g.lineTo(x, h);
        for (int64_t j = 1; j < smallPerBig; ++j) {
            const double small = x + j * s_smallTick;
            g.moveTo(small, h - SMALL_TICK_HEIGHT);
            g.lineTo(small, h);
        }
    }
}

// Replays the commands that drawTicks gives.
void Batch::copyTicks(const Batch& other)
{
    namespace c = platform::display::commands;
    auto& g = graphics();
    g.clear();
    for (const auto& command : other.graphics().commands()) {
        std::visit(
            [&g](const auto& k) {
                using K = std::decay_t<decltype(k)>;
                // A command kind without a branch here is dropped silently, so a new kind used in
                // drawTicks needs one too, or the copies will differ from the first batch.
                if constexpr (std::is_same_v<K, c::SetLineStyle>)
                    g.lineStyle(k.style);
                else if constexpr (std::is_same_v<K, c::BeginFill>) {
                    if (const auto* solid = std::get_if<platform::display::SolidFill>(&k.fill))
                        g.beginFill(solid->color, solid->alpha);
                } else if constexpr (std::is_same_v<K, c::EndFill>)
                    g.endFill();
                else if constexpr (std::is_same_v<K, c::MoveTo>)
                    g.moveTo(k.x, k.y);
                else if constexpr (std::is_same_v<K, c::LineTo>)
                    g.lineTo(k.x, k.y);
                else if constexpr (std::is_same_v<K, c::DrawRect>)
                    g.drawRect(k.x, k.y, k.width, k.height);
            },
            command);
    }
}

}  // namespace applications::cinefold::views
