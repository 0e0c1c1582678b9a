#include "foundation/utils/ObjectUtils.h"

#include "platform/core/Reflection.h"

#include <exception>
#include <string>
#include <vector>

namespace foundation::utils {

using platform::core::MemberInfo;
using platform::core::Reflection;

namespace {

bool isAbsent(const platform::core::Variant& value)
{
    return value.isNullOrUndefined();
}

// The class name used to tell two values' classes apart.
std::string classNameOf(const platform::core::Variant& value)
{
    if (Reflection::isClassInstance(value))
        return Reflection::qualifiedClassName(value);
    if (value.isObject())
        return "Object";
    if (value.isNumber())
        return "Number";
    return std::string(value.kindName());
}

// Reads of the public variables, then of the read-write properties, of a class instance's class.
// Typed records declare their fields as variables.
struct DeclaredMember {
    std::string name;
    platform::core::Variant value;
};

std::vector<DeclaredMember> declaredMembers(const platform::core::Variant& object)
{
    std::vector<DeclaredMember> out;
    if (auto reflected = Reflection::unwrap(object)) {
        auto members = Reflection::members(reflected->descriptor());
        for (auto kind : {MemberInfo::Kind::VARIABLE, MemberInfo::Kind::PROPERTY})
            for (const auto* member : members)
                if (member->kind == kind && member->readable() && member->writable())
                    out.push_back({member->name, member->get(*reflected)});
    } else if (object.isObject() && !object.asObject().className().empty()) {
        for (const auto& [name, value] : object.asObject())
            out.push_back({name, value});
    }
    return out;
}

}  // namespace

platform::core::Variant ObjectUtils::newSibling(const Variant& object)
{
    if (auto reflected = Reflection::unwrap(object)) {
        auto sibling = Reflection::newInstance(reflected->descriptor());
        return sibling ? Reflection::wrap(std::move(sibling)) : Variant();
    }
    switch (object.kind()) {
    case Variant::Kind::OBJECT: {
        const auto& source = object.asObject();
        if (source.className().empty())
            return Variant::object();
        // A record class made without arguments has its declared fields, unset.
        Variant sibling = Variant::typedObject(source.className());
        for (const auto& [name, value] : source)
            sibling.set(name, Variant());
        return sibling;
    }
    case Variant::Kind::ARRAY: return Variant::array();
    case Variant::Kind::LIST: return Variant::list();
    case Variant::Kind::BYTES: return Variant::bytes();
    case Variant::Kind::STRING: return Variant(std::string());
    case Variant::Kind::BOOLEAN: return Variant(false);
    case Variant::Kind::INT: return Variant(int32_t(0));
    case Variant::Kind::UINT: return Variant(uint32_t(0));
    case Variant::Kind::NUMBER: return Variant(0.0);
    default: return Variant();
    }
}

platform::core::Variant ObjectUtils::clone(const Variant& object)
{
    Variant sibling = newSibling(object);
    if (sibling.isUndefined())
        return object;
    return copyData(object, sibling);
}

platform::core::Variant ObjectUtils::copyData(const Variant& source, const Variant& destination)
{
    if (isAbsent(source) || isAbsent(destination))
        return Variant();
    if (source.isString() || source.isNumber())
        return source;
    try {
        if (Reflection::isPlainObject(source)) {
            for (const auto& [name, value] : source.asObject())
                Reflection::setProperty(destination, name, value);
        } else if ((source.isArray() || source.isList()) && (destination.isArray() || destination.isList())) {
            destination.asArray() = source.asArray();
        } else {
            for (const auto& member : declaredMembers(source))
                if (Reflection::hasProperty(destination, member.name))
                    Reflection::setProperty(destination, member.name, member.value);
        }
    } catch (const std::exception&) {
        // What was copied so far stays.
    }
    return destination;
}

bool ObjectUtils::areObjectsEqualByProperties(const Variant& a, const Variant& b)
{
    if (classNameOf(a) != classNameOf(b))
        return false;
    for (const auto& member : declaredMembers(a))
        if (Reflection::hasProperty(b, member.name)
            && !Variant::looseEquals(Reflection::getProperty(b, member.name), member.value))
            return false;
    return true;
}

}  // namespace foundation::utils
