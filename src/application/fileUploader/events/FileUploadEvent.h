/*
 * Defines the event type shared by the upload queue manager and its entries. Listeners tell the
 * cases apart by the type string, and the sender attaches the payload after construction: a
 * free-form value, a file or a ticket.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace application::fileUploader {
// Forward declarations are enough, since the event holds these classes only through shared
// pointers.
class FileInfo;
class FileReferenceTicket;
}  // namespace application::fileUploader

namespace application::fileUploader::events {

// The events of the upload queue manager and of its entries.
class FileUploadEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("application.fileUploader.events::FileUploadEvent", platform::core::Event)
public:
    static inline const std::string FILE_SELECTED = "fileSelected";
    static inline const std::string NO_FILE_SELECTED = "noFileSelected";
    static inline const std::string FILE_VALID = "fileValid";
    static inline const std::string FILE_INVALID = "fileInvalid";
    static inline const std::string UPLOAD_START = "uploadStart";
    static inline const std::string FILE_UPLOAD_DONE = "fileUploadDone";
    static inline const std::string CANCEL = "cancel";
    static inline const std::string STATUS_CHANGED = "statusChanged";
    static inline const std::string UPLOAD_PROGRESS_CHANGED = "uploadProgressChanged";
    static inline const std::string STORE_PROGRESS_CHANGED = "storeProgressChanged";
    static inline const std::string IS_CANCELABLE_CHANGED = "isCancelableChanged";
    static inline const std::string FINISH = "finish";
    static inline const std::string FILE_UPLOAD_ERROR = "fileUploadError";
    static inline const std::string CLOSE = "close";

    // Only the type is required; by default the event neither bubbles nor can be cancelled.
    explicit FileUploadEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    // Any value: the reason of "fileInvalid", the entries of "uploadStart", a synced upload's record.
    platform::core::Variant detail;
    // This pointer and the ticket start out null, so a listener has to check them unless the type
    // it handles guarantees one.
    std::shared_ptr<FileInfo> file;
    std::shared_ptr<FileReferenceTicket> ticket;

    // Has to copy this class and not the base, or detail, file and ticket would be lost; the copy
    // points to the same file and ticket.
    std::shared_ptr<platform::core::Event> clone() const override { return std::make_shared<FileUploadEvent>(*this); }
};

}  // namespace application::fileUploader::events
