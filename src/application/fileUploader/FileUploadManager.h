/*
 * Couples a file chooser to a chain of remote clients: chosen files become FileInfo objects, then
 * tickets, which go from a ticket client per batch to one upload client and one store client. The
 * clients report back through events, and the sizes and counts kept here can be passed on to the
 * progress view. Upload and storing have separate done flags, because they are separate phases
 * with their own clients. Subclasses can replace the clients, tickets and file objects through the
 * virtual create methods.
 */
#pragma once

#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/IFIleUploadProgress.h"
#include "application/fileUploader/com/IFileStoreClient.h"
#include "application/fileUploader/com/IFileUploader.h"
#include "application/fileUploader/com/TicketsLoadClient.h"
#include "applications/cms/forms/IFileUploadManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/files/FileBrowser.h"
#include "platform/files/FileFilter.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace application::fileUploader {

// Turns picked files into content items: the intake (checks, media types, the file browser) and the
// queue (tickets, upload and store clients, overall progress, cancel, batch end).
class FileUploadManager : public platform::core::EventDispatcher,
                          public virtual applications::cms::forms::IFileUploadManager {
    PLATFORM_CLASS_NAME("application.fileUploader::FileUploadManager", platform::core::EventDispatcher)
public:
    // The static settings are shared by every manager in the process, so a change made for one
    // instance applies to the others as well.
    static inline std::string UPLOAD_MODE = "local";
    static inline bool STORING_ASYNC = true;
    static inline bool IS_BROWSING = false;
    // The captions are default-constructed and hold no text until fillCaptions() or a direct
    // assignment sets them.
    static inline std::string CAPTION_ADDED;
    static inline std::string CAPTION_NOT_SUPPORTED;
    static inline std::string CAPTION_UPLOADED;
    static inline std::string CAPTION_ERROR;

    static const std::vector<std::string>& imageTypes();
    static const std::vector<std::string>& videoTypes();
    static const std::vector<std::string>& soundTypes();
    // The four default filters: all supported, images, videos, sounds.
    static std::vector<platform::files::FileFilter> defaultFilters();
    // Fills the four caption texts from the bundle "FileUploader".
    static void fillCaptions();

    // Call initialize() before use: it runs the construction steps that reach overridable hooks.
    explicit FileUploadManager(std::optional<std::vector<platform::files::FileFilter>> filters = std::nullopt);
    ~FileUploadManager() override;
    // A virtual call made inside a C++ constructor runs the version of the class under
    // construction, not a subclass's override. Keeping such steps here, after construction, lets
    // the overrides take effect.
    virtual void initialize();

    // Intake.
    virtual FileInfoPtr uploadFile(const platform::files::File& file);
    void uploadFiles(const std::vector<platform::files::File>& files);
    void startFileUploader() override;
    bool multiFile() const override { return m_multiFile; }
    void setMultiFile(bool value) override { m_multiFile = value; }
    bool uploadOnSelection() const override { return m_uploadOnSelection; }
    void setUploadOnSelection(bool value) override { m_uploadOnSelection = value; }
    bool acceptsExtension(const std::string& name) const;
    // Hands out the manager's own vector, not a copy. Iterators held by a caller can become
    // invalid when the selection changes.
    const std::vector<FileInfoPtr>& selectedFiles() const { return m_selectedFiles; }

    // Queue.
    void initUpload() override;
    void clear() override;
    void clearFinishedFiles() override;
    void cancelAll() override;
    void onUploadOneFileFinished(const FileReferenceTicketPtr& ticket);
    void setFolderId(double folderId) override { m_folderId = folderId; }
    double folderId() const { return m_folderId; }
    void setFileUploadProgress(IFIleUploadProgressPtr progress);
    const IFIleUploadProgressPtr& fileUploadProgress() const { return m_fileUploadProgress; }
    // The entries of the upload list, in their order.
    const FileReferenceTicketListPtr& fileRefTickets() const { return m_fileRefTickets; }
    std::shared_ptr<applications::cms::models::IDashboardState> dashboardState() const override { return m_dashboardState; }
    void setDashboardState(std::shared_ptr<applications::cms::models::IDashboardState> state) override
    {
        m_dashboardState = std::move(state);
    }
    bool hasImage() const override { return m_hasImage; }
    bool hasVideo() const override { return m_hasVideo; }
    bool hasSound() const override { return m_hasSound; }
    double totalSize() const override { return m_totalSize; }
    int uploadedCount() const override { return m_uploadedCount; }
    int storedCount() const { return m_storedCount; }
    // Covers both phases: with m_uploadDone true and m_storeDone false this still returns true, so
    // files that have arrived but are not stored yet count as work in progress.
    bool isUploading() const override { return !m_uploadDone || !m_storeDone; }

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

protected:
    // Creation hooks: a subclass returns its own type here, and the rest of the manager works with
    // it through the base type or interface.
    virtual FileReferenceTicketPtr createFileReferenceTicket(const FileInfoPtr& file);
    virtual FileInfoPtr createFileInfoInstance(const platform::files::File& file);
    virtual std::shared_ptr<platform::files::FileBrowser> createFileReference();
    void registerFileInfo(const FileInfoPtr& file, bool addToWaiting = true);
    void initFileStorer(const IFIleUploadProgressPtr& progress);
    virtual com::IFileStoreClientPtr createFileStoreClient(const IFIleUploadProgressPtr& progress);
    virtual com::IFileUploaderPtr createFileUploadClient(const IFIleUploadProgressPtr& progress);
    virtual void onUploadFinished(platform::core::Event& event);
    virtual void onUploadCanceled(platform::core::Event& event);
    // Empty here, so a subclass that wants to react to this event can override it without calling
    // the base.
    virtual void onUploadsFailed(platform::core::Event&) {}
    virtual void cleanup(const FileReferenceTicketPtr&) {}
    virtual void onFileStoreFinished(platform::core::Event& event);
    virtual void onFileStoreFailed(platform::core::Event& event);
    virtual void checkAllFinished();
    virtual void generateStoreFailedMessage(const std::vector<std::string>& names, int storedCount);
    virtual void selectHandler(platform::core::Event& event);
    virtual void cancelHandler(platform::core::Event& event);

    // Subclasses can use the two clients through these but cannot reassign the private pointers; a
    // different client comes in through the create methods.
    const com::IFileUploaderPtr& uploader() const { return m_uploader; }
    const com::IFileStoreClientPtr& fileStorer() const { return m_fileStorer; }
    // Changes the flag alone. It neither sends an event nor runs checkAllFinished().
    void setStoreDone(bool value) { m_storeDone = value; }

private:
    // One batch waiting for its tickets: its own ticket client and the entries it asked for.
    struct Batch {
        // Shared ownership keeps the ticket client alive at least as long as its batch stays in
        // m_batches.
        std::shared_ptr<com::TicketsLoadClient> client;
        std::vector<FileReferenceTicketPtr> entries;
    };

    void onTicketsRetrieved(platform::core::Event& event);
    void onTicketsFailed(platform::core::Event& event);
    void onUploadProgress(platform::core::Event& event);
    void onAllUploadsFinished(platform::core::Event& event);
    void onStoreFileStart(platform::core::Event& event);
    void onStoreProgress(platform::core::Event& event);
    void onAllFilesStored(platform::core::Event& event);
    void dispatchProgress();
    void listenToStorer(bool listen);
    void listenToUploader(bool listen);
    void buildMediaSummary();
    void giveFolderToStorer();
    void reportSelection();
    // Several batches can wait at once, so an answer has to be matched to its own batch. The
    // result points into a vector: adding or erasing a batch can invalidate it, so pass it to
    // endBatch() before m_batches changes.
    std::vector<Batch>::iterator batchOf(platform::core::Event& event);
    void endBatch(std::vector<Batch>::iterator batch);

    std::vector<platform::files::FileFilter> m_fileTypes;
    // Holds each extension once and compares exactly, so "jpg" and "JPG" would be two different
    // entries.
    std::set<std::string> m_validExtensions;
    std::vector<FileInfoPtr> m_validFiles;
    std::vector<FileInfoPtr> m_selectedFiles;
    // Sizes are doubles, which hold whole byte counts exactly up to 2^53, far beyond the 4 GB
    // limit of a 32-bit integer.
    double m_totalSize = 0;
    bool m_multiFile = true;
    bool m_uploadOnSelection = false;
    std::shared_ptr<platform::files::FileBrowser> m_fileRefs;
    std::shared_ptr<platform::files::FileBrowser> m_browser;

    FileReferenceTicketListPtr m_fileRefTickets;
    std::vector<FileReferenceTicketPtr> m_pendingFileRefTickets;
    double m_uploadedSize = 0;
    double m_currentUploadedSize = 0;
    double m_storedSize = 0;
    double m_currentStoredSize = 0;
    int m_uploadedCount = 0;
    int m_storedCount = 0;
    std::vector<std::string> m_storeFailed;
    // Both done flags start as true so that a manager with no work reports isUploading() as false.
    bool m_uploadDone = true;
    bool m_storeDone = true;
    bool m_storeStarted = false;
    bool m_hasImage = false;
    bool m_hasVideo = false;
    bool m_hasSound = false;
    // NAN stands for no folder set. It compares unequal even to itself, so test it with
    // std::isnan, not with ==.
    double m_folderId = NAN;
    IFIleUploadProgressPtr m_fileUploadProgress;
    std::shared_ptr<applications::cms::models::IDashboardState> m_dashboardState;
    std::vector<Batch> m_batches;
    com::IFileStoreClientPtr m_fileStorer;
    com::IFileUploaderPtr m_uploader;
};

}  // namespace application::fileUploader
