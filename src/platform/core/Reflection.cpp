#include "platform/core/Reflection.h"

#include <algorithm>

namespace platform::core {

Variant Reflection::wrap(std::shared_ptr<Reflectable> object)
{
    return Variant::native<Reflectable>(std::move(object), "Reflectable");
}

std::shared_ptr<Reflectable> Reflection::unwrap(const Variant& value)
{
    return value.asNative<Reflectable>();
}

bool Reflection::isPlainObject(const Variant& value)
{
    return value.isObject() && value.asObject().className().empty();
}

bool Reflection::isClassInstance(const Variant& value)
{
    return (value.isObject() && !value.asObject().className().empty()) || unwrap(value) != nullptr;
}

std::string Reflection::qualifiedClassName(const Variant& value)
{
    if (value.isObject())
        return value.asObject().className();
    if (auto object = unwrap(value); object && object->descriptor().info)
        return std::string(object->descriptor().info->qualifiedName);
    return {};
}

std::vector<const MemberInfo*> Reflection::members(const ClassDescriptor& descriptor)
{
    std::vector<const ClassDescriptor*> chain;
    for (auto* d = &descriptor; d; d = d->super)
        chain.push_back(d);
    std::vector<const MemberInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& member : (*it)->members) {
            auto same = std::find_if(out.begin(), out.end(), [&](auto* m) { return m->name == member.name; });
            if (same != out.end())
                *same = &member;
            else
                out.push_back(&member);
        }
    }
    return out;
}

const MemberInfo* Reflection::findMember(const ClassDescriptor& descriptor, std::string_view name)
{
    for (auto* d = &descriptor; d; d = d->super)
        for (const auto& member : d->members)
            if (member.name == name)
                return &member;
    return nullptr;
}

std::shared_ptr<Reflectable> Reflection::newInstance(const ClassDescriptor& descriptor)
{
    return descriptor.create ? descriptor.create() : nullptr;
}

bool Reflection::hasProperty(const Variant& target, std::string_view name)
{
    if (target.isObject())
        return target.has(name);
    if (auto object = unwrap(target))
        return findMember(object->descriptor(), name) != nullptr;
    return false;
}

Variant Reflection::getProperty(const Variant& target, std::string_view name)
{
    if (target.isObject())
        return target.get(name);
    if (auto object = unwrap(target)) {
        auto* member = findMember(object->descriptor(), name);
        if (member && member->readable())
            return member->get(*object);
    }
    return {};
}

bool Reflection::setProperty(const Variant& target, std::string_view name, const Variant& value)
{
    if (target.isObject()) {
        Variant(target).set(std::string(name), value);
        return true;
    }
    if (auto object = unwrap(target)) {
        auto* member = findMember(object->descriptor(), name);
        if (member && member->writable()) {
            member->set(*object, value);
            return true;
        }
    }
    return false;
}

}  // namespace platform::core
