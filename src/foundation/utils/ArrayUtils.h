#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <string>

namespace foundation::utils {

// Operations on plain lists of dynamic values; each returns a new list and leaves its arguments alone.
class ArrayUtils {
    PLATFORM_CLASS_NAME("foundation.utils::ArrayUtils")
public:
    using Array = platform::core::Variant::Array;

    // Each element of a, once for every element of b that equals it with conversion.
    static Array intersection(const Array& a, const Array& b);
    // A copy of a, then each element of b that has no identical element in the result yet.
    static Array union_(const Array& a, const Array& b);
    // A copy of a; each element of b removes the first identical element still present.
    static Array difference(const Array& a, const Array& b);
    // The elements without repeats, in the order of their first occurrence.
    static Array uniqueSort(const Array& a);

    // The elements whose property at the dotted path equals the value (differs from it, with
    // notEqual). Without case sensitivity a text value is lower-cased first.
    static Array getItemsByPropertyValue(const Array& list, const std::string& path,
        const platform::core::Variant& value, bool caseSensitive = true, bool notEqual = false);
    // Per element, its property of that name, or undefined.
    static Array getItemsByProperty(const Array& list, const std::string& name);
    // The elements that are instances of the class (subclasses too unless exact).
    static Array getItemsByClass(const Array& list, const platform::core::ClassInfo& type, bool exact = false);
};

}  // namespace foundation::utils
