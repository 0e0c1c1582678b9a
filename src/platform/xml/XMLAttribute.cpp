/*
 * Reads an attribute through the parser library's handle and splits its written name on demand.
 * Only the namespace needs more than the attribute itself: it comes from the document's shared
 * records or from the declarations seen by the owner element.
 */
#include "platform/xml/XMLAttribute.h"

#include "platform/xml/NamespaceRecords.h"
#include "platform/xml/PugiHandles.h"
#include "platform/xml/QualifiedName.h"
#include "platform/xml/XMLNode.h"

namespace platform::xml {

std::string XMLAttribute::name() const
{
    return copyOf(writtenName(), m_records);
}

std::string XMLAttribute::prefix() const
{
    return std::string(QualifiedName::split(writtenName()).prefix);
}

std::string XMLAttribute::localName() const
{
    return std::string(QualifiedName::split(writtenName()).localName);
}

std::string XMLAttribute::namespaceURI() const
{
    if (!m_attribute)
        return {};
    // A recorded namespace wins over the prefix, whatever the declarations in scope say.
    if (const std::string* recorded = m_records->find(m_attribute.internal_object()))
        return *recorded;
    std::string_view written = writtenName();
    if (QualifiedName::isNamespaceDeclaration(written))
        return XMLNode::XMLNS_NAMESPACE;
    auto name = QualifiedName::split(written);
    // Default namespace declarations do not apply to attributes, so there is no lookup without a
    // prefix.
    if (name.prefix.empty())
        return {};
    return ownerElement().lookupNamespaceURI(name.prefix);
}

bool XMLAttribute::isNamespaceDeclaration() const
{
    return m_attribute && QualifiedName::isNamespaceDeclaration(writtenName());
}

std::string XMLAttribute::value() const
{
    return copyOf(m_attribute.value(), m_records);
}

void XMLAttribute::setValue(std::string_view value)
{
    // The copy supplies the terminating zero that a view may lack; a zero inside the value would
    // cut it short.
    if (m_attribute)
        m_attribute.set_value(std::string(value).c_str());
}

XMLNode XMLAttribute::ownerElement() const
{
    return m_attribute ? XMLNode(m_records, m_owner) : XMLNode();
}

}  // namespace platform::xml
