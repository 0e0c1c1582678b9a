#include "kernel/content/ContentGraphic.h"

#include "kernel/events/CustomMediaEvent.h"
#include "platform/runtime/TimerEvent.h"

#include <algorithm>
#include <cmath>

namespace kernel::content {

using events::CustomMediaEvent;
using platform::runtime::TimerEvent;

ContentGraphic::ContentGraphic(std::string logicalName)
    : StillStreamBase(20000, true), m_logicalName(std::move(logicalName)),
      m_timer(std::make_unique<platform::runtime::Timer>(TICK_MS))
{
    m_timer->addEventListener(TimerEvent::TICK, this, &ContentGraphic::onTick);
}

ContentGraphic::~ContentGraphic()
{
    m_timer->removeEventListener(TimerEvent::TICK, this, &ContentGraphic::onTick);
    m_timer->stop();
}

void ContentGraphic::announce(const std::string& type, double position)
{
    dispatchEvent(CustomMediaEvent::make(type, m_logicalName, m_playing, position, m_length, m_soundTransform.volume,
        false, m_soundTransform.pan));
}

void ContentGraphic::setPosition(uint32_t value)
{
    m_position = value;
    if (value > m_length)
        m_length = value;
    announce(CustomMediaEvent::MEDIA_POSITION, value);
}

void ContentGraphic::loadMedia(bool, double length)
{
    m_playing = m_autoStart;
    m_position = 0;
    if (!std::isnan(length))
        m_length = std::trunc(length);
}

platform::media::SoundChannelPtr ContentGraphic::play(
    double startPosition, int, const std::optional<platform::media::SoundTransform>&)
{
    m_playing = true;
    const bool given = !std::isnan(startPosition);
    announce(CustomMediaEvent::MEDIA_PLAY, given ? startPosition : 1000);
    if (given)
        m_position = static_cast<uint32_t>(std::max(0.0, startPosition));
    if (!m_timer->running())
        m_timer->start();
    return nullptr;
}

void ContentGraphic::pause()
{
    m_playing = false;
    m_timer->stop();
    announce(CustomMediaEvent::MEDIA_PAUSE, m_position);
}

void ContentGraphic::stop(bool)
{
    m_playing = false;
    m_timer->reset();
    m_position = m_inPoint;
    announce(CustomMediaEvent::MEDIA_STOP, m_inPoint);
}

void ContentGraphic::updatePosition(uint32_t position, uint32_t outPoint)
{
    m_position = position;
    m_inPoint = position;
    m_outPoint = outPoint;
}

void ContentGraphic::onTick(platform::core::Event&)
{
    if (m_position > m_outPoint) {
        m_timer->reset();
        if (m_playing) {
            if (m_autoRewind)
                setPosition(m_inPoint);
            m_playing = false;
            announce(CustomMediaEvent::MEDIA_POSITION, m_position);
            announce(CustomMediaEvent::MEDIA_ENDED, m_position);
        }
        return;
    }
    setPosition(std::min(m_position + static_cast<uint32_t>(TICK_MS), m_outPoint));
}

}  // namespace kernel::content
