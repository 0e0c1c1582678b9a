#include "platform/net/PictureLoader.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/IPictureDecoder.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"

namespace platform::net {

using core::ErrorEvent;
using core::EventTypes;

namespace {
IPictureDecoder& requireDecoder()
{
    auto decoder = runtime::Services::get<IPictureDecoder>();
    if (!decoder)
        throw Error("No picture decoder is installed");
    return *decoder;
}
}  // namespace

PictureLoader::~PictureLoader()
{
    cancelBytes();
}

void PictureLoader::load(const URLRequest& request)
{
    requireDecoder();
    cancelBytes();
    startLoad(request);
}

void PictureLoader::loadBytes(codecs::Bytes bytes)
{
    requireDecoder();
    close();
    onReset();
    auto pending = std::make_shared<bool>(true);
    m_bytesPending = pending;
    std::weak_ptr<bool> alive = pending;
    runtime::Scheduler::callLater([this, alive, bytes = std::move(bytes)]() mutable {
        auto live = alive.lock();
        if (!live || !*live)
            return;
        dispatchEvent(core::Event::make(EventTypes::OPEN));
        if (!*live)
            return;
        double size = static_cast<double>(bytes.size());
        dispatchEvent(std::make_shared<core::ProgressEvent>(EventTypes::PROGRESS, size, size));
        if (!*live)
            return;
        *live = false;
        m_bytesPending.reset();
        auto decoder = runtime::Services::get<IPictureDecoder>();
        m_content = decoder ? decoder->decode(bytes) : nullptr;
        if (!m_content) {
            auto event = ErrorEvent::make(EventTypes::IO_FAILURE, ErrorEvent::UNKNOWN_CONTENT_ID, UNKNOWN_CONTENT_WORDS);
            dispatchFailure(event, event->text());
            return;
        }
        dispatchEvent(core::Event::make(EventTypes::COMPLETE));
    });
}

void PictureLoader::close()
{
    cancelBytes();
    HTTPLoaderBase::close();
}

void PictureLoader::unload()
{
    close();
    onReset();
}

void PictureLoader::onBodyBytes(const std::uint8_t* data, std::size_t size)
{
    m_bytes.insert(m_bytes.end(), data, data + size);
}

core::EventPtr PictureLoader::onBodyComplete()
{
    auto decoder = runtime::Services::get<IPictureDecoder>();
    m_content = decoder ? decoder->decode(m_bytes) : nullptr;
    m_bytes.clear();
    if (m_content)
        return nullptr;
    return ErrorEvent::make(EventTypes::IO_FAILURE, ErrorEvent::UNKNOWN_CONTENT_ID,
        UNKNOWN_CONTENT_WORDS + " URL: " + requestURL());
}

void PictureLoader::onReset()
{
    m_bytes.clear();
    m_content.reset();
}

void PictureLoader::cancelBytes()
{
    if (m_bytesPending)
        *m_bytesPending = false;
    m_bytesPending.reset();
}

}  // namespace platform::net
