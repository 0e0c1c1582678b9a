#pragma once

// The parser library's node and attribute handles hold nothing but the pointer to their object, and every
// member of theirs is a call into the library. Made from and taken back to that pointer here, without one.

#include <pugixml.hpp>

#include <bit>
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

}  // namespace platform::xml
