#pragma once

#include "application/fileUploader/FileInfo.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace application::fileUploader {

// One entry of the upload queue: the file, its upload ticket, its upload and store progress, its
// status and whether it can still be cancelled. Each set fires its change event, also without a change.
class FileReferenceTicket : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("application.fileUploader::FileReferenceTicket", platform::core::EventDispatcher)
public:
    explicit FileReferenceTicket(FileInfoPtr file);

    const FileInfoPtr& file() const { return m_file; }
    void setFile(FileInfoPtr file);
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& ticket() const { return m_ticket; }
    void setTicket(std::string ticket) { m_ticket = std::move(ticket); }
    const std::string& status() const { return m_status; }
    void setStatus(std::string status);
    double uploadProgress() const { return m_uploadProgress; }
    void setUploadProgress(double percent);
    double storeProgress() const { return m_storeProgress; }
    void setStoreProgress(double percent);
    bool isCancelable() const { return m_isCancelable; }
    void setIsCancelable(bool value);
    bool canceled() const { return m_canceled; }
    void setCanceled(bool value) { m_canceled = value; }
    int retries() const { return m_retries; }
    void setRetries(int value) { m_retries = value; }

private:
    FileInfoPtr m_file;
    std::string m_name;
    std::string m_ticket;
    std::string m_status;
    double m_uploadProgress = 0;
    double m_storeProgress = 0;
    bool m_isCancelable = true;
    bool m_canceled = false;
    int m_retries = 0;
};

using FileReferenceTicketPtr = std::shared_ptr<FileReferenceTicket>;

}  // namespace application::fileUploader
