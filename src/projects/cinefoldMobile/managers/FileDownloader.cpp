/*
 * Runs a network stream and a file side by side and lets the file's close event settle the
 * outcome. downloadToFile starts both; progress events drain the stream into the partial file, and
 * the stream's completion or failure closes that file. onFileClosed then moves the partial file to
 * the target name, or deletes it and reports an error. m_received and m_ended carry the stream's
 * result from the one event to the other.
 */
#include "projects/cinefoldMobile/managers/FileDownloader.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/ProgressEvent.h"
#include "platform/files/FileStream.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLStream.h"
#include "platform/runtime/Scheduler.h"
#include "projects/cinefoldMobile/managers/CacheFileNames.h"

namespace projects::cinefoldMobile::managers {

using platform::core::ErrorEvent;
using platform::core::Event;
using platform::core::ProgressEvent;

namespace {
const std::string STREAM_COMPLETE = "complete";
const std::string FILE_CLOSE = "close";
}  // namespace

FileDownloader::FileDownloader(platform::files::File folder)
    : m_folder(folder.isNull() ? platform::files::File::applicationStorageDirectory() : std::move(folder))
{
}

FileDownloader::~FileDownloader()
{
    *m_alive = false;
    // Both releases take off the listeners registered with this object, so a late stream or file
    // event cannot call into a destroyed downloader.
    releaseStream();
    releaseFile();
}

void FileDownloader::downloadToFile(const std::string& fileName, const std::string& url)
{
    auto target = CacheFileNames::fileIn(m_folder, fileName);
    auto partial = CacheFileNames::partialFileIn(m_folder, fileName);
    // A name that gives no usable path ends here, before a stream or a file exists.
    if (!target || !partial) {
        failLater();
        return;
    }
    m_target = target.value();
    m_partial = partial.value();
    m_file = std::make_shared<platform::files::FileStream>();
    m_file->addEventListener(FILE_CLOSE, this, &FileDownloader::onFileClosed);
    m_file->addEventListener(ErrorEvent::IO_FAILURE, this, &FileDownloader::onFileFailure);
    // The file is set up before the stream, because writeAvailable does nothing while m_file is
    // empty.
    m_file->openAsync(m_partial, platform::files::FileMode::WRITE);

    m_stream = std::make_shared<platform::net::URLStream>();
    m_stream->addEventListener(ProgressEvent::PROGRESS, this, &FileDownloader::onStreamProgress);
    m_stream->addEventListener(STREAM_COMPLETE, this, &FileDownloader::onStreamComplete);
    m_stream->addEventListener(ErrorEvent::IO_FAILURE, this, &FileDownloader::onStreamFailure);
    m_stream->addEventListener(ErrorEvent::SECURITY_FAILURE, this, &FileDownloader::onStreamFailure);
    try {
        m_stream->load(platform::net::URLRequest(url));
    } catch (const std::exception&) {
        // An address the client refuses fails like an unreachable one.
        releaseStream();
        releaseFile();
        failLater();
    }
}

void FileDownloader::cancelDownload()
{
    // With neither object left the transfer is already over, so a cancel after completion leaves
    // the finished file alone.
    if (!m_stream && !m_file)
        return;
    m_ended = true;
    releaseStream();
    releaseFile();
    if (m_partial.exists())
        (void)m_partial.deleteFile();
}

void FileDownloader::writeAvailable()
{
    if (!m_stream || !m_file)
        return;
    const auto bytes = m_stream->readAvailable();
    if (!bytes.empty())
        (void)m_file->writeBytes(bytes.data(), bytes.size());
}

void FileDownloader::onStreamProgress(ProgressEvent& event)
{
    writeAvailable();
    dispatchEvent(std::make_shared<ProgressEvent>(PROGRESS, event.bytesLoaded(), event.bytesTotal()));
}

void FileDownloader::onStreamComplete(Event&)
{
    // Bytes that arrived after the last progress event are still in the stream and would be lost
    // once it is released.
    writeAvailable();
    m_received = true;
    releaseStream();
    if (m_file)
        m_file->close();
}

// Reports nothing itself: closing the file leads to onFileClosed, where m_ended rules out the
// move, so the partial file is deleted and ERROR is sent.
void FileDownloader::onStreamFailure(Event&)
{
    m_received = false;
    m_ended = true;
    releaseStream();
    if (m_file)
        m_file->close();
}

void FileDownloader::onFileClosed(Event&)
{
    releaseFile();
    if (m_received && !m_ended) {
        m_ended = true;
        // A move that fails falls through to the cleanup below, so listeners get ERROR instead of
        // COMPLETE.
        if (m_partial.moveTo(m_target, true)) {
            dispatchEvent(COMPLETE);
            return;
        }
    }
    m_ended = true;
    if (m_partial.exists())
        (void)m_partial.deleteFile();
    dispatchEvent(ERROR);
}

void FileDownloader::onFileFailure(Event&)
{
    // The file cannot take the bytes (disk full, folder gone): the transfer ends as failed.
    m_ended = true;
    releaseStream();
    releaseFile();
    if (!m_partial.isNull() && m_partial.exists())
        (void)m_partial.deleteFile();
    dispatchEvent(ERROR);
}

// Defers the event so that downloadToFile returns before its caller hears of the failure. The
// callback holds m_alive weakly and does nothing once this object is gone.
void FileDownloader::failLater()
{
    m_ended = true;
    std::weak_ptr<bool> alive = m_alive;
    platform::runtime::Scheduler::callLater([this, alive] {
        if (alive.lock())
            dispatchEvent(ERROR);
    });
}

void FileDownloader::releaseStream()
{
    if (!m_stream)
        return;
    m_stream->removeEventListener(ProgressEvent::PROGRESS, this, &FileDownloader::onStreamProgress);
    m_stream->removeEventListener(STREAM_COMPLETE, this, &FileDownloader::onStreamComplete);
    m_stream->removeEventListener(ErrorEvent::IO_FAILURE, this, &FileDownloader::onStreamFailure);
    m_stream->removeEventListener(ErrorEvent::SECURITY_FAILURE, this, &FileDownloader::onStreamFailure);
    m_stream->close();
    m_stream.reset();
}

void FileDownloader::releaseFile()
{
    if (!m_file)
        return;
    // The listeners must go before the close, or closing here would run onFileClosed and send an
    // event even for a cancelled transfer.
    m_file->removeEventListener(FILE_CLOSE, this, &FileDownloader::onFileClosed);
    m_file->removeEventListener(ErrorEvent::IO_FAILURE, this, &FileDownloader::onFileFailure);
    if (m_file->isOpen())
        m_file->close();
    m_file.reset();
}

}  // namespace projects::cinefoldMobile::managers
