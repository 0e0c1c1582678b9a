/*
 * Plays one stream from its beginning and turns the stream's reports into media events. The
 * constructor subscribes to status and metadata; loadMedia starts the stream, and the first
 * metadata fixes the length and marks the video initialized. pause and stop merely ask the stream
 * to pause, and the playing, closed and resetting flags change when onStatus hears the answer.
 * play consults the resetting flag, so its result depends on which status came last.
 */
#include "kernel/content/ContentVideoBase.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/core/StatusEvent.h"
#include "platform/core/Text.h"
#include "platform/media/NetStatus.h"

#include <cmath>

namespace kernel::content {

using events::CustomMediaEvent;
using foundation::utils::logging::CustomLogger;
using platform::core::numberToString;
using platform::media::NetStatus;

// The stream must not be null, because its address is read in the initializer list. m_url reads
// the member, as the parameter has been moved from by then; this relies on m_stream being declared
// before m_url.
ContentVideoBase::ContentVideoBase(std::string logicalName, StreamPtr stream, int width, int height)
    : VideoDisplay(width, height)
    , StillStreamBase(0, false)
    , m_logicalName(std::move(logicalName))
    , m_stream(std::move(stream))
    , m_url(m_stream->uri())
{
    attachNetStream(m_stream);
    // Registered through the base class, yet a subclass's override of onStatus is still the one
    // called.
    m_stream->addEventListener(NetStatus::STREAM_STATUS, this, &ContentVideoBase::onStatus);
    listenForMetaData(true);
    CustomLogger::getInstance(this).debug("Video " + m_logicalName + " of " + std::to_string(width) + " x "
                                          + std::to_string(height));
}

ContentVideoBase::~ContentVideoBase()
{
    // The stream is shared and may outlive this object, so both subscriptions that hold a raw this
    // pointer have to go.
    m_stream->removeEventListener(NetStatus::STREAM_STATUS, this, &ContentVideoBase::onStatus);
    listenForMetaData(false);
}

void ContentVideoBase::listenForMetaData(bool on)
{
    // Makes repeated calls harmless: the destructor switches listening off even when onMetaData
    // has already done so.
    if (on == m_metaDataListening)
        return;
    m_metaDataListening = on;
    if (on)
        m_stream->addEventListener(Stream::COMPLETE, this, &ContentVideoBase::onMetaData);
    else
        m_stream->removeEventListener(Stream::COMPLETE, this, &ContentVideoBase::onMetaData);
}

uint32_t ContentVideoBase::position() const
{
    // Seconds become whole milliseconds, rounded down: 2.7189 s gives 2718. The clamp matters
    // because converting a negative double to an unsigned type is undefined; with 0.0 as the first
    // argument, std::max also turns NaN into 0.
    return static_cast<uint32_t>(std::max(0.0, std::floor(m_stream->time() * 1000)));
}

int32_t ContentVideoBase::bytesTotal() const
{
    // The stream's own total is not used before the metadata has arrived.
    return m_initialized ? static_cast<int32_t>(m_stream->bytesTotal()) : UNKNOWN_TOTAL;
}

double ContentVideoBase::orgWidth() const
{
    // Looked up on every call, so a change in the model shows at once. NaN covers both a missing
    // model and a model without a width; either way the display's current width is returned.
    auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::VideoModel>(m_logicalName);
    const double width = model ? model->orgWidth() : NaN;
    return std::isnan(width) ? VideoDisplay::width() : width;
}

double ContentVideoBase::orgHeight() const
{
    auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::VideoModel>(m_logicalName);
    const double height = model ? model->orgHeight() : NaN;
    return std::isnan(height) ? VideoDisplay::height() : height;
}

void ContentVideoBase::loadMedia(bool autoStart, double length)
{
    auto& log = CustomLogger::getInstance(this);
    log.debug("loadMedia autoStart = " + std::string(autoStart ? "true" : "false") + ", length = "
              + numberToString(length));
    // Cleared before the stream is touched, so bytesTotal() reports UNKNOWN_TOTAL from here on.
    m_initialized = false;
    m_stream->setBufferTime(0.01);
    setSmoothing(false);
    m_stream->seek(0);
    CustomLogger::getInstance(this).debug("Playing " + m_url);
    m_stream->play(m_url);
    m_playing = true;
    dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_PLAY, m_logicalName, true, 0, m_length, 0.7, false, 0));
    // Set after the event, so a MEDIA_PLAY listener still reads the earlier value of
    // streamIsClosed(), which is true on the first load.
    m_streamClosed = false;
}

platform::media::SoundChannelPtr ContentVideoBase::play(double, int, const std::optional<platform::media::SoundTransform>&)
{
    // After a stop or pause report the stream is left alone and the caller gets another stop
    // event; a seek report is what clears the flag.
    if (m_resetting) {
        dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_STOP, m_logicalName, false, 0, m_length, 1, false, 0));
        return nullptr;
    }
    loadMedia(false);
    return nullptr;
}

void ContentVideoBase::pause()
{
    CustomLogger::getInstance(this).debug("Pausing");
    // Only a request: m_playing and the stop event follow when PAUSE_NOTIFY reaches onStatus.
    m_stream->pause();
}

void ContentVideoBase::stop(bool)
{
    CustomLogger::getInstance(this).debug("Stopping");
    m_stream->pause();
}

void ContentVideoBase::onMetaData(platform::core::Event&)
{
    const platform::core::Variant duration = m_stream->metadata().get("duration");
    // A length that is already known wins. A missing, non-numeric, zero or NaN duration leaves it
    // at 0; otherwise seconds become whole milliseconds, so 12.3456 gives 12345.
    if (m_length == 0 && duration.isNumber() && duration.toNumber() * 1000 != 0 && !std::isnan(duration.toNumber()))
        m_length = std::floor(duration.toNumber() * 1000);
    CustomLogger::getInstance(this).debug("Metadata received: duration = " + numberToString(m_length));
    // Unsubscribing and setting m_initialized come before the events, so listeners find
    // isInitialized() true and later metadata does not announce completion again.
    listenForMetaData(false);
    m_initialized = true;
    dispatchEvent("complete");
    dispatchEvent(META_DATA_LOADED);
    dispatchEvent(CustomMediaEvent::make(
        CustomMediaEvent::MEDIA_POSITION, m_logicalName, m_playing, position(), m_length, 1, false, 0));
}

void ContentVideoBase::onStatus(platform::core::Event& event)
{
    auto* status = dynamic_cast<platform::core::StatusEvent*>(&event);
    if (!status)
        return;
    CustomLogger::getInstance(this).debug(status->code());
    // The end of play and a confirmed pause are handled alike. The flags change before the event
    // goes out, so its listeners already see the stream as closed.
    if (status->code() == NetStatus::PLAY_STOP || status->code() == NetStatus::PAUSE_NOTIFY) {
        m_resetting = true;
        m_playing = false;
        m_streamClosed = true;
        dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_STOP, m_logicalName, false, 0, m_length, 1, false, 0));
    } else if (status->code() == NetStatus::SEEK_NOTIFY) {
        m_resetting = false;
    }
}

}  // namespace kernel::content
