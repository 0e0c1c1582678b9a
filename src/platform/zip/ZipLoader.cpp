#include "platform/zip/ZipLoader.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/UncaughtFailures.h"

namespace platform::zip {

using core::EventTypes;

ZipLoader::ZipLoader(ZipLimits limits) : m_reader(limits) {}

ZipLoader::~ZipLoader()
{
    close();
}

void ZipLoader::load(const std::string& url)
{
    load(net::URLRequest(url));
}

void ZipLoader::load(const net::URLRequest& request)
{
    close();
    m_loader = std::make_unique<net::URLLoader>();
    m_loader->setDataFormat(net::URLLoaderDataFormat::BINARY);
    for (const auto& type : {EventTypes::OPEN, EventTypes::PROGRESS, EventTypes::RESPONSE_STATUS,
             EventTypes::IO_FAILURE, EventTypes::SECURITY_FAILURE})
        m_loader->addEventListener(type, this, &ZipLoader::forward);
    m_loader->addEventListener(EventTypes::COMPLETE, this, &ZipLoader::onComplete);
    m_loader->load(request);
}

void ZipLoader::close()
{
    if (m_loader) {
        m_loader->removeAllEventListeners();
        m_loader->close();
        m_loader.reset();
    }
    m_reader.close();
}

void ZipLoader::forward(core::Event& event)
{
    auto copy = event.clone();
    bool failure = event.type() == EventTypes::IO_FAILURE || event.type() == EventTypes::SECURITY_FAILURE;
    if (failure) {
        auto* error = dynamic_cast<core::ErrorEvent*>(&event);
        runtime::UncaughtFailures::dispatchOrReport(*this, copy, error ? error->text() : std::string());
    } else {
        dispatchEvent(copy);
    }
}

void ZipLoader::onComplete(core::Event&)
{
    ZipError opened = m_reader.openBytes(m_loader->bytes());
    if (opened.failed()) {
        auto failure = std::make_shared<core::ErrorEvent>(PARSE_FAILURE,
            core::ErrorEvent::errorText(core::ErrorEvent::UNKNOWN_CONTENT_ID, opened.text()),
            core::ErrorEvent::UNKNOWN_CONTENT_ID);
        runtime::UncaughtFailures::dispatchOrReport(*this, failure, failure->text());
        return;
    }
    dispatchEvent(core::Event::make(EventTypes::COMPLETE));
}

}  // namespace platform::zip
