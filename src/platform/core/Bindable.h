#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::core {

// ON_CHANGE: a set that is strictly equal to the held value does nothing. ALWAYS: every set notifies.
enum class BindMode { ON_CHANGE, ALWAYS };

// How a bindable value travels in a property-change event. Specialise for other types.
template <class T, class = void>
struct VariantConverter {
    static Variant convert(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            return Variant(static_cast<std::underlying_type_t<T>>(value));
        else
            return Variant(value);
    }
};

template <class U>
struct VariantConverter<std::shared_ptr<U>> {
    static Variant convert(const std::shared_ptr<U>& value) { return Variant::native(value); }
};

template <class T>
Variant toVariant(const T& value)
{
    return VariantConverter<T>::convert(value);
}

namespace detail {
// Strict equality: Variant by its own rule, reals with NaN never equal to itself, the rest by ==.
template <class T>
bool sameBindableValue(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, Variant>)
        return Variant::strictEquals(a, b);
    else
        return a == b;
}
}  // namespace detail

// A property held by an event dispatcher. set() stores the value, runs the side effect, then dispatches
// "propertyChange" (kind "update", the property name, old and new value, the owner as source).
template <class T>
class Bindable {
public:
    using SideEffect = std::function<void(const T& oldValue)>;

    Bindable(IEventDispatcher& owner, std::string property, T initial = T{}, BindMode mode = BindMode::ON_CHANGE)
        : m_owner(owner), m_property(std::move(property)), m_value(std::move(initial)), m_mode(mode)
    {
    }
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;

    const T& get() const { return m_value; }
    operator const T&() const { return m_value; }
    const std::string& property() const { return m_property; }
    BindMode mode() const { return m_mode; }

    // Runs after a value is stored, before the event goes out; receives the previous value.
    void setSideEffect(SideEffect effect) { m_sideEffect = std::move(effect); }

    // Returns false when the mode left the value alone.
    bool set(T value) { return assign(std::move(value), true); }
    // As set(), with no old value in the event.
    bool setWithoutOldValue(T value) { return assign(std::move(value), false); }
    // Stores without side effect or event.
    void setSilently(T value) { m_value = std::move(value); }

private:
    bool assign(T value, bool withOldValue)
    {
        if (m_mode == BindMode::ON_CHANGE && detail::sameBindableValue(m_value, value))
            return false;
        T old = std::exchange(m_value, std::move(value));
        if (m_sideEffect)
            m_sideEffect(old);
        m_owner.dispatchEvent(PropertyChangeEvent::createUpdateEvent(
            &m_owner, m_property, withOldValue ? toVariant(old) : Variant(), toVariant(m_value)));
        return true;
    }

    IEventDispatcher& m_owner;
    std::string m_property;
    T m_value;
    BindMode m_mode;
    SideEffect m_sideEffect;
};

}  // namespace platform::core
