#pragma once

#include "platform/core/IEventDispatcher.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::core {

// Holds listeners by type and dispatches synchronously: capture phase down the propagation path,
// the target, then the bubbling phase up again. Listener changes during a dispatch are safe: one added
// does not run for the event in flight, one removed no longer runs.
class EventDispatcher : public IEventDispatcher {
    PLATFORM_CLASS_NAME("platform.core::EventDispatcher")
public:
    EventDispatcher();
    // Dispatches on behalf of `outerTarget`, which events report as their target.
    explicit EventDispatcher(IEventDispatcher* outerTarget);
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    using IEventDispatcher::addEventListener;
    using IEventDispatcher::dispatchEvent;
    using IEventDispatcher::removeEventListener;

    Listener addListener(const std::string& type, const Listener& listener, bool useCapture = false,
        int32_t priority = 0, bool useWeakReference = false) override;
    void removeListener(const std::string& type, const Listener& listener, bool useCapture = false) override;
    bool dispatchEvent(EventPtr event) override;
    bool hasEventListener(const std::string& type) const override;
    bool willTrigger(const std::string& type) const override;

    // Drops every listener (dispose).
    void removeAllEventListeners();
    // Number of live listeners for a type, both phases.
    int listenerCount(const std::string& type) const;

protected:
    // Whether any listener was ever added and not all dropped again: a cheap first look for objects that
    // are made in bulk and mostly never listened to.
    bool mayHaveListeners() const { return !m_listeners.empty(); }
    // The next object up the propagation path; the display list answers its parent.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Entry {
        Listener listener;
        bool capture;
        int32_t priority;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    // The listeners of one event type, highest priority first, and how many of them capture.
    struct TypeListeners {
        int type;
        int captures = 0;
        EntryList entries;
        // From LONG_LIST entries on, how many entries have each identity hash: a listener whose hash no entry
        // has is surely new, and the many views following one object are added without a scan each.
        std::unique_ptr<std::unordered_map<std::size_t, uint32_t>> identities;
        static constexpr std::size_t LONG_LIST = 32;
        bool mayHold(std::size_t hash);
        void noteAdded(std::size_t hash);
        void noteRemoved(const Listener& listener);
    };
    // A dispatch in progress: its target and propagation path, cleared of each object destroyed meanwhile.
    struct InFlight;

    IEventDispatcher* self() { return m_outer ? m_outer : this; }
    TypeListeners* listenersOf(int type);
    const TypeListeners* listenersOf(int type) const;
    // Whether this object has listeners of the phase (capture or not) for any type.
    bool listensIn(bool capture) const { return (capture ? m_captures : m_others) > 0; }
    // Runs the listeners of one phase on this object; false when this object was destroyed meanwhile, which
    // `place` (this object's slot in the dispatch record) tells by turning null.
    bool invokeListeners(Event& event, int type, bool capture, int phase, EventDispatcher* const& place);

    static thread_local InFlight* s_inFlight;  // the innermost dispatch of this thread

    IEventDispatcher* m_outer = nullptr;
    std::vector<TypeListeners> m_listeners;
    int m_captures = 0;  // capture listeners over all types
    int m_others = 0;    // the other listeners
};

}  // namespace platform::core
