#pragma once

// The parser library's node and attribute handles hold nothing but the pointer to their object, and every
// member of theirs is a call into the library. Made from and taken back to that pointer here, without one.

#include <pugixml.hpp>

#include <bit>
#include <cstdint>
#include <type_traits>

namespace platform::xml {

static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*) &&
              std::is_trivially_copyable_v<pugi::xml_node>);
static_assert(sizeof(pugi::xml_attribute) == sizeof(pugi::xml_attribute_struct*) &&
              std::is_trivially_copyable_v<pugi::xml_attribute>);

inline pugi::xml_node pugiNode(const void* object)
{
    return std::bit_cast<pugi::xml_node>(static_cast<pugi::xml_node_struct*>(const_cast<void*>(object)));
}

inline pugi::xml_node_struct* objectOf(pugi::xml_node node)
{
    return std::bit_cast<pugi::xml_node_struct*>(node);
}

inline pugi::xml_attribute pugiAttribute(const void* object)
{
    return std::bit_cast<pugi::xml_attribute>(static_cast<pugi::xml_attribute_struct*>(const_cast<void*>(object)));
}

inline pugi::xml_attribute_struct* objectOf(pugi::xml_attribute attribute)
{
    return std::bit_cast<pugi::xml_attribute_struct*>(attribute);
}

// The library's node and attribute objects as the library lays them out (its default build). Read directly
// only where a parsed sample shows that layout; otherwise every walk goes through the library's calls.
namespace pugiLayout {

struct Attribute {
    uintptr_t header;
    char* name;
    char* value;
    Attribute* previous;  // cyclic: the first one's is the last
    Attribute* next;
};

struct Node {
    uintptr_t header;
    char* name;
    char* value;
    Node* parent;
    Node* firstChild;
    Node* previous;  // cyclic: the first one's is the last
    Node* next;
    Attribute* firstAttribute;
};

// Whether the library's objects have the layout above; found once.
bool known();

inline bool direct()
{
    static const bool layout = known();
    return layout;
}

// What the library gives for a missing name or value.
inline char* emptyText()
{
    static char empty[1] = {0};
    return empty;
}

}  // namespace pugiLayout

// Calls f(name, value, attribute object) for each attribute of an element, in order, while f returns true;
// false where f stopped the walk. The value lies in the document's own writable text.
template <typename F>
bool walkAttributes(pugi::xml_node_struct* element, F&& f)
{
    if (!element)
        return true;
    if (pugiLayout::direct()) {
        for (auto* a = reinterpret_cast<pugiLayout::Node*>(element)->firstAttribute; a; a = a->next)
            if (!f(static_cast<const char*>(a->name ? a->name : pugiLayout::emptyText()),
                    a->value ? a->value : pugiLayout::emptyText(), reinterpret_cast<pugi::xml_attribute_struct*>(a)))
                return false;
        return true;
    }
    for (auto a = pugiNode(element).first_attribute(); objectOf(a); a = a.next_attribute())
        if (!f(a.name(), const_cast<char*>(a.value()), objectOf(a)))
            return false;
    return true;
}

// The first child and the next sibling of a node, null at the end.
inline pugi::xml_node_struct* firstChildOf(pugi::xml_node_struct* node)
{
    if (pugiLayout::direct())
        return node ? reinterpret_cast<pugi::xml_node_struct*>(reinterpret_cast<pugiLayout::Node*>(node)->firstChild)
                    : nullptr;
    return objectOf(pugiNode(node).first_child());
}

inline pugi::xml_node_struct* nextSiblingOf(pugi::xml_node_struct* node)
{
    if (pugiLayout::direct())
        return reinterpret_cast<pugi::xml_node_struct*>(reinterpret_cast<pugiLayout::Node*>(node)->next);
    return objectOf(pugiNode(node).next_sibling());
}

}  // namespace platform::xml
