#pragma once

#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLWriteOptions.h"

#include <string>
#include <string_view>

namespace platform::xml {

// Writes nodes as XML text, byte for byte as the options say. Attribute values are double-quoted with
// & < " escaped (and tab, line feed and carriage return as character references, so that they read
// back unchanged); texts escape & < > (and carriage return). Namespace declarations are written where
// they stand; one is added only where a node's namespace would otherwise be unbound in the text.
class XMLWriter {
public:
    static std::string write(const XMLNode& node, const XMLWriteOptions& options = {});
    // Appends the node to `out`, without a declaration.
    static void append(std::string& out, const XMLNode& node, const XMLWriteOptions& options);
    // Whether an attribute value holds a character that is written escaped; reads only within the value.
    static bool needsAttributeEscape(std::string_view value);
    // Appends an attribute value as it is written between the quotes.
    static void appendAttributeValue(std::string& out, std::string_view value);
};

}  // namespace platform::xml
