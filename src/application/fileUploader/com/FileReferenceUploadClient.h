#pragma once

#include "application/fileUploader/IFIleUploadProgress.h"
#include "application/fileUploader/com/IFileUploader.h"
#include "application/fileUploader/com/MultipartURLLoader.h"
#include "platform/core/EventDispatcher.h"
#include "platform/runtime/CallHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::net {
class URLRequest;
}

namespace application::fileUploader::com {

// Sends each queued ticket's file in one multipart request, one at a time, 500 ms after picking it.
class FileReferenceUploadClient : public platform::core::EventDispatcher, public IFileUploader {
    PLATFORM_CLASS_NAME("application.fileUploader.com::FileReferenceUploadClient", platform::core::EventDispatcher)
public:
    static inline double START_DELAY = 500;

    explicit FileReferenceUploadClient(IFIleUploadProgressPtr progress);
    ~FileReferenceUploadClient() override;

    void uploadFiles(const std::vector<FileReferenceTicketPtr>& tickets, const std::string& uploadUrl) override;
    bool isValidUpload(const FileReferenceTicketPtr& ticket) const;

    const FileInfoPtr& currentFile() const { return m_currentFile; }
    const FileReferenceTicketPtr& currentTicket() const { return m_current; }
    const std::vector<FileReferenceTicketPtr>& uploadQueue() const { return m_queue; }

    // The file name as a header value: bytes outside printable ASCII, and "%", percent-encoded.
    static std::string headerSafeName(const std::string& name);

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

protected:
    const std::string& uploadURL() const { return m_uploadURL; }
    IFIleUploadProgress* progress() const { return m_progress.get(); }
    MultipartURLLoader& loader() { return *m_loader; }

    // Picks the next queued ticket, unless one is under way.
    void uploadNext();
    // True while the current ticket is being sent or recovered.
    virtual bool busy() const;
    void scheduleUpload(const FileReferenceTicketPtr& ticket);
    // Starts sending; false when the file cannot be read.
    virtual bool doUpload(const FileReferenceTicketPtr& ticket);
    std::shared_ptr<platform::net::URLRequest> buildRequest(const FileReferenceTicketPtr& ticket, int part = 0) const;
    virtual void ioErrorHandler(bool security);
    virtual void completeHandler();
    virtual void doCancel(const FileReferenceTicketPtr& ticket);
    virtual double detectBytesTotal(double reportedTotal) const { return reportedTotal; }
    virtual void configureListeners();
    virtual void removeListeners();
    void cancelUpload(const FileReferenceTicketPtr& ticket);
    // The current upload ended: complete (upload progress 100, queued again, not cancelable).
    void finishCurrent();
    // The current upload ended with `status`; the next one is chosen.
    void failCurrent(const std::string& status);
    void refreshList();
    void removeFromQueue(const FileReferenceTicketPtr& ticket);

    FileReferenceTicketPtr m_current;
    FileInfoPtr m_currentFile;
    std::vector<FileReferenceTicketPtr> m_queue;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);

private:
    void startUpload(const FileReferenceTicketPtr& ticket);
    void onCancel(platform::core::Event& event);
    void onProgress(platform::core::Event& event);
    void onResponseStatus(platform::core::Event& event);
    void onComplete(platform::core::Event& event);
    void onIOError(platform::core::Event& event);
    void onSecurityError(platform::core::Event& event);

    IFIleUploadProgressPtr m_progress;
    std::vector<FileReferenceTicketPtr> m_started;
    std::string m_uploadURL;
    std::size_t m_handedOver = 0;
    int m_lastPercent = 0;
    bool m_allBytesSent = false;
    bool m_replyStarted = false;
    bool m_uploadStarted = false;
    platform::runtime::CallHandle m_startCall;
    std::unique_ptr<MultipartURLLoader> m_loader;
};

}  // namespace application::fileUploader::com
