/*
 * Starts one downloader for each needed transfer and tracks it in two places: a record per logical
 * name, which outlasts the transfer, and a list of running pairs, which holds the downloader until
 * it ends. Completion, error and cancellation all meet in endDownload(), which updates the record,
 * drops the pair and calls the finish callback. Application exit and destruction bypass that path:
 * they detach the listeners and cancel, so no finish callback is made.
 */
#include "projects/cinefoldMobile/managers/FileDownloadManager.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ProgressEvent.h"
#include "platform/runtime/Application.h"
#include "projects/cinefoldMobile/managers/CacheFileNames.h"

#include <algorithm>
#include <limits>

namespace projects::cinefoldMobile::managers {

using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::runtime::Application;

FileDownloadManager::FileDownloadManager(platform::files::File folder)
    : m_folder(folder.isNull() ? platform::files::File::applicationStorageDirectory() : std::move(folder))
{
    // The largest priority value puts this listener ahead of those with a lower one.
    Application::getInstance().addEventListener(Application::APP_EXITING, this, &FileDownloadManager::onExiting,
        false, std::numeric_limits<int32_t>::max());
    // Tells the destructor whether the exit listener is still registered; onExiting() removes it
    // itself.
    m_listeningForExit = true;
}

FileDownloadManager::~FileDownloadManager()
{
    if (m_listeningForExit)
        Application::getInstance().removeEventListener(Application::APP_EXITING, this, &FileDownloadManager::onExiting);
    for (auto& [downloader, record] : m_running) {
        // Detached before cancelling, so an event raised by the cancellation cannot call into an
        // object that is being destroyed.
        stopListening(*downloader);
        downloader->cancelDownload();
    }
}

platform::files::File FileDownloadManager::fileOf(const std::string& fileName) const
{
    auto file = CacheFileNames::fileIn(m_folder, fileName);
    return file ? file.value() : platform::files::File();
}

std::string FileDownloadManager::download(
    const std::string& logicalName, const std::string& fileName, const std::string& url)
{
    const auto target = fileOf(fileName);
    if (target.isNull()) {
        CustomLogger::getInstance(this).warn("File download refused, no file name for " + logicalName);
        return {};
    }
    // For a new name this inserts a null pointer, filled in just below. An existing record is
    // reused and keeps the address it was created with.
    auto& record = m_records[logicalName];
    if (!record)
        record = std::make_shared<MobileDownloadObject>(logicalName, target.url(), url);
    // After an error or a cancellation both flags are false, so calling again starts a fresh
    // transfer.
    if (!record->isDownloaded && !record->isDownloading) {
        // An empty file counts as missing and is fetched again. A file with data is accepted as it
        // is, with no transfer and no finish callback.
        if (!target.exists() || target.size() == 0) {
            auto downloader = std::make_shared<FileDownloader>(m_folder);
            downloader->addEventListener(FileDownloader::COMPLETE, this, &FileDownloadManager::onDownloaderComplete);
            downloader->addEventListener(FileDownloader::ERROR, this, &FileDownloadManager::onDownloaderError);
            downloader->addEventListener(FileDownloader::PROGRESS, this, &FileDownloadManager::onDownloaderProgress);
            // The pair and the flag are in place before the transfer starts: if the downloader
            // reports its end during the call, endDownload() must find the pair, and its flags
            // must not be overwritten afterwards.
            m_running.emplace_back(downloader, record);
            record->isDownloading = true;
            downloader->downloadToFile(fileName, record->originalUrl);
        } else {
            record->isDownloaded = true;
        }
    }
    // Also returned while the transfer is still running, so the URL alone does not mean that the
    // file is there; isDownloaded() tells.
    return target.url();
}

void FileDownloadManager::cancelDownload(const std::string& logicalName)
{
    if (!m_records.count(logicalName))
        return;
    auto running = std::find_if(m_running.begin(), m_running.end(),
        [&](const auto& entry) { return entry.second->logicalName == logicalName; });
    if (running == m_running.end())
        return;
    // A copy of the shared pointer, because endDownload() erases the pair that the iterator points
    // to.
    auto downloader = running->first;
    downloader->cancelDownload();
    // If cancelling has already raised an event that ended the transfer, the pair is gone and this
    // call does nothing. Otherwise the finish callback runs for a cancellation too.
    endDownload(downloader.get(), KIND_CANCEL);
}

void FileDownloadManager::removeDownload(const std::string& logicalName, const std::string& fileName)
{
    CustomLogger::getInstance(this).debug("Cleanup download as it's corrupted: " + logicalName);
    m_records.erase(logicalName);
    const auto file = fileOf(fileName);
    if (!file.isNull() && file.exists())
        (void)file.deleteFile();
}

bool FileDownloadManager::isDownloaded(const std::string& logicalName) const
{
    // A lookup with find() leaves the map unchanged, so asking about an unknown name creates no
    // record.
    auto found = m_records.find(logicalName);
    return found != m_records.end() && found->second->isDownloaded;
}

bool FileDownloadManager::isDownloading(const std::string& logicalName) const
{
    auto found = m_records.find(logicalName);
    return found != m_records.end() && found->second->isDownloading;
}

std::optional<std::string> FileDownloadManager::getOriginalURL(const std::string& logicalName) const
{
    auto found = m_records.find(logicalName);
    if (found == m_records.end())
        return std::nullopt;
    return found->second->originalUrl;
}

void FileDownloadManager::onDownloaderComplete(Event& event)
{
    endDownload(event.currentTarget(), KIND_COMPLETE);
}

void FileDownloadManager::onDownloaderError(Event& event)
{
    endDownload(event.currentTarget(), KIND_ERROR);
}

void FileDownloadManager::onDownloaderProgress(Event& event)
{
    // The new event carries the byte counts of one transfer and no logical name; with several
    // running, the counts are not a total.
    if (auto* progress = dynamic_cast<platform::core::ProgressEvent*>(&event))
        dispatchEvent(std::make_shared<platform::core::ProgressEvent>(
            PROGRESS, progress->bytesLoaded(), progress->bytesTotal()));
}

void FileDownloadManager::endDownload(platform::core::IEventDispatcher* source, const std::string& kind)
{
    // Both sides are compared as the same base type, since a pointer to the derived object need
    // not hold the same address as its base part.
    auto running = std::find_if(m_running.begin(), m_running.end(), [&](const auto& entry) {
        return static_cast<platform::core::IEventDispatcher*>(entry.first.get()) == source;
    });
    if (running == m_running.end())
        return;
    // Copies both shared pointers, so downloader and record outlive the erase below and stay valid
    // during the callback.
    auto [downloader, record] = *running;
    stopListening(*downloader);
    CustomLogger::getInstance(this).info(
        "File download " + kind + ", path=" + record->url + " from=" + record->originalUrl);
    record->isDownloaded = kind == KIND_COMPLETE;
    record->isDownloading = false;
    // Erased before the callback, so downloadCount() no longer includes this transfer and the
    // callback may call download() again, which can change the list.
    m_running.erase(running);
    if (m_finishCallback)
        m_finishCallback(record);
}

void FileDownloadManager::stopListening(FileDownloader& downloader)
{
    downloader.removeEventListener(FileDownloader::COMPLETE, this, &FileDownloadManager::onDownloaderComplete);
    downloader.removeEventListener(FileDownloader::ERROR, this, &FileDownloadManager::onDownloaderError);
    downloader.removeEventListener(FileDownloader::PROGRESS, this, &FileDownloadManager::onDownloaderProgress);
}

void FileDownloadManager::onExiting(Event&)
{
    Application::getInstance().removeEventListener(Application::APP_EXITING, this, &FileDownloadManager::onExiting);
    m_listeningForExit = false;
    // Listeners go first here as well, so cancelling cannot enter endDownload() and erase pairs
    // while this loop walks the list.
    for (auto& [downloader, record] : m_running) {
        stopListening(*downloader);
        downloader->cancelDownload();
    }
}

}  // namespace projects::cinefoldMobile::managers
