/*
 * Loads a video for a shape view, moves it to the shape's in point, paints it into the shape and
 * then keeps stream, shape and control bar in step. Setting a model creates a muted stream; its
 * first playhead updates lead to a seek, the seek is checked and retried, and fillShape() then
 * makes the video ready and carries out a position or play request that was waiting. Shape and bar
 * count in the time of the whole medium, while the stream may start at an offset, so positions are
 * converted by m_streamOffset on the way in and out. Methods that stop playback may also close the
 * stream, so callers test m_videoStream again afterwards.
 */
#include "riaFramework/controllers/ShapeViewVideoController.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/ProxyManager.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/core/ErrorEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/CursorManager.h"
#include "platform/vector/VideoFill.h"
#include "platform/vector/VideoStream.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/views/SpriteMediaPlayer.h"
#include "riaFramework/views/SpriteSlider.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace riaFramework::controllers {

using foundation::utils::logging::CustomLogger;
using platform::vector::VideoStream;
using views::SpriteMediaPlayer;

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string withoutQuery(const std::string& address)
{
    // Cuts at the first ? or #, whichever comes first. With neither, find_first_of gives npos and
    // substr returns the whole text.
    return address.substr(0, address.find_first_of("?#"));
}

}  // namespace

// The view must already be owned by a shared_ptr, as shared_from_this() fails otherwise, so this
// cannot run inside the view's own constructor. Only a weak reference is kept, which is why each
// use locks it first.
ShapeViewVideoController::ShapeViewVideoController(views::shapes::ShapeViewVideo& view)
    : m_shapeViewVideo(std::static_pointer_cast<views::shapes::ShapeViewVideo>(view.shared_from_this())),
      m_shapeVideo(view.videoShape())
{
}

ShapeViewVideoController::~ShapeViewVideoController()
{
    // Listeners go first, so that nothing raised while the stream closes comes back through the
    // shape or the bar. The busy cursor is released last, in case the load was still running.
    listenToShape(false);
    listenToPlayer(false);
    close();
    setBusy(false);
}

std::string ShapeViewVideoController::logicalName() const
{
    return m_shapeVideo ? m_shapeVideo->logicalName() : std::string();
}

std::string ShapeViewVideoController::uid() const
{
    return m_shapeVideo ? m_shapeVideo->uid() : std::string();
}

bool ShapeViewVideoController::isPlaying() const
{
    return m_videoStream && m_videoStream->playing();
}

bool ShapeViewVideoController::isLoadingVideo() const
{
    if (!m_videoStream)
        return false;
    const double loaded = m_videoStream->bytesLoaded();
    // True only strictly between nothing and everything: 0 of 900 bytes and 900 of 900 both count
    // as not loading, 300 of 900 as loading.
    return loaded > 0 && loaded < m_videoStream->bytesTotal();
}

double ShapeViewVideoController::streamIn() const
{
    // Converts the in point from medium time to stream time, in milliseconds. With an in point of
    // 5000 and an offset of 5000 the stream starts at 0, and an out point of 9000 becomes 4000 in
    // streamOut().
    return m_shapeVideo ? double(m_shapeVideo->inPoint()) - m_streamOffset : 0;
}

double ShapeViewVideoController::streamOut() const
{
    return m_shapeVideo ? double(m_shapeVideo->outPoint()) - m_streamOffset : 0;
}

double ShapeViewVideoController::playheadMs() const
{
    // The stream counts in seconds. Rounding to whole milliseconds lets setPlayhead() compare for
    // equality: 1.2344 s gives 1234.
    return m_videoStream ? std::round(m_videoStream->playheadTime() * 1000) : 0;
}

void ShapeViewVideoController::later(std::function<void()> fn)
{
    // The callback may capture a bare this because it is run only while m_alive still exists; once
    // the controller is destroyed, the lock fails and the call is dropped.
    std::weak_ptr<char> alive = m_alive;
    platform::runtime::Scheduler::callAfter(1, [alive, fn = std::move(fn)] {
        if (alive.lock())
            fn();
    });
}

void ShapeViewVideoController::setBusy(bool busy)
{
    // Cursor calls are made on a change only, so each setBusyCursor() is matched by one
    // removeBusyCursor() however many paths end the load.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        platform::ui::CursorManager::instance().setBusyCursor();
    else
        platform::ui::CursorManager::instance().removeBusyCursor();
}

// ---- the stream

bool ShapeViewVideoController::isWebAddress(const std::string& address)
{
    // Eight characters are enough for the longer of the two prefixes, and lowering them makes the
    // test ignore case.
    const auto scheme = lower(address.substr(0, std::min<std::size_t>(address.size(), 8)));
    return scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
}

// Builds the query for an excerpt, leaving out a bound that cuts nothing off. For a duration of
// 10000, points 2000 and 8000 give ?startTime=2000&endTime=8000, and points 0 and 8000 give
// ?endTime=8000.
std::string ShapeViewVideoController::pseudoStreamingQuery(
    uint32_t inPoint, uint32_t outPoint, uint32_t duration, bool loopable)
{
    std::string start = inPoint > 0 ? "?startTime=" + std::to_string(inPoint) : "";
    // A loopable video that runs to its end is requested from the beginning: points 2000 and 10000
    // of 10000 give an empty query.
    if (loopable && outPoint >= duration)
        start.clear();
    std::string end;
    // The separator depends on whether a start was written, so this must follow the clearing
    // above.
    if (outPoint < duration)
        end = std::string(start.empty() ? "?" : "&") + "endTime=" + std::to_string(outPoint);
    return start + end;
}

void ShapeViewVideoController::setVideoModel(std::shared_ptr<kernel::contentModels::VideoModel> model)
{
    m_videoModel = std::move(model);
    // The bar gets the new duration even when the model has no address and no stream is created.
    syncPlayer();
    if (m_videoModel && !m_videoModel->mediaURL().empty())
        createStream();
}

void ShapeViewVideoController::createStream()
{
    m_notFound = false;
    std::string base = kernel::contentModels::ContentModelLoader::hostName();
    std::string path = m_videoModel->mediaURL();
    if (auto proxy = kernel::assets::ProxyManager::instance())
        path = proxy->updateUrl(path, m_videoModel->logicalName());
    if (const auto scheme = path.find("://"); scheme != std::string::npos) {
        if (const auto slash = path.find('/', scheme + 3); slash != std::string::npos) {
            base = path.substr(0, slash);
            path = path.substr(slash);
        } else {
            base.clear();
        }
    }
    // Reset for each stream, because an offset left from an earlier excerpt would shift every
    // position of this one.
    m_streamOffset = 0;
    if (m_shapeVideo && m_shapeVideo->usePseudoStreaming()) {
        const uint32_t duration = m_videoModel->duration();
        const uint32_t in = m_shapeVideo->inPoint();
        path += pseudoStreamingQuery(in, m_shapeVideo->outPoint(), duration, m_videoModel->isLoopable());
        // An MP4 excerpt is served from the in point on: its time 0 is the in point.
        if (m_videoModel->contentType() == services::rpc::enums::ContentTypeConstants::VIDEO_MP4)
            m_streamOffset = in;
    }
    // The old stream loses its listeners before the new one is made, so its late events cannot be
    // taken for events of the new stream.
    close();
    m_videoStream = std::make_shared<VideoStream>();
    m_videoStream->setPlayheadUpdateInterval(PLAYHEAD_INTERVAL_MS);
    // Playing starts at once to obtain playhead updates and a first frame; onInitialPlayhead()
    // pauses it again.
    m_videoStream->setAutoPlay(true);
    m_videoStream->setVolume(0);  // silent until the shape is filled
    m_videoStream->addEventListener(VideoStream::STREAM_ERROR, this, &ShapeViewVideoController::onStreamError);
    m_videoStream->addEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialPlayhead);
    m_videoStream->addEventListener(VideoStream::STREAM_NOT_FOUND, this, &ShapeViewVideoController::onStreamNotFound);
    m_seekRetries = 0;
    // Called last, so that the listeners are in place for whatever the load raises.
    loadVideo(base, path);
}

void ShapeViewVideoController::loadVideo(const std::string& basePath, const std::string& path)
{
    m_streamAddress = basePath + path;
    setBusy(true);
    if (!isWebAddress(m_streamAddress)) {
        // Neither the web nor the content host: nothing is fetched; reported like a failed load.
        auto stream = m_videoStream;
        // Deferred, so the error arrives after the caller has returned. The captured pointer keeps
        // the old stream alive, so the comparison cannot mistake a new stream for it; if the
        // stream was closed or replaced meanwhile, nothing is reported.
        later([this, stream] {
            if (stream == m_videoStream)
                m_videoStream->dispatchEvent(std::make_shared<platform::core::ErrorEvent>(
                    VideoStream::STREAM_ERROR, "Not a web address"));
        });
        return;
    }
    m_videoStream->setBasePath(basePath);
    m_videoStream->setUrl(path);
}

void ShapeViewVideoController::onStreamError(platform::core::Event&)
{
    // The query is left out of the log entry.
    CustomLogger::getInstance(this).error(
        "{SHAPE_VIDEO_LOAD_ERROR} Could not load asset with url: " + withoutQuery(m_streamAddress));
    if (!m_videoStream)
        return;
    // With these listeners gone, a later playhead or seek event cannot carry the failed load on to
    // fillShape().
    m_videoStream->removeEventListener(VideoStream::STREAM_NOT_FOUND, this, &ShapeViewVideoController::onStreamNotFound);
    m_videoStream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialPlayhead);
    m_videoStream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialSeekCheck);
    m_videoStream->removeEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onInitialSeekCheck);
    // The load ends here: the view shows its not-available picture. Not counted as not found.
    setBusy(false);
    m_videoInitialized = false;
    dispatchEvent(LOAD_ERROR);
}

void ShapeViewVideoController::onStreamNotFound(platform::core::Event&)
{
    // Removed on the first event, so one stream reports this at most once.
    if (m_videoStream)
        m_videoStream->removeEventListener(
            VideoStream::STREAM_NOT_FOUND, this, &ShapeViewVideoController::onStreamNotFound);
    setBusy(false);
    m_notFound = true;
    m_videoInitialized = false;
    dispatchEvent(STREAM_NOT_FOUND);
}

// ---- the initial seek to the in point

void ShapeViewVideoController::onInitialPlayhead(platform::core::Event&)
{
    // Waits for a first frame and for data reaching past the in point, since a seek beyond the
    // seekable part could not land there. For a start at 5000 ms, an extent of 4.9 s keeps waiting
    // and 5.2 s goes on. The listener stays attached until then, so each update tests again.
    if (!m_videoStream->hasFirstFrame() || !(m_videoStream->seekableExtent() * 1000 > streamIn()))
        return;
    m_videoStream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialPlayhead);
    m_videoStream->pause();
    // Both listeners are added before the seek, so a seek that finishes at once is still noticed.
    m_videoStream->addEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onInitialSeekCheck);
    m_videoStream->addEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialSeekCheck);
    m_videoStream->seek(streamIn() / 1000);
}

void ShapeViewVideoController::onInitialSeekCheck(platform::core::Event&)
{
    // Two kinds of event lead here, and those arriving while the seek is still running say nothing
    // about where it lands.
    if (!m_videoStream || m_videoStream->isSeeking())
        return;
    const bool near = std::abs(playheadMs() - streamIn()) < NEAR_MS;
    // A seek may land away from the requested time, so it is repeated a limited number of times.
    // After the last retry the position is accepted as it is, otherwise a stream that cannot hit
    // the point would never become ready.
    if (!near && m_seekRetries < MAX_INITIAL_SEEK_RETRIES) {
        ++m_seekRetries;
        m_videoStream->seek(streamIn() / 1000);
        return;
    }
    m_videoStream->removeEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onInitialSeekCheck);
    m_videoStream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialSeekCheck);
    // Filling waits until this event has been delivered. The stream may be closed in between,
    // which is why fillShape() tests it again.
    later([this] { fillShape(); });
}

void ShapeViewVideoController::fillShape()
{
    if (!m_videoStream || !m_shapeVideo)
        return;
    // onPositionChanged() ignores the bar while this flag is set, so it is cleared first; the call
    // below then applies a position chosen on the slider before the video was ready.
    m_changePlayheadBeforeLoading = false;
    platform::core::Event positionChanged(SpriteMediaPlayer::POSITION_CHANGED);
    onPositionChanged(positionChanged);
    m_videoFill = std::make_shared<platform::vector::VideoFill>(m_videoStream->display());
    m_shapeVideo->setFill(m_videoFill);
    listenToShape(true);
    // An out point of 0 counts as not set and becomes the full duration. Left at 0, the first tick
    // while playing would already be at or past the end. This therefore precedes attaching
    // onTick().
    if (m_shapeVideo->outPoint() == 0 && m_videoModel)
        m_shapeVideo->setOutPoint(m_videoModel->duration());
    m_videoStream->addEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onTick);
    // Ends the silence set in createStream().
    m_videoStream->setVolume(m_shapeVideo->volume());
    m_videoStream->setMute(m_shapeVideo->mute());
    setBusy(false);
    // Set before the event and the waiting requests, since setPlayhead() and play() would
    // otherwise only store them again.
    m_videoInitialized = true;
    dispatchEvent(INITIALIZATION_COMPLETED);
    // A value of -1 means that no position is waiting. The seek comes before the play request
    // because setPlayhead() pauses a playing stream.
    if (m_positionToSeek != -1) {
        const double position = m_positionToSeek;
        m_positionToSeek = -1;
        setPlayhead(position);
    }
    if (m_playWhenInitialized) {
        m_playWhenInitialized = false;
        play();
    }
}

// ---- playing

void ShapeViewVideoController::dispatchMedia(const std::string& type)
{
    auto view = m_shapeViewVideo.lock();
    if (!view)
        return;
    // The position is reported in medium time: a playhead at 1200 ms in a stream with offset 5000
    // is sent as 6200.
    view->dispatchEvent(std::make_shared<kernel::events::CustomMediaEvent>(
        type, false, false, logicalName(), isPlaying(), playheadMs() + m_streamOffset));
}

void ShapeViewVideoController::showCenterButton(bool show)
{
    auto view = m_shapeViewVideo.lock();
    if (!view || !view->centerPlayButton() || !m_shapeVideo)
        return;
    // With a current mode set, the button is touched only if the shape shows its player.
    if (!view->currentMode() || m_shapeVideo->showPlayer()) {
        view->centerPlayButton()->setVisible(show);
        view->setShowCenterButton(show);
    }
}

void ShapeViewVideoController::startPlaying()
{
    // The stream is started first, because the event carries the playing state and position read
    // at dispatch.
    m_videoStream->play();
    dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_PLAY);
}

void ShapeViewVideoController::play()
{
    if (m_shapeVideo && m_shapeVideo->useThumbnail())
        m_shapeVideo->setUseThumbnail(false);
    if (!m_videoInitialized) {
        // Remembered for fillShape(); a pause() or stopVideo() before then cancels it.
        m_playWhenInitialized = true;
        return;
    }
    if (!m_videoStream)
        return;
    // Lets the next stopVideo() act again and lets onTick() notice the end of the medium.
    m_videoStopped = false;
    if (m_videoPlayer)
        m_videoPlayer->setPlayState(true);
    const double p = playheadMs();
    const double in = streamIn();
    const double out = streamOut();
    // With in 2000 and out 8000, a playhead at 3000 resumes where it is, one at 1500 or exactly
    // 2000 goes back to 2000 first, and one at 9000 restarts from 2000 only when there is a
    // control bar.
    if (in < p && p < out) {
        startPlaying();
    } else if ((m_videoPlayer && p > out) || p <= in) {
        m_videoStream->seek(in / 1000);
        startPlaying();
    } else if (std::abs(p - out) < NEAR_MS) {
        stop();
    }
    showCenterButton(false);
}

void ShapeViewVideoController::pause()
{
    // Cleared even without a stream, so a pause during loading withdraws an earlier play request.
    m_playWhenInitialized = false;
    if (!m_videoStream)
        return;
    if (m_videoPlayer)
        m_videoPlayer->setPlayState(false);
    m_videoStream->pause();
    dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_PAUSE);
    showCenterButton(true);
}

void ShapeViewVideoController::stop(bool silent)
{
    // Rewinding comes first because it needs the stream, which the second step closes if its data
    // is still arriving. The argument true keeps that step from stopping the video again.
    stopVideo(silent);
    stopLoadingVideo(true);
}

void ShapeViewVideoController::stopVideo(bool silent)
{
    m_playWhenInitialized = false;
    // A video already stopped is left alone, so repeated stops send one stop event. The waiting
    // play request is dropped before this test.
    if (!m_videoStream || m_videoStopped)
        return;
    if (m_videoPlayer)
        m_videoPlayer->setPlayState(false);
    m_videoStream->seek(streamIn() / 1000);
    m_videoStream->pause();
    m_videoStopped = true;
    if (m_videoPlayer) {
        // The bar counts in seconds of the whole medium, so it takes the in point itself, not
        // streamIn(): 2500 becomes 2.5.
        m_videoPlayer->setPosition((m_shapeVideo ? m_shapeVideo->inPoint() : 0) / 1000.0);
        dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_POSITION);
    }
    // Silent suppresses the stop event only; the position event above is still sent.
    if (!silent)
        dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_STOP);
    auto view = m_shapeViewVideo.lock();
    if (view && view->centerPlayButton() && m_shapeVideo) {
        if (m_shapeVideo->showPlayer()) {
            view->centerPlayButton()->setVisible(true);
            view->setShowCenterButton(true);
        } else if (!view->currentMode()) {
            view->setShowCenterButton(true);
            view->updatePlayer();
        }
    }
}

void ShapeViewVideoController::stopLoadingVideo(bool alreadyStopped)
{
    if (!isLoadingVideo())
        return;
    if (!alreadyStopped)
        stopVideo(false);
    // Closing gives up the rest of the download. A stream that is fully loaded never gets here and
    // stays usable.
    close();
    if (auto view = m_shapeViewVideo.lock())
        view->refreshVideoShape();
}

void ShapeViewVideoController::close()
{
    if (!m_videoStream)
        return;
    // The member is emptied before anything else, so a handler that runs during the closing finds
    // no stream. Each listener this class adds to a stream, at whatever stage, is removed here; a
    // new one must be added to the list.
    auto stream = std::move(m_videoStream);
    stream->removeEventListener(VideoStream::STREAM_ERROR, this, &ShapeViewVideoController::onStreamError);
    stream->removeEventListener(VideoStream::STREAM_NOT_FOUND, this, &ShapeViewVideoController::onStreamNotFound);
    stream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialPlayhead);
    stream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onInitialSeekCheck);
    stream->removeEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onInitialSeekCheck);
    stream->removeEventListener(VideoStream::PLAYHEAD_UPDATE, this, &ShapeViewVideoController::onTick);
    stream->removeEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onSeekDone);
    stream->removeEventListener(VideoStream::STATE_CHANGE, this, &ShapeViewVideoController::onSeekDone);
    stream->close();
}

void ShapeViewVideoController::onTick(platform::core::Event&)
{
    if (!m_videoStream)
        return;
    // The out point reached, or the medium ended before it (its data may end early).
    const bool ended = !m_videoStopped && !m_videoStream->playing() && m_videoStream->ended();
    // Updates come at intervals, so the playhead may already have passed the out point, hence >=
    // and not equality.
    if ((m_videoStream->playing() && playheadMs() >= streamOut()) || ended) {
        // With a control bar the video goes back to its in point; without one it rests on the
        // picture at the out point.
        if (m_videoPlayer) {
            stop();
        } else {
            pause();
            // Brings an overshooting playhead back to the out point. If the medium ended early
            // there is no data at that point, so no seek is made. The stream is tested again
            // because pause() sends events whose handlers may close it.
            if (m_videoStream && !ended)
                m_videoStream->seek(streamOut() / 1000);
        }
    }
    if (m_videoPlayer && m_videoStream && m_videoStream->playing()) {
        // The offset turns stream time back into medium time, in seconds: 1.2 with an offset of
        // 5000 ms shows as 6.2.
        m_videoPlayer->setPosition(m_videoStream->playheadTime() + m_streamOffset / 1000.0);
        dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_POSITION);
    }
    // The shape paints the stream's new picture.
    if (m_videoFill && m_videoFill->pictureChanged())
        if (auto view = m_shapeViewVideo.lock())
            view->draw();
}

void ShapeViewVideoController::setPlayhead(double ms)
{
    if (!m_videoStream) {
        // Answered at once, so a caller waiting for the completion is not left waiting.
        dispatchEvent(SEEK_COMPLETED);
        return;
    }
    if (!m_videoInitialized) {
        // Only the latest position is kept; fillShape() applies it.
        m_positionToSeek = ms;
        return;
    }
    // The argument counts from the in point and is capped at the out point. With in 2000 and out
    // 8000, 1500 leads to 3500, while 7000 would be 9000 and becomes 8000.
    const double target = std::min(streamIn() + ms, streamOut());
    if (m_videoStream->playing())
        pause();
    if (!m_videoStream)
        return;
    if (playheadMs() != target) {
        m_videoStream->addEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onSeekDone);
        m_videoStream->addEventListener(VideoStream::STATE_CHANGE, this, &ShapeViewVideoController::onSeekDone);
        m_videoStream->seek(target / 1000);
    } else {
        // No seek is started when the playhead is already there, so the completion is announced
        // directly.
        dispatchEvent(SEEK_COMPLETED);
    }
}

void ShapeViewVideoController::onSeekDone(platform::core::Event&)
{
    if (!m_videoStream || m_videoStream->isSeeking())
        return;
    // Both listeners go on the first event after the seek has ended, so the two event types
    // together produce a single SEEK_COMPLETED.
    m_videoStream->removeEventListener(VideoStream::SEEK_COMPLETE, this, &ShapeViewVideoController::onSeekDone);
    m_videoStream->removeEventListener(VideoStream::STATE_CHANGE, this, &ShapeViewVideoController::onSeekDone);
    later([this] { dispatchEvent(SEEK_COMPLETED); });
}

// ---- the shape

void ShapeViewVideoController::listenToShape(bool listen)
{
    // The flag makes repeated calls harmless: filling the shape again for another stream adds no
    // second set of listeners, and the destructor may call this even if the shape was never
    // filled.
    if (!m_shapeVideo || listen == m_listeningToShape)
        return;
    m_listeningToShape = listen;
    using data::ShapeVideo;
    if (listen) {
        m_shapeVideo->addEventListener(ShapeVideo::ON_IN_POINT_CHANGED, this, &ShapeViewVideoController::onInPointChanged);
        m_shapeVideo->addEventListener(ShapeVideo::ON_VOLUME_CHANGED, this, &ShapeViewVideoController::onVolumeChanged);
        m_shapeVideo->addEventListener(ShapeVideo::ON_MUTE_CHANGED, this, &ShapeViewVideoController::onMuteChanged);
    } else {
        m_shapeVideo->removeEventListener(ShapeVideo::ON_IN_POINT_CHANGED, this, &ShapeViewVideoController::onInPointChanged);
        m_shapeVideo->removeEventListener(ShapeVideo::ON_VOLUME_CHANGED, this, &ShapeViewVideoController::onVolumeChanged);
        m_shapeVideo->removeEventListener(ShapeVideo::ON_MUTE_CHANGED, this, &ShapeViewVideoController::onMuteChanged);
    }
}

void ShapeViewVideoController::onInPointChanged(platform::core::Event&)
{
    // The in point is read afresh by streamIn(), so a video not yet stopped is rewound to the new
    // one.
    stop();
}

void ShapeViewVideoController::onVolumeChanged(platform::core::Event&)
{
    // The shape needs no test here, as this listener is attached only when there is one.
    if (m_videoStream)
        m_videoStream->setVolume(m_shapeVideo->volume());
}

void ShapeViewVideoController::onMuteChanged(platform::core::Event&)
{
    if (m_videoStream)
        m_videoStream->setMute(m_shapeVideo->mute());
}

// ---- the control bar

void ShapeViewVideoController::listenToPlayer(bool listen)
{
    if (!m_videoPlayer)
        return;
    auto& bar = *m_videoPlayer;
    if (listen) {
        bar.addEventListener(SpriteMediaPlayer::PLAY_CLICKED, this, &ShapeViewVideoController::onPlayPauseClicked);
        bar.addEventListener(SpriteMediaPlayer::PAUSE_CLICKED, this, &ShapeViewVideoController::onPlayPauseClicked);
        bar.addEventListener(SpriteMediaPlayer::MUTE_CLICKED, this, &ShapeViewVideoController::onMuteClicked);
        bar.addEventListener(SpriteMediaPlayer::VOLUME_CHANGED, this, &ShapeViewVideoController::onVolumeClicked);
        bar.addEventListener(SpriteMediaPlayer::POSITION_CHANGED, this, &ShapeViewVideoController::onPositionChanged);
        bar.addEventListener(views::SpriteSlider::INITIALIZE_STREAM, this, &ShapeViewVideoController::onInitializeStream);
    } else {
        bar.removeEventListener(SpriteMediaPlayer::PLAY_CLICKED, this, &ShapeViewVideoController::onPlayPauseClicked);
        bar.removeEventListener(SpriteMediaPlayer::PAUSE_CLICKED, this, &ShapeViewVideoController::onPlayPauseClicked);
        bar.removeEventListener(SpriteMediaPlayer::MUTE_CLICKED, this, &ShapeViewVideoController::onMuteClicked);
        bar.removeEventListener(SpriteMediaPlayer::VOLUME_CHANGED, this, &ShapeViewVideoController::onVolumeClicked);
        bar.removeEventListener(SpriteMediaPlayer::POSITION_CHANGED, this, &ShapeViewVideoController::onPositionChanged);
        bar.removeEventListener(views::SpriteSlider::INITIALIZE_STREAM, this, &ShapeViewVideoController::onInitializeStream);
    }
}

void ShapeViewVideoController::setVideoPlayer(std::shared_ptr<SpriteMediaPlayer> player)
{
    // The old bar is released before the pointer changes, since listenToPlayer() works on the
    // current bar. A null player is accepted and leaves the video without a bar.
    listenToPlayer(false);
    m_videoPlayer = std::move(player);
    listenToPlayer(true);
    syncPlayer();
    if (m_videoStream)
        dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_POSITION);
}

void ShapeViewVideoController::syncPlayer()
{
    if (!m_videoPlayer || !m_shapeVideo)
        return;
    // Called when the model is set and when the bar is set, as either may come first; without a
    // model the duration shows as 0. Milliseconds become seconds for the bar, so 8500 is shown as
    // 8.5.
    m_videoPlayer->setMuteState(m_shapeVideo->mute());
    m_videoPlayer->setVolume(m_shapeVideo->volume());
    m_videoPlayer->setDuration(m_videoModel ? m_videoModel->duration() / 1000.0 : 0);
    m_videoPlayer->setPosition(m_shapeVideo->inPoint() / 1000.0);
}

void ShapeViewVideoController::onPlayPauseClicked(platform::core::Event&)
{
    // Both click events share this handler, so the bar's stored play state decides, not the event
    // type.
    if (!m_videoPlayer || !m_videoPlayer->playState())
        play();
    else
        pause();
}

void ShapeViewVideoController::onMuteClicked(platform::core::Event&)
{
    if (!m_videoPlayer || !m_shapeVideo)
        return;
    m_videoPlayer->setMuteState(!m_videoPlayer->muteState());
    // The choice is written to the shape, and the stream follows through onMuteChanged(), which
    // listens to the shape. Volume takes the same path.
    m_shapeVideo->setMute(m_videoPlayer->muteState());
}

void ShapeViewVideoController::onVolumeClicked(platform::core::Event&)
{
    if (m_videoPlayer && m_shapeVideo)
        m_shapeVideo->setVolume(m_videoPlayer->volume());
}

void ShapeViewVideoController::onPositionChanged(platform::core::Event&)
{
    if (m_changePlayheadBeforeLoading || !m_videoStream || !m_videoPlayer)
        return;
    const double position = m_videoPlayer->position();
    if (position < m_videoPlayer->inPoint() || position > m_videoPlayer->outPoint())
        return;
    // The bar's position is in medium seconds and the stream may begin later: 6.2 with an offset
    // of 5000 ms seeks to 1.2. Positions outside the bar's own range have been dropped above.
    m_videoStream->seek(position - m_streamOffset / 1000.0);
    dispatchMedia(kernel::events::CustomMediaEvent::MEDIA_POSITION);
}

void ShapeViewVideoController::onInitializeStream(platform::core::Event&)
{
    // Holds back seeks from the slider until fillShape() clears the flag and applies the bar's
    // position at that moment.
    m_changePlayheadBeforeLoading = true;
    if (m_shapeVideo)
        m_shapeVideo->setUseThumbnail(false);
}

}  // namespace riaFramework::controllers
