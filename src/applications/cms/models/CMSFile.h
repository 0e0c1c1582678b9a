#pragma once

#include "applications/cms/models/IFile.h"

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "services/rpc/models/ContentItem.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cms::models {

class CMSFile;
class Folder;
using FileList = std::vector<std::shared_ptr<CMSFile>>;

}  // namespace applications::cms::models

namespace platform::core {
// A list of nodes travels in property-change events as a list of native values.
template <>
struct VariantConverter<applications::cms::models::FileList> {
    static Variant convert(const applications::cms::models::FileList& files);
};
}  // namespace platform::core

namespace applications::cms::models {

// A node of the content tree over one server content item: its links to the folder and the owner it is
// listed under, a display name and a few flags. Nodes are held by shared pointer; parent, owner and
// previous parent are back references. Every setter notifies "propertyChange" when the value changes.
class CMSFile : public platform::core::EventDispatcher, public IFile, public std::enable_shared_from_this<CMSFile> {
    PLATFORM_CLASS_NAME("applications.cms.models::CMSFile", platform::core::EventDispatcher)
public:
    using ContentItem = services::rpc::models::ContentItem;

    // Without an item the node makes a new empty one.
    explicit CMSFile(std::shared_ptr<ContentItem> data = nullptr);
    ~CMSFile() override = default;

    // Nodes travel in observable lists and events as native values of this class.
    static platform::core::Variant toVariant(const std::shared_ptr<CMSFile>& file);
    // The node a value holds (stored as any of the node classes), or null.
    static std::shared_ptr<CMSFile> fromVariant(const platform::core::Variant& value);

    const std::shared_ptr<ContentItem>& data() const { return m_data; }
    void setData(std::shared_ptr<ContentItem> value) { m_data.set(std::move(value)); }
    bool isShared() const { return m_isShared; }
    void setIsShared(bool value) { m_isShared.set(value); }
    // The own name when it is not empty, else the item's title.
    virtual std::string name() const;
    // Compares with the shown name; a different value is stored as the own name and notified.
    void setName(std::string value);
    int32_t newCommentsCount() const { return m_newCommentsCount; }
    void setNewCommentsCount(int32_t value) { m_newCommentsCount.set(value); }
    std::shared_ptr<CMSFile> owner() const { return m_owner.lock(); }
    void setOwner(const std::shared_ptr<CMSFile>& value);
    std::shared_ptr<Folder> parent() const override { return m_parent.lock(); }
    // Also makes the folder the owner.
    void setParent(const std::shared_ptr<Folder>& value);
    std::shared_ptr<Folder> previousParent() const { return m_previousParent.lock(); }
    void setPreviousParent(const std::shared_ptr<Folder>& value);
    bool recentlySaved() const { return m_recentlySaved; }
    void setRecentlySaved(bool value) { m_recentlySaved.set(value); }
    std::string thumbnailURL() const;

    // True for the folder itself and for every folder above this node.
    bool isChildOf(const std::shared_ptr<Folder>& folder) const;
    // "name/contentType/logicalName/contentItemId".
    virtual std::string toString() const;

protected:
    const std::string& ownName() const { return m_name; }
    void notifyChange(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue);
    std::string itemId() const;

private:
    platform::core::Bindable<std::shared_ptr<ContentItem>> m_data;
    platform::core::Bindable<bool> m_isShared{*this, "isShared", false};
    std::string m_name;
    platform::core::Bindable<int32_t> m_newCommentsCount{*this, "newCommentsCount", 0};
    std::weak_ptr<CMSFile> m_owner;
    std::weak_ptr<Folder> m_parent;
    std::weak_ptr<Folder> m_previousParent;
    platform::core::Bindable<bool> m_recentlySaved{*this, "recentlySaved", false};
};

}  // namespace applications::cms::models
