/*
 * Adds system notifications, cancelling and the removal of trimmed copies to the base manager's
 * upload, share and publish chain. The base handlers take tokens and entries out of their maps as
 * they go, so overrides that need one look it up before calling the base. The notification is sent
 * at the stage where a file's route ends well: stored, shared or exported.
 */
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"

#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "projects/cinefoldMobile/events/ShareEvent.h"
#include "projects/cinefoldMobile/managers/Notifications.h"

namespace projects::cinefoldMobile::uploader {

using application::fileUploader::events::FileStoreClientEvent;
using application::fileUploader::events::FileUploadEvent;
using managers::Notifications;

application::fileUploader::FileInfoPtr MobileFileUploadManager::uploadFile(const platform::files::File& file)
{
    // Set before the hand-over, so that cancelCurrent can already match this path while the base
    // is queueing the file.
    m_currentFile = file;
    return ShareFileUploadManager::uploadFile(file);
}

void MobileFileUploadManager::cancelCurrent()
{
    if (!m_currentFile)
        return;
    for (const auto& entry : fileRefTickets()->items) {
        if (keyOf(entry) != m_currentFile->nativePath())
            continue;
        // The loop is left right after the dispatch, so a listener that changes the queue cannot
        // upset the iteration.
        entry->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::CANCEL));
        m_currentFile.reset();
        return;
    }
}

bool MobileFileUploadManager::isTrimmedFile(const platform::files::File& file)
{
    auto folder = platform::files::File::applicationStorageDirectory().resolvePath("trimFolder");
    if (!folder.ok())
        return false;
    return file.parent().nativePath() == folder.value().nativePath() && file.name().find("trim") != std::string::npos;
}

void MobileFileUploadManager::deleteIfTrimmed(const application::fileUploader::FileReferenceTicketPtr& entry)
{
    if (!entry || !entry->file() || !entry->file()->file())
        return;
    const auto& file = *entry->file()->file();
    if (isTrimmedFile(file))
        (void)file.deleteFile();  // already gone: nothing to do
}

void MobileFileUploadManager::clearPublish(const models::ShareTokenPtr& token)
{
    // Looked up first because the base erases an inactive token. An entry exists here only once
    // its file has been shared, so the local copy is no longer needed for the upload.
    auto entry = entryOf(token);
    if (entry && !token->active)
        Notifications::instance().notifyUpload(entry);
    ShareFileUploadManager::clearPublish(token);
    if (entry)
        deleteIfTrimmed(entry);
}

void MobileFileUploadManager::onFileStoreFinished(platform::core::Event& event)
{
    ShareFileUploadManager::onFileStoreFinished(event);
    if (!shareEnabled())
        Notifications::instance().notifyUpload(static_cast<FileStoreClientEvent&>(event).ticket);
}

void MobileFileUploadManager::onFileShared(platform::core::Event& event)
{
    auto entry = static_cast<events::ShareEvent&>(event).object;
    std::optional<platform::files::File> file;
    if (entry && entry->file())
        file = entry->file()->file();
    // Read before the base call, which erases the registration. An active publish is not notified
    // here but on export, or in clearPublish if it has been made inactive by then.
    auto token = file ? publishFor(*file) : nullptr;
    if (entry && (!token || !token->active))
        Notifications::instance().notifyUpload(entry);
    ShareFileUploadManager::onFileShared(event);
}

void MobileFileUploadManager::onExportComplete(platform::core::Event& event)
{
    // The base removes the job from its map, so the entry has to be found first.
    if (auto* job = dynamic_cast<applications::cinefold::controllers::ExportToken*>(event.currentTarget()))
        if (auto entry = entryOfExport(job))
            Notifications::instance().notifyExport(entry, *job);
    ShareFileUploadManager::onExportComplete(event);
}

void MobileFileUploadManager::cleanup(const application::fileUploader::FileReferenceTicketPtr& entry)
{
    ShareFileUploadManager::cleanup(entry);
    deleteIfTrimmed(entry);
}

}  // namespace projects::cinefoldMobile::uploader
