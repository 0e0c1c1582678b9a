/*
 * Picks up uploads that the server already holds and passes them to the file storer, and adds an
 * indexing call before the manager reports that all is finished. syncUploads starts a sync client,
 * whose FILE_SELECTED events become entries in the ticket list and whose FINISH releases it.
 * checkAllFinished sends the listed tickets in a StoreIndexCall and goes on to the base check when
 * that call is answered. Several sync clients and index calls may be open at once, each owned by
 * its list.
 */
#include "applications/mobile/uploader/SyncUploadManager.h"

#include "application/fileUploader/com/UploadFileStoreClient.h"
#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cms/CMSApplication.h"
#include "applications/mobile/uploader/StoreIndexCall.h"
#include "applications/mobile/views/Notice.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Scheduler.h"
#include "services/rpc/RPCConnection.h"

#include <algorithm>

namespace applications::mobile::uploader {

using application::fileUploader::FileInfo;
using application::fileUploader::FileReferenceTicketPtr;
using application::fileUploader::events::FileUploadEvent;
using foundation::kernel::captions::CaptionManager;

SyncUploadManager::SyncUploadManager(std::optional<std::vector<platform::files::FileFilter>> filters)
    : FileUploadManager(std::move(filters)), m_rpcConnection(services::rpc::RPCConnection::getInstance())
{
}

// The sync clients are shared and may outlive the manager, so its listeners are taken off here.
SyncUploadManager::~SyncUploadManager()
{
    for (const auto& client : m_syncClients) {
        client->removeEventListener(FileUploadEvent::FILE_SELECTED, this, &SyncUploadManager::onSyncFileSelected);
        client->removeEventListener(FileUploadEvent::FINISH, this, &SyncUploadManager::onSyncFinish);
    }
}

std::shared_ptr<applications::cms::forms::ICMSFormFactory> SyncUploadManager::formFactory() const
{
    return applications::cms::CMSApplication::formFactory();
}

// Shows the user the names joined as "a.mp4, b.mp4"; the log line also gets the number of failed
// and stored files.
void SyncUploadManager::generateStoreFailedMessage(const std::vector<std::string>& names, int storedCount)
{
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    views::Notice::show(CaptionManager::getCaption("StoreErrorMessage", {}, {joined}));
    foundation::utils::logging::CustomLogger::getInstance(this).info("{STORING_FAILED} "
        + CaptionManager::getCaption("StoringFailedInfo", "FileUploader",
            {static_cast<double>(names.size()), static_cast<double>(storedCount)})
        + joined);
}

application::fileUploader::com::IFileStoreClientPtr SyncUploadManager::createFileStoreClient(
    const application::fileUploader::IFIleUploadProgressPtr& progress)
{
    return std::make_shared<application::fileUploader::com::UploadFileStoreClient>(m_rpcConnection, progress);
}

// While uploads run, the base check is made directly. Otherwise it waits for the index call, whose
// failure counts as an answer too, so a fault does not hold up the finish.
void SyncUploadManager::checkAllFinished()
{
    if (isUploading()) {
        FileUploadManager::checkAllFinished();
        return;
    }
    std::vector<std::string> tickets;
    for (const auto& entry : fileRefTickets()->items)
        tickets.push_back(entry->ticket());
    // The callback needs the address of a call that does not exist yet. The shared holder is
    // filled right after construction and before send, so the callback reads the right pointer.
    auto holder = std::make_shared<StoreIndexCall*>(nullptr);
    auto call = std::make_unique<StoreIndexCall>(m_rpcConnection, [this, holder] { onIndexAnswered(*holder); });
    StoreIndexCall* raw = call.get();
    *holder = raw;
    // Stored before sending, so that onIndexAnswered finds the call however soon the answer comes.
    m_indexCalls.push_back(std::move(call));
    raw->send(tickets);
}

void SyncUploadManager::onIndexAnswered(StoreIndexCall* call)
{
    auto found = std::find_if(m_indexCalls.begin(), m_indexCalls.end(), [&](const auto& c) { return c.get() == call; });
    // The call reports from its last step: it may go at once.
    if (found != m_indexCalls.end())
        m_indexCalls.erase(found);
    // An upload may have started while the call was out, so the state is tested again.
    if (!isUploading())
        FileUploadManager::checkAllFinished();
}

std::shared_ptr<SyncUploadClient> SyncUploadManager::createSyncUploaderClient()
{
    return std::make_shared<SyncUploadClient>(application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER);
}

void SyncUploadManager::syncUploads(double userId)
{
    foundation::utils::logging::CustomLogger::getInstance(this).debug("Started synching uploads");
    auto client = createSyncUploaderClient();
    client->addEventListener(FileUploadEvent::FILE_SELECTED, this, &SyncUploadManager::onSyncFileSelected);
    client->addEventListener(FileUploadEvent::FINISH, this, &SyncUploadManager::onSyncFinish);
    // This reference keeps the client alive until FINISH; without it the client would go at the
    // end of this method and its reply would be ignored.
    m_syncClients.push_back(client);
    client->getSyncStatus(userId);
}

// Turns an upload that has ended at the server into a local entry. The new entry takes over the
// server's ticket id, so storing and indexing refer to that upload.
void SyncUploadManager::onSyncFileSelected(platform::core::Event& event)
{
    auto& selected = static_cast<FileUploadEvent&>(event);
    auto file = selected.detail.get("file").asNative<FileInfo>();
    if (!file)
        return;
    FileReferenceTicketPtr entry = createFileReferenceTicket(file);
    entry->setTicket(selected.detail.get("ticket").toString());
    registerFileInfo(file, false);
    // A file the intake refuses is reported, never stored.
    if (!file->valid())
        return;
    // The transfer is already over, so there is nothing left to cancel; the entry goes straight to
    // the storer without passing through an upload client.
    entry->setIsCancelable(false);
    initFileStorer(fileUploadProgress());
    fileStorer()->addFile(entry);
    fileRefTickets()->items.push_back(entry);
    fileRefTickets()->refresh();
    dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::UPLOAD_START));
}

void SyncUploadManager::onSyncFinish(platform::core::Event& event)
{
    // The event carries just its target, so the owning shared pointer is found by comparing
    // addresses.
    auto found = std::find_if(m_syncClients.begin(), m_syncClients.end(), [&](const auto& client) {
        return static_cast<platform::core::IEventDispatcher*>(client.get()) == event.target();
    });
    if (found == m_syncClients.end())
        return;
    auto client = *found;
    client->removeEventListener(FileUploadEvent::FILE_SELECTED, this, &SyncUploadManager::onSyncFileSelected);
    client->removeEventListener(FileUploadEvent::FINISH, this, &SyncUploadManager::onSyncFinish);
    m_syncClients.erase(found);
    // The client is still dispatching FINISH here, so its last reference is kept until a later
    // turn.
    platform::runtime::Scheduler::callLater([client] {});
}

}  // namespace applications::mobile::uploader
