#pragma once

#include <string_view>

namespace platform::xml {

// A name as written, split at its first colon: "tovrand:uid" is prefix "tovrand", local name "uid".
struct QualifiedName {
    std::string_view prefix;
    std::string_view localName;

    static QualifiedName split(std::string_view name)
    {
        auto colon = name.find(':');
        if (colon == std::string_view::npos)
            return {{}, name};
        return {name.substr(0, colon), name.substr(colon + 1)};
    }

    // "xmlns" and "xmlns:p" declare a namespace.
    static bool isNamespaceDeclaration(std::string_view name)
    {
        return name.size() >= 5 && name[0] == 'x' && (name == "xmlns" || name.substr(0, 6) == "xmlns:");
    }
};

}  // namespace platform::xml
