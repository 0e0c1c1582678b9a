#pragma once

#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"

#include "services/rpc/models/ContentInfoObject.h"
#include "services/rpc/models/ContentItem.h"

#include <memory>
#include <vector>

namespace applications::cms::factories {

// Turns server items into content-tree nodes and merges server listings into folders.
class FileFactory {
public:
    using ContentItem = services::rpc::models::ContentItem;

    static inline const std::string CONTENT_URL = "content_url";

    FileFactory() = delete;

    // A Project when the item's "collspaceId" meta is a true value, a Folder for "content_folder", else a CMSFile.
    static std::shared_ptr<models::CMSFile> createFile(const std::shared_ptr<ContentItem>& item);
    static std::shared_ptr<models::CMSFile> createFileFromContentInfo(
        const services::rpc::models::ContentInfoObject& info);
    static std::shared_ptr<models::CMSFile> createFileFromId(double id);
    static std::shared_ptr<models::Folder> createFolderFromId(double id);
    static std::shared_ptr<models::Project> createProjectFromId(double id);

    // Merges a listing into the folder: nodes with a listed id keep their identity and take the new
    // item; "content_url" items are skipped; unlisted nodes drop out. Answers the subfolders in
    // listing order.
    static std::vector<std::shared_ptr<models::Folder>> updateFolder(
        const std::shared_ptr<models::Folder>& folder, const std::vector<std::shared_ptr<ContentItem>>& items);
    // Removes every file whose item is of type "content_url".
    static void cleanupFolder(const std::shared_ptr<models::Folder>& folder);

private:
    static std::shared_ptr<ContentItem> itemWithId(double id);
};

}  // namespace applications::cms::factories
