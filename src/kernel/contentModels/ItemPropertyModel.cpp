#include "kernel/contentModels/ItemPropertyModel.h"

#include "foundation/utils/NamespaceConstants.h"
#include "kernel/contentModels/ContentXML.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/ThemeModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLAttribute.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::contentModels {

using foundation::utils::NamespaceConstants;
using platform::core::Variant;
using platform::xml::XMLNode;

namespace {

std::string attribute(const XMLNode& element, const char* name)
{
    return element.attribute(NamespaceConstants::TOVRAND, name).value();
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// A node as a value of its own: an element in a document of its own, character data as text.
Variant nodeValue(const XMLNode& node)
{
    if (!node)
        return Variant::undefined();
    if (node.isElement()) {
        auto document = std::make_shared<platform::xml::XMLDocument>();
        document->setRoot(document->importNode(node));
        return Variant::xml(document);
    }
    return Variant(node.value());
}

}  // namespace

void ItemPropertyModel::setPropertyXML(const XMLNode& element)
{
    m_dataType = platform::core::toLowerCase(attribute(element, "dataType"));
    m_inherit = attribute(element, "inherit") == "true";
    if (m_dataType == DATA_TYPE_ASSOCIATED_ITEM) {
        readAssociatedItem(element);
    } else if (m_dataType == DATA_TYPE_BOOLEAN) {
        m_propertyValue = Variant(element.textContent() == "true");
    } else if (m_dataType == DATA_TYPE_NUMBER) {
        m_propertyValue = Variant(ContentXML::real(element.textContent()));
    } else {
        m_dataType = DATA_TYPE_STRING;
        m_propertyValue = Variant(element.textContent());
    }
}

void ItemPropertyModel::readAssociatedItem(const XMLNode& element)
{
    const std::string contentType = attribute(element, "contentType");
    std::string href = attribute(element, "href");
    const std::string logicalTitle = attribute(element, "logicalTitle");
    const std::string title = attribute(element, "title");
    const double width = ContentXML::real(attribute(element, "width"));
    const double height = ContentXML::real(attribute(element, "height"));
    const double duration = ContentXML::real(attribute(element, "duration"));
    const std::string mimeType = attribute(element, "mimeType");
    if (contains(href, "%2F"))
        href = platform::core::unescape(href);

    using dataModel::ObjectFactory;
    if (contentType == "content_image") {
        auto image = ObjectFactory::create<ImageModel>("", logicalTitle, title, "", contentType);
        image->setMediaURL(href);
        image->floatObstacleModel().setWidth(width);
        image->floatObstacleModel().setHeight(height);
        image->setMimeType(mimeType);
        image->setContentParsed(true);
        m_mediaModel = image;
    } else if (contains(contentType, "content_video")) {
        auto video = ObjectFactory::create<VideoModel>("", logicalTitle, title, "", contentType);
        video->setMediaURL(href);
        video->floatObstacleModel().setWidth(width);
        video->floatObstacleModel().setHeight(height);
        video->setDuration(ContentXML::toUint(duration));
        video->setMimeType(mimeType);
        video->setContentParsed(true);
        m_mediaModel = video;
    } else if (contains(contentType, "content_sound")) {
        auto sound = ObjectFactory::create<SoundModel>("", logicalTitle, title, "", contentType);
        sound->setMediaURL(href);
        sound->setDuration(ContentXML::toUint(duration));
        sound->setMimeType(mimeType);
        sound->setContentParsed(true);
        m_mediaModel = sound;
    } else if (contains(contentType, "content_xml")) {
        m_propertyValue = nodeValue(ContentXML::firstContentChild(element));
    } else if (contains(contentType, "content_drawing_theme")) {
        m_mediaModel = ObjectFactory::create<ThemeModel>("", logicalTitle, title, "", contentType);
        m_propertyValue = Variant(attribute(element, "contentItemId"));
    } else {
        m_propertyValue = Variant(attribute(element, "contentItemId"));
    }
}

}  // namespace kernel::contentModels
