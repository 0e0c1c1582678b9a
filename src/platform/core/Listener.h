#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform::core {

namespace detail {
template <class T>
struct CallArgument;
template <class C, class R, class A>
struct CallArgument<R (C::*)(A) const> {
    using type = A;
};
template <class C, class R, class A>
struct CallArgument<R (C::*)(A)> {
    using type = A;
};

// Casts the event to the class a listener expects; a mismatch is a programming error.
template <class E>
E& eventAs(Event& event)
{
    if constexpr (std::is_same_v<E, Event>) {
        return event;
    } else {
        auto* typed = dynamic_cast<E*>(&event);
        if (!typed)
            throw std::logic_error("listener expects another event class than " + event.toString());
        return *typed;
    }
}
}  // namespace detail

// A callable that listens for events. Two listeners are the same when they were made from the same
// owner and member function, or are copies of one listener made from a callable.
class Listener {
public:
    using Callback = std::function<void(Event&)>;

    Listener() = default;

    // A listener with an identity of its own.
    static Listener make(Callback callback)
    {
        Listener out;
        out.m_callback = std::make_shared<Callback>(std::move(callback));
        return out;
    }

    // Any callable taking Event& or a reference to an event subclass.
    template <class F>
    static Listener of(F&& fn)
    {
        if constexpr (std::is_invocable_v<F&, Event&>) {
            return make(Callback(std::forward<F>(fn)));
        } else {
            using Arg = typename detail::CallArgument<decltype(&std::decay_t<F>::operator())>::type;
            using E = std::remove_cvref_t<Arg>;
            return make([f = std::forward<F>(fn)](Event& e) mutable { f(detail::eventAs<E>(e)); });
        }
    }

    // A member function of an owner; identified by the pair.
    template <class O, class C, class E>
    static Listener member(O* owner, void (C::*fn)(E&))
    {
        C* self = static_cast<C*>(owner);
        Listener out;
        out.m_callback = std::make_shared<Callback>([self, fn](Event& e) { (self->*fn)(detail::eventAs<E>(e)); });
        out.m_owner = static_cast<const void*>(self);
        static_assert(sizeof(fn) <= sizeof(out.m_member));
        std::memcpy(out.m_member, &fn, sizeof(fn));
        out.m_memberType = &typeid(fn);
        return out;
    }

    // The same listener, skipped and dropped once `guard` has expired.
    Listener guardedBy(std::weak_ptr<const void> guard) const
    {
        Listener out = *this;
        out.m_guard = std::move(guard);
        out.m_guarded = true;
        return out;
    }

    bool sameAs(const Listener& other) const
    {
        if (m_owner || other.m_owner)
            return m_owner == other.m_owner && *m_memberType == *other.m_memberType
                && std::memcmp(m_member, other.m_member, sizeof(m_member)) == 0;
        return m_callback == other.m_callback;
    }
    bool operator==(const Listener& other) const { return sameAs(other); }
    // A hash of what sameAs compares: listeners that are the same have the same one.
    std::size_t identityHash() const
    {
        if (!m_owner)
            return std::hash<const void*>()(m_callback.get());
        uint64_t words[2];
        std::memcpy(words, m_member, sizeof(words));
        std::size_t h = std::hash<const void*>()(m_owner);
        for (std::size_t part : {m_memberType->hash_code(), std::hash<uint64_t>()(words[0]), std::hash<uint64_t>()(words[1])})
            h = h * 0x9E3779B97F4A7C15ull + part;
        return h;
    }

    explicit operator bool() const { return static_cast<bool>(m_callback); }
    bool expired() const { return m_guarded && m_guard.expired(); }
    bool guarded() const { return m_guarded; }
    void operator()(Event& event) const { (*m_callback)(event); }

private:
    std::shared_ptr<Callback> m_callback;
    const void* m_owner = nullptr;
    const std::type_info* m_memberType = nullptr;  // with m_member, set for a member function
    unsigned char m_member[16] = {};
    std::weak_ptr<const void> m_guard;
    bool m_guarded = false;
};

template <class F>
concept ListenerCallable = !std::is_same_v<std::decay_t<F>, Listener> && !std::is_pointer_v<std::decay_t<F>>
    && (std::is_invocable_v<F&, Event&> || requires { &std::decay_t<F>::operator(); });

}  // namespace platform::core
