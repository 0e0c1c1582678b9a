#include "platform/media/GIFPlayer.h"

#include "platform/core/ErrorEvent.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace platform::media {

GIFPlayer::~GIFPlayer()
{
    m_next.cancel();
}

void GIFPlayer::loadBytes(codecs::Bytes bytes)
{
    stop();
    const unsigned serial = ++m_loadSerial;
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    runtime::Scheduler::callLater([weak, serial, bytes = std::move(bytes)] {
        auto self = std::static_pointer_cast<GIFPlayer>(weak.lock());
        if (self && self->m_loadSerial == serial)
            self->decode(bytes);
    });
}

void GIFPlayer::decode(const codecs::Bytes& bytes)
{
    m_frames = display::PictureDecoder::decodeAnimation(bytes);
    m_current = -1;
    if (m_frames.empty()) {
        setBitmapData(nullptr);
        dispatchEvent(core::ErrorEvent::make(
            core::ErrorEvent::IO_FAILURE, core::ErrorEvent::UNKNOWN_CONTENT_ID, "Unknown file type."));
        return;
    }
    show(0);
    m_playing = true;
    scheduleNext();
    dispatchEvent(core::Event::make(COMPLETE));
}

double GIFPlayer::pictureWidth() const
{
    return m_frames.empty() ? 0 : m_frames.front().picture->width();
}

double GIFPlayer::pictureHeight() const
{
    return m_frames.empty() ? 0 : m_frames.front().picture->height();
}

void GIFPlayer::play()
{
    if (m_playing || m_frames.empty())
        return;
    m_playing = true;
    scheduleNext();
}

void GIFPlayer::stop()
{
    m_playing = false;
    m_next.cancel();
}

void GIFPlayer::gotoAndStop(int frame)
{
    stop();
    if (m_frames.empty())
        return;
    show(std::clamp(frame, 1, totalFrames()) - 1);
}

void GIFPlayer::show(int index)
{
    m_current = index;
    setBitmapData(m_frames[static_cast<std::size_t>(index)].picture);
}

int GIFPlayer::delayOf(const Frame& frame)
{
    return frame.delayMs < MIN_DELAY_MS ? DEFAULT_DELAY_MS : frame.delayMs;
}

void GIFPlayer::scheduleNext()
{
    m_next.cancel();
    if (!m_playing || m_frames.size() < 2)
        return;
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    m_next = runtime::Scheduler::callAfter(delayOf(m_frames[static_cast<std::size_t>(m_current)]), [weak] {
        auto self = std::static_pointer_cast<GIFPlayer>(weak.lock());
        if (!self || !self->m_playing)
            return;
        self->show((self->m_current + 1) % self->totalFrames());
        self->scheduleNext();
    });
}

}  // namespace platform::media
