#include "services/rpc/models/ContentItem.h"

#include "foundation/utils/DateUtils.h"
#include "kernel/meta/ContentItemMetaConstants.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/enums/BlazePropertiesConstants.h"
#include "services/rpc/utils/ReplyValues.h"

#include <initializer_list>
#include <string_view>

namespace services::rpc::models {

using Keys = services::rpc::enums::BlazePropertiesConstants;
using Meta = kernel::meta::ContentItemMetaConstants;
using platform::core::Variant;
using platform::xml::XMLDocument;
using services::rpc::utils::ReplyValues;

namespace {

// The value of the first key the map has, or undefined.
Variant firstPresent(const Variant& map, std::initializer_list<std::string_view> keys)
{
    for (auto key : keys)
        if (map.has(key))
            return map.get(key);
    return {};
}

bool hasAny(const Variant& map, std::initializer_list<std::string_view> keys)
{
    for (auto key : keys)
        if (map.has(key))
            return true;
    return false;
}

std::string dateText(const Variant& value)
{
    if (value.isNullOrUndefined())
        return {};
    return foundation::utils::DateUtils::dateFromMilliseconds(value.toNumber(), ContentItem::DATE_FORMAT);
}

std::shared_ptr<XMLDocument> parseMetadata(const Variant& value)
{
    if (value.isXML())
        return std::make_shared<XMLDocument>(value.asXML()->clone());
    std::string text = ReplyValues::text(value);
    if (text.empty())
        return std::make_shared<XMLDocument>();
    auto parsed = XMLDocument::parse(text);
    if (!parsed.ok())
        return std::make_shared<XMLDocument>();
    return std::make_shared<XMLDocument>(std::move(parsed).document());
}

// Meta values carried by the metadata document: item properties, then the root's status element.
void readMetadataMeta(ContentItem& item, const XMLDocument& document)
{
    auto root = document.root();
    if (!root)
        return;
    for (const auto& property : root.elements("itemproperty")) {
        std::string value = property.firstElement("propertyValue").text();
        if (value.empty())
            continue;
        std::string name = property.firstElement("propertyName").text();
        if (name == "mediaIsExported")
            item.addMeta(Meta::MEDIA_IS_EXPORTED, value);
        else if (name == "sourceFile")
            item.addMeta(Meta::SOURCE_FILE_ID, value);
        else if (name == "flvProxyStatus")
            item.addMeta(Meta::FLV_PROXY_STATUS, value);
    }
    std::string status;
    for (const auto& element : root.elements("flvProxyStatus"))
        status += element.text();
    if (!status.empty() && status != "null")
        item.addMeta(Meta::FLV_PROXY_STATUS, status);
}

// A user key that counts: neither none, the empty text nor 0.
bool isSetUserId(const Variant& value)
{
    if (value.isNullOrUndefined())
        return false;
    if (value.isString() && value.asString().empty())
        return false;
    return !Variant::looseEquals(value, Variant(0));
}

}  // namespace

ContentItem::ContentItem() : m_metadata(*this, "metadata", std::make_shared<XMLDocument>()) {}

ContentItem::~ContentItem() = default;

std::shared_ptr<ContentItem> ContentItem::create(const Variant& map)
{
    auto item = std::make_shared<ContentItem>();
    update(*item, map);
    return item;
}

void ContentItem::update(ContentItem& item, const Variant& map)
{
    if (!map.isObject())
        return;
    auto number = [&](std::string_view key) { return ReplyValues::number(map, key); };
    auto text = [&](std::string_view key) { return ReplyValues::text(map, key); };
    auto decoded = [&](std::string_view key) { return platform::core::unescape(text(key)); };

    if (map.has(Keys::TITLE))
        item.setTitle(text(Keys::TITLE));
    if (map.has("description"))
        item.setDescription(text("description"));
    if (hasAny(map, {Keys::CONT_ITEM_ID, Keys::CONTENT_ITEM_ID, Keys::ID}))
        item.setContentItemId(ReplyValues::number(firstPresent(map, {Keys::CONT_ITEM_ID, Keys::CONTENT_ITEM_ID, Keys::ID})));
    if (map.has("contentRevisionId"))
        item.setContentRevisionId(number("contentRevisionId"));
    if (hasAny(map, {"parentFolderId", "parentId"}))
        item.setParentFolderId(ReplyValues::number(firstPresent(map, {"parentFolderId", "parentId"})));
    if (hasAny(map, {Keys::CONTENT_ITEM_LOGICAL_NAME, Keys::LOGICAL_NAME}))
        item.setLogicalName(ReplyValues::text(firstPresent(map, {Keys::CONTENT_ITEM_LOGICAL_NAME, Keys::LOGICAL_NAME})));
    if (hasAny(map, {Keys::CONTENT_TYPE_WITH_UNDERSCORES, Keys::CONTENT_TYPE}))
        item.setContentType(ReplyValues::text(firstPresent(map, {Keys::CONTENT_TYPE_WITH_UNDERSCORES, Keys::CONTENT_TYPE})));
    if (map.has(Keys::EXTENSION))
        item.setExtension(text(Keys::EXTENSION));
    if (hasAny(map, {Keys::MIME_TYPE, "mimeType"}))
        item.setMimeType(ReplyValues::text(firstPresent(map, {Keys::MIME_TYPE, "mimeType"})));

    if (map.has(Keys::CREATION_DATE)) {
        std::string date = dateText(map.get(Keys::CREATION_DATE));
        item.setCreationDate(date);
        item.setCreationDateISO(date);
    }
    if (map.has("lastModified")) {
        std::string date = dateText(map.get("lastModified"));
        item.setModificationDate(date);
        item.setModificationDateISO(date);
    }

    if (map.has(Keys::METADATA)) {
        auto document = parseMetadata(map.get(Keys::METADATA));
        item.setMetadata(document);
        readMetadataMeta(item, *document);
    }

    Variant collspaceUser = map.get(Keys::COLLSPACE_CREATION_USER);
    if (map.has(Keys::COLLSPACE_CREATION_USER) && isSetUserId(collspaceUser)) {
        item.setOwner(User::createContact({}, {}, false, ReplyValues::number(collspaceUser),
            text(Keys::COLLSPACE_CREATION_USER_FIRST_NAME), text(Keys::COLLSPACE_CREATION_USER_LAST_NAME)));
    } else if (map.has(Keys::CREATION_USER)) {
        item.setOwner(User::createContact(text("creationUserEmail"), text("creationUserPermission"), false,
            number(Keys::CREATION_USER), text(Keys::CREATION_USER_FIRST_NAME), text(Keys::CREATION_USER_LAST_NAME),
            text("creationUserThumbnailURL"), text(Keys::CREATION_USER_USER_NAME)));
    }

    if (hasAny(map, {"symlinkTargetId", "targetRevisionId"}))
        item.setTargetId(ReplyValues::number(firstPresent(map, {"symlinkTargetId", "targetRevisionId"})));
    if (map.has(Keys::SYMLINK_OBJECT_ID))
        item.setSymlinkObjectId(number(Keys::SYMLINK_OBJECT_ID));
    if (map.has(Keys::SIZE))
        item.setSize(number(Keys::SIZE));
    if (map.has(Keys::THUMBNAIL_URL))
        item.setThumbnailURL(decoded(Keys::THUMBNAIL_URL));
    if (hasAny(map, {Keys::BINARY_CONTENT_URL, Keys::MEDIA_URL}))
        item.setMediaURL(platform::core::unescape(
            ReplyValues::text(firstPresent(map, {Keys::BINARY_CONTENT_URL, Keys::MEDIA_URL}))));
    if (map.has(Keys::DURATION))
        item.setDuration(number(Keys::DURATION));
    if (map.has(Keys::WIDTH))
        item.setWidth(number(Keys::WIDTH));
    if (map.has(Keys::HEIGHT))
        item.setHeight(number(Keys::HEIGHT));

    for (const auto* key : {&Meta::DATA_RATE, &Meta::CHANNELS, &Meta::IS_LOOPABLE, &Meta::SAMPLING_RATE,
             &Meta::AUTHOR, &Meta::ALBUM, &Meta::TRACK_INFO, &Meta::KEYFRAMES_POSITIONS, &Meta::KEYFRAMES_TIMES,
             &Meta::TRANSITION})
        if (map.has(*key))
            item.addMeta(*key, map.get(*key));

    if (map.has(Keys::SOURCE_FILE_MEDIA_URL)) {
        std::string url = decoded(Keys::SOURCE_FILE_MEDIA_URL);
        if (!url.empty() && url != "null")
            item.addMeta(Meta::SOURCE_FILE_MEDIA_URL, url);
    }
    if (map.has(Keys::SOURCE_FILE_SIZE) && !ReplyValues::isBlank(map.get(Keys::SOURCE_FILE_SIZE))) {
        double size = platform::core::parseNumber(text(Keys::SOURCE_FILE_SIZE));
        item.addMeta(Meta::SOURCE_FILE_SIZE, size);
        item.setSize(size);
    }
    const std::string& sourceKey = map.has(Keys::SOURCE_FILE_METADATA) ? Keys::SOURCE_FILE_METADATA : Keys::SOURCE_FILE_ID;
    if (map.has(sourceKey) && !ReplyValues::isBlank(map.get(sourceKey)))
        item.addMeta(Meta::SOURCE_FILE_ID, text(sourceKey));

    for (const auto* key : {&Meta::COLLABORATION_SPACE_ID, &Meta::COLLABORATION_SPACE_NAME,
             &Meta::COLLABORATION_SPACE_DESCRIPTION, &Meta::COLLABORATION_SPACE_PRODUCTIONS_FOLDER_ID,
             &Meta::COLLABORATION_SPACE_MEDIA_FOLDER_ID, &Meta::COLLABORATION_SPACE_EXPORTS_FOLDER_ID})
        if (map.has(*key))
            item.addMeta(*key, map.get(*key));

    if (map.has(Keys::TIMELINE_LENGTH_MILLIS)) {
        Variant length = map.get(Keys::TIMELINE_LENGTH_MILLIS);
        item.addMeta(Meta::TIMELINE_LENGTH_MILLIS, length);
        item.setDuration(ReplyValues::number(length));
    }
}

void ContentItem::addMeta(const std::string& key, Variant value)
{
    m_meta[key] = std::move(value);
}

Variant ContentItem::getMeta(const std::string& key) const
{
    auto it = m_meta.find(key);
    return it == m_meta.end() ? Variant() : it->second;
}

std::shared_ptr<ContentItem> ContentItem::getChildByName(const std::string& name) const
{
    for (const auto& child : m_children.get())
        if (child && child->title() == name)
            return child;
    return nullptr;
}

std::string ContentItem::toString() const
{
    return title() + " / " + contentType() + " / " + logicalName() + " / "
        + platform::core::numberToString(contentItemId());
}

void ContentItem::setMetadata(std::shared_ptr<XMLDocument> value)
{
    m_metadata.set(value ? std::move(value) : std::make_shared<XMLDocument>());
}

}  // namespace services::rpc::models
