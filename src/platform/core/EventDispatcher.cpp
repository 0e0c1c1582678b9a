#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace platform::core {

namespace {

// Event types by number: listener look-ups compare numbers, not texts.
class TypeNumbers {
public:
    static int numberOf(const std::string& type)
    {
        auto& numbers = instance();
        std::lock_guard lock(numbers.m_lock);
        return numbers.m_numbers.try_emplace(type, static_cast<int>(numbers.m_numbers.size())).first->second;
    }
    // -1 for a type nobody has listened to or dispatched.
    static int find(const std::string& type)
    {
        auto& numbers = instance();
        std::lock_guard lock(numbers.m_lock);
        auto it = numbers.m_numbers.find(type);
        return it == numbers.m_numbers.end() ? -1 : it->second;
    }

private:
    // Never destroyed: objects destroyed at exit still remove their listeners.
    static TypeNumbers& instance()
    {
        static auto* numbers = new TypeNumbers;
        return *numbers;
    }

    std::mutex m_lock;
    std::unordered_map<std::string, int> m_numbers;
};

// Room for the few objects that most paths and listener lists hold, without an allocation.
template <class T, std::size_t N>
class ShortList {
public:
    void push_back(T value)
    {
        if (m_size < N)
            m_inline[m_size] = std::move(value);
        else
            m_more.push_back(std::move(value));
        ++m_size;
    }
    T& operator[](std::size_t i) { return i < N ? m_inline[i] : m_more[i - N]; }
    std::size_t size() const { return m_size; }

private:
    T m_inline[N] = {};
    std::vector<T> m_more;
    std::size_t m_size = 0;
};

}  // namespace

struct EventDispatcher::InFlight {
    EventDispatcher* target;
    ShortList<EventDispatcher*, 16> path;  // parent first
    InFlight* outer;
};

thread_local EventDispatcher::InFlight* EventDispatcher::s_inFlight = nullptr;

EventDispatcher::EventDispatcher() = default;

EventDispatcher::EventDispatcher(IEventDispatcher* outerTarget) : m_outer(outerTarget) {}

EventDispatcher::~EventDispatcher()
{
    for (auto* flight = s_inFlight; flight; flight = flight->outer) {
        if (flight->target == this)
            flight->target = nullptr;
        for (std::size_t i = 0; i < flight->path.size(); ++i)
            if (flight->path[i] == this)
                flight->path[i] = nullptr;
    }
}

EventDispatcher::TypeListeners* EventDispatcher::listenersOf(int type)
{
    for (auto& listeners : m_listeners)
        if (listeners.type == type)
            return &listeners;
    return nullptr;
}

const EventDispatcher::TypeListeners* EventDispatcher::listenersOf(int type) const
{
    return const_cast<EventDispatcher*>(this)->listenersOf(type);
}

bool EventDispatcher::TypeListeners::mayHold(std::size_t hash)
{
    if (!identities && entries.size() >= LONG_LIST) {
        identities = std::make_unique<std::unordered_map<std::size_t, uint32_t>>();
        for (const auto& entry : entries)
            ++(*identities)[entry->listener.identityHash()];
    }
    return !identities || identities->count(hash) > 0;
}

void EventDispatcher::TypeListeners::noteAdded(std::size_t hash)
{
    if (identities)
        ++(*identities)[hash];
}

void EventDispatcher::TypeListeners::noteRemoved(const Listener& listener)
{
    if (!identities)
        return;
    auto known = identities->find(listener.identityHash());
    if (known != identities->end() && --known->second == 0)
        identities->erase(known);
}

Listener EventDispatcher::addListener(
    const std::string& type, const Listener& listener, bool useCapture, int32_t priority, bool /*useWeakReference*/)
{
    if (!listener)
        throw std::invalid_argument("addEventListener: empty listener for \"" + type + "\"");
    const int number = TypeNumbers::numberOf(type);
    auto* listeners = listenersOf(number);
    if (!listeners) {
        if (m_listeners.empty())
            m_listeners.reserve(3);  // an object listened to mostly hears several types
        listeners = &m_listeners.emplace_back(TypeListeners{number, 0, {}, nullptr});
    }
    auto& list = listeners->entries;
    const std::size_t hash = listener.identityHash();
    if (listeners->mayHold(hash))
        for (const auto& entry : list)
            if (!entry->removed && entry->capture == useCapture && entry->listener.sameAs(listener))
                return listener;
    auto entry = std::make_shared<Entry>(Entry{listener, useCapture, priority});
    // After the last entry of this priority or above: looked for from the end, where equal priorities go.
    auto at = list.end();
    while (at != list.begin() && (*std::prev(at))->priority < priority)
        --at;
    list.insert(at, std::move(entry));
    listeners->noteAdded(hash);
    if (useCapture) {
        ++listeners->captures;
        ++m_captures;
    } else {
        ++m_others;
    }
    return listener;
}

void EventDispatcher::removeListener(const std::string& type, const Listener& listener, bool useCapture)
{
    auto* listeners = listenersOf(TypeNumbers::find(type));
    if (!listeners)
        return;
    auto& list = listeners->entries;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->capture == useCapture && (*e)->listener.sameAs(listener)) {
            (*e)->removed = true;  // a dispatch in progress holds its own copy of the list
            listeners->noteRemoved((*e)->listener);
            list.erase(e);
            if (useCapture) {
                --listeners->captures;
                --m_captures;
            } else {
                --m_others;
            }
            break;
        }
    }
    if (list.empty())
        m_listeners.erase(m_listeners.begin() + (listeners - m_listeners.data()));
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& listeners : m_listeners)
        for (auto& entry : listeners.entries)
            entry->removed = true;
    m_listeners.clear();
    m_captures = m_others = 0;
}

int EventDispatcher::listenerCount(const std::string& type) const
{
    const auto* listeners = listenersOf(TypeNumbers::find(type));
    if (!listeners)
        return 0;
    return static_cast<int>(std::count_if(listeners->entries.begin(), listeners->entries.end(),
        [](const auto& e) { return !e->removed && !e->listener.expired(); }));
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return listenerCount(type) > 0;
}

bool EventDispatcher::willTrigger(const std::string& type) const
{
    for (auto* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

bool EventDispatcher::invokeListeners(Event& event, int type, bool capture, int phase, EventDispatcher* const& place)
{
    const auto* listeners = listenersOf(type);
    if (!listeners)
        return true;
    const auto count = capture ? listeners->captures : listeners->entries.size() - listeners->captures;
    if (count == 0)
        return true;
    ShortList<std::shared_ptr<Entry>, 4> snapshot;
    for (const auto& entry : listeners->entries)
        if (entry->capture == capture)
            snapshot.push_back(entry);

    event.m_currentTarget = self();
    event.m_phase = phase;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const auto& entry = snapshot[i];  // held here: the call may drop it from the list
        if (entry->removed)
            continue;
        if (entry->listener.expired()) {
            removeListener(event.type(), entry->listener, entry->capture);
            continue;
        }
        entry->listener(event);
        if (!place)
            return false;
        if (event.isImmediatePropagationStopped())
            break;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(EventPtr event)
{
    if (!event)
        throw std::invalid_argument("dispatchEvent: no event");
    if (event->m_target)
        event = event->clone();
    event->m_target = self();
    auto finish = [&] {
        event->m_currentTarget = nullptr;
        event->m_phase = Event::NONE;
        return !event->isDefaultPrevented();
    };

    // The path is fixed before any listener runs. Where no object on it listens to anything, no listener
    // can run, nor add another.
    InFlight flight{this, {}, s_inFlight};
    bool listened = !m_listeners.empty();
    for (auto* p = eventParent(); p; p = p->eventParent()) {
        flight.path.push_back(p);
        listened = listened || !p->m_listeners.empty();
    }
    if (!listened)
        return finish();
    if (event->m_typeNumber < 0)
        event->m_typeNumber = TypeNumbers::numberOf(event->type());
    const int type = event->m_typeNumber;

    // Objects destroyed by a listener leave the record (see the destructor).
    s_inFlight = &flight;
    struct Leave {
        InFlight& flight;
        ~Leave() { s_inFlight = flight.outer; }
    } leave{flight};

    auto& path = flight.path;
    for (std::size_t i = path.size(); i-- > 0;) {
        auto* const& p = path[i];
        if (!p)
            continue;
        if (p->listensIn(true))
            p->invokeListeners(*event, type, true, Event::CAPTURING_PHASE, p);
        if (event->isPropagationStopped())
            return finish();
    }
    if (flight.target && listensIn(false)
        && !invokeListeners(*event, type, false, Event::AT_TARGET, flight.target))
        return finish();
    if (event->isPropagationStopped() || !event->bubbles())
        return finish();
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto* const& p = path[i];
        if (!p)
            continue;
        if (p->listensIn(false))
            p->invokeListeners(*event, type, false, Event::BUBBLING_PHASE, p);
        if (event->isPropagationStopped())
            break;
    }
    return finish();
}

}  // namespace platform::core
