#include "kernel/contentModels/SVGModel.h"

#include "foundation/utils/NamespaceConstants.h"
#include "kernel/contentModels/ContentXML.h"
#include "kernel/meta/DirectURL.h"
#include "platform/core/Error.h"
#include "platform/xml/XMLDocument.h"

namespace kernel::contentModels {

void SVGModel::setData(const platform::core::Variant& value)
{
    AbstractMediaModel::setData(value);
    setContentParsed(true);

    std::string thumbnail = meta::DirectURL::getThumbURL(logicalName(), "");
    if (thumbnail.empty()) {
        std::shared_ptr<platform::xml::XMLDocument> document;
        try {
            document = value.isBytes()
                ? ContentXML::toDocument(std::string(value.asBytes().begin(), value.asBytes().end()))
                : ContentXML::toDocument(value);
        } catch (const platform::Error&) {
            // Bytes that are no document carry no thumbnail element.
        }
        if (document) {
            auto element = document->root().firstDescendant(foundation::utils::NamespaceConstants::TOVRAND, "thumbnailURL");
            if (element)
                thumbnail = element.textContent();
        }
    }
    setThumbnailURL(thumbnail);
}

std::string SVGModel::extension() const
{
    std::string stored = AbstractMediaModel::extension();
    return stored.empty() ? "svg" : stored;
}

void SVGModel::setCommentsXML(platform::xml::XMLNode element, std::shared_ptr<platform::xml::XMLDocument> document)
{
    m_commentsXML = element;
    m_commentsDocument = std::move(document);
}

}  // namespace kernel::contentModels
