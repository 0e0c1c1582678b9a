#pragma once

#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::xml {
class XMLDocument;
}

namespace kernel::contentModels {

// Reading helpers for the content XML of the models: the elements read are direct children of the
// document's root element.
class ContentXML {
public:
    ContentXML() = delete;

    // The document a value stands for: an XML value as it is, any other value parsed from its text.
    // Text that is not well-formed XML throws platform::Error with the parser's message.
    static std::shared_ptr<platform::xml::XMLDocument> toDocument(const platform::core::Variant& value);

    static bool has(const platform::xml::XMLNode& root, const std::string& name);
    // The first child that is an element, a text or character data: comments and processing
    // instructions are no content. Null when there is none.
    static platform::xml::XMLNode firstContentChild(const platform::xml::XMLNode& element);
    // The element's text content; empty when the element is missing.
    static std::string text(const platform::xml::XMLNode& root, const std::string& name);
    // The element's text with %XX and %uXXXX sequences decoded.
    static std::string decoded(const platform::xml::XMLNode& root, const std::string& name);
    // The leading whole number of the text (decimal, or hexadecimal after 0x); NaN without digits.
    static double integer(const std::string& text);
    // The leading decimal number of the text; NaN without digits.
    static double real(const std::string& text);
    // A number as an unsigned 32-bit field keeps it: NaN gives 0, others wrap.
    static uint32_t toUint(double value);
    // The same for signed 32-bit fields.
    static int32_t toInt(double value);
};

}  // namespace kernel::contentModels
