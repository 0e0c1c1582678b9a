#include "platform/remoting/AmfXMLValue.h"

#include "platform/remoting/AmfError.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <memory>
#include <string>

namespace platform::remoting {

core::Variant readXMLValue(std::string_view text, std::size_t at, bool legacyDocument)
{
    xml::XMLParseOptions options;
    options.fragment = true;
    auto parsed = xml::XMLDocument::parse(text, options);
    if (!parsed.ok())
        throw AmfError("unreadable XML at offset " + std::to_string(at + parsed.offset()) + ": " + parsed.error());
    auto document = std::make_shared<xml::XMLDocument>(std::move(parsed).document());
    document->setLegacyDocument(legacyDocument);
    return core::Variant::xml(std::move(document));
}

}  // namespace platform::remoting
