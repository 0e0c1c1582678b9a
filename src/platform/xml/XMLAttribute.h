#pragma once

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

    explicit operator bool() const { return m_attribute != nullptr; }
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
    XMLAttribute(NamespaceRecords* records, void* attribute, void* owner)
        : m_records(records), m_attribute(attribute), m_owner(owner)
    {
    }

    NamespaceRecords* m_records = nullptr;
    void* m_attribute = nullptr;
    void* m_owner = nullptr;
};

}  // namespace platform::xml
