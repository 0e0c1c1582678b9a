/*
 * Sends ticketed files to an upload URL one at a time, each as a POST request. uploadFiles() fills
 * the queue and uploadNext() drives it: it takes a waiting ticket, scheduleUpload() makes that
 * ticket current, and a delayed call starts the request. Loader events lead to finishCurrent() or
 * failCurrent(), which both return to uploadNext() until the queue is empty and the end of the run
 * is announced. The ticket status steers this loop, since busy() and isValidUpload() read it, so
 * it must be updated before uploadNext() is called.
 */
#include "application/fileUploader/com/FileReferenceUploadClient.h"

#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/events/FileReferenceUploadClientEvent.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UID.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace application::fileUploader::com {

using enums::FileUploadConstants;
using events::FileReferenceUploadClientEvent;
using events::FileUploadEvent;
using platform::core::EventTypes;
using Tracking = foundation::applications::cms::logging::Events;

FileReferenceUploadClient::FileReferenceUploadClient(IFIleUploadProgressPtr progress)
    : m_progress(std::move(progress)), m_loader(std::make_unique<MultipartURLLoader>())
{
}

FileReferenceUploadClient::~FileReferenceUploadClient()
{
    // The delayed call and the listeners refer to this object, so they are detached before its
    // members are destroyed.
    m_startCall.cancel();
    removeListeners();
    m_loader->close();
    for (const auto& ticket : m_queue)
        ticket->removeEventListener(FileUploadEvent::CANCEL, this, &FileReferenceUploadClient::onCancel);
    // A started ticket has left m_queue but still carries its cancel listener, so both lists are
    // walked.
    for (const auto& ticket : m_started)
        ticket->removeEventListener(FileUploadEvent::CANCEL, this, &FileReferenceUploadClient::onCancel);
}

// Percent-escapes control bytes, bytes outside ASCII and the percent sign itself, so a name cannot
// break the header line and the escaping stays reversible. "50%.png" becomes "50%25.png", and a
// UTF-8 "é" becomes "%C3%A9". Spaces stay as they are.
std::string FileReferenceUploadClient::headerSafeName(const std::string& name)
{
    std::string out;
    // The unsigned type matters: a negative char would be widened with leading FF digits by %02X
    // and no longer fit the buffer.
    for (unsigned char c : name) {
        if (c < 0x20 || c >= 0x7f || c == '%') {
            // Room for the percent sign, two hex digits and the closing null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void FileReferenceUploadClient::uploadFiles(const std::vector<FileReferenceTicketPtr>& tickets,
    const std::string& uploadUrl)
{
    for (const auto& ticket : tickets) {
        ticket->addEventListener(FileUploadEvent::CANCEL, this, &FileReferenceUploadClient::onCancel);
        m_queue.push_back(ticket);
    }
    // Taken after the append, so it also counts tickets left from an earlier call. startUpload()
    // derives the current place from it.
    m_handedOver = m_queue.size();
    m_uploadURL = uploadUrl;
    // If a file is already in progress and the queue is not empty, this returns at once and the
    // new tickets wait their turn.
    uploadNext();
}

bool FileReferenceUploadClient::isValidUpload(const FileReferenceTicketPtr& ticket) const
{
    return ticket && ticket->status() == FileUploadConstants::CAPTION_QUEUED;
}

// m_current stays set after a file succeeds or fails, so the pointer alone does not show that an
// upload is running; the status does.
bool FileReferenceUploadClient::busy() const
{
    return m_current
        && (m_current->status() == FileUploadConstants::CAPTION_UPLOADING_FILE
            || m_current->status() == FileUploadConstants::SYNCING);
}

void FileReferenceUploadClient::uploadNext()
{
    if (m_queue.empty()) {
        auto finished = std::make_shared<FileReferenceUploadClientEvent>(FileReferenceUploadClientEvent::ALL_UPLOADS_FINISHED);
        // Carries each ticket taken from the queue so far. Those that failed or were canceled
        // after being taken stay in the list, recognizable by their status.
        finished->filesToBeStored = m_started;
        dispatchEvent(finished);
        return;
    }
    if (busy())
        return;
    auto next = std::find_if(m_queue.begin(), m_queue.end(), [this](const auto& t) { return isValidUpload(t); });
    // Tickets remain, but none has the queued status. They are left in the queue and the event
    // reports that nothing can be started.
    if (next == m_queue.end()) {
        dispatchEvent(std::make_shared<FileReferenceUploadClientEvent>(FileReferenceUploadClientEvent::UPLOAD_FAILED));
        return;
    }
    FileReferenceTicketPtr ticket = *next;
    m_queue.erase(next);
    // Compares the ticket string as well as the pointer, so a file sent again under the same
    // ticket is not listed twice for storing.
    bool known = std::any_of(m_started.begin(), m_started.end(),
        [&](const auto& t) { return t == ticket || t->ticket() == ticket->ticket(); });
    if (!known)
        m_started.push_back(ticket);
    scheduleUpload(ticket);
}

void FileReferenceUploadClient::scheduleUpload(const FileReferenceTicketPtr& ticket)
{
    m_current = ticket;
    m_currentFile = ticket->file();
    m_uploadStarted = false;
    // Set before the delay, not after it, so that busy() already holds back another uploadNext()
    // while the start is pending.
    ticket->setStatus(FileUploadConstants::CAPTION_UPLOADING_FILE);
    m_startCall.cancel();
    std::weak_ptr<char> alive = m_alive;
    m_startCall = platform::runtime::Scheduler::callAfter(START_DELAY, [this, alive, ticket] {
        // The weak pointer is tested first because this object may be gone by now, and the members
        // may be read only after that. The other two tests drop a start whose ticket was canceled
        // or replaced during the delay.
        if (!alive.lock() || m_current != ticket || ticket->status() == FileUploadConstants::CAPTION_CANCELED)
            return;
        startUpload(ticket);
    });
}

void FileReferenceUploadClient::startUpload(const FileReferenceTicketPtr& ticket)
{
    if (m_progress) {
        // With three tickets handed over and two still queued, the place is 3 - 2 = 1.
        m_progress->setCurrentItem(static_cast<int>(m_handedOver - m_queue.size()));
        m_progress->setCurrentItemSize(ticket->file() ? ticket->file()->size() : 0);
        m_progress->setCurrentItemSizeUploaded(ticket->file() ? ticket->file()->bytesUploaded() : 0);
    }
    // Set before doUpload() attaches the listeners, so that cancelUpload() knows there may be some
    // to remove.
    m_uploadStarted = true;
    bool started = false;
    try {
        started = doUpload(ticket);
    } catch (const std::exception&) {
        // An exception while preparing the request is treated like a false result: the ticket gets
        // ERROR_INIT and the queue moves on.
        started = false;
    }
    if (!started)
        failCurrent(FileUploadConstants::ERROR_INIT);
}

bool FileReferenceUploadClient::doUpload(const FileReferenceTicketPtr& ticket)
{
    const FileInfoPtr& file = ticket->file();
    // The file may have been moved or deleted since it was picked, so it is checked again right
    // before sending.
    if (!file || !file->file() || !file->file()->exists() || file->file()->isDirectory())
        return false;
    // Both flags describe a single request. Left over from the previous file, they would suppress
    // progress or make a lost connection look like a delivery.
    m_allBytesSent = false;
    m_replyStarted = false;
    ticket->setUploadProgress(0);
    m_loader->addFile(file->name(), file->file()->nativePath(), 0, file->file()->size(), file->name());
    // Attached before load() so that no event of the request is missed.
    configureListeners();
    m_loader->load(buildRequest(ticket));
    return true;
}

std::shared_ptr<platform::net::URLRequest> FileReferenceUploadClient::buildRequest(const FileReferenceTicketPtr& ticket,
    int part) const
{
    // The parameters are appended with "&", so the upload URL must already contain a query part.
    // The fresh UID makes each URL unique, which keeps caches from answering.
    std::string url = m_uploadURL + "&ticket=" + ticket->ticket() + "&cache-breaker=" + platform::runtime::UID::create();
    if (part > 0)
        url += "&part=" + std::to_string(part);
    auto request = std::make_shared<platform::net::URLRequest>(url);
    request->setMethod(platform::net::URLRequestMethod::POST);
    request->addRequestHeader("x-file-name", headerSafeName(ticket->file() ? ticket->file()->name() : ticket->name()));
    if (part > 0) {
        request->addRequestHeader("Accept-Charset", "*");
        request->addRequestHeader("Accept-Encoding", "*");
    }
    return request;
}

void FileReferenceUploadClient::configureListeners()
{
    m_loader->addEventListener(EventTypes::PROGRESS, this, &FileReferenceUploadClient::onProgress);
    m_loader->addEventListener(EventTypes::RESPONSE_STATUS, this, &FileReferenceUploadClient::onResponseStatus);
    m_loader->addEventListener(EventTypes::COMPLETE, this, &FileReferenceUploadClient::onComplete);
    m_loader->addEventListener(EventTypes::IO_FAILURE, this, &FileReferenceUploadClient::onIOError);
    m_loader->addEventListener(EventTypes::SECURITY_FAILURE, this, &FileReferenceUploadClient::onSecurityError);
}

// Has to mirror configureListeners(): a listener added there but not removed here would outlive
// its request.
void FileReferenceUploadClient::removeListeners()
{
    m_loader->removeEventListener(EventTypes::PROGRESS, this, &FileReferenceUploadClient::onProgress);
    m_loader->removeEventListener(EventTypes::RESPONSE_STATUS, this, &FileReferenceUploadClient::onResponseStatus);
    m_loader->removeEventListener(EventTypes::COMPLETE, this, &FileReferenceUploadClient::onComplete);
    m_loader->removeEventListener(EventTypes::IO_FAILURE, this, &FileReferenceUploadClient::onIOError);
    m_loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &FileReferenceUploadClient::onSecurityError);
}

void FileReferenceUploadClient::onResponseStatus(platform::core::Event&)
{
    m_replyStarted = true;
}

void FileReferenceUploadClient::onProgress(platform::core::Event& event)
{
    // Progress after the status line counts the reply, not the upload.
    if (m_replyStarted || !m_current)
        return;
    auto& progressEvent = static_cast<platform::core::ProgressEvent&>(event);
    double reported = progressEvent.bytesTotal();
    // Without a known total there is no ratio to compute, and the division below would be by zero.
    if (reported <= 0)
        return;
    // The report counts the request body; the bytes of the file are told in the unit of the total.
    double total = detectBytesTotal(reported);
    // Scales body bytes to file bytes: with 625 of 1250 body bytes sent and a file total of 1000,
    // sent is 500, which gives 50 percent.
    double sent = progressEvent.bytesLoaded() * total / reported;
    if (progressEvent.bytesLoaded() >= reported) {
        // Once the whole body is out, only the reply is awaited, so canceling is switched off.
        // m_allBytesSent lets ioErrorHandler() judge a connection lost after this point.
        m_current->setIsCancelable(false);
        m_allBytesSent = true;
    }
    int percent = static_cast<int>(std::min(100.0, std::floor(sent / total * 100)));
    if (m_progress)
        m_progress->setCurrentItemSizeUploaded(std::min(sent, total));
    // The byte count above is passed on with each report, but the list refresh and the event wait
    // for a new whole percent, which limits redrawing.
    if (percent != m_lastPercent) {
        m_current->setUploadProgress(percent);
        m_current->setStatus(FileUploadConstants::CAPTION_UPLOADING_FILE);
        refreshList();
        m_lastPercent = percent;
        dispatchEvent(std::make_shared<platform::core::ProgressEvent>(
            platform::core::ProgressEvent::PROGRESS, std::min(sent, total), total));
    }
}

void FileReferenceUploadClient::onComplete(platform::core::Event&)
{
    // A completed request does not prove delivery, since something on the way may have answered
    // with its own page. That case takes the failure path, where the same test keeps it from
    // counting as delivered.
    if (!m_loader->answeredByUploadServer()) {
        foundation::utils::logging::CustomLogger::getInstance(this).warn(
            "Upload request answered by a page instead of the upload server (status "
            + std::to_string(m_loader->status()) + "): the file did not arrive");
        ioErrorHandler(false);
        return;
    }
    completeHandler();
}

void FileReferenceUploadClient::onIOError(platform::core::Event& event)
{
    auto* error = dynamic_cast<platform::core::ErrorEvent*>(&event);
    foundation::utils::logging::CustomLogger::getInstance(this).debug("Upload request failed (status "
        + std::to_string(m_loader->status()) + "): " + (error ? error->text() : event.type()));
    ioErrorHandler(false);
}

void FileReferenceUploadClient::onSecurityError(platform::core::Event&)
{
    ioErrorHandler(true);
}

void FileReferenceUploadClient::completeHandler()
{
    // Detached first, because finishCurrent() moves on to the next ticket, whose doUpload()
    // attaches them again.
    removeListeners();
    finishCurrent();
}

void FileReferenceUploadClient::ioErrorHandler(bool security)
{
    removeListeners();
    // A connection lost after the last byte still delivered the file; a refusal by status, or a page
    // from something on the way, did not.
    if (m_allBytesSent && !security && m_loader->status() < 400 && m_loader->answeredByUploadServer()) {
        finishCurrent();
        return;
    }
    failCurrent(security ? FileUploadConstants::SECURITY_ERROR : FileUploadConstants::IO_ERROR);
}

void FileReferenceUploadClient::finishCurrent()
{
    // The local pointer keeps the ticket at hand even if an event handler changes m_current.
    FileReferenceTicketPtr ticket = m_current;
    if (!ticket)
        return;
    ticket->setIsCancelable(false);
    ticket->setUploadProgress(100);
    // Leaving the uploading status makes busy() false. The ticket is not picked again, because
    // uploadNext() already took it out of m_queue.
    ticket->setStatus(FileUploadConstants::CAPTION_QUEUED);
    if (m_progress && ticket->file())
        m_progress->setCurrentItemSizeUploaded(ticket->file()->size());
    refreshList();
    auto finished = std::make_shared<FileReferenceUploadClientEvent>(FileReferenceUploadClientEvent::UPLOAD_FINISHED);
    finished->fileReferenceTicket = ticket;
    // Sent before uploadNext(), so listeners hear of this file before a possible
    // ALL_UPLOADS_FINISHED.
    dispatchEvent(finished);
    uploadNext();
}

// One failed file does not stop the run: the reason is stored as the ticket's status, no event is
// sent for it, and the next ticket follows.
void FileReferenceUploadClient::failCurrent(const std::string& status)
{
    FileReferenceTicketPtr ticket = m_current;
    if (!ticket)
        return;
    removeFromQueue(ticket);
    ticket->setStatus(status);
    refreshList();
    uploadNext();
}

void FileReferenceUploadClient::onCancel(platform::core::Event& event)
{
    auto* target = event.target();
    auto find = [&](const std::vector<FileReferenceTicketPtr>& list) {
        // The event carries only its target, so tickets are cast to the same interface type before
        // the addresses are compared. A waiting ticket is found in m_queue, a running one in
        // m_started.
        auto found = std::find_if(list.begin(), list.end(),
            [&](const auto& t) { return static_cast<platform::core::IEventDispatcher*>(t.get()) == target; });
        return found == list.end() ? FileReferenceTicketPtr() : *found;
    };
    FileReferenceTicketPtr ticket = find(m_queue);
    if (!ticket)
        ticket = find(m_started);
    if (ticket)
        cancelUpload(ticket);
}

void FileReferenceUploadClient::cancelUpload(const FileReferenceTicketPtr& ticket)
{
    auto canceled = std::make_shared<FileReferenceUploadClientEvent>(FileReferenceUploadClientEvent::UPLOAD_CANCELED);
    canceled->fileReferenceTicket = ticket;
    // Handlers run before the status changes, so they still see the ticket as it was when the
    // cancel arrived.
    dispatchEvent(canceled);
    bool current = ticket == m_current;
    // Done before doCancel() closes the loader, so that events caused by the closing cannot reach
    // the failure handlers.
    if (current && m_uploadStarted)
        removeListeners();
    ticket->setIsCancelable(false);
    doCancel(ticket);
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(Tracking::CATEGORY_ADD_MEDIA,
        Tracking::EVENT_CANCEL, platform::core::Variant::object({{"success", true}}));
    ticket->setStatus(FileUploadConstants::CAPTION_CANCELED);
    removeFromQueue(ticket);
    refreshList();
    // Canceling a waiting ticket only takes it out of the queue and leaves the running upload
    // alone. For the current one, m_current is cleared and the pending start dropped before the
    // next ticket is chosen.
    if (current) {
        m_current.reset();
        m_currentFile.reset();
        m_startCall.cancel();
        uploadNext();
    }
}

void FileReferenceUploadClient::doCancel(const FileReferenceTicketPtr& ticket)
{
    // The loader is shared by all tickets, so closing it for a waiting one would abort another
    // file's transfer.
    if (ticket == m_current)
        m_loader->close();
}

void FileReferenceUploadClient::refreshList()
{
    if (m_progress && m_progress->uploadList())
        m_progress->uploadList()->refresh();
}

void FileReferenceUploadClient::removeFromQueue(const FileReferenceTicketPtr& ticket)
{
    // Does nothing when the ticket is absent, as is usual for the current one.
    std::erase(m_queue, ticket);
}

}  // namespace application::fileUploader::com
