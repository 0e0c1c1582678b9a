#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "services/rpc/models/IContentItem.h"
#include "services/rpc/models/User.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::xml {
class XMLDocument;
}

namespace services::rpc::models {
class ContentItem;
using ContentItemList = std::vector<std::shared_ptr<ContentItem>>;
}  // namespace services::rpc::models

namespace platform::core {
// A list of content items travels in property-change events as a list of native values.
template <>
struct VariantConverter<services::rpc::models::ContentItemList> {
    static Variant convert(const services::rpc::models::ContentItemList& items)
    {
        Variant list = Variant::list();
        for (const auto& item : items)
            list.push(Variant::native(item));
        return list;
    }
};
}  // namespace platform::core

namespace services::rpc::models {

// The client's record of one content item on the server. Ids the reply lacks are NaN. Every setter
// notifies "propertyChange" with the property's name when the value changes.
class ContentItem : public platform::core::EventDispatcher, public IContentItem {
    PLATFORM_CLASS_NAME("services.rpc.models::ContentItem", platform::core::EventDispatcher)
public:
    static inline const std::string DATE_FORMAT = "D.MM.YYYY HH:NN";

    ContentItem();
    ~ContentItem() override;

    // A new record filled from the map by update.
    static std::shared_ptr<ContentItem> create(const platform::core::Variant& map);
    // Copies the keys that the map has into the item; keys it lacks leave the item unchanged.
    static void update(ContentItem& item, const platform::core::Variant& map);

    void addMeta(const std::string& key, platform::core::Variant value);
    platform::core::Variant getMeta(const std::string& key) const override;

    // The first child whose title equals the name, or null.
    std::shared_ptr<ContentItem> getChildByName(const std::string& name) const;
    // "title / contentType / logicalName / contentItemId", for log lines.
    std::string toString() const;

    const ContentItemList& children() const { return m_children; }
    void setChildren(ContentItemList value) { m_children.set(std::move(value)); }
    const std::string& childrenType() const { return m_childrenType; }
    void setChildrenType(std::string value) { m_childrenType.set(std::move(value)); }
    const platform::core::Variant& comments() const { return m_comments; }
    void setComments(platform::core::Variant value) { m_comments.set(std::move(value)); }
    const platform::core::Variant& contentBytes() const { return m_contentBytes; }
    void setContentBytes(platform::core::Variant value) { m_contentBytes.set(std::move(value)); }
    double contentItemId() const override { return m_contentItemId; }
    void setContentItemId(double value) { m_contentItemId.set(value); }
    double contentRevisionId() const { return m_contentRevisionId; }
    void setContentRevisionId(double value) { m_contentRevisionId.set(value); }
    const std::string& contentText() const { return m_contentText; }
    void setContentText(std::string value) { m_contentText.set(std::move(value)); }
    const std::string& contentType() const override { return m_contentType; }
    void setContentType(std::string value) { m_contentType.set(std::move(value)); }
    const std::string& creationDate() const { return m_creationDate; }
    void setCreationDate(std::string value) { m_creationDate.set(std::move(value)); }
    const std::string& creationDateISO() const { return m_creationDateISO; }
    void setCreationDateISO(std::string value) { m_creationDateISO.set(std::move(value)); }
    const std::string& description() const { return m_description; }
    void setDescription(std::string value) { m_description.set(std::move(value)); }
    double duration() const { return m_duration; }
    void setDuration(double value) { m_duration.set(value); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value) { m_enabled.set(value); }
    const std::string& extension() const { return m_extension; }
    void setExtension(std::string value) { m_extension.set(std::move(value)); }
    double height() const { return m_height; }
    void setHeight(double value) { m_height.set(value); }
    bool loaded() const { return m_loaded; }
    void setLoaded(bool value) { m_loaded.set(value); }
    const std::string& logicalName() const { return m_logicalName; }
    void setLogicalName(std::string value) { m_logicalName.set(std::move(value)); }
    const std::string& mediaURL() const { return m_mediaURL; }
    void setMediaURL(std::string value) { m_mediaURL.set(std::move(value)); }
    const std::string& mimeType() const { return m_mimeType; }
    void setMimeType(std::string value) { m_mimeType.set(std::move(value)); }
    const std::string& modificationDate() const { return m_modificationDate; }
    void setModificationDate(std::string value) { m_modificationDate.set(std::move(value)); }
    const std::string& modificationDateISO() const { return m_modificationDateISO; }
    void setModificationDateISO(std::string value) { m_modificationDateISO.set(std::move(value)); }
    const std::shared_ptr<User>& owner() const { return m_owner; }
    void setOwner(std::shared_ptr<User> value) { m_owner.set(std::move(value)); }
    double size() const { return m_size; }
    void setSize(double value) { m_size.set(value); }
    const platform::core::Variant& tags() const { return m_tags; }
    void setTags(platform::core::Variant value) { m_tags.set(std::move(value)); }
    double targetId() const { return m_targetId; }
    void setTargetId(double value) { m_targetId.set(value); }
    const std::string& thumbnailURL() const { return m_thumbnailURL; }
    void setThumbnailURL(std::string value) { m_thumbnailURL.set(std::move(value)); }
    const std::string& title() const { return m_title; }
    void setTitle(std::string value) { m_title.set(std::move(value)); }
    double width() const { return m_width; }
    void setWidth(double value) { m_width.set(value); }
    double symlinkObjectId() const { return m_symlinkObjectId; }
    void setSymlinkObjectId(double value) { m_symlinkObjectId.set(value); }
    double parentFolderId() const { return m_parentFolderId; }
    void setParentFolderId(double value) { m_parentFolderId.set(value); }
    // Never null: an item without metadata holds an empty document.
    const std::shared_ptr<platform::xml::XMLDocument>& metadata() const { return m_metadata; }
    void setMetadata(std::shared_ptr<platform::xml::XMLDocument> value);

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    template <class T>
    using Bindable = platform::core::Bindable<T>;
    using Variant = platform::core::Variant;

    Bindable<ContentItemList> m_children{*this, "children"};
    Bindable<std::string> m_childrenType{*this, "childrenType"};
    Bindable<Variant> m_comments{*this, "comments", Variant::null()};
    Bindable<Variant> m_contentBytes{*this, "contentBytes", Variant::null()};
    Bindable<double> m_contentItemId{*this, "contentItemId", NaN};
    Bindable<double> m_contentRevisionId{*this, "contentRevisionId", NaN};
    Bindable<std::string> m_contentText{*this, "contentText"};
    Bindable<std::string> m_contentType{*this, "contentType"};
    Bindable<std::string> m_creationDate{*this, "creationDate"};
    Bindable<std::string> m_creationDateISO{*this, "creationDateISO"};
    Bindable<std::string> m_description{*this, "description"};
    Bindable<double> m_duration{*this, "duration", NaN};
    Bindable<bool> m_enabled{*this, "enabled", true};
    Bindable<std::string> m_extension{*this, "extension"};
    Bindable<double> m_height{*this, "height", NaN};
    Bindable<bool> m_loaded{*this, "loaded", false};
    Bindable<std::string> m_logicalName{*this, "logicalName"};
    Bindable<std::string> m_mediaURL{*this, "mediaURL"};
    Bindable<std::string> m_mimeType{*this, "mimeType"};
    Bindable<std::string> m_modificationDate{*this, "modificationDate"};
    Bindable<std::string> m_modificationDateISO{*this, "modificationDateISO"};
    Bindable<std::shared_ptr<User>> m_owner{*this, "owner"};
    Bindable<double> m_size{*this, "size", NaN};
    Bindable<Variant> m_tags{*this, "tags", Variant::null()};
    Bindable<double> m_targetId{*this, "targetId", NaN};
    Bindable<std::string> m_thumbnailURL{*this, "thumbnailURL"};
    Bindable<std::string> m_title{*this, "title"};
    Bindable<double> m_width{*this, "width", NaN};
    Bindable<double> m_symlinkObjectId{*this, "symlinkObjectId", NaN};
    Bindable<double> m_parentFolderId{*this, "parentFolderId", NaN};
    Bindable<std::shared_ptr<platform::xml::XMLDocument>> m_metadata;
    std::map<std::string, Variant, std::less<>> m_meta;
};

}  // namespace services::rpc::models
