/*
 * Stores the shared player state and tells listeners about it. Where a setter announces a value it
 * writes the field first, so a handler that reads the context back sees the new state, and a
 * property-change notice follows the plain event. Setters differ in whether an unchanged value is
 * announced again. Setting a model also derives the duration, the volume and whether muting is
 * possible.
 */
#include "gui/controls/MediaPlayerContext.h"

#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/core/PropertyChangeEvent.h"

#include <cmath>

namespace gui::controls {

namespace {

// The substring test also takes in types such as content_image_transition, while a drawing must
// match exactly.
bool isStill(const std::string& contentType)
{
    return contentType.find("content_image") != std::string::npos || contentType == "content_drawing";
}

// Strict equality of numbers: NaN equals nothing.
bool sameNumber(double a, double b)
{
    return a == b;
}

}  // namespace

MediaPlayerContext::MediaPlayerContext()
    : m_commandManager(std::make_unique<foundation::kernel::commands::CommandManager>())
{
}

// Drops the fraction and keeps the low 32 bits: 25.9 gives 25, -1 gives 4294967295, and NaN or
// infinity gives 0. The step through a signed 64-bit integer makes negative input wrap, since
// converting a negative double straight to unsigned is undefined.
uint32_t MediaPlayerContext::wrapUnsigned(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(std::trunc(value)));
}

void MediaPlayerContext::fire(const std::string& type)
{
    dispatchEvent(MediaPlayerEvent::make(type));
}

void MediaPlayerContext::notifyPropertyChange(
    const std::string& property, const platform::core::Variant& oldValue, const platform::core::Variant& newValue)
{
    auto* source = static_cast<platform::core::EventDispatcher*>(this);
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(source, property, oldValue, newValue));
}

void MediaPlayerContext::setModel(kernel::content::MediaClipPtr clip)
{
    m_model = std::move(clip);
    if (m_model) {
        // With multiple models the duration stays as setDuration() last stored it, so a single
        // clip cannot overwrite it.
        if (!m_useMultipleModels)
            m_duration = m_model->duration();
        if (isStill(m_model->contentType())) {
            setMuteEnabled(false);
        } else {
            setMuteEnabled(true);
            // Only clips that are not stills bring a volume; for a still the previous volValue
            // stays.
            setVolValue(m_model->volume());
        }
    } else if (!m_useMultipleModels) {
        m_duration = 0;
    }
}

void MediaPlayerContext::setVideo(kernel::content::IContentVideoPtr video)
{
    m_video = std::move(video);
    fire(MediaPlayerEvent::VIDEO_CHANGED);
}

void MediaPlayerContext::setSoundPreview(std::shared_ptr<platform::display::DisplayObject> picture)
{
    m_soundPreview = std::move(picture);
    fire(MediaPlayerEvent::SOUND_CHANGED);
}

void MediaPlayerContext::setCurrentState(const std::string& value)
{
    if (value == m_currentState)
        return;
    // Copied before the assignment because the notice needs both values.
    const std::string old = m_currentState;
    m_currentState = value;
    fire(MediaPlayerEvent::CURRENT_STATE_CHANGED);
    notifyPropertyChange("currentState", old, value);
}

void MediaPlayerContext::setPlayState(const std::string& value)
{
    // There is no equality check, so assigning the same state again announces it again and updates
    // the tracker too.
    m_playState = value;
    fire(MediaPlayerEvent::PLAY_STATE_CHANGED);
    if (auto tracker = foundation::applications::cms::logging::TimeTrackerRegistry::instance())
        tracker->setPlayback(value == MediaPlayerConstants::STATE_PLAY);
}

bool MediaPlayerContext::isPlaying() const
{
    return m_playState == MediaPlayerConstants::STATE_PLAY;
}

void MediaPlayerContext::setVolValue(double value)
{
    // The field starts as NaN, which equals nothing, so the first volume is announced whatever it
    // is.
    if (sameNumber(value, m_volValue))
        return;
    const double old = m_volValue;
    m_volValue = value;
    fire(MediaPlayerEvent::VOLUME_CHANGED);
    notifyPropertyChange("volValue", old, value);
}

void MediaPlayerContext::setMuteEnabled(bool value)
{
    if (value == m_muteEnabled)
        return;
    m_muteEnabled = value;
    fire(MediaPlayerEvent::MUTE_ENABLED);
    // Equal values have already returned, so the old value is the negation of the new one.
    notifyPropertyChange("muteEnabled", !value, value);
}

void MediaPlayerContext::setPanValue(double value)
{
    m_panValue = value;
    fire(MediaPlayerEvent::PAN_CHANGED);
}

bool MediaPlayerContext::setPercent(double& field, double value, const std::string& type)
{
    // There is no upper limit: 120 stays 120, while -5 and NaN become 0. An empty type stores
    // silently, and the result tells whether the field changed.
    if (std::isnan(value) || value < 0)
        value = 0;
    if (value == field)
        return false;
    field = value;
    if (!type.empty())
        fire(type);
    return true;
}

void MediaPlayerContext::setOldDownhead(double value)
{
    // The empty type means no event here; the controller fires UPDATE_PROGRESS_PERCENTAGE itself.
    setPercent(m_oldDownhead, value, {});
}

void MediaPlayerContext::setOldPlayhead(double value)
{
    if (sameNumber(value, m_oldPlayhead))
        return;
    const double old = m_oldPlayhead;
    setPercent(m_oldPlayhead, value, MediaPlayerEvent::PLAYHEAD_CHANGED);
    notifyPropertyChange("oldPlayhead", old, value);
}

void MediaPlayerContext::setTime(const std::string& value)
{
    m_time = value;
    fire(MediaPlayerEvent::TIME_CHANGED);
}

void MediaPlayerContext::setEnabled(bool value)
{
    m_enabled = value;
    fire(MediaPlayerEvent::ENABLED_CHANGED);
}

void MediaPlayerContext::setPercentageInPoint(double value)
{
    if (sameNumber(value, m_percentageInPoint))
        return;
    const double old = m_percentageInPoint;
    setPercent(m_percentageInPoint, value, MediaPlayerEvent::IN_POINT_PERCENTAGE_CHANGED);
    notifyPropertyChange("percentageInPoint", old, value);
}

void MediaPlayerContext::setPercentageOutPoint(double value)
{
    if (sameNumber(value, m_percentageOutPoint))
        return;
    const double old = m_percentageOutPoint;
    setPercent(m_percentageOutPoint, value, MediaPlayerEvent::OUT_POINT_PERCENTAGE_CHANGED);
    notifyPropertyChange("percentageOutPoint", old, value);
}

void MediaPlayerContext::setUsePreloader(bool value)
{
    m_usePreloader = value;
    fire(MediaPlayerEvent::UPDATE_PRELOADER);
}

}  // namespace gui::controls
