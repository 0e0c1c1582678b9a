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

    // Names and prefixes are short: compared in place, without a call.
    static bool same(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // "xmlns" and "xmlns:p" declare a namespace.
    static bool isNamespaceDeclaration(std::string_view name)
    {
        return name.size() >= 5 && name[0] == 'x' && (name == "xmlns" || name.substr(0, 6) == "xmlns:");
    }
};

}  // namespace platform::xml
