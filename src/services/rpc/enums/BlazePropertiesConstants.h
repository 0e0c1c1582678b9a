#pragma once

#include <string>

namespace services::rpc::enums {

// Property names of content items: keys of reply maps and the property list of listing calls.
// ALL asks for every property.
struct BlazePropertiesConstants {
    static inline const std::string ALL = "ALL";
    static inline const std::string TITLE = "title";
    static inline const std::string CONTENT_TYPE = "contentType";
    static inline const std::string CONTENT_TYPE_WITH_UNDERSCORES = "contentTypeWithUnderscores";
    static inline const std::string LOGICAL_NAME = "logicalName";
    static inline const std::string CONTENT_ITEM_LOGICAL_NAME = "contentItemLogicalName";
    static inline const std::string THUMBNAIL_URL = "thumbnailURL";
    static inline const std::string MEDIA_URL = "mediaURL";
    static inline const std::string BINARY_CONTENT_URL = "binarycontenturl";
    static inline const std::string SIZE = "size";
    static inline const std::string CREATION_DATE = "creationDate";
    static inline const std::string DURATION = "duration";
    static inline const std::string COLLSPACE_NAME = "collspaceName";
    static inline const std::string COLLSPACE_ID = "collspaceId";
    static inline const std::string COLLSPACE_PRODUCTIONS_FOLDER_ID = "collspaceProductionsFolderId";
    static inline const std::string COLLSPACE_MEDIA_FOLDER_ID = "collspaceMediaFolderId";
    static inline const std::string COLLSPACE_EXPORT_FOLDER_ID = "collspaceExportFolderId";
    static inline const std::string COLLSPACE_CREATION_USER = "collspaceCreationUser";
    static inline const std::string COLLSPACE_CREATION_USER_FIRST_NAME = "collspaceCreationUserFirstName";
    static inline const std::string COLLSPACE_CREATION_USER_LAST_NAME = "collspaceCreationUserLastName";
    static inline const std::string CONTENT_ITEM_ID = "contentItemId";
    static inline const std::string ID = "id";
    static inline const std::string CONT_ITEM_ID = "contItemId";
    static inline const std::string CREATION_USER = "creationUser";
    static inline const std::string CREATION_USER_FIRST_NAME = "creationUserFirstName";
    static inline const std::string CREATION_USER_LAST_NAME = "creationUserLastName";
    static inline const std::string CREATION_USER_USER_NAME = "creationUserUserName";
    static inline const std::string WIDTH = "width";
    static inline const std::string HEIGHT = "height";
    static inline const std::string METADATA = "metadata";
    static inline const std::string SYMLINK_OBJECT_ID = "symlinkObjectId";
    static inline const std::string SOURCE_FILE_MEDIA_URL = "sourceFileMediaURL";
    static inline const std::string SOURCE_FILE_SIZE = "sourceFileSize";
    static inline const std::string SOURCE_FILE_ID = "sourceFileId";
    static inline const std::string SOURCE_FILE_METADATA = "sourceFile_metadata";
    static inline const std::string EXTENSION = "extension";
    static inline const std::string TIMELINE_LENGTH_MILLIS = "timelineLengthMillis";
    static inline const std::string MIME_TYPE = "mimetype";
    static inline const std::string FLV_PROXY_STATUS_METADATA = "flvProxyStatus_metadata";

    BlazePropertiesConstants() = delete;
};

}  // namespace services::rpc::enums
