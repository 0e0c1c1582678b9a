#include "kernel/contentModels/ContentXML.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <cmath>

namespace kernel::contentModels {

std::shared_ptr<platform::xml::XMLDocument> ContentXML::toDocument(const platform::core::Variant& value)
{
    if (value.isXML())
        return value.asXML();
    const std::string text = value.isNullOrUndefined() ? std::string() : value.toString();
    auto parsed = platform::xml::XMLDocument::parse(text);
    if (!parsed)
        throw platform::Error("XML parse error at offset " + std::to_string(parsed.offset()) + ": " + parsed.error());
    auto document = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
    if (!document->root())
        throw platform::Error("XML parse error: the document has no root element");
    return document;
}

platform::xml::XMLNode ContentXML::firstContentChild(const platform::xml::XMLNode& element)
{
    using Kind = platform::xml::XMLNode::Kind;
    for (auto node = element ? element.firstChild() : platform::xml::XMLNode(); node; node = node.nextSibling()) {
        const Kind kind = node.kind();
        if (kind == Kind::Element || kind == Kind::Text || kind == Kind::CData)
            return node;
    }
    return {};
}

bool ContentXML::has(const platform::xml::XMLNode& root, const std::string& name)
{
    return static_cast<bool>(root.firstElement(name));
}

std::string ContentXML::text(const platform::xml::XMLNode& root, const std::string& name)
{
    auto element = root.firstElement(name);
    return element ? element.textContent() : std::string();
}

std::string ContentXML::decoded(const platform::xml::XMLNode& root, const std::string& name)
{
    return platform::core::unescape(text(root, name));
}

double ContentXML::integer(const std::string& text)
{
    return platform::core::parseLeadingInt(text);
}

double ContentXML::real(const std::string& text)
{
    return platform::core::parseLeadingFloat(text);
}

uint32_t ContentXML::toUint(double value)
{
    if (!std::isfinite(value))
        return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

int32_t ContentXML::toInt(double value)
{
    return static_cast<int32_t>(toUint(value));
}

}  // namespace kernel::contentModels
