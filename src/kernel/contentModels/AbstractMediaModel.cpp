#include "kernel/contentModels/AbstractMediaModel.h"

#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/ContentXML.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/meta/DirectURL.h"
#include "platform/core/Error.h"
#include "platform/core/EventTypes.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/models/IContentItem.h"

namespace kernel::contentModels {

AbstractMediaModel::AbstractMediaModel(const std::string& objectType, const std::string& logicalName,
    const std::string& title, const std::string& description, const std::string& contentType)
    : AbstractModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description, contentType)
{
}

void AbstractMediaModel::setData(const platform::core::Variant& value)
{
    if (value.isBytes()) {
        AbstractModel::setData(value);
        return;
    }
    auto document = ContentXML::toDocument(value);
    readCommonElements(document->root(), value);
}

void AbstractMediaModel::readCommonElements(const platform::xml::XMLNode& root, const platform::core::Variant& value)
{
    if (ContentXML::has(root, "copyRight"))
        setCopyRight(ContentXML::text(root, "copyRight"));
    if (ContentXML::has(root, "objectType"))
        setContentType(ContentXML::text(root, "objectType"));
    if (ContentXML::has(root, "contentItemId"))
        setContentItemId(ContentXML::integer(ContentXML::text(root, "contentItemId")));
    if (ContentXML::has(root, "contentRevisionId"))
        setContentRevisionId(ContentXML::integer(ContentXML::text(root, "contentRevisionId")));
    if (ContentXML::has(root, "extension"))
        setExtension(ContentXML::text(root, "extension"));
    if (ContentXML::has(root, "parentFolderId"))
        setParentFolderId(ContentXML::integer(ContentXML::text(root, "parentFolderId")));
    if (ContentXML::has(root, "fileSize"))
        setSize(ContentXML::integer(ContentXML::text(root, "fileSize")));
    AbstractModel::setData(value);
}

void AbstractMediaModel::readAddresses(const platform::xml::XMLNode& root)
{
    setMediaURL(meta::DirectURL::getResourceURL(logicalName(), ContentXML::decoded(root, "URL")));
    setThumbnailURL(meta::DirectURL::getThumbURL(logicalName(), ContentXML::decoded(root, "thumbnailURL")));
}

void AbstractMediaModel::setContentParsed(bool parsed)
{
    m_contentParsed = parsed;
    dispatchEvent(DATA_MODEL_PARSED);
}

void AbstractMediaModel::registerAsset()
{
    assets::AssetManager::getInstance().addAssetWithParams(logicalName(), mediaURL(), contentType());
}

std::shared_ptr<platform::display::BitmapData> AbstractMediaModel::thumbnailBitmapData() const
{
    return ThumbnailManager::instance().getThumbByLogicalName(logicalName());
}

void AbstractMediaModel::setThumbnailBitmapData(std::shared_ptr<platform::display::BitmapData> bitmap)
{
    ThumbnailManager::instance().addThumb(logicalName(), std::move(bitmap));
    dispatchEvent(platform::core::EventTypes::CHANGE);
}

FloatObstacleModel& AbstractMediaModel::floatObstacleModel() const
{
    if (!m_floatObstacleModel)
        m_floatObstacleModel = std::make_unique<FloatObstacleModel>(uid());
    return *m_floatObstacleModel;
}

bool AbstractMediaModel::handleElement(const std::string&, const platform::xml::XMLNode&, double)
{
    throw platform::Error("Abstract Method!");
}

void AbstractMediaModel::endElement(const std::string&, const platform::xml::XMLNode&, double)
{
    throw platform::Error("Abstract Method!");
}

}  // namespace kernel::contentModels
