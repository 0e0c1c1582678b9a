#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/File.h"
#include "projects/cinefoldMobile/managers/FileDownloader.h"
#include "projects/cinefoldMobile/managers/MobileDownloadObject.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace projects::cinefoldMobile::managers {

// Fetches files over HTTP into one folder and keeps one record per logical name: complete, running or
// absent, and the network address it came from. Every request that needs a transfer starts its own at
// once; nothing is retried by itself. On application exit the running transfers are cancelled.
class FileDownloadManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::FileDownloadManager", platform::core::EventDispatcher)
public:
    using FinishCallback = std::function<void(const MobileDownloadObjectPtr&)>;

    static inline const std::string PROGRESS = "progress";
    static inline const std::string KIND_COMPLETE = "complete";
    static inline const std::string KIND_ERROR = "error";
    static inline const std::string KIND_CANCEL = "cancel";

    // Without a folder, the application's storage directory.
    explicit FileDownloadManager(platform::files::File folder = {});
    ~FileDownloadManager() override;

    // Starts fetching `url` into the folder's file `fileName` under `logicalName`, or takes a file that
    // holds data as complete; returns the file's local URL either way (empty for an empty file name).
    std::string download(const std::string& logicalName, const std::string& fileName, const std::string& url);
    void cancelDownload(const std::string& logicalName);
    // Forgets the name and deletes its file; failures are swallowed.
    void removeDownload(const std::string& logicalName, const std::string& fileName);

    bool isDownloaded(const std::string& logicalName) const;
    bool isDownloading(const std::string& logicalName) const;
    // The network address on record; none without a record.
    std::optional<std::string> getOriginalURL(const std::string& logicalName) const;
    int downloadCount() const { return static_cast<int>(m_running.size()); }
    bool isActive() const { return downloadCount() != 0; }

    const FinishCallback& finishCallback() const { return m_finishCallback; }
    void setFinishCallback(FinishCallback callback) { m_finishCallback = std::move(callback); }

    const platform::files::File& folder() const { return m_folder; }
    // The folder's file of a cache file name; a null handle for an empty name.
    platform::files::File fileOf(const std::string& fileName) const;

private:
    void onDownloaderComplete(platform::core::Event& event);
    void onDownloaderError(platform::core::Event& event);
    void onDownloaderProgress(platform::core::Event& event);
    void onExiting(platform::core::Event& event);
    void endDownload(platform::core::IEventDispatcher* downloader, const std::string& kind);
    void stopListening(FileDownloader& downloader);

    platform::files::File m_folder;
    std::map<std::string, MobileDownloadObjectPtr> m_records;
    std::vector<std::pair<FileDownloaderPtr, MobileDownloadObjectPtr>> m_running;
    FinishCallback m_finishCallback;
    bool m_listeningForExit = false;
};

using FileDownloadManagerPtr = std::shared_ptr<FileDownloadManager>;

}  // namespace projects::cinefoldMobile::managers
