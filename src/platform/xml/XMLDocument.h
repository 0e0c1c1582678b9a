#pragma once

#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLParseOptions.h"
#include "platform/xml/XMLWriteOptions.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::xml {

class XMLParseResult;

// An owning XML document: its root element, the comments and processing instructions around it, and
// the nodes created for it. Node handles stay valid while the document lives, also after it is moved.
// A moved-from document may only be assigned to or destroyed.
class XMLDocument {
public:
    XMLDocument();  // no root yet
    ~XMLDocument();
    XMLDocument(XMLDocument&&) noexcept;
    XMLDocument& operator=(XMLDocument&&) noexcept;
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    // Text that is not well formed gives an error with a message and the byte offset where it was found.
    // No DTD is read: entity declarations are refused, references to unknown entities are errors.
    static XMLParseResult parse(std::string_view text, const XMLParseOptions& options = {});

    XMLNode root() const;
    // Makes the element the root; a previous root is detached.
    void setRoot(const XMLNode& element);

    // Detached nodes of this document, to be placed with appendChild and its kin.
    XMLNode createElement(std::string_view qualifiedName, std::string_view namespaceURI = {});
    XMLNode createTextNode(std::string_view text);
    // A detached deep copy of a node of any document (see XMLNode::copy).
    XMLNode importNode(const XMLNode& node);

    XMLDocument clone() const;

    // The declaration read in fragment mode ("" when none); toString writes it unless told otherwise.
    const std::string& declaration() const;
    // Read from, and to be written back as, the legacy XML document form of the remoting formats.
    bool isLegacyDocument() const;
    void setLegacyDocument(bool legacy);

    std::string toString(const XMLWriteOptions& options = {}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::xml
