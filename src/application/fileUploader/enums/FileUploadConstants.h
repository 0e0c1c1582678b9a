#pragma once

#include <string>

namespace application::fileUploader::enums {

// The status texts of queue entries: each is at once the text shown and the state compared by text.
// The upload list fills them from captions; until then each keeps a distinct default.
class FileUploadConstants {
public:
    static inline std::string CAPTION_QUEUED = "queued";
    static inline std::string CAPTION_UPLOADING_FILE = "uploading";
    static inline std::string SYNCING = "syncing";
    static inline std::string CAPTION_STORING = "storing";
    static inline std::string CAPTION_FINISHED_FILE = "finished file";
    static inline std::string CAPTION_STORING_FAILED = "storing failed";
    static inline std::string CAPTION_CANCELED = "canceled";
    static inline std::string IO_ERROR = "io error";
    static inline std::string SECURITY_ERROR = "security error";
    static inline std::string ERROR_UNKNOWN = "unknown error";
    static inline std::string ERROR_INIT = "init error";
    static inline std::string CAPTION_STORING_WORKING = "storing";
    static inline std::string CAPTION_FINISHED = "finished";
    static inline std::string CAPTION_CANCELING = "canceling";
    static inline std::string CAPTION_TOTAL = "total";
    static inline std::string CAPTION_OF = "of";
    static inline std::string CAPTION_CANCEL_ALL = "cancel all";
    static inline std::string CAPTION_HIDE = "close";
    static inline std::string ERROR = "error";

    // Fills the texts from the captions of the bundle "FileUploader" (two keys from the default bundles);
    // SECURITY_ERROR has no caption and becomes empty.
    static void fillFromCaptions();
    // Puts the defaults back (tests).
    static void restoreDefaults();
};

}  // namespace application::fileUploader::enums
