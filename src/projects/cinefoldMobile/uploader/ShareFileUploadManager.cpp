/*
 * Carries a stored file through sharing, saving and exporting, each step started by the event that
 * ends the one before. A registered publish moves through three maps: by file path until the file
 * is shared, by token until the save ends, by export job until the export ends. A file without an
 * active publish stops after sharing. Handlers ignore events whose token, job or entry they cannot
 * find, and each route that ends calls checkAllFinished, directly or through endWithError.
 */
#include "projects/cinefoldMobile/uploader/ShareFileUploadManager.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/FileReferenceUploadClientEvent.h"
#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/models/ICMSContextM.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "projects/cinefoldMobile/events/ShareEvent.h"
#include "projects/cinefoldMobile/uploader/ShareSyncUploadClient.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/ContentItemEvent.h"

namespace projects::cinefoldMobile::uploader {

using application::fileUploader::events::FileReferenceUploadClientEvent;
using application::fileUploader::events::FileStoreClientEvent;
using applications::cinefold::controllers::ExportToken;
using events::ShareEvent;
using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using models::ShareToken;
using services::rpc::events::ContentItemEvent;

ShareFileUploadManager::ShareFileUploadManager(std::optional<std::vector<platform::files::FileFilter>> filters)
    : ResumableUploadManager(std::move(filters)),
      m_shareFileManager(std::make_shared<managers::ShareFileManager>(services::rpc::RPCConnection::getInstance()))
{
    m_shareFileManager->addEventListener(ShareEvent::FILE_SHARED, this, &ShareFileUploadManager::onFileShared);
    m_shareFileManager->addEventListener(ShareEvent::SHARE_FAILED, this, &ShareFileUploadManager::onShareFailed);
}

// Tokens and jobs are shared objects that may outlive the manager, and their listeners are bound
// to this, so they must be removed here. A waiting token listens for LOADED or COMPLETE depending
// on its stage, hence both removals.
ShareFileUploadManager::~ShareFileUploadManager()
{
    m_shareFileManager->removeEventListener(ShareEvent::FILE_SHARED, this, &ShareFileUploadManager::onFileShared);
    m_shareFileManager->removeEventListener(ShareEvent::SHARE_FAILED, this, &ShareFileUploadManager::onShareFailed);
    for (const auto& [token, entry] : m_byToken) {
        token->removeEventListener(ContentItemEvent::LOADED, this, &ShareFileUploadManager::onShareLoaded);
        token->removeEventListener(ShareToken::COMPLETE, this, &ShareFileUploadManager::onSaveComplete);
    }
    for (const auto& [token, entry] : m_byExport) {
        token->removeEventListener(ExportToken::COMPLETE, this, &ShareFileUploadManager::onExportComplete);
        token->removeEventListener(ExportToken::REJECTED, this, &ShareFileUploadManager::onExportRejected);
    }
}

applications::cms::models::ICMSContextM* ShareFileUploadManager::context() const
{
    return dynamic_cast<applications::cms::models::ICMSContextM*>(applications::cms::CMSApplication::context().get());
}

std::string ShareFileUploadManager::keyOf(const application::fileUploader::FileReferenceTicketPtr& entry)
{
    if (!entry || !entry->file() || !entry->file()->file())
        return {};
    return entry->file()->file()->nativePath();
}

// The registration is ignored while sharing is off. Registering the same path again replaces the
// earlier token. It has to happen before the file is shared, since onFileShared looks for it just
// once.
void ShareFileUploadManager::registerPublish(const platform::files::File& file, const models::ShareTokenPtr& token)
{
    if (m_shareEnabled && token)
        m_byFile[file.nativePath()] = token;
}

models::ShareTokenPtr ShareFileUploadManager::publishFor(const platform::files::File& file) const
{
    auto found = m_byFile.find(file.nativePath());
    return found == m_byFile.end() ? nullptr : found->second;
}

ShareFileUploadManager::EntryPtr ShareFileUploadManager::entryOf(const models::ShareTokenPtr& token) const
{
    auto found = m_byToken.find(token);
    return found == m_byToken.end() ? nullptr : found->second;
}

ShareFileUploadManager::EntryPtr ShareFileUploadManager::entryOfExport(const ExportToken* token) const
{
    // The map is keyed by shared pointer while the caller has a raw one, so the jobs are compared
    // one by one.
    for (const auto& [job, entry] : m_byExport)
        if (job.get() == token)
            return entry;
    return nullptr;
}

std::shared_ptr<applications::mobile::uploader::SyncUploadClient> ShareFileUploadManager::createSyncUploaderClient()
{
    return std::make_shared<ShareSyncUploadClient>(application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER);
}

application::fileUploader::FileInfoPtr ShareFileUploadManager::createFileInfoInstance(const platform::files::File& file)
{
    if (!m_shareEnabled)
        return ResumableUploadManager::createFileInfoInstance(file);
    auto info = std::make_shared<ShareFileInfo>(file.name(), static_cast<double>(file.size()), file);
    auto* workspace = context();
    // The target is fixed when the record is made, so switching projects during the upload does
    // not redirect the file. Without a current project shareId stays 0.
    if (workspace && workspace->currentProject())
        info->setShareId(workspace->currentProject()->collaborationSpaceId());
    return info;
}

application::fileUploader::FileReferenceTicketPtr ShareFileUploadManager::createFileReferenceTicket(
    const application::fileUploader::FileInfoPtr& file)
{
    // The type of the record decides, not the present value of m_shareEnabled, so a record made
    // while sharing was on still gets a share entry.
    if (auto share = std::dynamic_pointer_cast<ShareFileInfo>(file))
        return std::make_shared<ShareFileReferenceTicket>(share);
    return ResumableUploadManager::createFileReferenceTicket(file);
}

void ShareFileUploadManager::onFileStoreFinished(platform::core::Event& event)
{
    ResumableUploadManager::onFileStoreFinished(event);
    auto& stored = static_cast<FileStoreClientEvent&>(event);
    auto entry = std::dynamic_pointer_cast<ShareFileReferenceTicket>(stored.ticket);
    // With sharing switched off meanwhile, or with a plain entry, being stored is the end of the
    // route.
    if (!m_shareEnabled || !entry) {
        checkAllFinished();
        return;
    }
    // The proxy id wins and the info text is the fallback: proxyId 0 with info "512" gives 512.
    // The test below is written as !(id > 0) so that it also rejects NaN, which id <= 0 would let
    // through.
    const double id = stored.proxyId > 0 ? stored.proxyId : platform::core::parseNumber(stored.info);
    if (!(id > 0)) {
        // Without the stored item's id there is nothing to share.
        CustomLogger::getInstance(this).error("Stored file without an item id, not shared: " + entry->name());
        dropPublishOf(entry);
        endWithError(entry);
        return;
    }
    // shareFile is given just the entry, so the item id must be on it before the call.
    entry->setContentItemId(id);
    entry->setStatus(CaptionManager::getCaption("Sharing"));
    m_shareFileManager->shareFile(entry);
}

// Ends the route of a file without an active publish, or moves the publish from the file map to
// the token map and tries to start its save.
void ShareFileUploadManager::onFileShared(platform::core::Event& event)
{
    auto entry = std::dynamic_pointer_cast<ShareFileReferenceTicket>(static_cast<ShareEvent&>(event).object);
    if (!entry)
        return;
    entry->setStatus(CaptionManager::getCaption("Shared"));
    auto found = m_byFile.find(keyOf(entry));
    if (found == m_byFile.end()) {
        checkAllFinished();
        return;
    }
    auto token = found->second;
    // A registration is used once: a later upload of the same file publishes only if it is
    // registered again. The token was copied above because erasing invalidates the iterator.
    m_byFile.erase(found);
    if (!token->active) {
        checkAllFinished();
        return;
    }
    // clearPublish finds its entry through this map, so the token has to be in it before the call.
    // The call is virtual and reaches a subclass's override first.
    m_byToken[token] = entry;
    clearPublish(token);
}

// Decides what becomes of a shared file's publish. An unknown token is ignored, an inactive one is
// dropped and its route ends, and an active one that is not yet enabled stays in the map. Calling
// this again once the token is enabled starts the save.
void ShareFileUploadManager::clearPublish(const models::ShareTokenPtr& token)
{
    auto found = m_byToken.find(token);
    if (found == m_byToken.end())
        return;
    auto entry = found->second;
    if (!token->active) {
        m_byToken.erase(found);
        checkAllFinished();
        return;
    }
    if (!token->enabled)
        return;
    entry->setStatus(CaptionManager::getCaption("Saving"));
    // Added before the request, so that the answer is not missed even if it arrives during the
    // call.
    token->addEventListener(ContentItemEvent::LOADED, this, &ShareFileUploadManager::onShareLoaded);
    m_shareFileManager->getFullContentItemObjectData(entry->contentItemId(), token);
}

models::ShareTokenPtr ShareFileUploadManager::tokenOf(platform::core::Event& event) const
{
    for (const auto& [token, entry] : m_byToken)
        if (event.currentTarget() == token.get())
            return token;
    return nullptr;
}

// Second stage of a publish: the item data is there, so the token stops listening for LOADED,
// starts listening for COMPLETE and goes to the save manager. That manager is created from the
// factory on first need and then kept for later saves.
void ShareFileUploadManager::onShareLoaded(platform::core::Event& event)
{
    auto token = tokenOf(event);
    if (!token)
        return;
    token->removeEventListener(ContentItemEvent::LOADED, this, &ShareFileUploadManager::onShareLoaded);
    token->addEventListener(ShareToken::COMPLETE, this, &ShareFileUploadManager::onSaveComplete);
    if (!m_saveManager && managers::SaveManagers::factory())
        m_saveManager = managers::SaveManagers::factory()();
    if (!m_saveManager) {
        CustomLogger::getInstance(this).error("No save manager: the share cannot be saved");
        token->removeEventListener(ShareToken::COMPLETE, this, &ShareFileUploadManager::onSaveComplete);
        // tokenOf has just found this token in the map, so operator[] reads the existing entry and
        // inserts nothing.
        endWithError(m_byToken[token]);
        m_byToken.erase(token);
        return;
    }
    m_saveManager->saveShare(token);
}

void ShareFileUploadManager::onSaveComplete(platform::core::Event& event)
{
    auto token = tokenOf(event);
    if (!token)
        return;
    token->removeEventListener(ShareToken::COMPLETE, this, &ShareFileUploadManager::onSaveComplete);
    // Copied before the erase, because the entry is still needed for its status and for the
    // export.
    auto entry = m_byToken[token];
    m_byToken.erase(token);
    if (token->saveFailed) {
        endWithError(entry);
        return;
    }
    // A save without a valid edit id, or a token without an export job, ends as shared: there is
    // nothing to export.
    if (!(token->savedEditId > 0) || !token->exportToken) {
        entry->setStatus(CaptionManager::getCaption("Shared"));
        checkAllFinished();
        return;
    }
    auto job = token->exportToken;
    // The job exports the saved edit, not the uploaded item, into the space recorded when the file
    // was handed over.
    job->setContentItemId(token->savedEditId);
    job->collaborationSpaceId = entry->shareId();
    entry->setStatus(CaptionManager::getCaption("Publishing"));
    // The map entry and both listeners are in place before the command runs, because takeExport
    // needs them if the job finishes or is rejected during execute.
    m_byExport[job] = entry;
    job->addEventListener(ExportToken::COMPLETE, this, &ShareFileUploadManager::onExportComplete);
    job->addEventListener(ExportToken::REJECTED, this, &ShareFileUploadManager::onExportRejected);
    auto workspace = applications::cms::CMSApplication::context();
    if (workspace && workspace->commandManager())
        workspace->commandManager()->execute(applications::cms::commands::Commands::EXPORT, platform::core::Variant::native(job));
}

ShareFileUploadManager::EntryPtr ShareFileUploadManager::takeExport(platform::core::Event& event)
{
    for (auto it = m_byExport.begin(); it != m_byExport.end(); ++it) {
        if (event.currentTarget() != it->first.get())
            continue;
        // Job and entry are copied because erasing the map node destroys its references, and the
        // job is the object whose event is being handled.
        auto job = it->first;
        auto entry = it->second;
        job->removeEventListener(ExportToken::COMPLETE, this, &ShareFileUploadManager::onExportComplete);
        job->removeEventListener(ExportToken::REJECTED, this, &ShareFileUploadManager::onExportRejected);
        m_byExport.erase(it);
        return entry;
    }
    return nullptr;
}

void ShareFileUploadManager::onExportComplete(platform::core::Event& event)
{
    auto entry = takeExport(event);
    // Null means that the job is not, or no longer, in the map, so a repeated event does nothing.
    if (!entry)
        return;
    entry->setStatus(CaptionManager::getCaption("Published"));
    checkAllFinished();
}

void ShareFileUploadManager::onExportRejected(platform::core::Event& event)
{
    if (auto entry = takeExport(event))
        endWithError(entry);
}

// Handles two kinds of failure. An event with an entry means that the share itself failed, when
// the publish is still registered by file. One without an entry is matched by its token, which is
// already waiting in the token map.
void ShareFileUploadManager::onShareFailed(platform::core::Event& event)
{
    auto& failed = static_cast<ShareEvent&>(event);
    if (auto entry = std::dynamic_pointer_cast<ShareFileReferenceTicket>(failed.object)) {
        dropPublishOf(entry);
        endWithError(entry);
        return;
    }
    auto token = std::static_pointer_cast<ShareToken>(failed.token);
    // A null token gives end(), so an event with neither an entry nor a known token is ignored.
    auto found = token ? m_byToken.find(token) : m_byToken.end();
    if (found == m_byToken.end())
        return;
    auto entry = found->second;
    token->removeEventListener(ContentItemEvent::LOADED, this, &ShareFileUploadManager::onShareLoaded);
    m_byToken.erase(found);
    endWithError(entry);
}

// Common end of the failed routes. A non-empty CAPTION_ERROR takes precedence over the "Error"
// caption, and the check for the end of all uploads runs even for a null entry.
void ShareFileUploadManager::endWithError(const EntryPtr& entry)
{
    if (entry)
        entry->setStatus(CAPTION_ERROR.empty() ? CaptionManager::getCaption("Error") : CAPTION_ERROR);
    checkAllFinished();
}

void ShareFileUploadManager::dropPublishOf(const application::fileUploader::FileReferenceTicketPtr& entry)
{
    // keyOf returns an empty string when the entry has no device file, and then there is no
    // registration to look for.
    if (auto key = keyOf(entry); !key.empty())
        m_byFile.erase(key);
}

void ShareFileUploadManager::onFileStoreFailed(platform::core::Event& event)
{
    ResumableUploadManager::onFileStoreFailed(event);
    // This file will not reach onFileShared, so its registration would otherwise remain and attach
    // itself to a later upload of the same path.
    dropPublishOf(static_cast<FileStoreClientEvent&>(event).ticket);
    checkAllFinished();
}

void ShareFileUploadManager::onUploadCanceled(platform::core::Event& event)
{
    ResumableUploadManager::onUploadCanceled(event);
    // As after a failed store, the registration must not outlive the cancelled upload.
    dropPublishOf(static_cast<FileReferenceUploadClientEvent&>(event).fileReferenceTicket);
    checkAllFinished();
}

}  // namespace projects::cinefoldMobile::uploader
