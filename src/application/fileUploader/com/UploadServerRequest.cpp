/*
 * Runs one GET through a URLLoader and reports its end through a single callback. get() builds and
 * starts the request; the loader's completion or failure event then goes through finish(), which
 * lets go of the loader and the callback before calling out. close() drops the callback first, so
 * nothing is reported after it. The caller keeps the returned handle for as long as it wants the
 * answer.
 */
#include "application/fileUploader/com/UploadServerRequest.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Scheduler.h"

namespace application::fileUploader::com {

using platform::core::EventTypes;

UploadServerRequest::UploadServerRequest(std::string url, Done done) : m_url(std::move(url)), m_done(std::move(done)) {}

UploadServerRequest::~UploadServerRequest()
{
    close();
}

std::shared_ptr<UploadServerRequest> UploadServerRequest::get(const std::string& url, Done done)
{
    std::shared_ptr<UploadServerRequest> request(new UploadServerRequest(url, std::move(done)));
    request->start();
    return request;
}

void UploadServerRequest::start()
{
    m_loader = std::make_shared<platform::net::URLLoader>();
    m_loader->setIdleTimeout(enums::FileUploadServer::REQUEST_TIMEOUT);
    m_loader->addEventListener(EventTypes::COMPLETE, this, &UploadServerRequest::onComplete);
    m_loader->addEventListener(EventTypes::IO_FAILURE, this, &UploadServerRequest::onFailure);
    m_loader->addEventListener(EventTypes::SECURITY_FAILURE, this, &UploadServerRequest::onFailure);
    try {
        m_loader->load(platform::net::URLRequest(m_url));
    } catch (const std::exception& e) {
        // The report waits for a later turn because the caller has no handle until get() returns.
        // The weak pointer lets a request that was dropped in the meantime end unreported.
        std::weak_ptr<UploadServerRequest> self = weak_from_this();
        std::string text = e.what();
        detachLoader();
        platform::runtime::Scheduler::callLater([self, text] {
            if (auto request = self.lock())
                request->finish(Outcome::IO_ERROR, text);
        });
    }
}

void UploadServerRequest::close()
{
    m_done = nullptr;
    if (m_loader) {
        m_loader->close();
        detachLoader();
    }
}

void UploadServerRequest::onComplete(platform::core::Event&)
{
    // The text is copied out first because finish() lets go of the loader.
    std::string body = m_loader ? m_loader->text() : std::string();
    finish(Outcome::COMPLETE, body);
}

void UploadServerRequest::onFailure(platform::core::Event& event)
{
    auto* error = dynamic_cast<platform::core::ErrorEvent*>(&event);
    std::string text = error ? error->text() : event.type();
    finish(event.type() == EventTypes::SECURITY_FAILURE ? Outcome::SECURITY_ERROR : Outcome::IO_ERROR, text);
}

void UploadServerRequest::finish(Outcome outcome, const std::string& text)
{
    detachLoader();
    // The local copy keeps the callback alive even if it drops the last handle to this request,
    // and the emptied m_done makes a second end report nothing. No member is touched after the
    // call.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(outcome, text);
}

void UploadServerRequest::detachLoader()
{
    if (!m_loader)
        return;
    // With m_loader empty, a repeated call, such as the one from the destructor, returns at once;
    // the local keeps the loader alive while its listeners are removed.
    auto loader = std::move(m_loader);
    m_loader.reset();
    loader->removeEventListener(EventTypes::COMPLETE, this, &UploadServerRequest::onComplete);
    loader->removeEventListener(EventTypes::IO_FAILURE, this, &UploadServerRequest::onFailure);
    loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &UploadServerRequest::onFailure);
    // Released after the dispatch that reported its end.
    platform::runtime::Scheduler::callLater([loader] {});
}

}  // namespace application::fileUploader::com
