#pragma once

#include "applications/cms/models/CMSFile.h"

#include "platform/core/ObservableList.h"

#include <memory>
#include <vector>

namespace applications::cms::models {

// A node that holds subfolders and files, with a combined list for display: all subfolders in their
// order, then all files in theirs. The lists hold nodes as CMSFile::toVariant values.
class Folder : public CMSFile {
    PLATFORM_CLASS_NAME("applications.cms.models::Folder", CMSFile)
public:
    using ListPtr = std::shared_ptr<platform::core::ObservableList>;

    explicit Folder(std::shared_ptr<ContentItem> data = nullptr);

    const platform::core::Variant& auxiliaryInfo() const { return m_auxiliaryInfo; }
    void setAuxiliaryInfo(platform::core::Variant value) { m_auxiliaryInfo.set(std::move(value)); }
    bool dirty() const { return m_dirty; }
    void setDirty(bool value) { m_dirty.set(value); }
    bool expanding() const { return m_expanding; }
    void setExpanding(bool value) { m_expanding.set(value); }
    bool isRefreshable() const { return m_isRefreshable; }
    void setIsRefreshable(bool value) { m_isRefreshable.set(value); }
    // A change logs "'<name>' refreshing = <value>" at debug level.
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool value) { m_refreshing.set(value); }
    // Null while the folder holds no subfolder.
    ListPtr children() const;
    void setChildren(ListPtr value) { m_children.set(std::move(value)); }
    const ListPtr& files() const { return m_files; }
    void setFiles(ListPtr value) { m_files.set(std::move(value)); }
    // A new list object at every rebuild.
    const ListPtr& foldersAndFiles() const { return m_foldersAndFiles; }

    // The subfolders and the files, typed.
    std::vector<std::shared_ptr<Folder>> subfolders() const;
    FileList fileNodes() const;

    // Makes this folder the node's parent; a subfolder takes the folder's dirty flag.
    void addFile(const std::shared_ptr<CMSFile>& node);
    // The node keeps its parent and owner links.
    void removeFile(const std::shared_ptr<CMSFile>& node);

    // The own files, then those of each subfolder, depth first.
    ListPtr allFiles() const;
    // Each subfolder that holds a file, followed by the same list of that subfolder, depth first.
    ListPtr getAllChildrenWithFiles() const;
    // Each direct subfolder, followed by the getAllChildrenWithFiles of that subfolder.
    ListPtr allChildren() const;

    // "name(contentItemId)".
    std::string toString() const override;

private:
    void rebuildFoldersAndFiles();
    void appendChildrenWithFiles(platform::core::ObservableList& out) const;
    void appendAllFiles(platform::core::ObservableList& out) const;

    platform::core::Bindable<platform::core::Variant> m_auxiliaryInfo{*this, "auxiliaryInfo"};
    platform::core::Bindable<bool> m_dirty{*this, "dirty", false};
    platform::core::Bindable<bool> m_expanding{*this, "expanding", false};
    platform::core::Bindable<bool> m_isRefreshable{*this, "isRefreshable", true};
    platform::core::Bindable<bool> m_refreshing{*this, "refreshing", false};
    platform::core::Bindable<ListPtr> m_children;
    platform::core::Bindable<ListPtr> m_files;
    platform::core::Bindable<ListPtr> m_foldersAndFiles;
};

}  // namespace applications::cms::models
