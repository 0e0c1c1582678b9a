#pragma once

#include "platform/core/Event.h"
#include "platform/core/Listener.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform::core {

// What every event source offers. The member and callable forms below all end in addListener.
class IEventDispatcher {
public:
    static constexpr int32_t PRIORITY_HIGHEST = std::numeric_limits<int32_t>::max();

    virtual ~IEventDispatcher() = default;

    // Holds (type, listener, useCapture) once: adding it again changes nothing.
    virtual Listener addListener(const std::string& type, const Listener& listener, bool useCapture = false,
        int32_t priority = 0, bool useWeakReference = false) = 0;
    virtual void removeListener(const std::string& type, const Listener& listener, bool useCapture = false) = 0;
    // Returns false when a cancelable event's default was prevented.
    virtual bool dispatchEvent(EventPtr event) = 0;
    virtual bool hasEventListener(const std::string& type) const = 0;
    virtual bool willTrigger(const std::string& type) const = 0;

    // owner->fn(event)
    template <class O, class C, class E>
    void addEventListener(const std::string& type, O* owner, void (C::*fn)(E&), bool useCapture = false,
        int32_t priority = 0, bool useWeakReference = false)
    {
        addListener(type, Listener::member(owner, fn), useCapture, priority, useWeakReference);
    }
    template <class O, class C, class E>
    void removeEventListener(const std::string& type, O* owner, void (C::*fn)(E&), bool useCapture = false)
    {
        removeListener(type, Listener::member(owner, fn), useCapture);
    }
    // A shared owner; with useWeakReference the owner is held weakly and the listener dropped once it expires.
    template <class O, class C, class E>
    void addEventListener(const std::string& type, const std::shared_ptr<O>& owner, void (C::*fn)(E&),
        bool useCapture = false, int32_t priority = 0, bool useWeakReference = false)
    {
        Listener listener = Listener::member(owner.get(), fn);
        if (useWeakReference)
            listener = listener.guardedBy(std::weak_ptr<const void>(owner));
        addListener(type, listener, useCapture, priority, useWeakReference);
    }
    template <class O, class C, class E>
    void removeEventListener(const std::string& type, const std::shared_ptr<O>& owner, void (C::*fn)(E&),
        bool useCapture = false)
    {
        removeListener(type, Listener::member(owner.get(), fn), useCapture);
    }
    // A callable; keep the returned listener to remove it.
    template <ListenerCallable F>
    Listener addEventListener(const std::string& type, F&& fn, bool useCapture = false, int32_t priority = 0)
    {
        return addListener(type, Listener::of(std::forward<F>(fn)), useCapture, priority, false);
    }
    Listener addEventListener(const std::string& type, const Listener& listener, bool useCapture = false,
        int32_t priority = 0, bool useWeakReference = false)
    {
        return addListener(type, listener, useCapture, priority, useWeakReference);
    }
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false)
    {
        removeListener(type, listener, useCapture);
    }
    bool dispatchEvent(const std::string& type) { return dispatchEvent(Event::make(type)); }
};

}  // namespace platform::core

// In a class that has an EventDispatcher base `Base` and also implements an interface that extends
// IEventDispatcher: makes `Base` the one event source of both.
#define PLATFORM_FORWARD_EVENT_DISPATCHER(Base)                                                            \
    template <class... A>                                                                                  \
    decltype(auto) addEventListener(A&&... arguments)                                                      \
    {                                                                                                      \
        return Base::addEventListener(std::forward<A>(arguments)...);                                      \
    }                                                                                                      \
    template <class... A>                                                                                  \
    void removeEventListener(A&&... arguments)                                                             \
    {                                                                                                      \
        Base::removeEventListener(std::forward<A>(arguments)...);                                          \
    }                                                                                                      \
    bool dispatchEvent(const std::string& type) { return Base::dispatchEvent(type); }                      \
    ::platform::core::Listener addListener(const std::string& type, const ::platform::core::Listener& listener, \
        bool useCapture = false, int32_t priority = 0, bool useWeakReference = false) override            \
    {                                                                                                      \
        return Base::addListener(type, listener, useCapture, priority, useWeakReference);                 \
    }                                                                                                      \
    void removeListener(const std::string& type, const ::platform::core::Listener& listener,               \
        bool useCapture = false) override                                                                  \
    {                                                                                                      \
        Base::removeListener(type, listener, useCapture);                                                  \
    }                                                                                                      \
    bool dispatchEvent(::platform::core::EventPtr event) override { return Base::dispatchEvent(std::move(event)); } \
    bool hasEventListener(const std::string& type) const override { return Base::hasEventListener(type); } \
    bool willTrigger(const std::string& type) const override { return Base::willTrigger(type); }
