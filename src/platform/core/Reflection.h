#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::core {

class Reflectable;

// One public member of a class: a variable, or a property with a getter, a setter or both.
struct MemberInfo {
    enum class Kind { VARIABLE, PROPERTY };

    std::string name;
    Kind kind = Kind::VARIABLE;
    std::function<Variant(const Reflectable&)> get;         // empty for a write-only property
    std::function<void(Reflectable&, const Variant&)> set;  // empty for a read-only property

    bool readable() const { return static_cast<bool>(get); }
    bool writable() const { return static_cast<bool>(set); }
};

// The run-time table of one class: its name, its base's table, how to make an instance without
// arguments (empty when the class needs arguments) and the members it declares itself.
struct ClassDescriptor {
    const ClassInfo* info = nullptr;
    const ClassDescriptor* super = nullptr;
    std::function<std::shared_ptr<Reflectable>()> create;
    std::vector<MemberInfo> members;
};

// An object whose class publishes its members and factory for reflection.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    virtual const ClassDescriptor& descriptor() const = 0;
};

namespace reflection_detail {

template <class F>
struct IsSharedReflectable : std::false_type {};
template <class U>
struct IsSharedReflectable<std::shared_ptr<U>> : std::bool_constant<std::derived_from<U, Reflectable>> {};

template <class F>
Variant toVariant(const F& value);
template <class F>
F fromVariant(const Variant& value);

}  // namespace reflection_detail

// Reflection over dynamic values: plain objects, typed records (objects with a class name) and
// reflected native objects (Reflectable instances held in a Variant).
class Reflection {
public:
    // A reflected object as a dynamic value; null for a null pointer.
    static Variant wrap(std::shared_ptr<Reflectable> object);
    // The reflected object a value holds, or null.
    static std::shared_ptr<Reflectable> unwrap(const Variant& value);

    // An object without a class name (not an instance of a declared class).
    static bool isPlainObject(const Variant& value);
    // An instance of a declared class: a typed record or a reflected object.
    static bool isClassInstance(const Variant& value);
    // "package.path::Class" of a reflected object, the class name of a typed record, "" otherwise.
    static std::string qualifiedClassName(const Variant& value);

    // The members of a class and its bases, the base's first; a member redeclared lower down replaces
    // the inherited one in its place.
    static std::vector<const MemberInfo*> members(const ClassDescriptor& descriptor);
    static const MemberInfo* findMember(const ClassDescriptor& descriptor, std::string_view name);
    // A new instance of the class, or null when it cannot be made without arguments.
    static std::shared_ptr<Reflectable> newInstance(const ClassDescriptor& descriptor);

    // Named properties of objects, typed records and reflected objects. get gives undefined when
    // absent or write-only; set gives false when the target has no writable member of that name.
    static bool hasProperty(const Variant& target, std::string_view name);
    static Variant getProperty(const Variant& target, std::string_view name);
    static bool setProperty(const Variant& target, std::string_view name, const Variant& value);
};

// Builds the table of a class T:
//   static const ClassDescriptor d = ReflectedClass<T>(&Base::staticDescriptor())
//       .variable("x", &T::x).property("width", &T::width, &T::setWidth).build();
// T gets a factory when it is default-constructible.
template <class T>
    requires std::derived_from<T, Reflectable>
class ReflectedClass {
public:
    explicit ReflectedClass(const ClassDescriptor* super = nullptr)
    {
        m_descriptor.info = &T::staticClassInfo();
        m_descriptor.super = super;
        if constexpr (std::is_default_constructible_v<T>)
            m_descriptor.create = [] { return std::static_pointer_cast<Reflectable>(std::make_shared<T>()); };
    }

    ReflectedClass& withoutFactory()
    {
        m_descriptor.create = nullptr;
        return *this;
    }

    template <class F>
    ReflectedClass& variable(std::string name, F T::*field)
    {
        MemberInfo member;
        member.name = std::move(name);
        member.kind = MemberInfo::Kind::VARIABLE;
        member.get = [field](const Reflectable& object) {
            return reflection_detail::toVariant<F>(static_cast<const T&>(object).*field);
        };
        member.set = [field](Reflectable& object, const Variant& value) {
            static_cast<T&>(object).*field = reflection_detail::fromVariant<F>(value);
        };
        m_descriptor.members.push_back(std::move(member));
        return *this;
    }

    template <class R, class A>
    ReflectedClass& property(std::string name, R (T::*getter)() const, void (T::*setter)(A))
    {
        MemberInfo member = readable(std::move(name), getter);
        member.set = writer(setter);
        m_descriptor.members.push_back(std::move(member));
        return *this;
    }

    template <class R>
    ReflectedClass& readOnly(std::string name, R (T::*getter)() const)
    {
        m_descriptor.members.push_back(readable(std::move(name), getter));
        return *this;
    }

    template <class A>
    ReflectedClass& writeOnly(std::string name, void (T::*setter)(A))
    {
        MemberInfo member;
        member.name = std::move(name);
        member.kind = MemberInfo::Kind::PROPERTY;
        member.set = writer(setter);
        m_descriptor.members.push_back(std::move(member));
        return *this;
    }

    ClassDescriptor build() { return std::move(m_descriptor); }

private:
    template <class R>
    static MemberInfo readable(std::string name, R (T::*getter)() const)
    {
        MemberInfo member;
        member.name = std::move(name);
        member.kind = MemberInfo::Kind::PROPERTY;
        member.get = [getter](const Reflectable& object) {
            return reflection_detail::toVariant<std::decay_t<R>>((static_cast<const T&>(object).*getter)());
        };
        return member;
    }

    template <class A>
    static std::function<void(Reflectable&, const Variant&)> writer(void (T::*setter)(A))
    {
        return [setter](Reflectable& object, const Variant& value) {
            (static_cast<T&>(object).*setter)(reflection_detail::fromVariant<std::decay_t<A>>(value));
        };
    }

    ClassDescriptor m_descriptor;
};

namespace reflection_detail {

template <class F>
Variant toVariant(const F& value)
{
    if constexpr (IsSharedReflectable<F>::value)
        return Reflection::wrap(value);
    else if constexpr (std::same_as<F, Variant> || std::same_as<F, bool> || std::same_as<F, int32_t>
        || std::same_as<F, uint32_t> || std::same_as<F, double> || std::same_as<F, std::string>)
        return Variant(value);
    else
        static_assert(sizeof(F) == 0, "no dynamic value for this member type");
}

template <class F>
F fromVariant(const Variant& value)
{
    if constexpr (IsSharedReflectable<F>::value)
        return std::dynamic_pointer_cast<typename F::element_type>(Reflection::unwrap(value));
    else if constexpr (std::same_as<F, Variant>)
        return value;
    else if constexpr (std::same_as<F, bool>)
        return value.toBoolean();
    else if constexpr (std::same_as<F, int32_t>)
        return value.toInt();
    else if constexpr (std::same_as<F, uint32_t>)
        return value.toUint();
    else if constexpr (std::same_as<F, double>)
        return value.toNumber();
    else if constexpr (std::same_as<F, std::string>)
        return value.toString();
    else
        static_assert(sizeof(F) == 0, "no conversion from a dynamic value for this member type");
}

}  // namespace reflection_detail

}  // namespace platform::core
