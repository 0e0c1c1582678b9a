#include "foundation/utils/ArrayUtils.h"

#include "foundation/utils/StringTools.h"
#include "platform/core/Reflection.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace foundation::utils {

using platform::core::Reflection;
using platform::core::Variant;

namespace {

bool containsIdentical(const ArrayUtils::Array& list, const Variant& value)
{
    return std::any_of(list.begin(), list.end(), [&](const Variant& item) { return Variant::strictEquals(item, value); });
}

}  // namespace

ArrayUtils::Array ArrayUtils::intersection(const Array& a, const Array& b)
{
    Array out;
    for (const auto& x : a)
        for (const auto& y : b)
            if (Variant::looseEquals(x, y))
                out.push_back(x);
    return out;
}

ArrayUtils::Array ArrayUtils::union_(const Array& a, const Array& b)
{
    Array out = a;
    for (const auto& y : b)
        if (!containsIdentical(out, y))
            out.push_back(y);
    return out;
}

ArrayUtils::Array ArrayUtils::difference(const Array& a, const Array& b)
{
    Array out = a;
    for (const auto& y : b) {
        auto found = std::find_if(out.begin(), out.end(), [&](const Variant& x) { return Variant::strictEquals(x, y); });
        if (found != out.end())
            out.erase(found);
    }
    return out;
}

ArrayUtils::Array ArrayUtils::uniqueSort(const Array& a)
{
    Array out;
    for (const auto& x : a)
        if (!containsIdentical(out, x))
            out.push_back(x);
    return out;
}

ArrayUtils::Array ArrayUtils::getItemsByPropertyValue(
    const Array& list, const std::string& path, const Variant& value, bool caseSensitive, bool notEqual)
{
    Variant wanted = value;
    if (!caseSensitive && value.isString())
        wanted = Variant(platform::core::toLowerCase(value.asString()));
    Array out;
    for (const auto& item : list)
        if (StringTools::hasPropertyValue(item, path, wanted, notEqual))
            out.push_back(item);
    return out;
}

ArrayUtils::Array ArrayUtils::getItemsByProperty(const Array& list, const std::string& name)
{
    Array out;
    out.reserve(list.size());
    for (const auto& item : list)
        out.push_back(Reflection::hasProperty(item, name) ? Reflection::getProperty(item, name) : Variant());
    return out;
}

ArrayUtils::Array ArrayUtils::getItemsByClass(const Array& list, const platform::core::ClassInfo& type, bool exact)
{
    Array out;
    for (const auto& item : list) {
        bool match = false;
        if (auto object = Reflection::unwrap(item)) {
            const auto* info = object->descriptor().info;
            match = info && (exact ? info->qualifiedName == type.qualifiedName : info->isA(type));
        } else if (item.isObject() && !item.asObject().className().empty()) {
            // A typed record knows only its own class name.
            const auto& name = item.asObject().className();
            match = name == type.qualifiedName || name == type.dottedName();
        }
        if (match)
            out.push_back(item);
    }
    return out;
}

}  // namespace foundation::utils
