#pragma once

#include "platform/xml/XMLAttribute.h"
#include "platform/xml/XMLList.h"
#include "platform/xml/XMLWriteOptions.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::xml {

class NamespaceRecords;
class XMLNode;

using XMLNodeList = XMLList<XMLNode, 32>;

// A handle to a node of an XMLDocument: copied freely, valid as long as the document lives. Removing a
// node detaches it but keeps it, so handles to removed nodes still work. A default-constructed handle
// is null: queries on it give empty results. Changes that cannot be made (appending to a text, moving a
// node between documents, creating a cycle) throw platform::Error.
//
// Namespaces: a prefix is resolved through the xmlns declarations in scope. An element or attribute
// created in a namespace keeps that namespace wherever it is placed.
class XMLNode {
public:
    enum class Kind { None, Element, Text, CData, Comment, ProcessingInstruction };

    static inline const std::string XML_NAMESPACE = "http://www.w3.org/XML/1998/namespace";
    static inline const std::string XMLNS_NAMESPACE = "http://www.w3.org/2000/xmlns/";

    XMLNode() = default;

    explicit operator bool() const { return !m_node.empty(); }
    bool operator==(const XMLNode& other) const { return m_node == other.m_node; }

    Kind kind() const;
    bool isElement() const { return m_node.type() == pugi::node_element; }
    bool isText() const;  // text or CDATA

    // Names of elements (a processing instruction's name is its target).
    std::string name() const;  // as written, prefix included
    std::string prefix() const;
    std::string localName() const;
    std::string namespaceURI() const;
    bool hasName(std::string_view localName) const;
    bool hasName(std::string_view namespaceURI, std::string_view localName) const;
    // Renames the element in place; its prefix and namespace stay.
    void setLocalName(std::string_view localName);

    // The URI bound to a prefix ("" for the default namespace) where this node stands; "" when unbound.
    std::string lookupNamespaceURI(std::string_view prefix) const;
    // (prefix, URI) of the declarations on this element, in document order.
    std::vector<std::pair<std::string, std::string>> namespaceDeclarations() const;
    void declareNamespace(std::string_view prefix, std::string_view namespaceURI);

    // Navigation. The root element and detached nodes have no parent.
    XMLNode parent() const;
    XMLNode firstChild() const;
    XMLNode lastChild() const;
    XMLNode nextSibling() const;
    XMLNode previousSibling() const;
    XMLNodeList children() const;

    // Child elements, all or by local name in any namespace or by namespace and local name.
    std::vector<XMLNode> elements() const;
    std::vector<XMLNode> elements(std::string_view localName) const;
    std::vector<XMLNode> elements(std::string_view namespaceURI, std::string_view localName) const;
    XMLNode firstElement() const;
    XMLNode firstElement(std::string_view localName) const;
    XMLNode firstElement(std::string_view namespaceURI, std::string_view localName) const;

    // Elements below this node in document order, this node excluded.
    std::vector<XMLNode> descendants() const;
    std::vector<XMLNode> descendants(std::string_view localName) const;
    std::vector<XMLNode> descendants(std::string_view namespaceURI, std::string_view localName) const;
    XMLNode firstDescendant(std::string_view localName) const;
    XMLNode firstDescendant(std::string_view namespaceURI, std::string_view localName) const;

    // Attributes in document order, namespace declarations left out.
    XMLAttributeList attributes() const;
    // Every attribute as written, namespace declarations included.
    XMLAttributeList rawAttributes() const;
    XMLAttribute attribute(std::string_view name) const;  // by name as written
    XMLAttribute attribute(std::string_view namespaceURI, std::string_view localName) const;
    // A new attribute goes last; setting an existing one keeps its place.
    void setAttribute(std::string_view name, std::string_view value);
    // A new attribute, last: for a writer that knows the element has none of that name yet (checked in
    // debug builds), so that no lookup is needed.
    void appendAttribute(std::string_view name, std::string_view value);
    // The same by namespace and local name; a new attribute is written with the given prefixed name.
    void setAttribute(std::string_view namespaceURI, std::string_view qualifiedName, std::string_view value);
    // Handles to a removed attribute become invalid.
    bool removeAttribute(std::string_view name);
    bool removeAttribute(std::string_view namespaceURI, std::string_view localName);

    // The content of a text, CDATA, comment or processing instruction; "" for an element.
    std::string value() const;
    void setValue(std::string_view value);
    // Text and CDATA children joined; a text node's own text.
    std::string text() const;
    // Every text below, in document order.
    std::string textContent() const;
    // Character data only: the text; with child elements: the element written with its own tags.
    std::string stringValue() const;
    // Replaces the element's children by one text node (none for an empty text).
    void setText(std::string_view text);

    // Changes. A node that is placed is first taken from where it stood. Each returns the placed node.
    XMLNode appendChild(const XMLNode& child);
    XMLNode prependChild(const XMLNode& child);
    XMLNode insertBefore(const XMLNode& child, const XMLNode& reference);
    XMLNode insertAfter(const XMLNode& child, const XMLNode& reference);
    // Detaches the node from its parent; it stays usable and can be placed again.
    void remove();
    // Merges adjacent texts and drops empty ones, in the whole subtree.
    void normalize();
    // A detached deep copy in the same document. Declarations of namespaces that the copy uses and that
    // were in scope only above it are added to the copy.
    XMLNode copy() const;

    std::string toString(const XMLWriteOptions& options = {}) const;

    // Reading without allocating, for walks over large documents. The views last until the node (or,
    // for an element's attributes, the element) is changed.
    std::string_view nameView() const;   // name()
    std::string_view valueView() const;  // value()
    // Calls f(name, value) for each of attributes(), in document order.
    template <typename F>
    void forEachAttribute(F&& f) const
    {
        visitAttributes(
            [](void* context, std::string_view name, std::string_view value) {
                (*static_cast<std::remove_reference_t<F>*>(context))(name, value);
            },
            &f);
    }
    // Calls f(child) for each of children(), in document order.
    template <typename F>
    void forEachChild(F&& f) const
    {
        visitChildren(
            [](void* context, const XMLNode& child) { (*static_cast<std::remove_reference_t<F>*>(context))(child); },
            &f);
    }

private:
    friend class XMLAttribute;
    friend class XMLDocument;
    friend class XMLWriter;

    static constexpr const char* DETACHED_HOLDER = " detached";  // cannot be parsed as an element name

    XMLNode(NamespaceRecords* records, pugi::xml_node node) : m_records(records), m_node(node) {}
    static bool isHolder(pugi::xml_node node);
    void requireElement(const char* operation) const;
    void requirePlaceable(const XMLNode& child) const;
    [[noreturn]] void refusePlacing(const XMLNode& child) const;
    XMLNode copyTo(NamespaceRecords* records, pugi::xml_node holder) const;
    void visitAttributes(void (*visit)(void*, std::string_view, std::string_view), void* context) const;
    void visitChildren(void (*visit)(void*, const XMLNode&), void* context) const;

    NamespaceRecords* m_records = nullptr;
    pugi::xml_node m_node;  // the parser library's handle, copied as it is
};

}  // namespace platform::xml
