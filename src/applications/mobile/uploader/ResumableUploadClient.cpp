/*
 * Splits a file larger than CHUNK into parts and loads them one after another, leaving smaller
 * files to the base client. m_chunked routes each loader result: a finished part moves
 * bytesUploaded on and starts the next, a failed one enters recovery. Recovery is a chain of
 * callbacks from partFailed through sendKeepAlive, resume, statusRequest and onStatus to
 * endRecovery, which schedules the ticket again. The file's bytesUploaded is the resume point,
 * from which doUpload works out the part number. Delayed steps hold a weak m_alive and do nothing
 * once the client is gone.
 */
#include "applications/mobile/uploader/ResumableUploadClient.h"

#include "application/fileUploader/enums/FileUploadConstants.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/codecs/JSON.h"
#include "platform/core/Text.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Scheduler.h"
#include "services/rpc/RPCConnection.h"

#include <algorithm>
#include <cmath>

namespace applications::mobile::uploader {

using application::fileUploader::FileReferenceTicketPtr;
using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::com::UploadServerRequest;

namespace {

foundation::utils::logging::CustomLogger& logger(const ResumableUploadClient* client)
{
    return foundation::utils::logging::CustomLogger::getInstance(client);
}

}  // namespace

ResumableUploadClient::ResumableUploadClient(application::fileUploader::IFIleUploadProgressPtr progress)
    : FileReferenceUploadClient(std::move(progress))
{
}

ResumableUploadClient::~ResumableUploadClient()
{
    stopRecovery();
}

// Stays true through a recovery, when the loader may be idle between the failed part and the next
// one.
bool ResumableUploadClient::busy() const
{
    return FileReferenceUploadClient::busy() || m_recovering;
}

bool ResumableUploadClient::doUpload(const FileReferenceTicketPtr& ticket)
{
    const auto& file = ticket->file();
    if (!file || !file->file() || file->size() <= CHUNK) {
        m_chunked = false;
        return FileReferenceUploadClient::doUpload(ticket);
    }
    const auto& handle = *file->file();
    // A file shorter on disk than its recorded size is refused, as later parts would reach past
    // its end; a longer one passes, cut to the recorded size.
    if (!handle.exists() || handle.isDirectory() || static_cast<double>(handle.size()) < file->size())
        return false;
    m_chunked = true;
    // 12000000 bytes give ceil(2.29) = 3 parts. With 5242880 bytes already confirmed, m_part
    // becomes 1 + 1 = 2, so a resumed upload skips part 1.
    m_parts = static_cast<int>(std::ceil(file->size() / CHUNK));
    m_part = static_cast<int>(std::floor(file->bytesUploaded() / CHUNK)) + 1;
    ticket->setStatus(FileUploadConstants::CAPTION_UPLOADING_FILE);
    configureListeners();
    uploadNextPart();
    return true;
}

void ResumableUploadClient::uploadNextPart()
{
    if (!m_current || m_part > m_parts)
        return;
    const auto& file = m_current->file();
    double offset = file->bytesUploaded();
    // The last part is shorter: for 12000000 bytes, part 3 starts at 10485760 and holds 1514240.
    double length = std::min(CHUNK, file->size() - offset);
    loader().addFile(file->name(), file->file()->nativePath(), static_cast<std::uint64_t>(offset),
        static_cast<std::uint64_t>(length));
    auto request = buildRequest(m_current, m_part);
    logger(this).debug("Uploading chunk " + std::to_string(m_part) + " of " + std::to_string(m_parts) + " (bytes = "
        + platform::core::numberToString(offset) + ") " + m_current->ticket());
    logger(this).debug("Request " + request->url());
    loader().load(request);
}

void ResumableUploadClient::completeHandler()
{
    if (!m_chunked) {
        FileReferenceUploadClient::completeHandler();
        return;
    }
    const auto& file = m_current->file();
    // On a short last part this product passes the file's size, 15728640 for 12000000 bytes, which
    // is why the progress is capped at 100.
    file->setBytesUploaded(m_part * CHUNK);
    m_current->setUploadProgress(std::min(100.0, file->bytesUploaded() / file->size() * 100));
    ++m_part;
    // The limit counts recoveries since the last finished part, so a long upload may recover more
    // than RESUME_SESSION_MAX_COUNT times in all.
    m_recoveries = 0;
    if (m_part > m_parts) {
        m_chunked = false;
        FileReferenceUploadClient::completeHandler();
        return;
    }
    uploadNextPart();
}

void ResumableUploadClient::ioErrorHandler(bool security)
{
    if (!m_chunked) {
        FileReferenceUploadClient::ioErrorHandler(security);
        return;
    }
    partFailed(security);
}

// Ends the ticket at once on a security error or when the allowed recoveries have brought no
// finished part; otherwise starts another recovery. With the limit at 10, the eleventh failure in
// a row ends the upload.
void ResumableUploadClient::partFailed(bool security)
{
    FileReferenceTicketPtr ticket = m_current;
    if (!ticket)
        return;
    if (security) {
        stopRecovery();
        m_chunked = false;
        removeListeners();
        failCurrent(FileUploadConstants::SECURITY_ERROR);
        return;
    }
    logger(this).warn("Error at upload: adding the item back in the queue and forcing a session invalidate.");
    ticket->setStatus(FileUploadConstants::IO_ERROR);
    if (m_recoveries >= RESUME_SESSION_MAX_COUNT) {
        stopRecovery();
        m_chunked = false;
        removeListeners();
        failCurrent(FileUploadConstants::IO_ERROR);
        return;
    }
    // A recovery whose status requests fail comes back here with the ticket already queued; the
    // search keeps it from being queued twice.
    if (std::find(m_queue.begin(), m_queue.end(), ticket) == m_queue.end())
        m_queue.push_back(ticket);
    m_recovering = true;
    ++m_recoveries;
    sendKeepAlive();
}

void ResumableUploadClient::sendKeepAlive()
{
    std::weak_ptr<char> alive = m_alive;
    m_keepAlive = std::make_unique<RecoveryKeepAlive>(services::rpc::RPCConnection::getInstance(), [this, alive](bool answered) {
        if (!alive.lock())
            return;
        // The call reports from its last step: it may go at once.
        m_keepAlive.reset();
        if (!answered) {
            // The session cannot be kept: the upload ends.
            stopRecovery();
            m_chunked = false;
            removeListeners();
            failCurrent(FileUploadConstants::IO_ERROR);
            return;
        }
        m_resumeCall = platform::runtime::Scheduler::callAfter(RESUME_DELAY, [this, alive] {
            if (alive.lock())
                resume();
        });
    });
    m_keepAlive->send();
}

void ResumableUploadClient::resume()
{
    m_requestsLeft = STATUS_REQUESTS;
    statusRequest();
}

void ResumableUploadClient::statusRequest()
{
    if (!m_current)
        return;
    m_current->setStatus(FileUploadConstants::SYNCING);
    const std::string& base = uploadURL();
    // Puts the status path in place of the upload URL's last seven characters; a shorter URL
    // leaves just the path.
    std::string url = base.substr(0, base.size() >= 7 ? base.size() - 7 : 0) + "status?ticket=" + m_current->ticket();
    logger(this).debug("Status polling on url " + url);
    std::weak_ptr<char> alive = m_alive;
    m_statusRequest = UploadServerRequest::get(url, [this, alive](UploadServerRequest::Outcome outcome, const std::string& body) {
        if (alive.lock())
            onStatus(outcome, body);
    });
}

void ResumableUploadClient::onStatus(UploadServerRequest::Outcome outcome, const std::string& body)
{
    m_statusRequest.reset();
    // The ticket may have been cancelled while the request was out; a late reply must not start it
    // again.
    if (!m_current || m_current->status() == FileUploadConstants::CAPTION_CANCELED)
        return;
    if (outcome != UploadServerRequest::Outcome::COMPLETE) {
        statusFailed(outcome == UploadServerRequest::Outcome::SECURITY_ERROR);
        return;
    }
    auto parsed = platform::codecs::JSON::parse(body);
    if (!parsed || !parsed.value().isObject()) {
        statusFailed(false);
        return;
    }
    std::string message = parsed.value().get("message").toString();
    logger(this).debug("Uploader status received: " + message);
    if (message == "Failed") {
        cancelUpload(m_current);
        return;
    }
    std::weak_ptr<char> alive = m_alive;
    // Polls again later without using up m_requestsLeft. A message other than this one and
    // "Failed" resumes the upload.
    if (message == "Upload started") {
        m_statusTimer = platform::runtime::Scheduler::callAfter(STATUS_DELAY, [this, alive] {
            if (alive.lock())
                statusRequest();
        });
        return;
    }
    resumeFromServerBytes(parsed.value().get("bytesTotal"));
    endRecovery();
}

void ResumableUploadClient::resumeFromServerBytes(const platform::core::Variant& held)
{
    // The server may hold fewer bytes than the parts it confirmed (it lost some): the upload goes on
    // from the part that holds its first missing byte.
    const auto& file = m_current->file();
    if (!file || !held.isNumber())
        return;
    double bytes = held.toNumber();
    // Written as !(bytes >= 0) so that NaN is refused along with negative numbers. A count at or
    // above the confirmed bytes leaves the resume point alone.
    if (!(bytes >= 0) || bytes >= file->bytesUploaded())
        return;
    // Rounds down to a part border: 7000000 bytes held of 10485760 confirmed give 1 * 5242880, so
    // part 2 is sent again whole.
    double from = std::floor(bytes / CHUNK) * CHUNK;
    logger(this).warn("The upload server holds " + platform::core::numberToString(bytes) + " bytes of "
        + platform::core::numberToString(file->bytesUploaded()) + " confirmed; sending again from byte "
        + platform::core::numberToString(from) + " " + m_current->ticket());
    file->setBytesUploaded(from);
    m_current->setUploadProgress(from / file->size() * 100);
}

void ResumableUploadClient::statusFailed(bool security)
{
    // With STATUS_REQUESTS at 5, four failures each ask again and the fifth goes to partFailed,
    // which counts a new recovery. A security error goes there directly.
    if (--m_requestsLeft > 0 && !security) {
        std::weak_ptr<char> alive = m_alive;
        m_statusTimer = platform::runtime::Scheduler::callAfter(STATUS_DELAY, [this, alive] {
            if (alive.lock())
                statusRequest();
        });
        return;
    }
    partFailed(security);
}

void ResumableUploadClient::endRecovery()
{
    FileReferenceTicketPtr ticket = m_current;
    // Cleared before scheduling, because busy() would still report the recovery. The ticket also
    // leaves the queue, where partFailed had put it.
    m_recovering = false;
    removeFromQueue(ticket);
    scheduleUpload(ticket);
}

// Drops the pending step of a recovery whichever stage it has reached, so no callback restarts the
// upload. m_chunked is left to the caller.
void ResumableUploadClient::stopRecovery()
{
    m_recovering = false;
    m_statusTimer.cancel();
    m_resumeCall.cancel();
    m_keepAlive.reset();
    if (m_statusRequest) {
        m_statusRequest->close();
        m_statusRequest.reset();
    }
}

double ResumableUploadClient::detectBytesTotal(double reportedTotal) const
{
    return m_currentFile && m_currentFile->size() > 0 ? m_currentFile->size() : reportedTotal;
}

void ResumableUploadClient::doCancel(const FileReferenceTicketPtr& ticket)
{
    if (ticket == m_current && m_chunked) {
        stopRecovery();
        m_chunked = false;
        loader().close();
        return;
    }
    FileReferenceUploadClient::doCancel(ticket);
}

}  // namespace applications::mobile::uploader
