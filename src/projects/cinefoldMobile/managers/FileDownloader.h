#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/File.h"

#include <memory>
#include <string>

namespace platform::files {
class FileStream;
}
namespace platform::net {
class URLStream;
}
namespace platform::core {
class ProgressEvent;
}

namespace projects::cinefoldMobile::managers {

// One transfer of a network address into one file of a folder. Received bytes go to a partial file as
// they arrive; the file takes its own name only once every byte is in, so a cut transfer never leaves
// a file that looks complete.
class FileDownloader : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::FileDownloader", platform::core::EventDispatcher)
public:
    static inline const std::string COMPLETE = "complete";  // the file holds every byte
    static inline const std::string ERROR = "error";        // the partial file is deleted
    static inline const std::string PROGRESS = "progress";  // the bytes so far are in the file

    // Without a folder, the application's storage directory.
    explicit FileDownloader(platform::files::File folder = {});
    ~FileDownloader() override;

    // Starts fetching `url` into the folder's file `fileName` (a cache file name, escaped here).
    void downloadToFile(const std::string& fileName, const std::string& url);
    // Stops a started transfer and deletes its partial file; no event follows.
    void cancelDownload();

    const platform::files::File& targetFile() const { return m_target; }

private:
    void onStreamProgress(platform::core::ProgressEvent& event);
    void onStreamComplete(platform::core::Event& event);
    void onStreamFailure(platform::core::Event& event);
    void onFileClosed(platform::core::Event& event);
    void onFileFailure(platform::core::Event& event);
    // Hands the bytes received so far to the file.
    void writeAvailable();
    void releaseStream();
    void releaseFile();
    // Deletes the partial file and reports "error" on a later turn.
    void failLater();

    platform::files::File m_folder;
    platform::files::File m_target;
    platform::files::File m_partial;
    std::shared_ptr<platform::net::URLStream> m_stream;
    std::shared_ptr<platform::files::FileStream> m_file;
    bool m_received = false;
    bool m_ended = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

using FileDownloaderPtr = std::shared_ptr<FileDownloader>;

}  // namespace projects::cinefoldMobile::managers
