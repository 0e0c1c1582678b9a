/*
 * Pairs each upload status text with its number, as shared constants. The objects hold strings and
 * are built at program start, so initialisers of globals in other source files must not rely on
 * them.
 */
#pragma once

#include "applications/mobile/uploader/UploadStatusData.h"

namespace applications::mobile::uploader {

// The upload server's status vocabulary.
struct UploadStatus {
    static inline const UploadStatusData TICKET_REGISTERED{"Upload registered", 0};
    static inline const UploadStatusData UPLOADING_STARTED{"Upload started", 1};
    static inline const UploadStatusData UPLOADING_PAUSED{"Upload paused", 2};
    // The numbers do not follow the order of the phases: this pause is 7, above the 6 of finished
    // transcoding.
    static inline const UploadStatusData UPLOADING_PAUSED_CLIENT_ERROR{"Upload paused due to client error", 7};
    static inline const UploadStatusData UPLOADING_FINISHED{"Upload finished", 3};
    // The failure statuses share -100, so only the message tells them apart.
    static inline const UploadStatusData UPLOADING_FAILED{"Upload failed", -100};
    static inline const UploadStatusData WAITING_FOR_TRANSCODING{"In transcoding queue", 4};
    static inline const UploadStatusData TRANSCODING_STARTED{"Transcoding started", 5};
    static inline const UploadStatusData TRANSCODING_FINISHED{"Transcoding finished", 6};
    static inline const UploadStatusData TRANSCODING_FAILED{"Transcoding failed", -100};
    static inline const UploadStatusData COMPLETED{"Completed", 100};
    static inline const UploadStatusData FAILED{"Failed", -100};
};

}  // namespace applications::mobile::uploader
