/*
 * Reads and edits a pugixml tree through light handles, each a tree node paired with the namespace
 * records of its document. The first child of every document node is a holder element: removed,
 * replaced and copied nodes are moved or made there instead of being freed, so handles to them
 * stay usable, and navigation hides the holder from callers. The namespace of a name comes from a
 * record kept for that very node or attribute, or else from the nearest xmlns declaration on the
 * way up. Edits that place a node go through the library's move calls, with requirePlaceable()
 * stating what is allowed.
 */
#include "platform/xml/XMLNode.h"

#include "platform/core/Error.h"
#include "platform/xml/NamespaceRecords.h"
#include "platform/xml/PugiHandles.h"
#include "platform/xml/QualifiedName.h"
#include "platform/xml/XMLWriter.h"

#include <cstring>
#include <set>

namespace platform::xml {

namespace {

// Where detached nodes of the node's document are kept.
pugi::xml_node holderOf(const pugi::xml_node& node)
{
    // Relies on the holder being the first child of the document node; whatever adds nodes at
    // document level has to keep it there.
    return node.root().first_child();
}

bool isCharacterData(const pugi::xml_node& node)
{
    // A null node has the type node_null, so it counts as no character data.
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

void setValue(pugi::xml_node node, std::string_view value)
{
    // The length is passed along because a view need not end in a null character.
    node.set_value(value.data(), value.size());
}

void setAttributeValue(pugi::xml_attribute attribute, std::string_view value)
{
    attribute.set_value(value.data(), value.size());
}

// Copies the namespace records of a subtree onto its copy, which has the same shape.
void copyRecords(pugi::xml_node source, pugi::xml_node copy, const NamespaceRecords& from, NamespaceRecords& to)
{
    // Records are keyed by the address of the node or attribute, so a copy has none until they are
    // entered here. Both trees are walked in lockstep, which pairs the right nodes only while
    // their shapes agree.
    if (const std::string* uri = from.find(source.internal_object()))
        to.record(copy.internal_object(), *uri);
    for (auto a = source.first_attribute(), b = copy.first_attribute(); a && b;
         a = a.next_attribute(), b = b.next_attribute()) {
        if (const std::string* uri = from.find(a.internal_object()))
            to.record(b.internal_object(), *uri);
    }
    for (auto a = source.first_child(), b = copy.first_child(); a && b; a = a.next_sibling(), b = b.next_sibling())
        copyRecords(a, b, from, to);
}

// Prefixes that names in the subtree use and that no declaration inside the subtree binds.
void collectOuterPrefixes(pugi::xml_node element, const NamespaceRecords& records, std::vector<std::string>& declared,
    std::set<std::string>& needed)
{
    // `declared` serves as a stack of the prefixes in scope: each element pushes its own and cuts
    // back to this mark at the end, so a sibling does not see them. The default namespace is held
    // as the empty string.
    std::size_t mark = declared.size();
    for (auto a = element.first_attribute(); a; a = a.next_attribute()) {
        std::string_view name = a.name();
        if (name == "xmlns")
            declared.emplace_back();
        else if (QualifiedName::isNamespaceDeclaration(name))
            declared.emplace_back(name.substr(6));
    }
    auto use = [&](std::string_view prefix) {
        // These two prefixes are bound without a declaration, so a copy needs none for them.
        if (prefix == "xml" || prefix == "xmlns")
            return;
        for (const auto& p : declared)
            if (p == prefix)
                return;
        needed.emplace(prefix);
    };
    // A recorded name carries its namespace in the record and needs no declaration. An element
    // without a prefix still uses the default namespace, so "" may end up in `needed`.
    if (!records.find(element.internal_object()))
        use(QualifiedName::split(element.name()).prefix);
    for (auto a = element.first_attribute(); a; a = a.next_attribute()) {
        auto name = QualifiedName::split(a.name());
        // Unlike an element, an attribute without a prefix is in no namespace, so it asks for no
        // default declaration.
        if (!name.prefix.empty() && !QualifiedName::isNamespaceDeclaration(a.name()) &&
            !records.find(a.internal_object()))
            use(name.prefix);
    }
    for (auto child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            collectOuterPrefixes(child, records, declared, needed);
    declared.resize(mark);
}

void appendTexts(pugi::xml_node node, std::string& out)
{
    // Collects character data at every depth in document order; comments and processing
    // instructions add nothing.
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (isCharacterData(child))
            out += child.value();
        else if (child.type() == pugi::node_element)
            appendTexts(child, out);
    }
}

bool isAncestorOrSelf(pugi::xml_node candidate, pugi::xml_node node)
{
    // Climbs from the node to the top, so the cost follows the depth of the node and not the size
    // of the candidate's subtree.
    for (; node; node = node.parent())
        if (node == candidate)
            return true;
    return false;
}

}  // namespace

bool XMLNode::isHolder(pugi::xml_node element)
{
    // The name alone is not enough: an element of the same name deeper in the tree is ordinary
    // content.
    return element.type() == pugi::node_element && element.parent().type() == pugi::node_document &&
           std::strcmp(element.name(), DETACHED_HOLDER) == 0;
}

XMLNode::Kind XMLNode::kind() const
{
    if (!m_node)
        return Kind::None;
    switch (m_node.type()) {
    case pugi::node_element:
        return Kind::Element;
    case pugi::node_pcdata:
        return Kind::Text;
    case pugi::node_cdata:
        return Kind::CData;
    case pugi::node_comment:
        return Kind::Comment;
    case pugi::node_pi:
        return Kind::ProcessingInstruction;
    // The document node, an XML declaration and a doctype also end here, so to callers they look
    // like a null handle.
    default:
        return Kind::None;
    }
}

bool XMLNode::isText() const
{
    return isCharacterData(m_node);
}

// Only elements and processing instructions carry a name, and only texts, comments and processing
// instructions a value, in the trees the parser and this layer make: each is read in one call.
std::string XMLNode::name() const
{
    return copyOf(m_node.name(), m_records);
}

std::string_view XMLNode::nameView() const
{
    return viewOf(m_node.name(), m_records);
}

std::string_view XMLNode::valueView() const
{
    return viewOf(m_node.value(), m_records);
}

std::string XMLNode::prefix() const
{
    if (!isElement())
        return {};
    return std::string(QualifiedName::split(m_node.name()).prefix);
}

std::string XMLNode::localName() const
{
    // Only element names are split at the colon; the name of a processing instruction is given
    // whole.
    if (!isElement())
        return name();
    return std::string(QualifiedName::split(m_node.name()).localName);
}

std::string XMLNode::namespaceURI() const
{
    if (!isElement())
        return {};
    // A record wins over any declaration in scope, so the element keeps its namespace wherever it
    // is moved within the document.
    if (const std::string* recorded = m_records->find(m_node.internal_object()))
        return *recorded;
    return lookupNamespaceURI(QualifiedName::split(m_node.name()).prefix);
}

bool XMLNode::hasName(std::string_view localName) const
{
    return isElement() && QualifiedName::split(m_node.name()).localName == localName;
}

bool XMLNode::hasName(std::string_view namespaceURI, std::string_view localName) const
{
    // The local name is compared first: finding the namespace may climb through all ancestors and
    // builds a string.
    return hasName(localName) && this->namespaceURI() == namespaceURI;
}

void XMLNode::setLocalName(std::string_view localName)
{
    requireElement("setLocalName");
    // A colon would be read as the end of a prefix by the next split, which would change the
    // namespace as well.
    if (localName.empty() || localName.find(':') != std::string_view::npos)
        throw Error("XMLNode::setLocalName: invalid local name '" + std::string(localName) + "'");
    auto prefix = QualifiedName::split(m_node.name()).prefix;
    // The prefix is a view into the node's present name, so the new name is built in a string of
    // its own before set_name() replaces that text. With "p:a" and the local name "b" it becomes
    // "p:b".
    std::string name = prefix.empty() ? std::string(localName) : std::string(prefix) + ":" + std::string(localName);
    m_node.set_name(name.c_str());
}

std::string XMLNode::lookupNamespaceURI(std::string_view prefix) const
{
    if (prefix == "xml")
        return XML_NAMESPACE;
    if (prefix == "xmlns")
        return XMLNS_NAMESPACE;
    std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    // Starts at the node itself, so an element's own declarations count, and the nearest one wins.
    // An empty one, xmlns="", ends the search with an empty result, as does reaching the top
    // without a match. For a detached node the climb stops below the holder.
    for (auto node = m_node; node && node.type() != pugi::node_document && !isHolder(node);
         node = node.parent()) {
        if (node.type() != pugi::node_element)
            continue;
        if (auto attribute = node.attribute(declaration.c_str()))
            return attribute.value();
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> XMLNode::namespaceDeclarations() const
{
    std::vector<std::pair<std::string, std::string>> declarations;
    // Lists just the declarations written on this element, not those it inherits;
    // lookupNamespaceURI() takes the inherited ones into account.
    if (!isElement())
        return declarations;
    for (auto a = m_node.first_attribute(); a; a = a.next_attribute()) {
        std::string_view name = a.name();
        if (name == "xmlns")
            declarations.emplace_back("", a.value());
        else if (QualifiedName::isNamespaceDeclaration(name))
            declarations.emplace_back(std::string(name.substr(6)), a.value());
    }
    return declarations;
}

void XMLNode::declareNamespace(std::string_view prefix, std::string_view namespaceURI)
{
    // Written as a plain attribute, so declaring a prefix again replaces its URI. Names below that
    // use the prefix and have no record then resolve to the new one.
    setAttribute(prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix), namespaceURI);
}

XMLNode XMLNode::parent() const
{
    auto parent = m_node.parent();
    // The root element and the top of a detached subtree both have no parent for callers.
    if (!parent || parent.type() == pugi::node_document || isHolder(parent))
        return {};
    return XMLNode(m_records, parent);
}

XMLNode XMLNode::firstChild() const
{
    auto child = m_node.first_child();
    return child ? XMLNode(m_records, child) : XMLNode();
}

XMLNode XMLNode::lastChild() const
{
    auto child = m_node.last_child();
    return child ? XMLNode(m_records, child) : XMLNode();
}

XMLNode XMLNode::nextSibling() const
{
    auto node = m_node;
    // Detached nodes sit side by side in the holder but have nothing to do with each other, so
    // they are given no siblings.
    if (!node || isHolder(node.parent()))
        return {};
    auto sibling = node.next_sibling();
    return sibling ? XMLNode(m_records, sibling) : XMLNode();
}

XMLNode XMLNode::previousSibling() const
{
    auto node = m_node;
    if (!node || isHolder(node.parent()))
        return {};
    auto sibling = node.previous_sibling();
    // Going back from the first node at document level reaches the holder. nextSibling() needs no
    // such test, since the holder comes first and is never a next sibling.
    if (!sibling || isHolder(sibling))
        return {};
    return XMLNode(m_records, sibling);
}

namespace {

// Calls f(child) for each child of a node, in order.
template <typename F>
void walkChildren(pugi::xml_node node, F&& f)
{
    // The next sibling is read after f returns, so f must leave the child where it is: a child
    // moved to the holder would lead the walk on from there.
    for (auto child = node.first_child(); child; child = child.next_sibling())
        f(child);
}

// "xmlns" and "xmlns:p" as the parser's own text, read without measuring it first.
bool declaresNamespace(const char* name)
{
    // The tests run left to right and stop at the first mismatch, so a short name is not read past
    // its terminator: "xml" fails at its fourth character. "xmlnsp" fails at the sixth, which is
    // neither the end nor a colon.
    return name[0] == 'x' && name[1] == 'm' && name[2] == 'l' && name[3] == 'n' && name[4] == 's' &&
           (name[5] == 0 || name[5] == ':');
}

}  // namespace

XMLNodeList XMLNode::children() const
{
    XMLNodeList list;
    walkChildren(m_node, [&](pugi::xml_node child) { list.push_back(XMLNode(m_records, child)); });
    return list;
}

std::vector<XMLNode> XMLNode::elements() const
{
    // Gathered in place first: the vector is then made once, in one allocation of its final size.
    XMLNodeList list;
    walkChildren(m_node, [&](pugi::xml_node child) {
        if (child.type() == pugi::node_element)
            list.push_back(XMLNode(m_records, child));
    });
    // Turned into a vector by the list's conversion operator.
    return list;
}

std::vector<XMLNode> XMLNode::elements(std::string_view localName) const
{
    std::vector<XMLNode> result;
    for (const auto& element : elements())
        if (element.hasName(localName))
            result.push_back(element);
    return result;
}

std::vector<XMLNode> XMLNode::elements(std::string_view namespaceURI, std::string_view localName) const
{
    std::vector<XMLNode> result;
    for (const auto& element : elements())
        if (element.hasName(namespaceURI, localName))
            result.push_back(element);
    return result;
}

XMLNode XMLNode::firstElement() const
{
    for (auto child = m_node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return XMLNode(m_records, child);
    return {};
}

XMLNode XMLNode::firstElement(std::string_view localName) const
{
    for (auto child = m_node.first_child(); child; child = child.next_sibling()) {
        // No test of the node type is needed, since hasName() is false for anything but an
        // element.
        XMLNode element(m_records, child);
        if (element.hasName(localName))
            return element;
    }
    return {};
}

XMLNode XMLNode::firstElement(std::string_view namespaceURI, std::string_view localName) const
{
    for (auto child = m_node.first_child(); child; child = child.next_sibling()) {
        XMLNode element(m_records, child);
        if (element.hasName(namespaceURI, localName))
            return element;
    }
    return {};
}

namespace {

// The element after `node` in document order within `scope`, or null.
pugi::xml_node nextElementIn(pugi::xml_node scope, pugi::xml_node node)
{
    // Goes down first, then across, then up, keeping no stack. With scope a holding b and d, and c
    // inside b, the calls give b, c, d: from c there is neither child nor sibling, so the climb
    // reaches b and finds d.
    for (auto child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    // Stopping at scope before its siblings are looked at keeps the walk inside the subtree. From
    // d the climb arrives at a and the result is null.
    for (; node && node != scope; node = node.parent()) {
        for (auto sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
            if (sibling.type() == pugi::node_element)
                return sibling;
    }
    return {};
}

}  // namespace

std::vector<XMLNode> XMLNode::descendants() const
{
    std::vector<XMLNode> result;
    auto scope = m_node;
    if (!scope)
        return result;
    // The scope itself is not part of the result; the walk starts with the first element below it.
    for (auto node = nextElementIn(scope, scope); node; node = nextElementIn(scope, node))
        result.push_back(XMLNode(m_records, node));
    return result;
}

std::vector<XMLNode> XMLNode::descendants(std::string_view localName) const
{
    std::vector<XMLNode> result;
    for (const auto& element : descendants())
        if (element.hasName(localName))
            result.push_back(element);
    return result;
}

std::vector<XMLNode> XMLNode::descendants(std::string_view namespaceURI, std::string_view localName) const
{
    std::vector<XMLNode> result;
    for (const auto& element : descendants())
        if (element.hasName(namespaceURI, localName))
            result.push_back(element);
    return result;
}

XMLNode XMLNode::firstDescendant(std::string_view localName) const
{
    auto scope = m_node;
    if (!scope)
        return {};
    // Walks the tree directly instead of filtering descendants(), so it stops at the first match
    // and builds no list.
    for (auto node = nextElementIn(scope, scope); node; node = nextElementIn(scope, node)) {
        XMLNode element(m_records, node);
        if (element.hasName(localName))
            return element;
    }
    return {};
}

XMLNode XMLNode::firstDescendant(std::string_view namespaceURI, std::string_view localName) const
{
    auto scope = m_node;
    if (!scope)
        return {};
    for (auto node = nextElementIn(scope, scope); node; node = nextElementIn(scope, node)) {
        XMLNode element(m_records, node);
        if (element.hasName(namespaceURI, localName))
            return element;
    }
    return {};
}

XMLAttributeList XMLNode::attributes() const
{
    XMLAttributeList list;
    // Only elements have attributes.
    for (auto a = m_node.first_attribute();; a = a.next_attribute()) {
        const char* name = a.name();
        if (isEnd(name))
            break;
        if (!declaresNamespace(name))
            list.push_back(XMLAttribute(m_records, a, m_node, name));
    }
    return list;
}

void XMLNode::visitAttributes(void (*visit)(void*, std::string_view, std::string_view), void* context) const
{
    // Only elements have attributes.
    walkNamedAttributes(m_node, m_records, [&](std::string_view name, const char* value) {
        // Namespace declarations are left out as in attributes(), but no list is made.
        if (!QualifiedName::isNamespaceDeclaration(name))
            visit(context, name, viewOf(value, m_records));
        return true;
    });
}

void XMLNode::visitChildren(void (*visit)(void*, const XMLNode&), void* context) const
{
    // The visitor must not move or remove the child it is given, because the walk goes on from
    // that child afterwards.
    walkChildren(m_node, [&](pugi::xml_node child) { visit(context, XMLNode(m_records, child)); });
}

XMLAttributeList XMLNode::rawAttributes() const
{
    XMLAttributeList list;
    for (auto a = m_node.first_attribute();; a = a.next_attribute()) {
        const char* name = a.name();
        if (isEnd(name))
            break;
        list.push_back(XMLAttribute(m_records, a, m_node, name));
    }
    return list;
}

XMLAttribute XMLNode::attribute(std::string_view name) const
{
    if (!isElement())
        return {};
    auto found = m_node.attribute(TerminatedName(name).c_str());
    return found ? XMLAttribute(m_records, found, m_node) : XMLAttribute();
}

XMLAttribute XMLNode::attribute(std::string_view namespaceURI, std::string_view localName) const
{
    // Compares what the name means and not how it is written, so p:id and q:id both match if their
    // prefixes stand for the same URI. The local name is tested first as the cheaper half.
    for (const auto& candidate : rawAttributes()) {
        if (QualifiedName::split(candidate.writtenName()).localName == localName &&
            candidate.namespaceURI() == namespaceURI)
            return candidate;
    }
    return {};
}

void XMLNode::setAttribute(std::string_view name, std::string_view value)
{
    requireElement("setAttribute");
    if (name.empty())
        throw Error("XMLNode::setAttribute: empty attribute name");
    // Catches names such as "p:", whose first colon is also the last character.
    if (name.size() > 1 && name.back() == ':' && name.find(':') == name.size() - 1)
        throw Error("XMLNode::setAttribute: '" + std::string(name) + "' has a prefix but no local name");
    const TerminatedName key(name);
    auto node = m_node;
    auto existing = node.attribute(key.c_str());
    // An attribute that exists keeps its place among the others; only its value changes.
    setAttributeValue(existing ? existing : node.append_attribute(key.c_str()), value);
}

void XMLNode::appendAttribute(std::string_view name, std::string_view value)
{
    if (name.empty()) {
        requireElement("appendAttribute");
        throw Error("XMLNode::appendAttribute: empty attribute name");
    }
    // Appends without looking for an attribute of the same name, which spares a search for each
    // one added. The caller has to know that the name is new: the check below exists in debug
    // builds only.
    const TerminatedName key(name);
    auto node = m_node;
#ifndef NDEBUG
    if (node.attribute(key.c_str()))
        throw Error("XMLNode::appendAttribute: the element has '" + std::string(name) + "' already");
#endif
    // The library adds attributes to elements only.
    auto added = node.append_attribute(key.c_str());
    // A null result is how a handle that is no element shows up here, so the type is looked at
    // only after a failure.
    if (!added)
        requireElement("appendAttribute");
    setAttributeValue(added, value);
}

void XMLNode::setAttribute(std::string_view namespaceURI, std::string_view qualifiedName, std::string_view value)
{
    if (namespaceURI.empty()) {
        // An attribute with a prefix is always in some namespace, so a prefix together with an
        // empty URI contradicts itself.
        if (!QualifiedName::split(qualifiedName).prefix.empty())
            throw Error("XMLNode::setAttribute: '" + std::string(qualifiedName) + "' has a prefix but no namespace");
        setAttribute(qualifiedName, value);
        return;
    }
    requireElement("setAttribute");
    auto name = QualifiedName::split(qualifiedName);
    if (name.prefix.empty() || name.localName.empty())
        throw Error("XMLNode::setAttribute: an attribute in a namespace needs a prefixed name, not '" +
                    std::string(qualifiedName) + "'");
    // A match on URI and local name is reused with the prefix it was written with: setting q:id
    // where p:id has the same URI changes the value of p:id and adds nothing.
    if (auto existing = attribute(namespaceURI, name.localName)) {
        existing.setValue(value);
        return;
    }
    auto added = m_node.append_attribute(std::string(qualifiedName).c_str());
    setAttributeValue(added, value);
    // No xmlns declaration is added to the element; the record ties the new attribute to its URI.
    m_records->record(added.internal_object(), std::string(namespaceURI));
}

bool XMLNode::removeAttribute(std::string_view name)
{
    auto found = attribute(name);
    if (!found)
        return false;
    // The record is keyed by the attribute's address, so it goes before the attribute does. Left
    // behind, it could be taken for that of a later attribute given the same memory.
    m_records->forget(found.m_attribute.internal_object());
    return m_node.remove_attribute(found.m_attribute);
}

bool XMLNode::removeAttribute(std::string_view namespaceURI, std::string_view localName)
{
    auto found = attribute(namespaceURI, localName);
    if (!found)
        return false;
    m_records->forget(found.m_attribute.internal_object());
    return m_node.remove_attribute(found.m_attribute);
}

std::string XMLNode::value() const
{
    return copyOf(m_node.value(), m_records);
}

void XMLNode::setValue(std::string_view value)
{
    auto node = m_node;
    if (!node || node.type() == pugi::node_element)
        throw Error("XMLNode::setValue: only texts, comments and processing instructions have a value");
    // Qualified because the member of the same name hides the helper.
    xml::setValue(node, value);
}

std::string XMLNode::text() const
{
    auto node = m_node;
    if (isCharacterData(node))
        return node.value();
    // Takes the element's direct texts only: for <a>x<b>y</b>z</a> this gives "xz", while
    // textContent() gives "xyz".
    std::string out;
    for (auto child = node.first_child(); child; child = child.next_sibling())
        if (isCharacterData(child))
            out += child.value();
    return out;
}

std::string XMLNode::textContent() const
{
    auto node = m_node;
    if (isCharacterData(node))
        return node.value();
    std::string out;
    appendTexts(node, out);
    return out;
}

std::string XMLNode::stringValue() const
{
    if (!isElement())
        return value();
    // An element with only character data gives its plain text; a single child element is enough
    // to get the whole element as markup instead.
    if (!firstElement())
        return text();
    return XMLWriter::write(*this);
}

void XMLNode::setText(std::string_view text)
{
    requireElement("setText");
    auto node = m_node;
    auto holder = holderOf(node);
    // Each move takes the first child away, so the loop ends when the element is empty. The
    // children live on in the holder, and handles to them stay valid.
    while (auto child = node.first_child())
        holder.append_move(child);
    // An empty text leaves the element with no children at all, not with an empty text node.
    if (!text.empty())
        xml::setValue(node.append_child(pugi::node_pcdata), text);
}

// The library refuses, changing nothing, to place what requirePlaceable refuses: the reason is looked
// for only then.
XMLNode XMLNode::appendChild(const XMLNode& child)
{
    // The move takes the child out of its old parent, or out of the holder if it was detached. It
    // stays the same node, so the handle passed in can be returned.
    if (!m_node.append_move(child.m_node))
        refusePlacing(child);
    return child;
}

XMLNode XMLNode::prependChild(const XMLNode& child)
{
    if (!m_node.prepend_move(child.m_node))
        refusePlacing(child);
    return child;
}

XMLNode XMLNode::insertBefore(const XMLNode& child, const XMLNode& reference)
{
    // Checked up front, unlike in appendChild(), because the result of the move below is not
    // looked at.
    requirePlaceable(child);
    if (!reference || reference.m_node.parent() != m_node)
        throw Error("XMLNode::insertBefore: the reference node is not a child of this element");
    // Placing a node next to itself counts as done; the library would refuse that move.
    if (child != reference)
        m_node.insert_move_before(child.m_node, reference.m_node);
    return child;
}

XMLNode XMLNode::insertAfter(const XMLNode& child, const XMLNode& reference)
{
    requirePlaceable(child);
    if (!reference || reference.m_node.parent() != m_node)
        throw Error("XMLNode::insertAfter: the reference node is not a child of this element");
    if (child != reference)
        m_node.insert_move_after(child.m_node, reference.m_node);
    return child;
}

void XMLNode::remove()
{
    auto node = m_node;
    if (!node)
        return;
    auto parent = node.parent();
    // A node that is detached already stays where it is. One that is moved leaves its former
    // ancestors' declarations behind, so a prefix bound only there no longer resolves, while
    // recorded namespaces remain.
    if (parent && !isHolder(parent))
        holderOf(node).append_move(node);
}

namespace {

void normalizeChildren(pugi::xml_node node, pugi::xml_node holder)
{
    auto child = node.first_child();
    while (child) {
        // Taken before anything is moved, because a child in the holder has other siblings.
        auto next = child.next_sibling();
        if (child.type() == pugi::node_pcdata) {
            if (next && next.type() == pugi::node_pcdata) {
                // A run of neighbouring texts is joined into its first node: "a", "" and "b" leave
                // one node "ab", and the other two go to the holder. A CDATA section or any other
                // node ends the run.
                std::string merged = child.value();
                while (next && next.type() == pugi::node_pcdata) {
                    merged += next.value();
                    auto after = next.next_sibling();
                    holder.append_move(next);
                    // Ends up at the node after the run, which is where the outer loop goes on.
                    next = after;
                }
                setValue(child, merged);
            }
            // Tested after the join, so a run of empty texts disappears as a whole.
            if (*child.value() == 0)
                holder.append_move(child);
        } else if (child.type() == pugi::node_cdata) {
            // CDATA sections are not joined with their neighbours, but empty ones are dropped too.
            if (*child.value() == 0)
                holder.append_move(child);
        } else if (child.type() == pugi::node_element) {
            normalizeChildren(child, holder);
        }
        child = next;
    }
}

}  // namespace

void XMLNode::normalize()
{
    auto node = m_node;
    if (node.type() == pugi::node_element)
        normalizeChildren(node, holderOf(node));
}

XMLNode XMLNode::copy() const
{
    if (!m_node)
        return {};
    // The copy is made detached in the same document, with the same records serving as source and
    // target.
    return copyTo(m_records, holderOf(m_node));
}

XMLNode XMLNode::copyTo(NamespaceRecords* records, pugi::xml_node holder) const
{
    auto source = m_node;
    if (!source)
        return {};
    auto copy = holder.append_copy(source);
    // Without any records in the source document the second walk over the tree is skipped.
    if (!m_records->empty())
        copyRecords(source, copy, *m_records, *records);
    if (source.type() == pugi::node_element) {
        std::vector<std::string> declared;
        std::set<std::string> needed;
        // The copy is cut off from the ancestors of the source, so prefixes bound up there have to
        // be declared on the copy itself. Copying <p:b/> out of an element with xmlns:p="u" gives
        // a copy with xmlns:p="u" of its own.
        collectOuterPrefixes(source, *m_records, declared, needed);
        for (const auto& prefix : needed) {
            // Looked up from the source, whose ancestors hold the declaration; the copy's only
            // ancestor below the document is the holder. An empty result means there is nothing to
            // bind, such as no default namespace in scope.
            std::string uri = lookupNamespaceURI(prefix);
            if (uri.empty())
                continue;
            std::string name = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
            setAttributeValue(copy.append_attribute(name.c_str()), uri);
        }
    }
    return XMLNode(records, copy);
}

std::string XMLNode::toString(const XMLWriteOptions& options) const
{
    return XMLWriter::write(*this, options);
}

void XMLNode::requireElement(const char* operation) const
{
    if (!isElement())
        throw Error(std::string("XMLNode::") + operation + ": not an element");
}

void XMLNode::refusePlacing(const XMLNode& child) const
{
    // Throws with the exact reason where it finds one; the general error covers any other refusal,
    // so this method never returns.
    requirePlaceable(child);
    throw Error("XMLNode: the node cannot be placed here");
}

void XMLNode::requirePlaceable(const XMLNode& child) const
{
    requireElement("placing a child");
    auto node = child.m_node;
    if (!node || node.type() == pugi::node_document)
        throw Error("XMLNode: cannot place a null node");
    // Both the holder and the records belong to one document, so a node from another has to come
    // in as a copy.
    if (node.root() != m_node.root())
        throw Error("XMLNode: the node belongs to another document; import it first");
    // Moving a node below itself would cut the subtree off from the document and close it into a
    // ring.
    if (isAncestorOrSelf(node, m_node))
        throw Error("XMLNode: a node cannot be placed inside itself");
}

}  // namespace platform::xml
