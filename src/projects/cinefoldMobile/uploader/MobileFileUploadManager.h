#pragma once

#include "projects/cinefoldMobile/uploader/ShareFileUploadManager.h"

#include <optional>

namespace projects::cinefoldMobile::uploader {

// The upload manager the application runs: files come only from the media-components extension,
// each stored file gets one system notification, and trimmed copies are deleted once uploaded.
class MobileFileUploadManager : public ShareFileUploadManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.uploader::MobileFileUploadManager", ShareFileUploadManager)
public:
    using ShareFileUploadManager::ShareFileUploadManager;

    application::fileUploader::FileInfoPtr uploadFile(const platform::files::File& file) override;
    void cancelCurrent();
    void startFileUploader() override {}
    void clearPublish(const models::ShareTokenPtr& token) override;

    const std::optional<platform::files::File>& currentFile() const { return m_currentFile; }
    // A file in "trimFolder" of the application storage whose name contains "trim".
    static bool isTrimmedFile(const platform::files::File& file);

protected:
    void selectHandler(platform::core::Event&) override {}
    void onFileStoreFinished(platform::core::Event& event) override;
    void onFileShared(platform::core::Event& event) override;
    void onExportComplete(platform::core::Event& event) override;
    void cleanup(const application::fileUploader::FileReferenceTicketPtr& entry) override;

private:
    static void deleteIfTrimmed(const application::fileUploader::FileReferenceTicketPtr& entry);

    std::optional<platform::files::File> m_currentFile;
};

}  // namespace projects::cinefoldMobile::uploader
