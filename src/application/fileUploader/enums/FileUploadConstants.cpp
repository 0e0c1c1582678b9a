/*
 * Switches the shared upload status texts between captions and built-in English defaults. Both
 * methods overwrite the same static strings, for the whole program at once, and neither keeps the
 * previous values. fillFromCaptions() copies what the caption manager returns at that moment, so
 * captions that change later need another call.
 */
#include "application/fileUploader/enums/FileUploadConstants.h"

#include "foundation/kernel/captions/CaptionManager.h"

namespace application::fileUploader::enums {

using foundation::kernel::captions::CaptionManager;

namespace {

const std::string BUNDLE = "FileUploader";

}  // namespace

// Since states are compared by text, one stored before this call stops matching if its caption
// differs: an entry holding "queued" no longer equals CAPTION_QUEUED once that reads "Waiting".
void FileUploadConstants::fillFromCaptions()
{
    CAPTION_QUEUED = CaptionManager::getCaption("Queued", BUNDLE);
    CAPTION_UPLOADING_FILE = CaptionManager::getCaption("Uploading", BUNDLE);
    SYNCING = CaptionManager::getCaption("Syncing", BUNDLE);
    CAPTION_STORING = CaptionManager::getCaption("Storing", BUNDLE);
    CAPTION_FINISHED_FILE = CaptionManager::getCaption("FinishedFile", BUNDLE);
    CAPTION_STORING_FAILED = CaptionManager::getCaption("StoringFailed");
    CAPTION_CANCELED = CaptionManager::getCaption("Canceled", BUNDLE);
    IO_ERROR = CaptionManager::getCaption("IoError", BUNDLE);
    SECURITY_ERROR.clear();
    ERROR_UNKNOWN = CaptionManager::getCaption("UnknownError", BUNDLE);
    ERROR_INIT = CaptionManager::getCaption("InitError", BUNDLE);
    // Uses the same key as CAPTION_STORING, so the two texts are equal and a comparison cannot
    // tell them apart.
    CAPTION_STORING_WORKING = CaptionManager::getCaption("Storing", BUNDLE);
    CAPTION_FINISHED = CaptionManager::getCaption("Finished", BUNDLE);
    CAPTION_CANCELING = CaptionManager::getCaption("Canceling", BUNDLE);
    CAPTION_TOTAL = CaptionManager::getCaption("Total", BUNDLE);
    CAPTION_OF = CaptionManager::getCaption("Of", BUNDLE);
    CAPTION_CANCEL_ALL = CaptionManager::getCaption("CancelAll", BUNDLE);
    CAPTION_HIDE = CaptionManager::getCaption("Close");
    ERROR = CaptionManager::getCaption("Error", BUNDLE);
}

// These literals repeat the initializers in the class, so a default has to be changed in both
// places.
void FileUploadConstants::restoreDefaults()
{
    CAPTION_QUEUED = "queued";
    CAPTION_UPLOADING_FILE = "uploading";
    SYNCING = "syncing";
    CAPTION_STORING = "storing";
    CAPTION_FINISHED_FILE = "finished file";
    CAPTION_STORING_FAILED = "storing failed";
    CAPTION_CANCELED = "canceled";
    IO_ERROR = "io error";
    SECURITY_ERROR = "security error";
    ERROR_UNKNOWN = "unknown error";
    ERROR_INIT = "init error";
    CAPTION_STORING_WORKING = "storing";
    CAPTION_FINISHED = "finished";
    CAPTION_CANCELING = "canceling";
    CAPTION_TOTAL = "total";
    CAPTION_OF = "of";
    CAPTION_CANCEL_ALL = "cancel all";
    CAPTION_HIDE = "close";
    ERROR = "error";
}

}  // namespace application::fileUploader::enums
