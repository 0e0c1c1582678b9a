#pragma once

// The layer keeps the parser library's node and attribute objects as untyped pointers in its handles; made
// into the library's own handles and taken back through the library's public constructors and
// internal_object().

#include <pugixml.hpp>

#include <string_view>

namespace platform::xml {

inline pugi::xml_node pugiNode(const void* object)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(object)));
}

inline pugi::xml_node_struct* objectOf(pugi::xml_node node)
{
    return node.internal_object();
}

inline pugi::xml_attribute pugiAttribute(const void* object)
{
    return pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(const_cast<void*>(object)));
}

inline pugi::xml_attribute_struct* objectOf(pugi::xml_attribute attribute)
{
    return attribute.internal_object();
}

// Calls f(name, value) for each attribute of an element, in order, while f returns true; false where f
// stopped the walk. The value lies in the document's own writable text.
template <typename F>
bool walkNamedAttributes(pugi::xml_node element, F&& f)
{
    for (auto a = element.first_attribute(); a; a = a.next_attribute())
        if (!f(std::string_view(a.name()), const_cast<char*>(a.value())))
            return false;
    return true;
}

}  // namespace platform::xml
