#pragma once

#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLWriteOptions.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

private:
    XMLWriter(std::string& out, const XMLWriteOptions& options) : m_out(out), m_options(options) {}

    void writeNode(const XMLNode& node, int level);
    void writeElement(const XMLNode& element, int level);
    void declareIfUnbound(std::string_view prefix, const std::string& namespaceURI);
    std::string boundURI(std::string_view prefix) const;
    std::string writtenText(const XMLNode& node) const;
    void newLine(int level);

    std::string& m_out;
    const XMLWriteOptions& m_options;
    std::vector<std::pair<std::string, std::string>> m_scope;  // (prefix, URI) declared in the output so far
};

}  // namespace platform::xml
