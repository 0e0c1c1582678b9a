/*
 * Moves a medium from its address into the byte store and tells the owner how it went. A local
 * file is opened by the store and reported at once as complete, while a network address gets a
 * stream whose listeners append each arriving piece. On failure the store is finished before the
 * handler runs, so a decoder blocked in a read is released first. Outcomes found inside start are
 * posted through report, and those of the stream come from its events.
 */
#include "platform/media/ffmpeg/Download.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/files/File.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLStream.h"
#include "platform/media/ffmpeg/UIThread.h"

namespace platform::media::ffmpeg {

namespace {
bool isNetworkAddress(const std::string& url)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that does not scan the rest of the address.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
}  // namespace

Download::Download(std::shared_ptr<ByteStore> store, Handlers handlers)
    : m_store(std::move(store)), m_handlers(std::move(handlers))
{
}

Download::~Download()
{
    close();
}

void Download::report(std::function<void()> fn)
{
    // The posted task holds only a weak reference to the flag. Once close has run or the object is
    // gone, the lock fails or finds false, and fn, which captures this, is not called.
    std::weak_ptr<bool> alive = m_alive;
    UIThread::post([alive, fn = std::move(fn)] {
        if (auto live = alive.lock(); live && *live)
            fn();
    });
}

void Download::start(const std::string& url)
{
    if (!isNetworkAddress(url)) {
        auto file = files::File::fromURL(url);
        bool opened = file && m_store->openFile(file->nativePath());
        if (!opened) {
            // Releases a waiting read now, although the handler hears of the failure only on a
            // later turn.
            m_store->finish(false);
            report([this, url] {
                m_handlers.failure(core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, "File not found. URL: " + url),
                    true);
            });
            return;
        }
        report([this] {
            m_handlers.progress();
            m_handlers.complete();
        });
        return;
    }
    if (!m_store->openDownload()) {
        m_store->finish(false);
        report([this, url] {
            m_handlers.failure(
                core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, "No room for the download. URL: " + url),
                false);
        });
        return;
    }
    m_stream = std::make_shared<net::URLStream>();
    // The listeners are kept by the stream itself, so they capture a plain pointer; a shared one
    // would make the stream own itself and never be freed.
    auto* stream = m_stream.get();
    // Closing comes first so that no more of the body is fetched for a store that is about to end.
    auto fail = [this, stream, url](const std::string& words, bool notFound) {
        stream->close();
        m_store->finish(false);
        m_handlers.failure(core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, words + url), notFound);
    };
    // The body of an error answer (a server's error page) is never taken for the medium.
    stream->addEventListener(core::EventTypes::RESPONSE_STATUS, [this, stream](core::Event&) {
        m_refused = stream->status() >= 400;
    });
    stream->addEventListener(core::EventTypes::PROGRESS, [this, stream, fail](core::Event&) {
        if (m_refused) {
            // Takes the error page's bytes out of the stream and drops them.
            stream->readAvailable();
            return;
        }
        // An announced size over the limit ends the transfer at once, before gigabytes are written
        // in vain; a body of unannounced size is stopped by append instead.
        if (stream->bytesTotal() > ByteStore::MAX_STORE_BYTES)
            return fail("The medium is larger than the store allows. URL: ", false);
        if (stream->bytesTotal() > 0)
            m_store->setExpectedSize(static_cast<int64_t>(stream->bytesTotal()));
        auto bytes = stream->readAvailable();
        if (!m_store->append(bytes.data(), bytes.size()))
            return fail("The medium could not be stored. URL: ", false);
        m_handlers.progress();
    });
    stream->addEventListener(core::EventTypes::COMPLETE, [this, stream, fail](core::Event&) {
        // Picks up what arrived after the last progress event; without it the length check below
        // could take a whole medium for a broken one.
        auto bytes = stream->readAvailable();
        m_store->append(bytes.data(), bytes.size());
        // A body shorter than announced broke off.
        if (stream->bytesTotal() > 0 && double(m_store->loaded()) < stream->bytesTotal())
            return fail(net::HTTPLoaderBase::NETWORK_FAILURE_WORDS, false);
        // Must come before the handler, so that the store already reports its final size when the
        // owner asks.
        m_store->finish(true);
        m_handlers.complete();
    });
    auto failed = [this, stream](core::Event& event) {
        m_store->finish(false);
        auto* error = dynamic_cast<core::ErrorEvent*>(&event);
        // An error status, or no body at all: the medium is not there.
        bool notFound = stream->status() >= 400 || m_store->loaded() == 0;
        m_handlers.failure(error ? error->text() : std::string(), notFound);
    };
    stream->addEventListener(core::EventTypes::IO_FAILURE, failed);
    stream->addEventListener(core::EventTypes::SECURITY_FAILURE, failed);
    try {
        stream->load(net::URLRequest(url));
    } catch (const std::exception&) {
        // load can throw before any event is sent, so this path ends the store itself and posts
        // the failure, keeping the handler from running inside start.
        m_store->finish(false);
        report([this, url] {
            m_handlers.failure(core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, "File not found. URL: " + url),
                true);
        });
    }
}

void Download::close()
{
    *m_alive = false;
    // A fresh flag lets the object report again if it is started anew, while tasks posted earlier
    // stay tied to the old one and remain silent.
    m_alive = std::make_shared<bool>(true);
    if (m_stream) {
        m_stream->close();
        // The listeners capture this, so they are removed in case something else still holds the
        // stream.
        m_stream->removeAllEventListeners();
        m_stream.reset();
    }
}

}  // namespace platform::media::ffmpeg
