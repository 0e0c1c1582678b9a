#include "kernel/contentModels/StreamModel.h"

#include "kernel/contentModels/ContentXML.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::contentModels {

StreamModel::StreamModel(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description, const std::string& contentType)
    : AbstractMediaModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description, contentType)
{
}

void StreamModel::initialize()
{
    AbstractMediaModel::initialize();
    setProxy(true);
}

void StreamModel::setData(const platform::core::Variant& value)
{
    readStream(ContentXML::toDocument(value));
}

void StreamModel::readStream(const std::shared_ptr<platform::xml::XMLDocument>& document)
{
    auto root = document->root();
    setTitle(ContentXML::decoded(root, "title"));
    setLogicalName(ContentXML::text(root, "logicalTitle"));
    setDescription(ContentXML::text(root, "description"));
    readAddresses(root);
    setMimeType(ContentXML::text(root, "mimeType"));
    m_dataRate = ContentXML::toUint(ContentXML::integer(ContentXML::text(root, "dataRate")));
    m_channels = ContentXML::toUint(ContentXML::integer(ContentXML::text(root, "channels")));
    setOrgWidth(ContentXML::integer(ContentXML::text(root, "width")));
    setOrgHeight(ContentXML::integer(ContentXML::text(root, "height")));
    m_duration = ContentXML::toUint(ContentXML::integer(ContentXML::text(root, "duration")));
    if (ContentXML::has(root, "isLoopable"))
        m_isLoopable = ContentXML::text(root, "isLoopable") == "true";
    if (!m_isLoopable)
        m_isLoopable = description() == "LOOPABLE";
    root.normalize();
    readCommonElements(root, platform::core::Variant::xml(document));
}

void StreamModel::setContentParsed(bool parsed)
{
    if (parsed)
        registerAsset();
    AbstractMediaModel::setContentParsed(parsed);
}

}  // namespace kernel::contentModels
