#include "gui/controls/PreloadingAnimatedSprite.h"

#include "platform/display/Shape.h"
#include "platform/runtime/TimerEvent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gui::controls {

using platform::display::DisplayObject;

PreloadingAnimatedSprite::PreloadingAnimatedSprite(int32_t slices, int32_t radius, uint32_t color,
    int32_t sliceWidth, int32_t sliceHeight, int32_t sliceEllipseWidth, int32_t sliceEllipseHeight)
    : m_slices(std::max<int32_t>(slices, 1))
    , m_radius(radius)
    , m_color(color)
    , m_sliceWidth(sliceWidth)
    , m_sliceHeight(sliceHeight)
    , m_sliceEllipseWidth(sliceEllipseWidth)
    , m_sliceEllipseHeight(sliceEllipseHeight)
{
    draw();
    addEventListener(DisplayObject::ENTERED_STAGE, this, &PreloadingAnimatedSprite::onAddedToStage);
}

PreloadingAnimatedSprite::~PreloadingAnimatedSprite()
{
    if (m_timer)
        m_timer->stop();
}

void PreloadingAnimatedSprite::draw()
{
    const int step = 360 / m_slices;  // whole degrees
    for (int i = m_slices - 1; i >= 0; --i) {
        auto slice = std::make_shared<platform::display::Shape>();
        auto& g = slice->graphics();
        g.beginFill(m_color);
        g.drawRoundRect(-1, 0, m_sliceWidth, m_sliceHeight, m_sliceEllipseWidth, m_sliceEllipseHeight);
        g.endFill();
        slice->setAlpha(std::max(0.2, 1 - 0.1 * i));
        const double degrees = static_cast<double>(step) * i;
        slice->setRotation(-degrees);
        const double radians = degrees * std::numbers::pi / 180;
        slice->setX(std::sin(radians) * m_radius);
        slice->setY(std::cos(radians) * m_radius);
        addChild(slice);
    }
}

void PreloadingAnimatedSprite::onAddedToStage(platform::core::Event& event)
{
    if (event.target() != this)
        return;
    removeEventListener(DisplayObject::ENTERED_STAGE, this, &PreloadingAnimatedSprite::onAddedToStage);
    addEventListener(DisplayObject::LEFT_STAGE, this, &PreloadingAnimatedSprite::onRemovedFromStage);
    m_timer = std::make_unique<platform::runtime::Timer>(STEP_INTERVAL);
    m_timer->addEventListener(platform::runtime::TimerEvent::TIMER, this, &PreloadingAnimatedSprite::onTimer);
    m_timer->start();
}

void PreloadingAnimatedSprite::onRemovedFromStage(platform::core::Event& event)
{
    if (event.target() != this)
        return;
    if (m_timer) {
        m_timer->reset();
        m_timer->removeEventListener(platform::runtime::TimerEvent::TIMER, this, &PreloadingAnimatedSprite::onTimer);
        m_timer.reset();
    }
    removeEventListener(DisplayObject::LEFT_STAGE, this, &PreloadingAnimatedSprite::onRemovedFromStage);
    addEventListener(DisplayObject::ENTERED_STAGE, this, &PreloadingAnimatedSprite::onAddedToStage);
}

void PreloadingAnimatedSprite::onTimer(platform::core::Event&)
{
    setRotation(std::fmod(rotation() + 360.0 / m_slices, 360.0));
}

}  // namespace gui::controls
