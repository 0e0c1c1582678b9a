/*
 * Keeps the video under a black cover while it is paused, sought and buffered. Each reset runs
 * through onTrimTimeout(), which pauses, covers and seeks to the in point. A play then waits for
 * the stream's buffer-flush report, which starts a one-shot timer that makes the cover
 * transparent. m_watch tells which kind of play the report belongs to, and initialize() must run
 * before such a report because it creates the timer.
 */
#include "projects/cinefoldMobile/views/ICSTrimMediaPlayerController.h"

#include "kernel/content/Stream.h"
#include "platform/core/StatusEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/media/NetStatus.h"
#include "platform/media/VideoDisplay.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/ui/Image.h"

namespace projects::cinefoldMobile::views {

using platform::media::NetStatus;
using platform::runtime::TimerEvent;

ICSTrimMediaPlayerController::ICSTrimMediaPlayerController(gui::controls::IMediaPlayer* view)
    : TrimMediaPlayerController(view)
{
}

ICSTrimMediaPlayerController::~ICSTrimMediaPlayerController()
{
    // The stream and the timer both hold callbacks into this object; the timer is null if
    // initialize() never ran.
    watchStream(Watch::NONE);
    if (m_coverTimer) {
        m_coverTimer->stop();
        m_coverTimer->removeEventListener(TimerEvent::TIMER, this, &ICSTrimMediaPlayerController::onCoverTimer);
    }
}

void ICSTrimMediaPlayerController::initialize()
{
    TrimMediaPlayerController::initialize();
    m_coverTimer = std::make_unique<platform::runtime::Timer>(COVER_DELAY, 1);
    m_coverTimer->addEventListener(TimerEvent::TIMER, this, &ICSTrimMediaPlayerController::onCoverTimer);
}

void ICSTrimMediaPlayerController::initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool reserved, bool)
{
    // The caller's last argument is ignored: true is passed whatever it was.
    TrimMediaPlayerController::initPlayer(model, clip, reserved, true);
    onTrimTimeout();
    if (m_previewVideo) {
        // The first play fills the buffer; its flush report ends it, paused at the in point.
        watchStream(Watch::FIRST_PLAY);
        // Goes straight to the base, as the play() of this class would replace the FIRST_PLAY
        // watch with PLAY, and the flush would lift the cover instead of pausing the video.
        TrimMediaPlayerController::play(true);
    }
}

void ICSTrimMediaPlayerController::play(bool resume)
{
    if (resume && m_previewVideo) {
        if (const auto& stream = m_previewVideo->stream())
            stream->setBufferTime(BUFFER_SECONDS);
        if (auto* display = dynamic_cast<platform::media::VideoDisplay*>(m_previewVideo.get())) {
            display->setSmoothing(false);
            display->clear();
        }
        watchStream(Watch::PLAY);
        // The reset pauses through the base, so it has to come before the base play(true) below;
        // in the other order playback would end up paused.
        resetToInPoint();
    } else if (!resume) {
        resetToInPoint(false);
    }
    TrimMediaPlayerController::play(resume);
}

void ICSTrimMediaPlayerController::resetToInPoint(bool)
{
    const uint32_t in = m_mediaClipModel ? m_mediaClipModel->inPoint() : 0;
    setTrimSeekPosition(static_cast<int32_t>(in));
    seek(in);
    onTrimTimeout();
}

void ICSTrimMediaPlayerController::onTrimTimeout(platform::core::Event* event)
{
    auto* display = dynamic_cast<platform::display::DisplayObject*>(m_previewVideo.get());
    if (!m_previewVideo || !display) {
        TrimMediaPlayerController::onTrimTimeout(event);
        return;
    }
    // The base is called because play(false) of this class would come back here through
    // resetToInPoint() without end.
    TrimMediaPlayerController::play(false);
    coverVideo();
    seek(m_mediaClipModel ? m_mediaClipModel->inPoint() : 0);
}

void ICSTrimMediaPlayerController::coverVideo()
{
    auto* display = dynamic_cast<platform::display::DisplayObject*>(m_previewVideo.get());
    if (!m_cover) {
        m_cover = std::make_shared<platform::ui::Image>();
        m_cover->setScaleMode(platform::ui::Image::STRETCH);
        m_cover->setSource(platform::display::BitmapData::create(1, 1, false, 0xFF000000));
    }
    if (auto* parent = display->parent()) {
        if (m_cover->parent() != parent) {
            if (auto* old = m_cover->parent())
                old->removeChild(m_cover);
            // One place above the video: with the video at index 2 the cover goes in at 3.
            parent->addChildAt(m_cover, parent->getChildIndex(display) + 1);
        }
    }
    m_cover->setWidth(display->width());
    m_cover->setHeight(display->height());
    m_cover->setX(display->x());
    m_cover->setY(display->y());
    m_cover->setAlpha(1);
}

void ICSTrimMediaPlayerController::watchStream(Watch watch)
{
    // The old listener goes first, so at most one stream is watched and a repeated call does not
    // listen twice.
    if (auto stream = m_watchedStream.lock())
        stream->removeEventListener(NetStatus::STREAM_STATUS, this, &ICSTrimMediaPlayerController::onStreamStatus);
    m_watchedStream.reset();
    m_watch = watch;
    if (watch == Watch::NONE || !m_previewVideo)
        return;
    if (const auto& stream = m_previewVideo->stream()) {
        stream->addEventListener(NetStatus::STREAM_STATUS, this, &ICSTrimMediaPlayerController::onStreamStatus);
        m_watchedStream = stream;
    }
}

void ICSTrimMediaPlayerController::onStreamStatus(platform::core::Event& event)
{
    auto* status = dynamic_cast<platform::core::StatusEvent*>(&event);
    if (!status || status->code() != NetStatus::BUFFER_FLUSH)
        return;
    // Copied because watchStream(NONE) overwrites m_watch; dropping the watch here makes each one
    // serve a single flush.
    const Watch watch = m_watch;
    watchStream(Watch::NONE);
    if (watch == Watch::FIRST_PLAY) {
        play(false);
    } else if (watch == Watch::PLAY) {
        m_coverTimer->reset();
        m_coverTimer->start();
    }
}

void ICSTrimMediaPlayerController::onCoverTimer(platform::core::Event&)
{
    // The cover turns transparent but stays in place, so the next coverVideo() can show it again
    // with alpha 1.
    if (m_cover)
        m_cover->setAlpha(0);
}

}  // namespace projects::cinefoldMobile::views
