#include "kernel/contentModels/ImageModel.h"

#include "kernel/contentModels/ContentXML.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::contentModels {

ImageModel::ImageModel(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description, const std::string& contentType)
    : AbstractMediaModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description, contentType)
{
}

void ImageModel::initialize()
{
    AbstractMediaModel::initialize();
    setProxy(true);
}

void ImageModel::setData(const platform::core::Variant& value)
{
    if (!value.isXML() && !value.isString()) {
        AbstractMediaModel::setData(value);
        setContentParsed(true);
        return;
    }
    auto document = ContentXML::toDocument(value);
    const auto root = document->root();
    setLogicalName(ContentXML::text(root, "logicalTitle"));
    setTitle(ContentXML::decoded(root, "title"));
    setOrgWidth(ContentXML::real(ContentXML::text(root, "width")));
    setOrgHeight(ContentXML::real(ContentXML::text(root, "height")));
    setMimeType(ContentXML::text(root, "mimeType"));
    readAddresses(root);
    if (auto standardMetadata = root.firstElement("standardMetadata"))
        if (auto transition = standardMetadata.firstElement("video_transition"))
            m_transition = transition.attribute("logicalName").value();
    readCommonElements(root, value);
    setContentParsed(true);
}

void ImageModel::setContentParsed(bool parsed)
{
    if (parsed)
        registerAsset();
    AbstractMediaModel::setContentParsed(parsed);
}

}  // namespace kernel::contentModels
