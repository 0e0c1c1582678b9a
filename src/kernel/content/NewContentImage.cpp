/*
 * Plays a picture as if it were a stream, by moving a position and stepping the animations inside
 * to it. Positions come from the own timer or, with the timer off, from the user through
 * setPosition, which in that mode also detects the end. Each accepted position is shown first and
 * announced afterwards. Play, pause, stop and end are reported as media events; there is no sound
 * channel.
 */
#include "kernel/content/NewContentImage.h"

#include "kernel/content/AnimationFrames.h"
#include "kernel/content/IFrameAnimation.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/ui/UIComponent.h"

#include <cmath>

namespace kernel::content {

using events::CustomMediaEvent;
using platform::runtime::TimerEvent;

NewContentImage::NewContentImage(std::string logicalName)
    : StillStreamBase(20000, true)
    , m_logicalName(std::move(logicalName))
    , m_timer(std::make_unique<platform::runtime::Timer>(TICK_MS))
{
    m_timer->addEventListener(TimerEvent::TICK, this, &NewContentImage::onTick);
}

NewContentImage::~NewContentImage()
{
    // The timer's listener is bound to this object, so it is taken off before the object goes.
    m_timer->removeEventListener(TimerEvent::TICK, this, &NewContentImage::onTick);
    m_timer->stop();
}

void NewContentImage::setPosition(uint32_t value)
{
    // With positions pushed from outside, one past the out point ends playback and is not stored:
    // with out 5000, 5000 is shown and 5040 is not.
    if (!m_useTimer && value > m_outPoint) {
        endPlayback();
        return;
    }
    m_position = value;
    // The length grows with the position and is not reduced here, so an announced position does
    // not exceed the announced length.
    if (value > m_length)
        m_length = value;
    updateParentPosition(*this, value);
    announce(CustomMediaEvent::MEDIA_POSITION, value);
}

void NewContentImage::announce(const std::string& type, double position)
{
    dispatchEvent(CustomMediaEvent::make(
        type, m_logicalName, m_playing, position, m_length, m_soundTransform.volume, m_mute, m_soundTransform.pan));
}

void NewContentImage::onTick(platform::core::Event&)
{
    if (m_position <= m_outPoint)
        setPosition(std::min<uint32_t>(m_position + static_cast<uint32_t>(TICK_MS), m_outPoint));
    else
        endPlayback();
}

void NewContentImage::endPlayback()
{
    if (m_useTimer)
        m_timer->stop();
    // Keeps MEDIA_ENDED from being sent for a stream that is not playing, for example when the
    // user goes on pushing late positions.
    if (!m_playing)
        return;
    // The rewind runs while m_playing is still true, so its position event says playing; the next
    // one repeats the position with playing off. After a rewind, MEDIA_ENDED carries the in point.
    if (m_autoRewind)
        setPosition(m_inPoint);
    m_playing = false;
    announce(CustomMediaEvent::MEDIA_POSITION, m_position);
    announce(CustomMediaEvent::MEDIA_ENDED, m_position);
}

platform::media::SoundChannelPtr NewContentImage::play(
    double startPosition, int, const std::optional<platform::media::SoundTransform>&)
{
    m_playing = true;
    // NaN stands for no start given: playback goes on from the present position. MEDIA_PLAY is
    // sent before the position moves, so it has to carry the start itself.
    const bool given = !std::isnan(startPosition);
    dispatchEvent(CustomMediaEvent::make(
        CustomMediaEvent::MEDIA_PLAY, m_logicalName, true, given ? startPosition : m_position, m_length));
    if (given)
        setPosition(static_cast<uint32_t>(std::max(0.0, startPosition)));
    if (m_useTimer)
        m_timer->start();
    else
        setPosition(m_position + 10);
    return nullptr;
}

void NewContentImage::pause()
{
    m_playing = false;
    if (m_useTimer)
        m_timer->stop();
    announce(CustomMediaEvent::MEDIA_PAUSE, m_position);
}

void NewContentImage::stop(bool)
{
    // Cleared before the rewind, so that the position event it causes already says not playing.
    m_playing = false;
    if (m_useTimer)
        m_timer->stop();
    if (m_autoRewind)
        setPosition(m_inPoint);
    announce(CustomMediaEvent::MEDIA_STOP, m_inPoint);
}

// The animations are not stepped here; they follow at the next setPosition. Since the in point
// moves too, a later rewind returns to this position.
void NewContentImage::updatePosition(uint32_t position, uint32_t outPoint)
{
    m_position = position;
    m_inPoint = position;
    m_outPoint = outPoint;
}

void NewContentImage::setIsInitialized(bool value)
{
    m_initialized = value;
    if (value)
        dispatchEvent(COMPLETE);
}

double NewContentImage::orgWidth() const
{
    auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::ImageModel>(m_logicalName);
    // A missing model and a model without a size both arrive as NaN, so one test covers them.
    const double width = model ? model->orgWidth() : NaN;
    return std::isnan(width) ? DEFAULT_ORG_WIDTH : width;
}

double NewContentImage::orgHeight() const
{
    auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::ImageModel>(m_logicalName);
    const double height = model ? model->orgHeight() : NaN;
    return std::isnan(height) ? DEFAULT_ORG_HEIGHT : height;
}

// A null result from the base is passed on without stepping anything. The child starts at 0 even
// if the image stands elsewhere, and catches up at the next setPosition.
std::shared_ptr<platform::display::DisplayObject> NewContentImage::addChild(
    const std::shared_ptr<platform::display::DisplayObject>& child)
{
    auto added = Sprite::addChild(child);
    if (added) {
        if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(added.get()))
            updateParentPosition(*container, 0);
        else
            updateChildPosition(*added, 0);
    }
    return added;
}

void NewContentImage::resize(double value, bool horizontal)
{
    // Applies the size with the animations at position 0, so the result does not depend on the
    // frame being shown.
    updateParentPosition(*this, 0);
    if (horizontal)
        Sprite::setWidth(value);
    else
        Sprite::setHeight(value);
    updateParentPosition(*this, m_position);
}

void NewContentImage::setWidth(double value)
{
    resize(value, true);
}

void NewContentImage::setHeight(double value)
{
    resize(value, false);
}

// The event is sent on every call, even if the visibility did not change.
void NewContentImage::setVisible(bool value)
{
    Sprite::setVisible(value);
    dispatchEvent(value ? platform::ui::UIComponent::SHOW : platform::ui::UIComponent::HIDE);
}

void NewContentImage::updateParentPosition(platform::display::DisplayObject& container, double position)
{
    if (!m_syncPlayback)
        return;
    updateChildPosition(container, position);
    if (const auto* children = container.childList()) {
        // A copy of the list, so that children added or removed while a frame is stepped do not
        // upset the loop.
        const auto snapshot = *children;
        for (const auto& child : snapshot) {
            if (child->childList())
                updateParentPosition(*child, position);
            else
                updateChildPosition(*child, position);
        }
    }
}

void NewContentImage::updateChildPosition(platform::display::DisplayObject& object, double position)
{
    // Tested here as well, because addChild and outside callers come in directly.
    if (!m_syncPlayback)
        return;
    if (auto* animation = dynamic_cast<IFrameAnimation*>(&object))
        AnimationFrames::seek(*animation, position);
}

}  // namespace kernel::content
