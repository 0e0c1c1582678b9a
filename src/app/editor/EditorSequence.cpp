/*
 * Plays the movie against the clock: a timer tick works out the position from when and where
 * playback started, then shows the video clip there, lays the drawings over it, moves the playhead
 * and announces the position. The playhead in ModelLocator is also the input, since playback
 * starts from it. m_shown and m_drawingsShown remember what the player and canvas hold, so a tick
 * only loads, shows or hides what has changed. The player is a plain pointer that this class
 * doesn't own and checks before use.
 */
#include "app/editor/EditorSequence.h"

#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/ICompositeMediaPlayerContext.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/views/ArtCanvas.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"

#include <algorithm>
#include <cmath>

namespace app::editor {

using applications::cinefold::data::ModelLocator;
using applications::cinefold::events::SMILManagerEvent;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClipPtr;

EditorSequence::EditorSequence() = default;

EditorSequence::~EditorSequence()
{
    stopTicking();
}

void EditorSequence::onLoadingFinished(foundation::utils::BasicEvent& event)
{
    const auto& detail = event.detail();
    if (detail.isObject() && detail.get("autoPlay").toBoolean())
        playSeq();
}

void EditorSequence::playSeq()
{
    const int64_t duration = sequenceDuration();
    // Read from the playhead rather than from m_position, so a scrub made while paused counts. A
    // playhead at or past the end starts the movie over.
    m_position = std::clamp<int64_t>(ModelLocator::getInstance().markerPosition(), 0, std::max<int64_t>(duration, 0));
    if (m_position >= duration)
        m_position = 0;
    // These two values anchor onTick's arithmetic and must be taken together.
    m_startedFrom = m_position;
    m_startedAt = platform::runtime::Clock::getTimer();
    setIsPlaying(true);
    // The timer is made once and reused, so its listener is added only once however often playback
    // restarts.
    if (!m_timer) {
        m_timer = std::make_unique<platform::runtime::Timer>(TICK_MS);
        m_timer->addEventListener(platform::runtime::TimerEvent::TIMER, this, &EditorSequence::onTick);
    }
    m_timer->start();
    CustomLogger::getInstance(this).info("Sequence playing from " + std::to_string(m_position));
    // The first frame is shown here, without waiting for a tick.
    show(m_position, true);
    movePlayhead();
    dispatchEvent(SMILManagerEvent::SEQUENCE_STARTED);
}

void EditorSequence::pauseSeq()
{
    stopTicking();
    setIsPlaying(false);
    if (m_player && m_player->controller())
        m_player->controller()->stopPreview(true);
    CustomLogger::getInstance(this).info("Sequence paused at " + std::to_string(m_position));
    dispatchEvent(SMILManagerEvent::SEQUENCE_PAUSED);
}

void EditorSequence::stopSeq()
{
    // Read before the flag is cleared below; it tells a movie that ran out from a stop pressed
    // after a pause.
    const bool wasPlaying = isPlaying();
    stopTicking();
    setIsPlaying(false);
    if (m_player && m_player->controller())
        m_player->controller()->stopPreview(true);
    CustomLogger::getInstance(this).info("Sequence stopped at " + std::to_string(m_position));
    // Back to the start, its frame in the player; a movie that played to its end stays there.
    if (wasPlaying && m_position >= sequenceDuration() && sequenceDuration() > 0) {
        dispatchEvent(SMILManagerEvent::SEQUENCE_STOPPED);
        return;
    }
    m_position = 0;
    // Forgetting the clip makes show() load it afresh, even when the player already holds the clip
    // at 0.
    m_shown.reset();
    show(0, false);
    movePlayhead();
    announcePosition();
    CustomLogger::getInstance(this).info("Playhead at the start");
    dispatchEvent(SMILManagerEvent::SEQUENCE_STOPPED);
}

void EditorSequence::cleanMediaPlayer(bool flag)
{
    if (flag && m_player && m_player->controller())
        m_player->controller()->clean();
    // Forgotten whatever the flag says, so the next show() loads its clip and composes the
    // drawings again.
    m_shown.reset();
    m_drawingsShown.clear();
}

void EditorSequence::updateVideoFrame(
    int mode, double time, const std::shared_ptr<::gui::controls::IMediaContainer>&, bool, bool)
{
    // NaN, the default, stands for the playhead's position.
    int64_t at = std::isnan(time) ? ModelLocator::getInstance().markerPosition() : static_cast<int64_t>(time);
    if (mode == -1 || mode == 1) {
        // The start of the video-layer clip before or after the one at the time.
        int64_t target = mode == 1 ? at : 0;
        // Relies on the clips being in order of start time. With starts 0, 4000 and 9000 and a
        // time of 5000, mode -1 gives 4000 and mode 1 gives 9000. Without a clip before, the
        // target is 0; without one after, the time stays as it is.
        for (const auto& clip : videoClips()) {
            const int64_t start = clip->startTime();
            if (mode == -1 && start < at)
                target = start;
            if (mode == 1 && start > at) {
                target = start;
                break;
            }
        }
        at = target;
    }
    m_position = std::max<int64_t>(at, 0);
    show(m_position, false);
}

void EditorSequence::onTick(platform::core::Event&)
{
    const int64_t duration = sequenceDuration();
    // Taken from the clock, not by adding up ticks, so late ticks cause no drift: started from
    // 2000 at clock 50000, a tick at 50043 gives 2043.
    m_position = m_startedFrom + (platform::runtime::Clock::getTimer() - m_startedAt);
    if (m_position >= duration) {
        // Playhead and listeners get the exact end before stopSeq(), which returns early for a
        // movie that played out and doesn't announce it.
        m_position = std::max<int64_t>(duration, 0);
        movePlayhead();
        announcePosition();
        stopSeq();
        return;
    }
    show(m_position, true);
    movePlayhead();
    announcePosition();
}

void EditorSequence::show(int64_t time, bool play)
{
    if (!m_player || !m_player->controller())
        return;
    auto clip = videoClipAt(time);
    // In a gap between video clips the drawings still follow the time while playing.
    if (!clip) {
        if (play)
            composeDrawings(time);
        return;
    }
    auto& controller = *m_player->controller();
    // Movie time to media time: a clip starting at 4000 with in-point 1500 is at 2500 when the
    // movie is at 5000. The floor of 0 keeps a negative value from wrapping in the unsigned cast.
    const auto mediaTime = static_cast<uint32_t>(std::max<int64_t>(0, time - clip->startTime() + clip->inPoint()));
    // An expired m_shown locks to null and so counts as a different clip.
    if (m_shown.lock() != clip) {
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            clip->logicalName());
        // m_shown is still unset for this clip, so the next call looks for the model again.
        if (!model)
            return;
        m_shown = clip;
        controller.initPlayer(model, clip);
        // A new clip in the player hid the canvas layers: they are composed again.
        m_drawingsShown.clear();
        controller.seek(mediaTime);
        if (play)
            controller.play();
    } else if (!play) {
        // Only a still frame seeks within the loaded clip; during playback the player runs on by
        // itself between ticks.
        controller.seek(mediaTime);
    }
    if (play)
        composeDrawings(time);
}

// Called only from show(), which has already checked the player and its controller used below.
void EditorSequence::composeDrawings(int64_t time)
{
    auto slide = graphicsSlide();
    auto canvas = slide ? slide->view() : nullptr;
    if (!canvas)
        return;
    std::vector<MediaClipPtr> drawings;
    if (dataProvider())
        for (const auto& clip : dataProvider()->source())
            if (clip && clip->layerType() == applications::cinefold::managers::SMILManagerConstants::SVG_LAYER &&
                time >= clip->startTime() && time < clip->endTime())
                drawings.push_back(clip);
    std::vector<std::string> shown;
    for (const auto& clip : drawings)
        shown.push_back(clip->uid());
    // Compares the last call's layers with the present ones: from A and B to B and C, A is hidden,
    // C is shown and B only gets its new time.
    for (const auto& name : m_drawingsShown)
        if (std::find(shown.begin(), shown.end(), name) == shown.end())
            canvas->hideLayer(name);
    for (const auto& clip : drawings) {
        if (std::find(m_drawingsShown.begin(), m_drawingsShown.end(), clip->uid()) == m_drawingsShown.end())
            canvas->showLayer(clip->uid(), true);
        canvas->updateClipPosition(clip->uid(), static_cast<double>(time - clip->startTime() + clip->inPoint()));
    }
    // Replaced only after both loops, which need the previous list.
    m_drawingsShown = std::move(shown);
    if (auto* context = dynamic_cast<applications::cinefold::views::ICompositeMediaPlayerContext*>(
            m_player->controller()->context().get()))
        context->setMultipleLayersVisible(true);
}

void EditorSequence::movePlayhead()
{
    ModelLocator::getInstance().setMarkerPosition(static_cast<int32_t>(m_position));
}

std::vector<MediaClipPtr> EditorSequence::videoClips() const
{
    // The whole list, whatever filter the editor left on it.
    std::vector<MediaClipPtr> clips;
    if (dataProvider())
        for (const auto& clip : dataProvider()->source())
            if (clip && clip->layerType() == applications::cinefold::managers::SMILManagerConstants::VIDEO_LAYER)
                clips.push_back(clip);
    return clips;
}

// The end is exclusive, so where one clip ends at 4000 and the next starts there, 4000 belongs to
// the next.
MediaClipPtr EditorSequence::videoClipAt(int64_t time)
{
    // The first of videoClips() that holds the time, found without copying them.
    if (dataProvider())
        for (const auto& clip : dataProvider()->source())
            if (clip && clip->layerType() == applications::cinefold::managers::SMILManagerConstants::VIDEO_LAYER &&
                time >= clip->startTime() && time < clip->endTime())
                return clip;
    return nullptr;
}

void EditorSequence::announcePosition()
{
    // Carries the playing flag as it stands, so stopSeq() clears it before announcing the return
    // to 0.
    dispatchEvent(kernel::events::CustomMediaEvent::make(kernel::events::CustomMediaEvent::MEDIA_MARKER_POSITION, "",
        isPlaying(), static_cast<double>(m_position), static_cast<double>(sequenceDuration())));
}

void EditorSequence::stopTicking()
{
    // There is no timer before the first playSeq(), yet the destructor and a stop may come first.
    if (m_timer)
        m_timer->stop();
}

}  // namespace app::editor
