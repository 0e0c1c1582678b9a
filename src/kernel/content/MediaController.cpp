/*
 * Couples a timeline clip with the stream that plays it. The clip supplies the window, volume and
 * mute state, and the stream does the playing; it is either handed in or fetched from the asset
 * manager by the clip's logical name. Volume, mute and pan changes go to both, so that the clip
 * keeps what the stream was told. Calls that need a missing clip or stream do nothing.
 */
#include "kernel/content/MediaController.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"

#include <cmath>

namespace kernel::content {

using foundation::utils::logging::CustomLogger;

MediaController::MediaController(MediaClipPtr clip, IContentStreamPtr stream, bool load)
{
    initModel(std::move(clip), std::move(stream), load);
}

void MediaController::initModel(MediaClipPtr clip, IContentStreamPtr stream, bool load)
{
    CustomLogger::getInstance(this).debug("Initializing " + (clip ? clip->logicalName() : std::string()) + " / " +
                                          (stream ? stream->logicalName() : std::string()));
    // Without a clip a stream passed along is ignored too, and the earlier pair stays.
    if (!clip)
        return;
    m_media = std::move(clip);
    // With load off, a null stream is stored as it is and clears the earlier one. m_media must be
    // set by now, because takeStreamFromAssets reads its logical name.
    if (!stream && load)
        takeStreamFromAssets();
    else
        m_contentMedia = std::move(stream);
}

void MediaController::takeStreamFromAssets()
{
    m_contentMedia = assets::AssetContent::stream(assets::AssetManager::getInstance().loadAsset(m_media->logicalName()));
}

void MediaController::setMedia(MediaClipPtr clip)
{
    if (!clip)
        return;
    CustomLogger::getInstance(this).debug("Loading media clip in controller: " + clip->logicalName());
    m_media = std::move(clip);
    takeStreamFromAssets();
}

// The position is not checked against the clip's window here; play() does that.
void MediaController::seek(uint32_t position)
{
    if (m_contentMedia)
        m_contentMedia->setPosition(position);
}

void MediaController::stop()
{
    if (!m_contentMedia)
        return;
    // Closing goes through the asset manager, which keeps the stream; otherwise the stream is
    // stopped with its close flag off.
    if (m_closeStreamOnStop)
        assets::AssetManager::getInstance().stopStream(m_contentMedia);
    else
        m_contentMedia->stop(false);
}

platform::media::SoundChannelPtr MediaController::play()
{
    CustomLogger::getInstance(this).debug(
        "Playing model: " + (m_contentMedia ? m_contentMedia->logicalName() : std::string(" - ")));
    if (!m_contentMedia || !m_media)
        return nullptr;
    if (m_contentMedia->streamIsClosed())
        m_contentMedia->loadMedia(true);
    m_contentMedia->setVolume(m_media->mute() ? 0 : m_media->volume());
    const uint32_t position = m_contentMedia->position();
    // Both ends belong to the window: with in 2000 and out 5000, a position of 5000 is kept, while
    // 0 or 6000 goes to 2000.
    if (position < m_media->inPoint() || position > m_media->outPoint())
        m_contentMedia->setPosition(m_media->inPoint());
    // The position is read again because the line above may have moved it.
    return m_contentMedia->play(m_contentMedia->position());
}

// Resuming calls the stream's play() without a start, so neither the window nor the clip's volume
// is applied again.
void MediaController::setPause(bool pause)
{
    if (!m_contentMedia)
        return;
    if (pause)
        m_contentMedia->pause();
    else
        m_contentMedia->play();
}

void MediaController::setMute(bool mute)
{
    if (!m_contentMedia || !m_media)
        return;
    m_contentMedia->setMute(mute);
    // The clip has to know as well, since play() sets the stream's volume from the clip's mute
    // flag.
    m_media->setMute(mute);
}

void MediaController::setVolume(double volume)
{
    if (!m_contentMedia || !m_media)
        return;
    m_contentMedia->setVolume(volume);
    m_media->setVolume(volume);
}

void MediaController::setPan(double pan)
{
    if (!m_contentMedia || !m_media)
        return;
    m_contentMedia->setPan(pan);
    m_media->setPan(pan);
}

// The stream is not told; the new window counts at the next play(). The clip may snap the value,
// so read it back from there.
void MediaController::setInPoint(uint32_t position)
{
    if (m_media)
        m_media->setInPoint(position);
}

void MediaController::setOutPoint(uint32_t position)
{
    if (m_media)
        m_media->setOutPoint(position);
}

}  // namespace kernel::content
