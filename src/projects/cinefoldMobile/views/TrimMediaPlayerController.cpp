/*
 * Turns changes of the context's in and out percentages into new clip points, then seeks the
 * player after a short pause. A percentage becomes milliseconds, is snapped, and is written to the
 * clip if the in point stays before the out point. The seeks share one single-shot timer, so a
 * drag does not seek at each step. initialize() must run before any trimming, since it adds the
 * listeners and creates the timer that seekOnTrim() uses without a null test.
 */
#include "projects/cinefoldMobile/views/TrimMediaPlayerController.h"

#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/content/IStageContentVideo.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "projects/cinefoldMobile/controllers/TrimPlayPauseImageController.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayerContext.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::views {

using gui::controls::MediaPlayerEvent;
using platform::runtime::TimerEvent;

TrimMediaPlayerController::TrimMediaPlayerController(gui::controls::IMediaPlayer* view)
    : SimpleCompositeMediaPlayerController(view)
{
}

TrimMediaPlayerController::~TrimMediaPlayerController()
{
    // The context is held weakly, so its listeners are removed only if it still exists. The timer
    // is null when initialize() never ran.
    if (auto context = m_watchedContext.lock()) {
        context->removeEventListener(MediaPlayerEvent::IN_POINT_PERCENTAGE_CHANGED, this,
            &TrimMediaPlayerController::onInPointPercentageChanged);
        context->removeEventListener(MediaPlayerEvent::OUT_POINT_PERCENTAGE_CHANGED, this,
            &TrimMediaPlayerController::onOutPointPercentageChanged);
    }
    if (m_trimTimer) {
        m_trimTimer->stop();
        m_trimTimer->removeEventListener(TimerEvent::TIMER, this, &TrimMediaPlayerController::onTrimTimer);
    }
}

void TrimMediaPlayerController::initialize()
{
    // The base call comes first because m_context is used right after it.
    SimpleCompositeMediaPlayerController::initialize();
    m_context->addEventListener(MediaPlayerEvent::IN_POINT_PERCENTAGE_CHANGED, this,
        &TrimMediaPlayerController::onInPointPercentageChanged);
    m_context->addEventListener(MediaPlayerEvent::OUT_POINT_PERCENTAGE_CHANGED, this,
        &TrimMediaPlayerController::onOutPointPercentageChanged);
    m_watchedContext = m_context;
    m_trimTimer = std::make_unique<platform::runtime::Timer>(TRIM_DELAY, 1);
    m_trimTimer->addEventListener(TimerEvent::TIMER, this, &TrimMediaPlayerController::onTrimTimer);
}

gui::controls::IMediaPlayerContextPtr TrimMediaPlayerController::createContext()
{
    return std::make_shared<TrimMediaPlayerContext>();
}

applications::cinefold::views::IPlayPauseImageControllerPtr TrimMediaPlayerController::createPlayPauseImageController(
    gui::controls::IMediaPlayer* view)
{
    return std::make_shared<controllers::TrimPlayPauseImageController>(view);
}

TrimMediaPlayerContext* TrimMediaPlayerController::trimContext() const
{
    // Null when there is no context yet or when it is of another type.
    return dynamic_cast<TrimMediaPlayerContext*>(m_context.get());
}

void TrimMediaPlayerController::initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool reserved, bool stopOtherLoads)
{
    SimpleCompositeMediaPlayerController::initPlayer(model, clip, reserved, stopOtherLoads);
    // The position remembered for the previous clip must not carry over to the new one.
    m_trimSeekPosition = 0;
    if (auto* stage = dynamic_cast<kernel::content::IStageContentVideo*>(m_previewVideo.get()))
        stage->setUseStageVideo(true);
}

void TrimMediaPlayerController::onStateChange(platform::core::Event& event)
{
    SimpleCompositeMediaPlayerController::onStateChange(event);
    if (isVideo() && event.type() == kernel::events::CustomMediaEvent::MEDIA_STOP)
        resetToInPoint(true);
}

uint32_t TrimMediaPlayerController::seekCorrectPosition(uint32_t value, uint32_t previous)
{
    return kernel::syncronization::KeyframeManager::snapSeekValue(value, previous);
}

uint32_t TrimMediaPlayerController::percentToTime(double percent) const
{
    // Fractions are cut off, not rounded: 12.5 % of 8001 ms is 1000.125 and gives 1000. A negative
    // or NaN result becomes 0 before the cast to unsigned.
    const double time = std::trunc(percent * m_context->duration() / 100);
    return std::isnan(time) || time < 0 ? 0 : static_cast<uint32_t>(time);
}

void TrimMediaPlayerController::onInPointPercentageChanged(platform::core::Event&)
{
    const auto& clip = m_mediaClipModel;
    if (!clip)
        return;
    // With a 10000 ms duration and a clip from 2000 to 8000, a handle at 25 % asks for 2500; if
    // that snaps to 2400, the in point becomes 2400. A handle at 85 % that snaps to 8500 is
    // refused because it lies past the out point.
    const uint32_t p = seekCorrectPosition(percentToTime(m_context->percentageInPoint()), clip->inPoint());
    if (p != clip->inPoint() && p < clip->outPoint()) {
        clip->setInPoint(p);
        seekOnTrim(static_cast<int32_t>(p));
    }
    // Refused or snapped, the handle shows where the point is.
    updateTrimPoints();
    // The percentage is read again after updateTrimPoints(), so the playhead follows the corrected
    // handle and not the raw drag.
    m_context->setOldPlayhead(m_context->percentageInPoint());
}

void TrimMediaPlayerController::onOutPointPercentageChanged(platform::core::Event&)
{
    const auto& clip = m_mediaClipModel;
    if (!clip)
        return;
    const uint32_t p = seekCorrectPosition(percentToTime(m_context->percentageOutPoint()), clip->outPoint());
    // Mirror of the in point: the new out point must differ from the old one and lie strictly
    // after the in point, so the clip can't become empty.
    if (p != clip->outPoint() && p > clip->inPoint()) {
        clip->setOutPoint(p);
        seekOnTrim(static_cast<int32_t>(p));
    }
    updateTrimPoints();
    m_context->setOldPlayhead(m_context->percentageOutPoint());
}

void TrimMediaPlayerController::seekOnTrim(int32_t position)
{
    m_trimSeekPosition = position;
    // Each call starts the delay afresh: moves at 0, 60 and 120 ms lead to one seek, at about 220
    // ms, to the last position.
    m_trimTimer->reset();
    m_trimTimer->start();
}

void TrimMediaPlayerController::onTrimTimer(platform::core::Event& event)
{
    onTrimTimeout(&event);
}

void TrimMediaPlayerController::onTrimTimeout(platform::core::Event*)
{
    // The setter accepts negative positions; without the lower bound, -5 would turn into
    // 4294967291 in the unsigned cast.
    seek(static_cast<uint32_t>(std::max(0, m_trimSeekPosition)));
}

void TrimMediaPlayerController::resetToInPoint(bool)
{
    if (m_mediaClipModel)
        seek(m_mediaClipModel->inPoint());
}

}  // namespace projects::cinefoldMobile::views
