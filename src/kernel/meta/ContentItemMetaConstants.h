#pragma once

#include <string>

namespace kernel::meta {

// Keys of the meta values a content item keeps beside its fixed fields.
struct ContentItemMetaConstants {
    static inline const std::string DATA_RATE = "dataRate";
    static inline const std::string CHANNELS = "channels";
    static inline const std::string IS_LOOPABLE = "isLoopable";
    static inline const std::string SAMPLING_RATE = "samplingRate";
    static inline const std::string ALBUM = "album";
    static inline const std::string AUTHOR = "author";
    static inline const std::string TRACK_INFO = "trackInfo";
    static inline const std::string FRAMERATE = "frameRate";
    static inline const std::string TRANSITION = "transition";
    static inline const std::string KEYFRAMES_POSITIONS = "keyFramesFilePositions";
    static inline const std::string KEYFRAMES_TIMES = "keyFramesTimestamps";
    static inline const std::string SOURCE_FILE_ID = "sourceFileId";
    static inline const std::string SOURCE_FILE_MEDIA_URL = "sourceFileMediaURL";
    static inline const std::string SOURCE_FILE_SIZE = "sourceFileSize";
    static inline const std::string MEDIA_IS_EXPORTED = "mediaIsExported";
    static inline const std::string COLLABORATION_SPACE_ID = "collspaceId";
    static inline const std::string COLLABORATION_SPACE_NAME = "collspaceName";
    static inline const std::string COLLABORATION_SPACE_DESCRIPTION = "collspaceDescription";
    static inline const std::string COLLABORATION_SPACE_PRODUCTIONS_FOLDER_ID = "collspaceProductionsFolderId";
    static inline const std::string COLLABORATION_SPACE_MEDIA_FOLDER_ID = "collspaceMediaFolderId";
    static inline const std::string COLLABORATION_SPACE_EXPORTS_FOLDER_ID = "collspaceExportFolderId";
    static inline const std::string TIMELINE_LENGTH_MILLIS = "timelineLengthMillis";
    static inline const std::string FLV_PROXY_STATUS = "flvProxyStatus";

    ContentItemMetaConstants() = delete;
};

}  // namespace kernel::meta
