#pragma once

#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace applications::cms::managers {

// The operations on the user's content tree on the server. Answers are merged into the tree and
// announced as FileEvents on the manager.
class IFileManager : public platform::core::IEventDispatcher {
public:
    using FilePtr = std::shared_ptr<models::CMSFile>;
    using FolderPtr = std::shared_ptr<models::Folder>;
    using ProjectPtr = std::shared_ptr<models::Project>;
    using Ids = std::vector<double>;

    virtual void copyFile(const FilePtr& file, const FolderPtr& destination) = 0;
    virtual void createFolder(const FolderPtr& parent, const std::string& name) = 0;
    virtual void deleteFile(const FilePtr& file) = 0;
    // `files` lists the files of the ids, in the same order.
    virtual void deleteFiles(const Ids& ids, const std::optional<models::FileList>& files = std::nullopt) = 0;
    virtual void deleteProject(const ProjectPtr& project) = 0;
    virtual void deleteFolderByName(const FolderPtr& parent, const std::string& name) = 0;
    virtual void fetchSharedRoot(double itemId) = 0;
    virtual void fetchOriginalFileURL(const FilePtr& file) = 0;
    virtual void getContentItemXML(const FilePtr& file) = 0;
    virtual void listChildrenOfContentItem(const FilePtr& file) = 0;
    virtual void moveFile(const FilePtr& file, const FolderPtr& destination) = 0;
    virtual void moveFolderByName(const FolderPtr& parent, const std::string& name, const FolderPtr& destination) = 0;
    virtual void copyFolderByName(const FolderPtr& parent, const std::string& name, const FolderPtr& destination,
        const std::optional<std::string>& newName = std::nullopt) = 0;
    // `list` is not used.
    virtual void refresh(const FolderPtr& folder, const platform::core::Variant& list = {}, bool reset = false) = 0;
    virtual void renameFile(const FilePtr& file, const std::string& newName) = 0;
};

}  // namespace applications::cms::managers
