#include "platform/ui/BusyIndicator.h"

#include "platform/display/Shape.h"
#include "platform/runtime/FrameSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {

BusyIndicator::BusyIndicator() : m_ring(std::make_shared<display::Shape>())
{
    setMouseChildren(false);
    addChild(m_ring);
    for (const std::string* type : {&display::DisplayObject::ENTERED_STAGE, &display::DisplayObject::LEFT_STAGE,
             &UIComponent::SHOW, &UIComponent::HIDE})
        addEventListener(*type, this, &BusyIndicator::onStageChange);
}

BusyIndicator::~BusyIndicator()
{
    removeEventListener(runtime::FrameSource::FRAME, this, &BusyIndicator::onFrame);
}

void BusyIndicator::onStageChange(core::Event& event)
{
    if (event.target() == this)
        updateSpinning(event.type() != display::DisplayObject::LEFT_STAGE);
}

void BusyIndicator::updateSpinning(bool onStage)
{
    const bool spin = onStage && stage() && visible();
    if (spin == m_spinning)
        return;
    m_spinning = spin;
    if (spin)
        addEventListener(runtime::FrameSource::FRAME, this, &BusyIndicator::onFrame);
    else
        removeEventListener(runtime::FrameSource::FRAME, this, &BusyIndicator::onFrame);
}

void BusyIndicator::onFrame(core::Event&)
{
    m_angle = std::fmod(m_angle + 360.0 / SPOKES, 360.0);
    m_ring->setRotation(m_angle);
}

void BusyIndicator::measure()
{
    setMeasuredWidth(DEFAULT_SIZE);
    setMeasuredHeight(DEFAULT_SIZE);
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void BusyIndicator::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    const double diameter = std::max(0.0, std::min(unscaledWidth, unscaledHeight));
    const double radius = diameter / 2;
    m_ring->setX(unscaledWidth / 2);
    m_ring->setY(unscaledHeight / 2);
    auto& g = m_ring->graphics();
    g.clear();
    if (radius <= 0)
        return;
    const uint32_t color = getStyle("symbolColor").toColor(DEFAULT_SYMBOL_COLOR);
    const double spoke = std::max(1.0, radius * 0.22);  // thickness of a spoke
    const double inner = radius * 0.45;
    const double outer = radius - spoke / 2;
    for (int i = 0; i < SPOKES; ++i) {
        // The leading spoke is solid; those behind it fade.
        const double alpha = 1.0 - 0.8 * i / SPOKES;
        const double a = -std::numbers::pi / 2 - 2 * std::numbers::pi * i / SPOKES;
        g.lineStyle(spoke, color, alpha);
        g.moveTo(std::cos(a) * inner, std::sin(a) * inner);
        g.lineTo(std::cos(a) * outer, std::sin(a) * outer);
    }
}

}  // namespace platform::ui
