#pragma once

// The parser library's node and attribute handles hold nothing but the pointer to their object, and every
// member of theirs is a call into the library. Made from and taken back to that pointer here, without one.

#include <pugixml.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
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

// The low bits of a header: the node's type, and whether its name or value was copied out of the parsed
// text (set by every change that does not overwrite the old text in place).
constexpr uintptr_t TYPE_MASK = 15;
constexpr uintptr_t VALUE_COPIED = 16;
constexpr uintptr_t NAME_COPIED = 32;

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

// The length of an attribute's name. Where the name and its value both still lie in the parsed text, the
// parser ended the name with a zero and began the value two characters on when it was written name="value":
// then the zero there is its end. Attributes are never renamed, so no shorter name is written over it.
inline std::size_t nameLength(const Attribute* a)
{
    if (!(a->header & (NAME_COPIED | VALUE_COPIED)) && a->name && a->value > a->name + 1) {
        const auto end = static_cast<std::size_t>(a->value - a->name - 2);
        if (a->name[end] == 0)
            return end;
    }
    return a->name ? std::strlen(a->name) : 0;
}

}  // namespace pugiLayout

// Calls f(name, value) for each attribute of an element, in order, while f returns true; false where f
// stopped the walk. The value lies in the document's own writable text.
template <typename F>
bool walkNamedAttributes(pugi::xml_node_struct* element, F&& f)
{
    if (!element)
        return true;
    if (pugiLayout::direct()) {
        for (auto* a = reinterpret_cast<pugiLayout::Node*>(element)->firstAttribute; a; a = a->next)
            if (!f(std::string_view(a->name ? a->name : pugiLayout::emptyText(), pugiLayout::nameLength(a)),
                    a->value ? a->value : pugiLayout::emptyText()))
                return false;
        return true;
    }
    for (auto a = pugiNode(element).first_attribute(); objectOf(a); a = a.next_attribute())
        if (!f(std::string_view(a.name()), const_cast<char*>(a.value())))
            return false;
    return true;
}

inline pugi::xml_node_type typeOf(pugi::xml_node_struct* node)
{
    if (pugiLayout::direct())
        return static_cast<pugi::xml_node_type>(
            reinterpret_cast<pugiLayout::Node*>(node)->header & pugiLayout::TYPE_MASK);
    return pugiNode(node).type();
}

// A node's name, "" where it has none.
inline const char* nameOf(pugi::xml_node_struct* node)
{
    if (pugiLayout::direct()) {
        const char* name = reinterpret_cast<pugiLayout::Node*>(node)->name;
        return name ? name : pugiLayout::emptyText();
    }
    return pugiNode(node).name();
}

// A node's value, "" where it has none.
inline const char* valueOf(pugi::xml_node_struct* node)
{
    if (pugiLayout::direct()) {
        const char* value = reinterpret_cast<pugiLayout::Node*>(node)->value;
        return value ? value : pugiLayout::emptyText();
    }
    return pugiNode(node).value();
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
