#pragma once

#include "applications/mobile/uploader/ResumableUploadManager.h"
#include "projects/cinefoldMobile/managers/ISaveManager.h"
#include "projects/cinefoldMobile/managers/ShareFileManager.h"
#include "projects/cinefoldMobile/models/ShareToken.h"
#include "projects/cinefoldMobile/uploader/ShareFileReferenceTicket.h"

#include <map>
#include <memory>
#include <string>

namespace applications::cms::models {
class ICMSContextM;
}

namespace projects::cinefoldMobile::uploader {

// While sharing is on, shares every stored file into the project that was current when it was handed
// over, and carries a registered publish on to its save and export.
class ShareFileUploadManager : public applications::mobile::uploader::ResumableUploadManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.uploader::ShareFileUploadManager",
        applications::mobile::uploader::ResumableUploadManager)
public:
    using ExportTokenPtr = std::shared_ptr<applications::cinefold::controllers::ExportToken>;
    using EntryPtr = std::shared_ptr<ShareFileReferenceTicket>;

    explicit ShareFileUploadManager(std::optional<std::vector<platform::files::FileFilter>> filters = std::nullopt);
    ~ShareFileUploadManager() override;

    bool shareEnabled() const { return m_shareEnabled; }
    void setShareEnabled(bool value) { m_shareEnabled = value; }

    void registerPublish(const platform::files::File& file, const models::ShareTokenPtr& token);
    virtual void clearPublish(const models::ShareTokenPtr& token);

    // The publish registered for a device file, or null.
    models::ShareTokenPtr publishFor(const platform::files::File& file) const;
    // The entry a share token waits with, or null.
    EntryPtr entryOf(const models::ShareTokenPtr& token) const;
    EntryPtr entryOfExport(const applications::cinefold::controllers::ExportToken* token) const;

protected:
    std::shared_ptr<applications::mobile::uploader::SyncUploadClient> createSyncUploaderClient() override;
    application::fileUploader::FileInfoPtr createFileInfoInstance(const platform::files::File& file) override;
    application::fileUploader::FileReferenceTicketPtr createFileReferenceTicket(
        const application::fileUploader::FileInfoPtr& file) override;
    void onFileStoreFinished(platform::core::Event& event) override;
    void onFileStoreFailed(platform::core::Event& event) override;
    void onUploadCanceled(platform::core::Event& event) override;
    virtual void onFileShared(platform::core::Event& event);
    virtual void onExportComplete(platform::core::Event& event);

    managers::ShareFileManager& shareFileManager() { return *m_shareFileManager; }
    applications::cms::models::ICMSContextM* context() const;
    static std::string keyOf(const application::fileUploader::FileReferenceTicketPtr& entry);

private:
    void onShareFailed(platform::core::Event& event);
    void onShareLoaded(platform::core::Event& event);
    void onSaveComplete(platform::core::Event& event);
    void onExportRejected(platform::core::Event& event);
    // The entry waiting for the job that fired `event`, out of the map, with the job's listeners removed.
    EntryPtr takeExport(platform::core::Event& event);
    void endWithError(const EntryPtr& entry);
    void dropPublishOf(const application::fileUploader::FileReferenceTicketPtr& entry);
    models::ShareTokenPtr tokenOf(platform::core::Event& event) const;

    bool m_shareEnabled = false;
    // The publish map, by stage: device file (native path) -> token, token -> entry, export token -> entry.
    std::map<std::string, models::ShareTokenPtr> m_byFile;
    std::map<models::ShareTokenPtr, EntryPtr> m_byToken;
    std::map<ExportTokenPtr, EntryPtr> m_byExport;
    std::shared_ptr<managers::ShareFileManager> m_shareFileManager;
    std::shared_ptr<managers::ISaveManager> m_saveManager;
};

}  // namespace projects::cinefoldMobile::uploader
