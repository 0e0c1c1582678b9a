/*
 * Fetches a user's ticket list, then follows each ticket until its transfer has ended or it is
 * given up. Each ended transfer is dispatched as FILE_SELECTED with a new file info and the ticket
 * id. Every way out of a reply handler that drops a ticket, or finds no list, goes through
 * checkAllFinished, which sends FINISH when no ticket is left.
 */
#include "applications/mobile/uploader/SyncUploadClient.h"

#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/mobile/uploader/UploadStatus.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/codecs/JSON.h"
#include "platform/core/Text.h"
#include "platform/runtime/UID.h"

#include <cmath>
#include <vector>

namespace applications::mobile::uploader {

using application::fileUploader::com::UploadServerRequest;
using application::fileUploader::events::FileUploadEvent;
using platform::core::Variant;

namespace {

foundation::utils::logging::CustomLogger& logger(const SyncUploadClient* client)
{
    return foundation::utils::logging::CustomLogger::getInstance(client);
}

}  // namespace

void SyncUploadClient::getSyncStatus(double userId)
{
    std::string url = serverUrl() + "/status?syncUserId=" + platform::core::numberToString(userId) + "&cache-breaker="
        + platform::runtime::UID::create();
    // The reply may come after this object is gone; the weak reference then makes the callback
    // skip it.
    std::weak_ptr<char> alive = m_alive;
    m_request = UploadServerRequest::get(url, [this, alive](UploadServerRequest::Outcome outcome, const std::string& body) {
        if (alive.lock())
            onSyncStatus(outcome, body);
    });
}

application::fileUploader::FileInfoPtr SyncUploadClient::createFileInfo(const std::string& name, double size)
{
    return std::make_shared<application::fileUploader::FileInfo>(name, size);
}

void SyncUploadClient::onSyncStatus(UploadServerRequest::Outcome outcome, const std::string& body)
{
    m_request.reset();
    if (outcome != UploadServerRequest::Outcome::COMPLETE) {
        logger(this).error("{UPLOAD_SYNC_STATUS_FAILED} Failed attempt to get status for an upload sync. (io error)");
        checkAllFinished();
        return;
    }
    auto parsed = platform::codecs::JSON::parse(body);
    if (!parsed || !parsed.value().isObject()) {
        logger(this).debug("{UPLOAD_SYNC_STATUS_FAILED} Failed attempt to get status for an upload sync. (parsing error)");
        checkAllFinished();
        return;
    }
    std::vector<std::string> tickets;
    Variant value = parsed.value().get("uploadTickets");
    if (value.isString()) {
        const std::string& text = value.asString();
        std::size_t start = 0;
        for (;;) {
            std::size_t end = text.find(';', start);
            tickets.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        // A closing semicolon leaves an empty last entry: "a;b;" splits into "a", "b" and "", and
        // the last is dropped. An empty text likewise gives no tickets.
        if (!tickets.empty() && tickets.back().empty())
            tickets.pop_back();
    }
    // Walks the list from the back, so for "a;b" the request for b starts before the one for a.
    for (auto it = tickets.rbegin(); it != tickets.rend(); ++it)
        getTicketStatus(createTicketClient(*it));
    // Needed for an empty list, where no ticket reply will come to trigger FINISH.
    checkAllFinished();
}

void SyncUploadClient::onTicketStatusComplete(platform::core::Event& event)
{
    auto client = clientOf(event);
    if (!client)
        return;
    auto parsed = platform::codecs::JSON::parse(client->ticketData());
    if (!parsed || !parsed.value().isObject()) {
        logger(this).error("{TICKET_STATUS_FAILED} Failed attempt to get status for an upload ticket. (parsing error)");
        removeTicket(client.get());
        checkAllFinished();
        return;
    }
    const Variant& reply = parsed.value();
    Variant status = reply.get("status");
    // A missing, non-numeric, negative or NaN status counts as unknown, since NaN >= 0 is false.
    bool known = status.isNumber() && status.asNumber() >= 0;
    double code = known ? status.asNumber() : NAN;
    // A client error pauses the upload; it is not finished.
    bool transferEnded = known && code > UploadStatus::UPLOADING_FINISHED.status
        && code != UploadStatus::UPLOADING_PAUSED_CLIENT_ERROR.status;
    if (!transferEnded) {
        // Replies with a known status are polled without limit. Unknown ones add up over the
        // ticket's life, as a good reply in between does not reset the count; with the limit at
        // 12, the twelfth drops the ticket.
        if (!known && ++client->unusableReplies >= MAX_UNUSABLE_REPLIES) {
            removeTicket(client.get());
            checkAllFinished();
            return;
        }
        askAgain(client.get());
        return;
    }
    auto selected = std::make_shared<FileUploadEvent>(FileUploadEvent::FILE_SELECTED);
    auto file = createFileInfo(reply.get("fileName").toString(), reply.get("bytesTotal").toNumber());
    selected->detail = Variant::object({{"file", Variant::native(file)}, {"ticket", reply.get("id").toString()}});
    selected->file = file;
    // Removed before the event, so listeners no longer see this ticket as being followed. FINISH
    // is checked after it, so the last file is reported before the end.
    removeTicket(client.get());
    dispatchEvent(selected);
    checkAllFinished();
}

void SyncUploadClient::checkAllFinished()
{
    if (!isSyncing())
        dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::FINISH));
}

}  // namespace applications::mobile::uploader
