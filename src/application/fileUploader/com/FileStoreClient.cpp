/*
 * Takes uploaded tickets through the server's store step by remote calls and the XML replies to
 * them. In cloud mode the tickets stay in m_pending and one status call asks about them all;
 * otherwise storeFile moves the front ticket to m_active, starts its store and polls until it
 * ends. A reply leads either back to storeFile, which takes up the next ticket or reports the end,
 * or to a further status call. _working stays true along that chain, so addFile and addFiles start
 * one only when none is running.
 */
#include "application/fileUploader/com/FileStoreClient.h"

#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/enums/FileUploadMode.h"
#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/runtime/Scheduler.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/RPCFileUploadEvent.h"

#include <algorithm>

namespace application::fileUploader::com {

using enums::FileUploadConstants;
using events::FileStoreClientEvent;
using platform::core::Variant;
using platform::xml::XMLNode;
using services::rpc::events::RPCFileUploadEvent;

namespace {

// These tags are cached with a call's token. onCallFailed uses STORE_CALL to tell a failed store
// start from a failed status call.
const std::string STORE_CALL = "store";
const std::string STATUS_CALL = "status";

// A null node and a missing child both give an empty text, so callers can compare with "true"
// without checking first.
std::string childText(const XMLNode& node, std::string_view name)
{
    XMLNode child = node ? node.firstElement(name) : XMLNode();
    return child ? child.text() : std::string();
}

// The stored item's id a status reply carries, as the store-start reply or the upload server writes it;
// empty when it carries none.
std::string storedItemId(const XMLNode& root)
{
    // The search covers descendants at any depth. The first spelling found decides, even when its
    // text trims to nothing.
    for (std::string_view name : {"contentItemId", "contentItemID"})
        if (XMLNode id = root.firstDescendant(name))
            return platform::core::trim(id.text());
    return {};
}

}  // namespace

FileStoreClient::FileStoreClient(services::rpc::RPCConnection& rpcConnection, IFIleUploadProgressPtr progress)
    : BaseFileUploadClient(rpcConnection), m_progress(std::move(progress))
{
    // Both listeners are bound to this object, so the destructor has to remove the same two pairs.
    rpcConnection.addEventListener(RPCFileUploadEvent::STORE_FILE_START, this, &FileStoreClient::onStoreFileStart);
    rpcConnection.addEventListener(RPCFileUploadEvent::STATUS, this, &FileStoreClient::onStatus);
}

FileStoreClient::~FileStoreClient()
{
    m_pollTimer.cancel();
    rpcConnection().removeEventListener(RPCFileUploadEvent::STORE_FILE_START, this, &FileStoreClient::onStoreFileStart);
    rpcConnection().removeEventListener(RPCFileUploadEvent::STATUS, this, &FileStoreClient::onStatus);
}

bool FileStoreClient::cloudMode()
{
    // The mode is read afresh on each call, so a status reply is parsed by the mode in force when
    // it arrives.
    return FileUploadManager::UPLOAD_MODE == enums::FileUploadMode::AMAZON_EC2;
}

void FileStoreClient::addFile(const FileReferenceTicketPtr& ticket)
{
    // While a chain is running the ticket only waits here; the next status call or storeFile picks
    // it up.
    m_pending.push_back(ticket);
    if (!_working)
        storeFile();
}

void FileStoreClient::addFiles(const std::vector<FileReferenceTicketPtr>& tickets)
{
    // All tickets are queued before the start, so in cloud mode the first status call already
    // names every one. An empty list given while idle still reaches storeFile, which then reports
    // at once that all files are finished.
    for (const auto& ticket : tickets)
        m_pending.push_back(ticket);
    if (!_working)
        storeFile();
}

std::string FileStoreClient::ticketOf(const FileInfoPtr& file) const
{
    // Only m_pending is searched, from its newest end. Outside cloud mode the ticket being stored
    // has already left that queue and is not found.
    auto found = std::find_if(m_pending.rbegin(), m_pending.rend(), [&](const auto& t) { return t->file() == file; });
    return found == m_pending.rend() ? std::string() : (*found)->ticket();
}

void FileStoreClient::storeFile()
{
    if (m_pending.empty()) {
        // The flag falls before the event goes out, so a listener that adds a file in its handler
        // starts a new chain.
        _working = false;
        dispatchEvent(std::make_shared<FileStoreClientEvent>(FileStoreClientEvent::ALL_FILES_STORE_FINISHED));
        return;
    }
    _working = true;
    // Cloud mode sends no start call. Its tickets remain in m_pending until a status reply reports
    // them done or failed.
    if (cloudMode()) {
        checkTicketStatus();
        return;
    }
    // From here m_active alone holds the ticket, so pendingCount no longer includes it.
    m_active = m_pending.front();
    m_pending.pop_front();
    m_active->setStatus(FileUploadConstants::CAPTION_STORING);
    Variant options = Variant::object();
    if (m_folderId)
        options.set("parentId", *m_folderId);
    cacheToken(rpcConnection().storeFileStart(m_active->ticket(), options), STORE_CALL);
}

void FileStoreClient::checkTicketStatus()
{
    // A call that comes before the timer fires would otherwise leave a second poll running beside
    // this one.
    m_pollTimer.cancel();
    if (cloudMode()) {
        std::vector<std::string> tickets;
        for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it)
            tickets.push_back((*it)->ticket());
        getEC2TicketsStatus(tickets);
        return;
    }
    // With no ticket being stored there is nothing to ask about, so the queue is taken up instead.
    if (!m_active) {
        storeFile();
        return;
    }
    cacheToken(rpcConnection().getStoreFileStatus(m_active->ticket()), STATUS_CALL);
}

void FileStoreClient::getEC2TicketsStatus(const std::vector<std::string>& tickets)
{
    cacheToken(rpcConnection().getStoreFileStatusForEC2(tickets), STATUS_CALL);
}

void FileStoreClient::recheck()
{
    if (m_active)
        m_active->setStatus(FileUploadConstants::CAPTION_STORING);
    m_pollTimer.cancel();
    // The weak pointer expires with the client, so a callback that still runs after destruction
    // does not touch its members.
    std::weak_ptr<char> alive = m_alive;
    m_pollTimer = platform::runtime::Scheduler::callAfter(POLL_DELAY, [this, alive] {
        if (alive.lock())
            checkTicketStatus();
    });
}

void FileStoreClient::refreshList()
{
    if (m_progress && m_progress->uploadList())
        m_progress->uploadList()->refresh();
}

void FileStoreClient::sendProgress(const FileReferenceTicketPtr& ticket, double percent)
{
    // The percentage is turned into bytes: 40 percent of a 2000-byte file is reported as 800 of
    // 2000. A ticket without a file reports 0 of 0.
    double size = ticket->file() ? ticket->file()->size() : 0;
    dispatchEvent(std::make_shared<platform::core::ProgressEvent>(
        platform::core::ProgressEvent::PROGRESS, percent * size / 100, size));
}

void FileStoreClient::removePending(const FileReferenceTicketPtr& ticket)
{
    // A ticket that is not queued is no error: outside cloud mode the active one left the queue
    // when its store began.
    auto found = std::find(m_pending.begin(), m_pending.end(), ticket);
    if (found != m_pending.end())
        m_pending.erase(found);
}

void FileStoreClient::finishTicket(const FileReferenceTicketPtr& ticket, const std::string& info, double proxyId)
{
    auto finished = std::make_shared<FileStoreClientEvent>(FileStoreClientEvent::FILE_STORE_FINISHED);
    finished->info = info;
    finished->proxyId = proxyId;
    finished->ticket = ticket;
    ticket->setStoreProgress(100);
    ticket->setStatus(FileUploadConstants::CAPTION_FINISHED_FILE);
    sendProgress(ticket, 100);
    // The ticket leaves the queue before the finish event, so listeners see pendingCount without
    // it.
    removePending(ticket);
    dispatchEvent(finished);
}

void FileStoreClient::failTicket(const FileReferenceTicketPtr& ticket)
{
    // Callers pass on whatever m_active held, which may be null.
    if (!ticket)
        return;
    ticket->setStoreProgress(0);
    ticket->setStatus(FileUploadConstants::CAPTION_STORING_FAILED);
    removePending(ticket);
    auto failed = std::make_shared<FileStoreClientEvent>(FileStoreClientEvent::FILE_STORE_FAILED);
    failed->info = ticket->name();
    failed->ticket = ticket;
    dispatchEvent(failed);
}

void FileStoreClient::onStoreFileStart(platform::core::Event& event)
{
    // An undefined value means that the token was not cached here, so the reply is not one this
    // client waits for.
    if (uncacheEventToken(event).isUndefined())
        return;
    auto& answer = static_cast<RPCFileUploadEvent&>(event);
    auto document = answer.tokent()->hasResult() ? resultDocument(answer.tokent()->result()) : nullptr;
    XMLNode root = document ? document->root() : XMLNode();
    XMLNode start = root ? root.firstDescendant("storeFileStart") : XMLNode();
    if (!start) {
        // A reply that says nothing of the store ends it as failed, so that the ticket is not left storing.
        FileReferenceTicketPtr active = std::move(m_active);
        // m_active is emptied before any event goes out, so a handler cannot meet the ended ticket
        // as the current one.
        m_active.reset();
        failTicket(active);
        refreshList();
        storeFile();
        return;
    }
    auto started = std::make_shared<RPCFileUploadEvent>(answer.tokent(), RPCFileUploadEvent::STORE_FILE_START);
    XMLNode done = root.firstDescendant("done");
    // A store can already be complete in the start reply. The ticket is then finished here, with
    // the start event still sent before the finish event, and no status call is made.
    if (done && done.text() == "true" && m_active) {
        FileReferenceTicketPtr active = std::move(m_active);
        m_active.reset();
        active->setStoreProgress(100);
        active->setStatus(FileUploadConstants::CAPTION_FINISHED_FILE);
        refreshList();
        sendProgress(active, 100);
        dispatchEvent(started);
        auto finished = std::make_shared<FileStoreClientEvent>(FileStoreClientEvent::FILE_STORE_FINISHED);
        finished->info = childText(root.firstElement("storeFileStart"), "contentItemId");
        finished->ticket = active;
        dispatchEvent(finished);
        storeFile();
        return;
    }
    dispatchEvent(started);
    // The first status call follows at once; POLL_DELAY applies only to the ones after it.
    checkTicketStatus();
}

void FileStoreClient::onStatus(platform::core::Event& event)
{
    if (uncacheEventToken(event).isUndefined())
        return;
    auto& answer = static_cast<RPCFileUploadEvent&>(event);
    auto document = answer.tokent()->hasResult() ? resultDocument(answer.tokent()->result()) : nullptr;
    // A reply that cannot be read as XML counts as a failed request and uses up one of the same
    // attempts.
    if (!document) {
        onStatusRequestFailed("Malformed status reply");
        return;
    }
    if (cloudMode())
        parseTicketStatusResult(*document);
    else
        parseStoreStatusResult(*document);
}

void FileStoreClient::parseTicketStatusResult(const platform::xml::XMLDocument& document)
{
    // A readable reply ends the run of failures, since STATUS_FAILURES_MAX counts failures in a
    // row.
    m_statusFailures = 0;
    XMLNode root = document.root();
    std::vector<XMLNode> statuses = root ? root.elements("status") : std::vector<XMLNode>();
    // A lone "undetermined" status decides nothing: the tickets stay as they are, m_budget is not
    // touched, and the question is asked again later.
    if (statuses.size() == 1 && statuses[0].text() == "undetermined") {
        recheck();
        return;
    }
    if (!statuses.empty()) {
        for (const auto& entry : statuses) {
            std::string ticketText = childText(entry, "ticket");
            auto found = std::find_if(m_pending.rbegin(), m_pending.rend(),
                [&](const auto& t) { return t->ticket() == ticketText; });
            // An entry whose ticket text matches nothing in the queue is passed over.
            if (found == m_pending.rend())
                continue;
            FileReferenceTicketPtr ticket = *found;
            // The failure mark is read first, so an entry carrying both marks counts as failed.
            if (childText(entry, "failed") == "true") {
                failTicket(ticket);
            } else if (childText(entry, "done") == "true") {
                XMLNode proxy = entry.firstElement("contentItemIDProxy");
                double proxyId = proxy ? platform::core::parseNumber(proxy.text()) : NAN;
                finishTicket(ticket, childText(entry, "contentItemID"), proxyId);
            } else {
                ticket->setStatus(FileUploadConstants::CAPTION_STORING);
                XMLNode progress = entry.firstElement("progress");
                // NaN stands for a missing or unreadable figure; the ticket then keeps its last
                // progress.
                double percent = progress ? platform::core::parseLeadingInt(progress.text(), 10) : NAN;
                if (!std::isnan(percent)) {
                    ticket->setStoreProgress(percent);
                    sendProgress(ticket, percent);
                }
            }
        }
    } else if (m_budget > 0) {
        // A reply without status entries costs one attempt. With RETRY_ATTEMPTS at 2, the first
        // takes the budget to 1 and the second to 0, each followed by another poll; the third
        // empties the queue and refills the budget.
        --m_budget;
    } else {
        foundation::utils::logging::CustomLogger::getInstance(this).warn("No status information on the upload");
        m_pending.clear();
        m_budget = RETRY_ATTEMPTS;
    }
    // This is tested after the loop because finishing or failing tickets shrinks the queue, and
    // listeners may have added to it meanwhile. An empty queue goes to storeFile, which reports
    // the end.
    if (!m_pending.empty())
        recheck();
    else
        storeFile();
    refreshList();
}

void FileStoreClient::parseStoreStatusResult(const platform::xml::XMLDocument& document)
{
    m_statusFailures = 0;
    XMLNode root = document.root();
    std::vector<XMLNode> statuses = root ? root.elements("status") : std::vector<XMLNode>();
    if (statuses.size() == 1 && statuses[0].text() == "undetermined") {
        recheck();
        return;
    }
    // The root must be storeFileStatus and hold a done element somewhere, whatever its text. Its
    // value is then read from the direct status child, and anything but "true" means the store is
    // still going on.
    if (root && root.localName() == "storeFileStatus" && root.firstDescendant("done")) {
        XMLNode status = root.firstElement("status");
        if (childText(status, "done") == "true" && m_active) {
            FileReferenceTicketPtr active = std::move(m_active);
            m_active.reset();
            active->setStoreProgress(100);
            active->setStatus(FileUploadConstants::CAPTION_FINISHED_FILE);
            sendProgress(active, 100);
            auto finished = std::make_shared<FileStoreClientEvent>(FileStoreClientEvent::FILE_STORE_FINISHED);
            finished->info = storedItemId(root);
            finished->ticket = active;
            dispatchEvent(finished);
            storeFile();
        } else {
            XMLNode progress = status ? status.firstElement("progress") : XMLNode();
            double percent = progress ? platform::core::parseLeadingInt(progress.text(), 10) : NAN;
            if (!std::isnan(percent) && m_active) {
                m_active->setStoreProgress(percent);
                sendProgress(m_active, percent);
            }
            // This is also reached when the reply says done but no ticket is active; the next
            // checkTicketStatus then moves on to storeFile.
            recheck();
        }
    } else {
        // An "error" reply, or one of another root that says nothing of the store: the store failed.
        FileReferenceTicketPtr active = std::move(m_active);
        m_active.reset();
        failTicket(active);
        storeFile();
    }
    refreshList();
}

void FileStoreClient::onCallFailed(const Variant& value)
{
    // A failed store start fails its ticket at once, whereas a failed status call is tried again.
    if (value.isString() && value.asString() == STORE_CALL) {
        FileReferenceTicketPtr active = std::move(m_active);
        m_active.reset();
        failTicket(active);
        refreshList();
        storeFile();
        return;
    }
    onStatusRequestFailed("fault of the status call");
}

void FileStoreClient::onStatusRequestFailed(const std::string&)
{
    // With STATUS_FAILURES_MAX at 5, the first four failures in a row each set another poll and
    // the fifth gives up.
    if (++m_statusFailures < STATUS_FAILURES_MAX) {
        std::weak_ptr<char> alive = m_alive;
        m_pollTimer.cancel();
        m_pollTimer = platform::runtime::Scheduler::callAfter(POLL_DELAY, [this, alive] {
            if (alive.lock())
                checkTicketStatus();
        });
        return;
    }
    m_statusFailures = 0;
    if (cloudMode()) {
        // The queue is moved aside first because failTicket erases from m_pending, which would
        // upset a loop over it. Tickets that listeners add meanwhile land in the emptied queue and
        // are taken up by storeFile below.
        std::deque<FileReferenceTicketPtr> pending = std::move(m_pending);
        m_pending.clear();
        for (const auto& ticket : pending)
            failTicket(ticket);
    } else {
        FileReferenceTicketPtr active = std::move(m_active);
        m_active.reset();
        failTicket(active);
    }
    refreshList();
    storeFile();
}

}  // namespace application::fileUploader::com
