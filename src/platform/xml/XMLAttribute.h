#pragma once

#include "platform/xml/XMLList.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace platform::xml {

class NamespaceRecords;
class XMLNode;

// A handle to one attribute of an element. Valid while its document lives and the attribute is not
// removed; a default-constructed handle is null and reads as empty.
class XMLAttribute {
public:
    XMLAttribute() = default;

    explicit operator bool() const { return !m_attribute.empty(); }
    bool operator==(const XMLAttribute& other) const { return m_attribute == other.m_attribute; }

    std::string name() const;  // as written, prefix included
    std::string prefix() const;
    std::string localName() const;
    // The namespace of a prefixed name; an unprefixed attribute is in no namespace.
    std::string namespaceURI() const;
    bool isNamespaceDeclaration() const;

    std::string value() const;
    void setValue(std::string_view value);

    XMLNode ownerElement() const;

private:
    friend class XMLNode;
    // `name` is the attribute's name as the library gave it, where the caller has it: attributes are
    // never renamed, so it holds while the attribute lives.
    XMLAttribute(NamespaceRecords* records, pugi::xml_attribute attribute, pugi::xml_node owner,
        const char* name = nullptr)
        : m_records(records), m_attribute(attribute), m_owner(owner), m_name(name)
    {
    }
    const char* writtenName() const { return m_name ? m_name : m_attribute.name(); }

    NamespaceRecords* m_records = nullptr;
    pugi::xml_attribute m_attribute;  // the parser library's handles, copied as they are
    pugi::xml_node m_owner;
    const char* m_name = nullptr;
};

using XMLAttributeList = XMLList<XMLAttribute, 16>;

}  // namespace platform::xml
