#pragma once

#include <optional>
#include <string>

namespace platform::xml {

// How a document or node is written. Empty elements always take the short form "<a/>".
struct XMLWriteOptions {
    std::optional<std::string> declaration;  // written exactly as given, directly before the first node
    bool indent = false;                     // a line break and two spaces per level before each child node
    bool trimText = false;                   // texts written without leading and trailing white space
};

}  // namespace platform::xml
