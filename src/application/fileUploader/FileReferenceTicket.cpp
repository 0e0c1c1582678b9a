#include "application/fileUploader/FileReferenceTicket.h"

#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/events/FileUploadEvent.h"

namespace application::fileUploader {

using enums::FileUploadConstants;
using events::FileUploadEvent;

FileReferenceTicket::FileReferenceTicket(FileInfoPtr file) : m_status(FileUploadConstants::CAPTION_QUEUED)
{
    setFile(std::move(file));
}

void FileReferenceTicket::setFile(FileInfoPtr file)
{
    m_file = std::move(file);
    if (m_file)
        m_name = m_file->name();
}

void FileReferenceTicket::setStatus(std::string status)
{
    m_status = std::move(status);
    dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::STATUS_CHANGED));
}

void FileReferenceTicket::setUploadProgress(double percent)
{
    m_uploadProgress = percent;
    dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::UPLOAD_PROGRESS_CHANGED));
}

void FileReferenceTicket::setStoreProgress(double percent)
{
    m_storeProgress = percent;
    dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::STORE_PROGRESS_CHANGED));
}

void FileReferenceTicket::setIsCancelable(bool value)
{
    m_isCancelable = value;
    dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::IS_CANCELABLE_CHANGED));
}

}  // namespace application::fileUploader
