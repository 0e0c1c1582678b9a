/*
 * Brings a remote call's reply, XML tree or XML text, into one document form.
 */
#include "application/fileUploader/com/BaseFileUploadClient.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

namespace application::fileUploader::com {

std::shared_ptr<platform::xml::XMLDocument> BaseFileUploadClient::resultDocument(const platform::core::Variant& result)
{
    // Cloning gives the new document a tree of its own, apart from the reply's.
    if (result.isXML())
        return result.asXML() ? std::make_shared<platform::xml::XMLDocument>(result.asXML()->clone()) : nullptr;
    if (!result.isString())
        return nullptr;
    auto parsed = platform::xml::XMLDocument::parse(result.asString());
    // Text that does not parse, or has no root element, also gives null.
    if (!parsed || !parsed.document().root())
        return nullptr;
    return std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
}

}  // namespace application::fileUploader::com
