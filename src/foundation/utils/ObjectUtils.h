#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

namespace foundation::utils {

// Operations on objects by reflection: plain objects, typed records and reflected objects.
class ObjectUtils {
    PLATFORM_CLASS_NAME("foundation.utils::ObjectUtils")
public:
    using Variant = platform::core::Variant;

    // A new instance of the object's class made without arguments; undefined when the object is
    // absent or its class needs arguments.
    static Variant newSibling(const Variant& object);
    // A shallow copy through newSibling and copyData; the object itself when no sibling can be made.
    static Variant clone(const Variant& object);
    // Copies the source's data onto the destination and returns the destination; a text or number
    // source is returned as it is; undefined when either is absent. Failures stop the copy silently.
    static Variant copyData(const Variant& source, const Variant& destination);
    // Same class, and every public variable and read-write property of a's class that b has equals
    // b's with conversion.
    static bool areObjectsEqualByProperties(const Variant& a, const Variant& b);
};

}  // namespace foundation::utils
