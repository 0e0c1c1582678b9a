#pragma once

#include "platform/core/ClassName.h"

#include <string>
#include <string_view>
#include <vector>

namespace foundation::utils {

// Finds the style declaration of a drawn control by selector, by its class, or by its base class.
class StyleHelper {
public:
    StyleHelper() = delete;

    // The names tried, in order: the selector (when given); the class as "package.path.Class" and
    // alone; the same two of the direct base class.
    static std::vector<std::string> selectorNames(const platform::core::ClassInfo& info,
        std::string_view selector = {});

    // The first declaration that `registry.getStyleDeclaration(name)` answers for those names; an
    // empty result when none is registered.
    template <class Registry, class Object>
    static auto getStyleDeclaration(Registry& registry, const Object& object, std::string_view selector = {})
        -> decltype(registry.getStyleDeclaration(std::string{}))
    {
        for (const auto& name : selectorNames(object.classInfo(), selector)) {
            if (auto declaration = registry.getStyleDeclaration(name))
                return declaration;
        }
        return {};
    }
};

}  // namespace foundation::utils
