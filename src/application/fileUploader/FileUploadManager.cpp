#include "application/fileUploader/FileUploadManager.h"

#include "application/fileUploader/com/FileReferenceUploadClient.h"
#include "application/fileUploader/com/FileStoreClient.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/enums/FileUploadMode.h"
#include "application/fileUploader/events/FileReferenceUploadClientEvent.h"
#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "application/fileUploader/events/TicketsLoadClientEvent.h"
#include "applications/cms/models/IDashboardState.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/Text.h"
#include "platform/runtime/Scheduler.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/events/RPCFileUploadEvent.h"

#include <algorithm>

namespace application::fileUploader {

using enums::FileUploadConstants;
using events::FileReferenceUploadClientEvent;
using events::FileStoreClientEvent;
using events::FileUploadEvent;
using events::TicketsLoadClientEvent;
using foundation::kernel::captions::CaptionManager;
using platform::core::EventTypes;
using platform::core::Variant;
using Tracking = foundation::applications::cms::logging::Events;

namespace {

const std::string BUNDLE = "FileUploader";

foundation::utils::logging::CustomLogger& logger(const FileUploadManager* manager)
{
    return foundation::utils::logging::CustomLogger::getInstance(manager);
}

void track(const std::string& event, Variant data)
{
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(Tracking::CATEGORY_ADD_MEDIA, event,
        data);
}

void setTimeTrackerUploading(bool value)
{
    if (auto tracker = foundation::applications::cms::logging::TimeTrackerRegistry::instance())
        tracker->setUploading(value);
}

// "*.jpg;*.JPG;..." and "(*.jpg,*.JPG,...)" of a media type list.
std::pair<std::string, std::string> patternsOf(const std::vector<std::string>& types)
{
    std::string patterns;
    std::string display;
    for (const auto& type : types) {
        for (const auto& form : {type, platform::core::toUpperCase(type)}) {
            if (!patterns.empty()) {
                patterns += ";";
                display += ",";
            }
            patterns += "*" + form;
            display += "*" + form;
        }
    }
    return {patterns, "(" + display + ")"};
}

}  // namespace

const std::vector<std::string>& FileUploadManager::imageTypes()
{
    static const std::vector<std::string> types = {".jpg", ".jpeg", ".gif", ".png", ".bmp", ".tif", ".swf"};
    return types;
}

const std::vector<std::string>& FileUploadManager::videoTypes()
{
    static const std::vector<std::string> types = {".3gp", ".3gpp", ".avi", ".divx", ".dv", ".flv", ".mod", ".mov",
        ".mpeg", ".mpg", ".mp4", ".mts", ".m2ts", ".wmv", ".m4v", ".mkv", ".mjpeg", ".ogv", ".mxf"};
    return types;
}

const std::vector<std::string>& FileUploadManager::soundTypes()
{
    static const std::vector<std::string> types = {".mp3", ".wav", ".m4a", ".ogg", ".aif"};
    return types;
}

std::vector<platform::files::FileFilter> FileUploadManager::defaultFilters()
{
    auto [images, imageDisplay] = patternsOf(imageTypes());
    auto [videos, videoDisplay] = patternsOf(videoTypes());
    auto [sounds, soundDisplay] = patternsOf(soundTypes());
    return {
        {CaptionManager::getCaption("AllSupported", BUNDLE), images + ";" + videos + ";" + sounds},
        {CaptionManager::getCaption("Images", BUNDLE) + " " + imageDisplay, images},
        {CaptionManager::getCaption("Videos", BUNDLE) + " " + videoDisplay, videos},
        {CaptionManager::getCaption("Sounds", BUNDLE) + " " + soundDisplay, sounds},
    };
}

void FileUploadManager::fillCaptions()
{
    CAPTION_ADDED = CaptionManager::getCaption("Added", BUNDLE);
    CAPTION_NOT_SUPPORTED = CaptionManager::getCaption("NotSupported", BUNDLE);
    CAPTION_UPLOADED = CaptionManager::getCaption("Uploaded", BUNDLE);
    CAPTION_ERROR = CaptionManager::getCaption("Error", BUNDLE);
}

FileUploadManager::FileUploadManager(std::optional<std::vector<platform::files::FileFilter>> filters)
    : m_fileTypes(filters ? std::move(*filters) : defaultFilters())
{
    for (const auto& filter : m_fileTypes) {
        std::string upper = platform::core::toUpperCase(filter.extension);
        std::size_t start = 0;
        while (start <= upper.size()) {
            std::size_t end = upper.find(';', start);
            std::string pattern = upper.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (pattern.size() > 1)
                m_validExtensions.insert(pattern.substr(1));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
}

FileUploadManager::~FileUploadManager()
{
    listenToStorer(false);
    listenToUploader(false);
    if (m_uploader)
        m_uploader->removeEventListener(FileReferenceUploadClientEvent::UPLOAD_FAILED, this, &FileUploadManager::onUploadsFailed);
    for (auto& batch : m_batches) {
        batch.client->removeEventListener(TicketsLoadClientEvent::TICKETS_RETRIEVED, this, &FileUploadManager::onTicketsRetrieved);
        batch.client->removeEventListener(TicketsLoadClientEvent::TICKETS_FAILED, this, &FileUploadManager::onTicketsFailed);
    }
}

void FileUploadManager::initialize()
{
    clear();
}

// Intake.

bool FileUploadManager::acceptsExtension(const std::string& name) const
{
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    return m_validExtensions.count(platform::core::toUpperCase(name.substr(dot))) > 0;
}

FileInfoPtr FileUploadManager::createFileInfoInstance(const platform::files::File& file)
{
    return std::make_shared<FileInfo>(file.name(), static_cast<double>(file.size()), file);
}

FileReferenceTicketPtr FileUploadManager::createFileReferenceTicket(const FileInfoPtr& file)
{
    return std::make_shared<FileReferenceTicket>(file);
}

std::shared_ptr<platform::files::FileBrowser> FileUploadManager::createFileReference()
{
    return std::make_shared<platform::files::FileBrowser>(false);
}

void FileUploadManager::registerFileInfo(const FileInfoPtr& file, bool addToWaiting)
{
    bool extensionAccepted = acceptsExtension(file->name());
    if (file->valid())
        file->setStatus(extensionAccepted ? CAPTION_ADDED : CAPTION_NOT_SUPPORTED);
    file->setValid(file->valid() && extensionAccepted);
    if (file->valid()) {
        m_totalSize += file->size();
        if (addToWaiting)
            m_validFiles.push_back(file);
    }
    m_selectedFiles.push_back(file);
    auto event = std::make_shared<FileUploadEvent>(file->valid() ? FileUploadEvent::FILE_VALID : FileUploadEvent::FILE_INVALID);
    event->file = file;
    if (!file->valid())
        event->detail = file->status();
    dispatchEvent(event);
}

void FileUploadManager::reportSelection()
{
    dispatchEvent(m_validFiles.empty() ? FileUploadEvent::NO_FILE_SELECTED : FileUploadEvent::FILE_SELECTED);
}

FileInfoPtr FileUploadManager::uploadFile(const platform::files::File& file)
{
    FileInfoPtr info = createFileInfoInstance(file);
    registerFileInfo(info);
    reportSelection();
    initUpload();
    return info;
}

void FileUploadManager::uploadFiles(const std::vector<platform::files::File>& files)
{
    for (const auto& file : files)
        registerFileInfo(createFileInfoInstance(file));
    reportSelection();
    initUpload();
}

void FileUploadManager::startFileUploader()
{
    if (IS_BROWSING)
        return;
    IS_BROWSING = true;
    if (m_multiFile) {
        m_fileRefs = std::make_shared<platform::files::FileBrowser>(true);
        m_browser = m_fileRefs;
    } else {
        m_fileRefs.reset();
        m_browser = createFileReference();
    }
    m_browser->addEventListener(EventTypes::SELECT, this, &FileUploadManager::selectHandler);
    m_browser->addEventListener(EventTypes::CANCEL, this, &FileUploadManager::cancelHandler);
    m_browser->browse(m_fileTypes);
}

void FileUploadManager::cancelHandler(platform::core::Event&)
{
    IS_BROWSING = false;
}

void FileUploadManager::selectHandler(platform::core::Event&)
{
    IS_BROWSING = false;
    if (!m_browser)
        return;
    for (const auto& file : m_browser->fileList())
        registerFileInfo(createFileInfoInstance(file));
    reportSelection();
    if (m_uploadOnSelection)
        initUpload();
}

// Queue.

void FileUploadManager::initUpload()
{
    logger(this).debug("Initalizing upload");
    if (m_validFiles.empty())
        return;
    track(Tracking::EVENT_UPLOAD, Variant::object({{"length", static_cast<double>(m_validFiles.size())}}));
    setTimeTrackerUploading(true);
    Batch batch;
    for (const auto& file : m_validFiles)
        batch.entries.push_back(createFileReferenceTicket(file));
    m_validFiles.clear();
    for (const auto& entry : batch.entries) {
        m_fileRefTickets->items.push_back(entry);
        m_pendingFileRefTickets.push_back(entry);
    }
    m_fileRefTickets->refresh();
    services::rpc::RPCKeepAlive::getInstance().stop();
    if (m_dashboardState)
        m_dashboardState->stop();
    if (m_fileUploadProgress) {
        m_fileUploadProgress->setTotalSize(m_totalSize);
        m_fileUploadProgress->setTotalItems(static_cast<int>(batch.entries.size()));
    }
    batch.client = std::make_shared<com::TicketsLoadClient>(services::rpc::RPCConnection::getInstance());
    batch.client->addEventListener(TicketsLoadClientEvent::TICKETS_RETRIEVED, this, &FileUploadManager::onTicketsRetrieved);
    batch.client->addEventListener(TicketsLoadClientEvent::TICKETS_FAILED, this, &FileUploadManager::onTicketsFailed);
    auto client = batch.client;
    std::vector<std::string> sizes;
    for (const auto& entry : batch.entries)
        sizes.push_back(platform::core::numberToString(entry->file()->size()));
    int32_t count = static_cast<int32_t>(batch.entries.size());
    m_batches.push_back(std::move(batch));
    if (UPLOAD_MODE == enums::FileUploadMode::AMAZON_EC2)
        client->getEC2Tickets(sizes, m_folderId);
    else
        client->getTickets(count);
}

std::vector<FileUploadManager::Batch>::iterator FileUploadManager::batchOf(platform::core::Event& event)
{
    return std::find_if(m_batches.begin(), m_batches.end(), [&](const Batch& batch) {
        return static_cast<platform::core::IEventDispatcher*>(batch.client.get()) == event.target();
    });
}

void FileUploadManager::endBatch(std::vector<Batch>::iterator batch)
{
    auto client = batch->client;
    client->removeEventListener(TicketsLoadClientEvent::TICKETS_RETRIEVED, this, &FileUploadManager::onTicketsRetrieved);
    client->removeEventListener(TicketsLoadClientEvent::TICKETS_FAILED, this, &FileUploadManager::onTicketsFailed);
    // The client reports from its last step: it may go at once.
    m_batches.erase(batch);
}

void FileUploadManager::onTicketsRetrieved(platform::core::Event& event)
{
    auto batch = batchOf(event);
    if (batch == m_batches.end())
        return;
    auto& reply = static_cast<TicketsLoadClientEvent&>(event);
    logger(this).debug("Tickets loaded");
    std::vector<FileReferenceTicketPtr> entries = std::move(batch->entries);
    endBatch(batch);

    // The tickets of a reply go to the entries of the batch that asked for them, in order.
    std::vector<FileReferenceTicketPtr> started;
    for (std::size_t i = 0; i < entries.size() && i < reply.tickets.size(); ++i) {
        auto pending = std::find(m_pendingFileRefTickets.begin(), m_pendingFileRefTickets.end(), entries[i]);
        if (pending == m_pendingFileRefTickets.end())
            continue;
        m_pendingFileRefTickets.erase(pending);
        entries[i]->setTicket(reply.tickets[i]);
        started.push_back(entries[i]);
    }
    if (!reply.tickets.empty() && m_fileUploadProgress)
        m_fileUploadProgress->setCancelAllEnabled(true);
    initFileStorer(m_fileUploadProgress);
    m_uploadDone = false;
    if (!m_uploader) {
        m_uploader = createFileUploadClient(m_fileUploadProgress);
        m_uploader->addEventListener(FileReferenceUploadClientEvent::UPLOAD_FAILED, this, &FileUploadManager::onUploadsFailed);
    }
    listenToUploader(true);
    m_uploader->uploadFiles(started, reply.uploadUrl);
    auto startEvent = std::make_shared<FileUploadEvent>(FileUploadEvent::UPLOAD_START);
    Variant::Array list;
    for (const auto& entry : started)
        list.push_back(Variant::native(entry));
    startEvent->detail = Variant::array(std::move(list));
    dispatchEvent(startEvent);
}

void FileUploadManager::onTicketsFailed(platform::core::Event& event)
{
    auto batch = batchOf(event);
    if (batch == m_batches.end())
        return;
    // The batch cannot start: its entries fail and the batch end is tested, so that nothing stays held.
    std::vector<FileReferenceTicketPtr> entries = std::move(batch->entries);
    endBatch(batch);
    for (const auto& entry : entries) {
        std::erase(m_pendingFileRefTickets, entry);
        entry->setStatus(FileUploadConstants::ERROR_INIT);
    }
    if (m_fileUploadProgress && m_fileUploadProgress->uploadList())
        m_fileUploadProgress->uploadList()->refresh();
    checkAllFinished();
}

void FileUploadManager::initFileStorer(const IFIleUploadProgressPtr& progress)
{
    if (!m_fileStorer)
        m_fileStorer = createFileStoreClient(progress);
    listenToStorer(true);
}

com::IFileStoreClientPtr FileUploadManager::createFileStoreClient(const IFIleUploadProgressPtr& progress)
{
    return std::make_shared<com::FileStoreClient>(services::rpc::RPCConnection::getInstance(), progress);
}

com::IFileUploaderPtr FileUploadManager::createFileUploadClient(const IFIleUploadProgressPtr& progress)
{
    return std::make_shared<com::FileReferenceUploadClient>(progress);
}

void FileUploadManager::listenToStorer(bool listen)
{
    if (!m_fileStorer)
        return;
    auto& s = *m_fileStorer;
    if (listen) {
        s.addEventListener(FileStoreClientEvent::ALL_FILES_STORE_FINISHED, this, &FileUploadManager::onAllFilesStored);
        s.addEventListener(FileStoreClientEvent::FILE_STORE_FINISHED, this, &FileUploadManager::onFileStoreFinished);
        s.addEventListener(FileStoreClientEvent::FILE_STORE_FAILED, this, &FileUploadManager::onFileStoreFailed);
        s.addEventListener(services::rpc::events::RPCFileUploadEvent::STORE_FILE_START, this, &FileUploadManager::onStoreFileStart);
        s.addEventListener(EventTypes::PROGRESS, this, &FileUploadManager::onStoreProgress);
    } else {
        s.removeEventListener(FileStoreClientEvent::ALL_FILES_STORE_FINISHED, this, &FileUploadManager::onAllFilesStored);
        s.removeEventListener(FileStoreClientEvent::FILE_STORE_FINISHED, this, &FileUploadManager::onFileStoreFinished);
        s.removeEventListener(FileStoreClientEvent::FILE_STORE_FAILED, this, &FileUploadManager::onFileStoreFailed);
        s.removeEventListener(services::rpc::events::RPCFileUploadEvent::STORE_FILE_START, this, &FileUploadManager::onStoreFileStart);
        s.removeEventListener(EventTypes::PROGRESS, this, &FileUploadManager::onStoreProgress);
    }
}

void FileUploadManager::listenToUploader(bool listen)
{
    if (!m_uploader)
        return;
    auto& u = *m_uploader;
    if (listen) {
        u.addEventListener(FileReferenceUploadClientEvent::ALL_UPLOADS_FINISHED, this, &FileUploadManager::onAllUploadsFinished);
        u.addEventListener(FileReferenceUploadClientEvent::UPLOAD_FINISHED, this, &FileUploadManager::onUploadFinished);
        u.addEventListener(FileReferenceUploadClientEvent::UPLOAD_CANCELED, this, &FileUploadManager::onUploadCanceled);
        u.addEventListener(EventTypes::PROGRESS, this, &FileUploadManager::onUploadProgress);
    } else {
        u.removeEventListener(FileReferenceUploadClientEvent::ALL_UPLOADS_FINISHED, this, &FileUploadManager::onAllUploadsFinished);
        u.removeEventListener(FileReferenceUploadClientEvent::UPLOAD_FINISHED, this, &FileUploadManager::onUploadFinished);
        u.removeEventListener(FileReferenceUploadClientEvent::UPLOAD_CANCELED, this, &FileUploadManager::onUploadCanceled);
        u.removeEventListener(EventTypes::PROGRESS, this, &FileUploadManager::onUploadProgress);
    }
}

void FileUploadManager::dispatchProgress()
{
    dispatchEvent(std::make_shared<platform::core::ProgressEvent>(platform::core::ProgressEvent::PROGRESS,
        m_uploadedSize + m_currentUploadedSize + m_storedSize + m_currentStoredSize, 2 * m_totalSize));
}

void FileUploadManager::onUploadProgress(platform::core::Event& event)
{
    m_currentUploadedSize = static_cast<platform::core::ProgressEvent&>(event).bytesLoaded();
    dispatchProgress();
}

void FileUploadManager::giveFolderToStorer()
{
    if (!std::isnan(m_folderId) && m_folderId > 0)
        m_fileStorer->setFolderId(platform::core::numberToString(m_folderId));
}

void FileUploadManager::onUploadFinished(platform::core::Event& event)
{
    auto& finished = static_cast<FileReferenceUploadClientEvent&>(event);
    const auto& entry = finished.fileReferenceTicket;
    logger(this).debug("File uploaded: " + (entry && entry->file() ? entry->file()->toString() : std::string(" - ")));
    m_uploadedSize += entry && entry->file() ? entry->file()->size() : 0;
    m_currentUploadedSize = 0;
    dispatchProgress();
    m_storeDone = false;
    if (STORING_ASYNC && entry) {
        giveFolderToStorer();
        m_fileStorer->addFile(entry);
    }
    ++m_uploadedCount;
    cleanup(entry);
    track(Tracking::EVENT_UPLOAD, Variant::object({{"success", true}}));
}

void FileUploadManager::onUploadCanceled(platform::core::Event& event)
{
    auto& canceled = static_cast<FileReferenceUploadClientEvent&>(event);
    double size = canceled.fileReferenceTicket && canceled.fileReferenceTicket->file()
        ? canceled.fileReferenceTicket->file()->size() : 0;
    m_uploadedSize += size;
    m_storedSize += size;
    m_currentUploadedSize = 0;
    ++m_storedCount;
    if (m_storedCount == static_cast<int>(m_fileRefTickets->size()))
        m_storeDone = true;
    cleanup(canceled.fileReferenceTicket);
}

void FileUploadManager::onAllUploadsFinished(platform::core::Event&)
{
    m_uploader->removeEventListener(FileReferenceUploadClientEvent::ALL_UPLOADS_FINISHED, this, &FileUploadManager::onAllUploadsFinished);
    m_uploader->removeEventListener(FileReferenceUploadClientEvent::UPLOAD_FINISHED, this, &FileUploadManager::onUploadFinished);
    m_uploader->removeEventListener(FileReferenceUploadClientEvent::UPLOAD_CANCELED, this, &FileUploadManager::onUploadCanceled);
    m_uploader->removeEventListener(EventTypes::PROGRESS, this, &FileUploadManager::onUploadProgress);
    m_uploadDone = true;
    checkAllFinished();
}

void FileUploadManager::onStoreFileStart(platform::core::Event& event)
{
    auto& started = static_cast<services::rpc::events::RPCFileUploadEvent&>(event);
    dispatchEvent(std::make_shared<services::rpc::events::RPCFileUploadEvent>(started.tokent(),
        services::rpc::events::RPCFileUploadEvent::STORE_FILE_START));
}

void FileUploadManager::onFileStoreFinished(platform::core::Event& event)
{
    auto& stored = static_cast<FileStoreClientEvent&>(event);
    logger(this).debug("File stored: " + stored.info);
    ++m_storedCount;
    m_storedSize += m_currentStoredSize;
    m_currentStoredSize = 0;
    dispatchProgress();
    auto copy = std::make_shared<FileStoreClientEvent>(FileStoreClientEvent::FILE_STORE_FINISHED);
    copy->info = stored.info;
    dispatchEvent(copy);
}

void FileUploadManager::onFileStoreFailed(platform::core::Event& event)
{
    auto& failed = static_cast<FileStoreClientEvent&>(event);
    m_storeFailed.push_back(failed.info);
    ++m_storedCount;
    m_storedSize += m_currentStoredSize;
    m_currentStoredSize = 0;
    dispatchProgress();
}

void FileUploadManager::onStoreProgress(platform::core::Event& event)
{
    m_currentStoredSize = static_cast<platform::core::ProgressEvent&>(event).bytesLoaded();
    dispatchProgress();
}

void FileUploadManager::onAllFilesStored(platform::core::Event&)
{
    m_storeDone = true;
    checkAllFinished();
}

void FileUploadManager::checkAllFinished()
{
    logger(this).debug("Checking all fininshed...");
    if (m_uploadDone && m_storeDone) {
        if (!m_storeFailed.empty()) {
            generateStoreFailedMessage(m_storeFailed, m_storedCount);
            m_storeFailed.clear();
        }
        listenToStorer(false);
        if (m_fileUploadProgress)
            m_fileUploadProgress->uploadDone();
        services::rpc::RPCKeepAlive::getInstance().start(services::rpc::RPCKeepAlive::DEFAULT_DELAY);
        if (m_dashboardState)
            m_dashboardState->start();
        buildMediaSummary();
        setTimeTrackerUploading(false);
        dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::FILE_UPLOAD_DONE));
        return;
    }
    if (!STORING_ASYNC && m_uploadDone && !m_storeStarted) {
        m_storeStarted = true;
        initFileStorer(m_fileUploadProgress);
        giveFolderToStorer();
        m_fileStorer->addFiles(m_fileRefTickets->items);
    }
}

void FileUploadManager::generateStoreFailedMessage(const std::vector<std::string>& names, int storedCount)
{
    std::string message = "{STORING_FAILED} "
        + CaptionManager::getCaption("StoringFailedInfo", BUNDLE,
            {static_cast<double>(names.size()), static_cast<double>(storedCount)});
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        message += "\n  - " + *it;
    logger(this).error(message);
}

void FileUploadManager::buildMediaSummary()
{
    m_hasImage = m_hasVideo = m_hasSound = false;
    auto contains = [](const std::vector<std::string>& list, const std::string& extension) {
        return std::find(list.begin(), list.end(), extension) != list.end();
    };
    for (auto it = m_fileRefTickets->items.rbegin(); it != m_fileRefTickets->items.rend(); ++it) {
        const FileInfoPtr& file = (*it)->file();
        if (!file || file->finishCheck())
            continue;
        file->setFinishCheck(true);
        if ((*it)->status() != FileUploadConstants::CAPTION_FINISHED_FILE)
            continue;
        std::size_t dot = file->name().rfind('.');
        if (dot == std::string::npos)
            continue;
        std::string extension = platform::core::toLowerCase(file->name().substr(dot));
        if (contains(imageTypes(), extension))
            m_hasImage = true;
        if (contains(videoTypes(), extension))
            m_hasVideo = true;
        if (contains(soundTypes(), extension))
            m_hasSound = true;
    }
}

void FileUploadManager::cancelAll()
{
    track(Tracking::EVENT_CANCEL_ALL, Variant::object({{"length", static_cast<double>(m_fileRefTickets->size())}}));
    for (std::size_t i = m_fileRefTickets->size(); i-- > 0;) {
        if (i >= m_fileRefTickets->size())
            continue;
        FileReferenceTicketPtr entry = m_fileRefTickets->items[i];
        if (entry->isCancelable())
            entry->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::CANCEL));
    }
}

void FileUploadManager::clearFinishedFiles()
{
    auto& items = m_fileRefTickets->items;
    std::erase_if(items, [](const FileReferenceTicketPtr& entry) {
        return entry->status() == FileUploadConstants::CAPTION_FINISHED_FILE
            || entry->status() == FileUploadConstants::CAPTION_CANCELED;
    });
    m_fileRefTickets->refresh();
    if (items.empty())
        clear();
}

void FileUploadManager::onUploadOneFileFinished(const FileReferenceTicketPtr& ticket)
{
    m_storeDone = false;
    initFileStorer(m_fileUploadProgress);
    giveFolderToStorer();
    m_fileStorer->addFile(ticket);
}

void FileUploadManager::clear()
{
    if (!m_fileRefTickets)
        m_fileRefTickets = std::make_shared<FileReferenceTicketList>();
    m_pendingFileRefTickets.clear();
    // Replies still to come for the entries that waited for tickets are no longer taken.
    for (auto& batch : m_batches) {
        batch.client->removeEventListener(TicketsLoadClientEvent::TICKETS_RETRIEVED, this, &FileUploadManager::onTicketsRetrieved);
        batch.client->removeEventListener(TicketsLoadClientEvent::TICKETS_FAILED, this, &FileUploadManager::onTicketsFailed);
    }
    m_batches.clear();
    m_totalSize = m_uploadedSize = m_storedSize = 0;
    m_storedCount = m_uploadedCount = 0;
    m_storeStarted = false;
    m_storeFailed.clear();
    m_validFiles.clear();
    m_selectedFiles.clear();
    if (m_fileUploadProgress) {
        m_fileUploadProgress->setCancelAllEnabled(false);
        m_fileUploadProgress->setUploadList(m_fileRefTickets);
        m_fileUploadProgress->setTotalSize(0);
    }
}

void FileUploadManager::setFileUploadProgress(IFIleUploadProgressPtr progress)
{
    m_fileUploadProgress = std::move(progress);
    if (m_fileUploadProgress)
        m_fileUploadProgress->setUploadList(m_fileRefTickets);
}

}  // namespace application::fileUploader
